#pragma once
// The Updater speaks the language Quillbridge speaks: the module beside it that
// the settings file's language line chooses.
#include <QString>

namespace updater {

// Installs the language module and Qt's catalogue of the language chosen by
// QUILB.INI (the settings folder's, else the one in `programFolder`), as
// Quillbridge chooses at its first start. Returns the locale identifier whose
// module was loaded, 0 when none was (the texts stay German).
int installLanguage(const QString &programFolder);

} // namespace updater
