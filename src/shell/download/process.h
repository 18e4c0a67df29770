#pragma once
// Starting a program and waiting for it, and removing left-over files; shared by
// the update dialog and the Updater.
#include <QString>
#include <QStringList>
#include <functional>

namespace download {

enum class ShowMode { Hidden, Normal };

struct WaitOptions {
    int stepMs = 500;
    // Waits that count; one more wait follows, whose end counts as too late.
    int steps = 20;
    // Asked after every wait: false ends the wait as a failure.
    std::function<bool()> keepGoing;
    // Where the program runs; empty: where this one does.
    QString workingDirectory;
};

} // namespace download

// Starts `program` directly (no shell) with `arguments` and waits for it in steps.
// True only when it ended within the counted waits, by itself, with exit code 0,
// and the wait was not cancelled. A program that is still running is left to run.
bool ShellExecuteAndWait(const QString &program, const QStringList &arguments,
                         download::ShowMode show = download::ShowMode::Normal,
                         const download::WaitOptions &wait = {});

// Deletes every file (not folder) in `folder` whose name matches the wildcard
// `mask`; a mask ending in ".*" also matches names without an extension. False
// when a matching file could not be deleted.
bool DeleteFilesByMask(const QString &folder, const QString &mask);
