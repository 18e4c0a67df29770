/*
 * Maps "COM" numbers to device paths by looking in the links folder on each call, so a changed
 * link counts from the next lookup.
 */
#include "link/comports.h"
#include "shell/appsettings.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace comports {

QString device(int n)
{
    if (n < kFirst || n > kLast)
        return {};
    const QFileInfo link(appsettings::settingsFolder() + QStringLiteral("/ports/COM%1").arg(n));
    // Tested before exists(), which is false for a link whose target is gone; such a port keeps
    // its link's device and never falls back to the default.
    if (link.isSymLink())
        return link.symLinkTarget();
    if (link.exists()) // a device node or a copy placed there by hand
        return link.absoluteFilePath();
    return n <= 50 ? QStringLiteral("/dev/ttyUSB%1").arg(n - 1)
                   : QStringLiteral("/dev/ttyACM%1").arg(n - 51);
}

int number(const QString &name)
{
    if (!name.startsWith(QLatin1String("COM")))
        return 0;
    const QStringView digits = QStringView(name).mid(3);
    // At most three digits, so toInt() cannot overflow; "COM007" still gives 7.
    if (digits.isEmpty() || digits.size() > 3)
        return 0;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    const int n = digits.toInt();
    return (n >= kFirst && n <= kLast) ? n : 0;
}

bool canOpen(const QString &device)
{
    if (device.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(device).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

QString canonical(const QString &device)
{
    // Empty when the path does not exist; an unplugged device then goes by the name given.
    const QString c = QFileInfo(device).canonicalFilePath();
    return c.isEmpty() ? device : c;
}

} // namespace comports
