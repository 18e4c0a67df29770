#pragma once
// The far end of a serial line for tests: the master side of a pseudo-terminal,
// whose slave the program opens as "COM" + n through a link in ports/.
#include "shell/appsettings.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class PseudoTerminal {
public:
    PseudoTerminal()
    {
        m_fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd >= 0 && ::grantpt(m_fd) == 0 && ::unlockpt(m_fd) == 0)
            m_slave = QString::fromLocal8Bit(::ptsname(m_fd));
    }
    ~PseudoTerminal() { closeMaster(); }
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool ok() const { return m_fd >= 0 && !m_slave.isEmpty(); }
    QString slavePath() const { return m_slave; }

    // The line speed the program set, as the sensor's side sees it.
    speed_t outputSpeed() const
    {
        termios t{};
        if (::tcgetattr(m_fd, &t) != 0)
            return B0;
        return ::cfgetospeed(&t);
    }

    void send(const QByteArray &bytes) const
    {
        if (::write(m_fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            perror("pty write");
    }

    // What the program sent: up to n bytes, or less when the deadline passes first.
    QByteArray receive(int n, int timeoutMs) const
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (got.size() < n && t.elapsed() < timeoutMs) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, int(timeoutMs - t.elapsed())) <= 0)
                continue;
            char buf[256];
            const ssize_t r = ::read(m_fd, buf, sizeof buf);
            if (r > 0)
                got.append(buf, int(r));
        }
        return got;
    }

    void closeMaster()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    QString m_slave;
};

inline QString portLink(int n)
{
    return appsettings::settingsFolder() + QStringLiteral("/ports/COM%1").arg(n);
}

// COM<n> becomes `target` (a dangling link makes the port absent).
inline bool linkPort(int n, const QString &target)
{
    QDir().mkpath(appsettings::settingsFolder() + QStringLiteral("/ports"));
    QFile::remove(portLink(n));
    return QFile::link(target, portLink(n));
}

inline void unlinkPort(int n)
{
    QFile::remove(portLink(n));
}
