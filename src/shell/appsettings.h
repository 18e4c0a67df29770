#pragma once
// Settings the program adds to the documented settings file live in
// Quillbridge.conf in the settings folder, each with its documented default.
#include <QString>
#include <QVariant>

namespace appsettings {

// $XDG_CONFIG_HOME/Quillbridge (normally ~/.config/Quillbridge), without a trailing separator;
// the same folder for the Updater.
QString settingsFolder();
QString confFile();

QVariant value(const QString &key, const QVariant &defaultValue);
void setValue(const QString &key, const QVariant &value);

// Access words of the password dialog; compare with these, never with literals.
QString Zugangswort_Produktion();
QString Zugangswort_Bootloader();
QString Zugangswort_Expertenform();
QString Zugangswort_Sperren();

// The update check: web server (https), home page, user agent of the downloads
// and the Base64 Ed25519 public key of the package signature. The Updater reads
// the same keys through shell/download/updatesettings.h.
QString Update_Server();
QString Update_Homepage();
QByteArray Update_UserAgent();
QByteArray Update_PublicKey();

} // namespace appsettings
