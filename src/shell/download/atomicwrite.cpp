/*
 * Stores a byte array in a file by repeated writes to a QSaveFile, committing only after the last
 * one succeeded.
 */
#include "shell/download/atomicwrite.h"

#include <QSaveFile>

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile f(path);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    qint64 done = 0;
    // An unbuffered write may take only part of the data, so the rest is offered again until
    // nothing remains or a write makes no progress.
    while (ok && done < data.size()) {
        const qint64 n = f.write(data.constData() + done, data.size() - done);
        ok = n > 0;
        done += qMax<qint64>(n, 0);
    }
    if (ok)
        ok = f.commit();
    else
        f.cancelWriting();
    if (!ok && error)
        *error = f.errorString();
    return ok;
}
