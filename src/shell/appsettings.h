#pragma once
// Settings the program adds to the documented settings file live in
// Quillbridge.conf in the settings folder, each with its documented default.
#include <QString>
#include <QVariant>

namespace appsettings {

// $XDG_CONFIG_HOME/Quillbridge (normally ~/.config/Quillbridge), without a trailing separator.
QString settingsFolder();
QString confFile();

QVariant value(const QString &key, const QVariant &defaultValue);
void setValue(const QString &key, const QVariant &value);

// Access words of the password dialog; compare with these, never with literals.
QString Zugangswort_Produktion();
QString Zugangswort_Bootloader();
QString Zugangswort_Expertenform();
QString Zugangswort_Sperren();

} // namespace appsettings
