#pragma once
// Port numbers: the program speaks of "COM" + n, n = 1..100. Port n is the device a
// link named COM<n> in the folder ports/ of the settings folder points to; without
// such a link COM1..COM50 are /dev/ttyUSB0..49 and COM51..COM100 /dev/ttyACM0..49.
#include <QString>

namespace comports {

constexpr int kFirst = 1;
constexpr int kLast = 100;

// The device of port n; empty when n is not a port number.
QString device(int n);
// "COM7" → 7; 0 for anything that is not "COM" + a number 1..100.
int number(const QString &name);
// The device opens for writing (non-blocking, no controlling terminal) and is
// closed again at once. A port held exclusively by another program fails.
bool canOpen(const QString &device);
// Canonical path for comparing two names of one device.
QString canonical(const QString &device);

} // namespace comports
