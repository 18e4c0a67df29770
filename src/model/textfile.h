#pragma once
// Text files of the program: Windows-1252 with CR LF. Readers accept LF and a
// lone CR too. Every write goes through QSaveFile, so a failed or interrupted
// save leaves the old file whole.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace textfile {

QString fromAnsi(const QByteArray &bytes);
// Characters the code page cannot hold become '?'.
QByteArray toAnsi(const QString &text);

// CR LF, LF and a lone CR each end a line; a final line end adds no empty line.
QStringList splitLines(const QString &text);

// False when the file cannot be read; *lines is left alone then.
bool readLines(const QString &path, QStringList *lines);
// Every line ended by CR LF. On failure *error (when given) says why and the
// file on disk is the one from before.
bool writeLines(const QString &path, const QStringList &lines, QString *error = nullptr);

// The entry of `folder` whose name equals `name` ignoring letter case (an exact
// match first), as a full path; empty when there is none. Names the program
// builds itself (QUILB.LST, 12345.QEL) may arrive in any case from an update.
QString findFile(const QString &folder, const QString &name);

} // namespace textfile
