/*
 * Derives the settings paths from the environment and reads the update values from the
 * configuration file, with a default for each key. The file is opened anew for each value, so a
 * change on disk is seen at the next call.
 */
#include "shell/download/updatesettings.h"

#include <QDir>
#include <QSettings>

namespace download {
namespace {

QVariant value(const char *key, const QVariant &defaultValue)
{
    QSettings s(confFile(), QSettings::IniFormat);
    return s.value(QLatin1String(key), defaultValue);
}

} // namespace

QString settingsFolder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    // Cleaning removes a doubled separator: a base of "/x/" gives "/x/Quillbridge".
    return QDir::cleanPath(base + QStringLiteral("/Quillbridge"));
}

QString confFile() { return settingsFolder() + QStringLiteral("/Quillbridge.conf"); }

QString defaultParameterFolder() { return settingsFolder() + QStringLiteral("/Parameter/"); }

QString updateServer()
{
    QString s = value("Update_Server", QStringLiteral("https://www.haldeck.de")).toString().trimmed();
    // The download addresses append a path that starts with "/", so every trailing slash goes,
    // also when there are several.
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

QString updateHomepage()
{
    return value("Update_Homepage", QStringLiteral("https://www.haldeck.de")).toString();
}

QByteArray updateUserAgent()
{
    return value("Update_UserAgent", QStringLiteral("Quillbridge")).toString().toUtf8();
}

QByteArray updatePublicKey() { return value("Update_PublicKey", QString()).toString().toLatin1(); }

QString versionFileUrl() { return updateServer() + QStringLiteral("/ftp/quilb_d/Version.txt"); }
QString packageUrl() { return updateServer() + QStringLiteral("/ftp/quilb_d/Update.exe"); }

} // namespace download
