#include "shell/appsettings.h"
#include "shell/download/updatesettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace appsettings {

QString settingsFolder() { return download::settingsFolder(); }

QString confFile()
{
    return settingsFolder() + QStringLiteral("/Quillbridge.conf");
}

QVariant value(const QString &key, const QVariant &defaultValue)
{
    QSettings s(confFile(), QSettings::IniFormat);
    return s.value(key, defaultValue);
}

void setValue(const QString &key, const QVariant &v)
{
    QDir().mkpath(settingsFolder());
    QSettings s(confFile(), QSettings::IniFormat);
    s.setValue(key, v);
}

QString Zugangswort_Produktion() { return value(QStringLiteral("Zugangswort_Produktion"), QStringLiteral("tisk")).toString(); }
QString Zugangswort_Bootloader() { return value(QStringLiteral("Zugangswort_Bootloader"), QStringLiteral("vokt")).toString(); }
QString Zugangswort_Expertenform() { return value(QStringLiteral("Zugangswort_Expertenform"), QStringLiteral("jwz")).toString(); }
QString Zugangswort_Sperren() { return value(QStringLiteral("Zugangswort_Sperren"), QStringLiteral("flarke")).toString(); }

QString Update_Server() { return download::updateServer(); }
QString Update_Homepage() { return download::updateHomepage(); }
QByteArray Update_UserAgent() { return download::updateUserAgent(); }
QByteArray Update_PublicKey() { return download::updatePublicKey(); }

} // namespace appsettings
