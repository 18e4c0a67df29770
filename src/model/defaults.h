#pragma once
// Default parameters of the connected sensor and the service telegrams of the
// battery-powered sensors. The handlers are TMainDlg's (defaults.cpp); the pure
// pieces are here.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace defaults {

// The default file of `sensor`: for every list entry named so, its article's
// file in `folder` (found in any letter case), or nothing when that file is
// missing; the last entry of that name decides. Only an all-digit article makes
// a file name. The file's name as it lies in the folder; empty when none.
QString defaultFileName(const QStringList &names, const QStringList &articles, const QString &sensor,
                        const QString &folder);

// Seconds from 1970-01-01 00:00 to `local`, both read as wall-clock time: the
// sensor counts local time as if it were UTC. Rounded half to even.
qint64 localSeconds(const QDateTime &local);
// The data of the battery telegram: "01" + the seconds in upper-case hex (at
// least four digits).
QByteArray batteryData(const QDateTime &local);
// WR telegrams with their character check: 5 bytes from 0x00DB, and the
// transport command (address 0xB000, no data).
QByteArray batteryTelegram(const QDateTime &local);
QByteArray transportTelegram();

// The measurement view of a kind is the recorder (else the measurement choice).
bool measuresWithRecorder(const QString &typ, const QString &familie, const QString &typcode);

// Online programming off, the sensor list sorted and read again, and the default
// file of the sensor in the status bar loaded into the chooser's MemoDatei. Its
// name, or empty after the error box (no such file, or it cannot be read).
QString loadDefaultFile();

} // namespace defaults
