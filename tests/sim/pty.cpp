#include "sim/pty.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

// <sys/ioctl.h> would drag in the libc termios definitions that clash with termbits.
extern "C" int ioctl(int fd, unsigned long request, ...);

namespace sim::pty {

static QString sysError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}

int openMaster(QString *slavePath, QString *error, int baud)
{
    const int fd = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = sysError("posix_openpt");
        return -1;
    }
    char name[128];
    if (grantpt(fd) != 0 || unlockpt(fd) != 0 || ptsname_r(fd, name, sizeof name) != 0) {
        *error = sysError("pseudo-terminal set-up");
        ::close(fd);
        return -1;
    }
    // Raw from the start: with the default line discipline, bytes the sensor sends
    // before the program configures the port would be echoed back and CR turned into LF.
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) {
        *error = sysError("TCGETS2");
        ::close(fd);
        return -1;
    }
    t.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t.c_oflag &= ~OPOST;
    t.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~(CSIZE | PARENB | CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= CS8 | BOTHER;
    t.c_ispeed = t.c_ospeed = static_cast<speed_t>(baud);
    if (ioctl(fd, TCSETS2, &t) != 0) {
        *error = sysError("TCSETS2");
        ::close(fd);
        return -1;
    }
    // Open and close the slave once: from then on the master reports a hang-up
    // while nobody holds the slave, which is how the sensor notices the program.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        *error = sysError("open slave");
        ::close(fd);
        return -1;
    }
    ::close(slave);
    *slavePath = QString::fromLocal8Bit(name);
    return fd;
}

void discardUnread(const QString &slavePath)
{
    const int fd = ::open(slavePath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    ioctl(fd, TCFLSH, TCIFLUSH);
    ::close(fd);
}

Rates rates(int masterFd)
{
    struct termios2 t {};
    if (ioctl(masterFd, TCGETS2, &t) != 0)
        return {};
    Rates r;
    r.output = static_cast<int>(t.c_ospeed);
    // An input speed of 0 means "same as output".
    r.input = t.c_ispeed ? static_cast<int>(t.c_ispeed) : r.output;
    return r;
}

} // namespace sim::pty
