#include "shell/pending.h"
#include "shell/state.h"

#include <QDir>
#include <QFile>

namespace pending {

bool GetQuilb_lst(QStringList *lines)
{
    const QDir dir(Parameter_Path);
    const QStringList hits = dir.entryList({QStringLiteral("QUILB.LST")},
                                           QDir::Files | QDir::Readable | QDir::CaseSensitive);
    QString name = hits.isEmpty() ? QString() : hits.first();
    if (name.isEmpty()) {
        for (const QString &f : dir.entryList(QDir::Files | QDir::Readable))
            if (f.compare(QLatin1String("QUILB.LST"), Qt::CaseInsensitive) == 0)
                name = f;
    }
    QFile file(dir.filePath(name));
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    *lines = text.split(QLatin1Char('\n'));
    if (!lines->isEmpty() && lines->last().isEmpty())
        lines->removeLast();
    return true;
}

void ErkenneSensor() {}
void startBeamAnimation() {}
void stopBeamAnimation() {}
void Do_Sperren() {}
void loadExpertTables() {}
void openParameterFile(const QString &) {}
void OeffnenClick(QObject *) {}
void GetPara() {}

} // namespace pending
