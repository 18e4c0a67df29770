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
void remove(const QString &key);

// The four access words of the password dialog. They are kept only as salted
// hashes (keys Zugangswort_Produktion, _Bootloader, _Expertenform, _Sperren);
// a plain word that someone wrote into the file by hand is replaced by its hash
// the first time it is checked.
enum class AccessWord { Produktion, Bootloader, Expertenform, Sperren };
QString accessWordKey(AccessWord w);
// True when `typed` is the access word. An empty typed word, and an access word
// configured as empty, match nothing.
bool matchesAccessWord(AccessWord w, const QString &typed);
// Stores the lower-cased word's salted hash; an empty word switches the access off.
void setAccessWord(AccessWord w, const QString &word);
// Back to the documented default.
void resetAccessWord(AccessWord w);

// The update check: web server (https), home page, user agent of the downloads
// and the Base64 Ed25519 public key of the package signature. The Updater reads
// the same keys through shell/download/updatesettings.h.
QString Update_Server();
QString Update_Homepage();
QByteArray Update_UserAgent();
QByteArray Update_PublicKey();

// The write unlock of the classic qel sensors: a command word of six lower-case
// letters and the reply that confirms it, values of the sensor firmware (keys
// Qel_Unlock_Word, Qel_Unlock_Reply). A configured word that is not six lower-case
// letters falls back to the default.
QByteArray Qel_Unlock_Word();
QString Qel_Unlock_Reply();

// The maker's support mail address the parameter list is mailed to (key
// Support_Mail); the maker's address of the version information by default.
QString Support_Mail();

} // namespace appsettings
