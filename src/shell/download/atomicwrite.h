#pragma once
#include <QByteArray>
#include <QString>

// Writes data to path through QSaveFile: the old file stays whole unless every
// byte was written. Unbuffered on purpose: a buffered QSaveFile commits a file
// cut short when its last flush writes only part of the data (disk full, size limit).
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error = nullptr);
