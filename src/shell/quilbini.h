#pragma once
// QUILB.INI: six plain lines identified by position (port, the nineteen input
// locks, language, parameter directory, two detection pauses), read and written
// as the program's text files (model/textfile.h). Values only; the main window
// applies them (LoadSettingsFile) and collects them at the close.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace quilbini {

inline constexpr int kLockCount = 19;
// In the order of the input-lock form's boxes; true = box checked (input allowed).
using Locks = std::array<bool, kLockCount>;
inline constexpr Locks kAllAllowed = [] {
    Locks l{};
    l.fill(true);
    return l;
}();

struct Values {
    // Reading: empty when line 0 is not "Port" and a number 1..100 (the loader
    // then reports it and takes COM1). Writing: empty writes port 1.
    std::optional<int> port;
    Locks allowed = kAllAllowed;
    QString language;      // taken by the loader only at the first start
    QString parameterPath; // as written; the loader checks that it exists
    // Reading: set only for 100 < v < 1000. Writing: empty writes 100.
    std::optional<int> wait;
    std::optional<int> waitEsc;
};

// Missing lines leave their defaults.
Values parse(const QStringList &lines);
// The six lines of the file.
QStringList lines(const Values &v);

// The file name inside a settings folder.
QString fileIn(const QString &folder);
// The settings file in `folder` when there is one: the exact name first, else a
// name that differs only in letter case (a copy from another system). Empty when none.
QString existingFileIn(const QString &folder);

// The settings folder: the public one when it holds the file, else the
// program's when it does, else `current`, else `fallback` (the folder for a
// first start, created when the file is written).
QString chooseFolder(const QString &publicFolder, const QString &programFolder, const QString &current,
                     const QString &fallback);

} // namespace quilbini
