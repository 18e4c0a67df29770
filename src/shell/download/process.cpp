/*
 * Runs a program while the caller's event loop stays alive, and deletes files by wildcard.
 * ShellExecuteAndWait repeats short waits in a nested event loop, so timers and windows keep
 * working and can change what keepGoing answers. Its QProcess is deleted once the program has
 * ended or failed to start; otherwise leaveRunning takes it over.
 */
#include "shell/download/process.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

// Deleting a QProcess kills its program. A program that outlives our wait may be
// unpacking files, so it is left to finish and its QProcess is kept, never freed.
void leaveRunning(QProcess *process)
{
    static QList<QProcess *> running;
    running.append(process);
}

void waitStep(QProcess *process, int ms)
{
    // A program already seen as ended emits no second finished signal, so without this test the
    // loop would run until the timer fires.
    if (process->state() == QProcess::NotRunning)
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
    timer.start(ms);
    loop.exec();
}

} // namespace

bool ShellExecuteAndWait(const QString &program, const QStringList &arguments, download::ShowMode show,
                         const download::WaitOptions &wait)
{
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    if (!wait.workingDirectory.isEmpty())
        process->setWorkingDirectory(wait.workingDirectory);
    process->setStandardInputFile(QProcess::nullDevice());
    if (show == download::ShowMode::Hidden) {
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
    } else {
        // Unread pipes would stall a talkative program.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
    }
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }

    bool ended = false;
    bool cancelled = false;
    int waits = 0;
    // With steps = 20 there are up to 21 waits. An end seen after wait 20 still counts; after wait
    // 21 the check of waits against steps below turns it into a failure.
    while (waits <= wait.steps) {
        waitStep(process, wait.stepMs);
        ++waits;
        QCoreApplication::processEvents();
        ended = process->state() == QProcess::NotRunning;
        // Asked even when the program has just ended, so a cancel during the last step still makes
        // the result false.
        if (wait.keepGoing && !wait.keepGoing()) {
            cancelled = true;
            break;
        }
        if (ended)
            break;
    }

    if (!ended) {
        leaveRunning(process);
        return false;
    }
    const bool ok = !cancelled && waits <= wait.steps && process->exitStatus() == QProcess::NormalExit
                    && process->exitCode() == 0;
    delete process;
    return ok;
}

bool DeleteFilesByMask(const QString &folder, const QString &mask)
{
    const QDir dir(folder);
    // Without the folder there is nothing to delete, which counts as success.
    if (!dir.exists())
        return true;
    // For "~*.*" the second filter is "~*", which also finds "~abc".
    QStringList filters{mask};
    // "*.*" also matches names without an extension on the system that named the masks.
    if (mask.size() > 2 && mask.endsWith(QLatin1String(".*")))
        filters << mask.left(mask.size() - 2);
    bool ok = true;
    const QFileInfoList files = dir.entryInfoList(filters, QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (file.remove())
            continue;
        // One more attempt with write permission added; a file that still resists makes the result
        // false, but the remaining files are deleted all the same.
        file.setPermissions(file.permissions() | QFile::WriteOwner | QFile::WriteUser);
        if (!file.remove())
            ok = false;
    }
    return ok;
}
