#pragma once
// Thin wrappers over the pseudo-terminal calls, kept in their own unit because the
// kernel's termios2 header cannot share a translation unit with <termios.h>.
#include <QString>

namespace sim::pty {

// Opens a master (non-blocking, close-on-exec), unlocks its slave and puts the
// slave's line settings into raw 8N1 at `baud`. The master then reports a hang-up
// until a program opens the slave. Returns -1 and sets `error` on failure.
int openMaster(QString *slavePath, QString *error, int baud = 9600);

// Drops what the sensor sent and the program did not read before it closed the
// port, as a real port does not keep bytes for its next opening.
void discardUnread(const QString &slavePath);

// The rates set on the slave side, read through the master (on Linux the
// termios calls of a master act on its slave). Output = what the program sends
// at, input = what it listens at. -1 when the call fails.
struct Rates {
    int output = -1;
    int input = -1;
};
Rates rates(int masterFd);

} // namespace sim::pty
