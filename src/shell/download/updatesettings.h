#pragma once
// The update settings in Quillbridge.conf, readable without the main program's
// code so that the Updater finds the same folder and the same values.
#include <QByteArray>
#include <QString>

namespace download {

// $XDG_CONFIG_HOME/Quillbridge (normally ~/.config/Quillbridge), no trailing separator.
QString settingsFolder();
QString confFile();
// The default parameter directory, shared by both programs: settings folder +
// "/Parameter/".
QString defaultParameterFolder();

// Base address of the maker's web server (https only), without a trailing "/".
QString updateServer();
QString updateHomepage();
// User agent of the main program's downloads; the Updater sends "Updater".
QByteArray updateUserAgent();
// The 32-byte Ed25519 public key of the package signature, Base64. Empty (the
// default until the maker's key is set) refuses every package.
QByteArray updatePublicKey();

QString versionFileUrl();
QString packageUrl();

} // namespace download
