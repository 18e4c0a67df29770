/*
 * Runs small shell scripts through ShellExecuteAndWait and checks how exit codes, time limits,
 * cancelling and arguments are treated, and tries DeleteFilesByMask on a prepared folder. Scripts,
 * process id files and results live in a temporary folder owned by the fixture. Programs that
 * outlast their wait are ended by the test through the id they wrote.
 */
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QTest>
#include <csignal>

#include "loopback_https.h"
#include "shell/download/process.h"

namespace {

class Process : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString script(const QString &name, const QByteArray &body)
    {
        const QString path = dir.filePath(name);
        // EXPECT is used because the ASSERT macros cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(testnet::writeFile(path, "#!/bin/sh\n" + body + "\n", true));
        return path;
    }
    // A program left running by a test is ended by its own process id.
    void endLeftRunning(const QString &pidFile)
    {
        // Waits for content and not just for the file, since the shell creates it before echo
        // writes into it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !testnet::readFile(pidFile).trimmed().isEmpty(); }, 5000));
        const qint64 pid = testnet::readFile(pidFile).trimmed().toLongLong();
        // Text that is no number becomes 0, and kill(0) would hit the test's own process group.
        ASSERT_GT(pid, 1);
        ::kill(pid_t(pid), SIGKILL);
    }
    QTemporaryDir dir;
};

TEST_F(Process, SuccessIsAnEndInTimeWithExitCodeZero)
{
    // 250 steps of 20 ms allow about 5 seconds, ample for scripts that end at once.
    download::WaitOptions wait;
    wait.stepMs = 20;
    wait.steps = 250;
    EXPECT_TRUE(ShellExecuteAndWait(script(QStringLiteral("ok"), "exit 0"), {}, download::ShowMode::Hidden, wait));
    EXPECT_FALSE(ShellExecuteAndWait(script(QStringLiteral("three"), "exit 3"), {}, download::ShowMode::Hidden, wait));
    // The shell kills itself here, so it ends by a signal and has no exit code of its own.
    EXPECT_FALSE(ShellExecuteAndWait(script(QStringLiteral("crash"), "kill -9 $$"), {}, download::ShowMode::Hidden, wait));
    EXPECT_FALSE(ShellExecuteAndWait(dir.filePath(QStringLiteral("missing")), {}, download::ShowMode::Hidden, wait));
}

TEST_F(Process, TooLateOrCancelledFailsAndLeavesTheProgramRunning)
{
    // exec replaces the shell by sleep under the same process id, so the id in the file is that of
    // the sleeping program.
    const QByteArray sleeper = "echo $$ > \"$1\"\nexec sleep 30";
    const QString program = script(QStringLiteral("sleeper"), sleeper);

    download::WaitOptions tooShort;
    tooShort.stepMs = 20;
    // 3 steps of 20 ms are about 60 ms, far less than the 30 seconds the program sleeps.
    tooShort.steps = 3;
    const QString pid1 = dir.filePath(QStringLiteral("pid1"));
    EXPECT_FALSE(ShellExecuteAndWait(program, {pid1}, download::ShowMode::Hidden, tooShort));
    // Still running after the wait: its process id file is there and it was not killed.
    endLeftRunning(pid1);

    download::WaitOptions cancelled;
    cancelled.stepMs = 20;
    cancelled.steps = 250;
    // Says stop whenever it is asked. The program is still expected to have been started, as its
    // id file shows.
    cancelled.keepGoing = [] { return false; };
    const QString pid2 = dir.filePath(QStringLiteral("pid2"));
    EXPECT_FALSE(ShellExecuteAndWait(program, {pid2}, download::ShowMode::Hidden, cancelled));
    endLeftRunning(pid2);
}

TEST_F(Process, ArgumentsReachTheProgramVerbatimWithoutAShell)
{
    const QString program = script(QStringLiteral("echoarg"), "printf '%s' \"$1\" > \"$(dirname \"$0\")/arg\"");
    // A shell would end the command at the semicolon and run both touch commands. The script has
    // to receive the text as one argument.
    const QString hostile = QStringLiteral("https://x/y; touch pwned $(touch pwned2)");
    download::WaitOptions wait;
    wait.stepMs = 20;
    wait.steps = 250;
    ASSERT_TRUE(ShellExecuteAndWait(program, {hostile}, download::ShowMode::Normal, wait));
    EXPECT_EQ(QString::fromUtf8(testnet::readFile(dir.filePath(QStringLiteral("arg")))), hostile);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("pwned2"))));
}

TEST_F(Process, DeleteFilesByMaskRemovesOnlyMatchingFiles)
{
    // "~noext" is expected to go as well: the mask "~*.*" also takes names without a dot.
    // "a~b.tmp" stays because the tilde is not in front.
    for (const char *name : {"~abc.tmp", "~noext", "12345.QEL", "a~b.tmp"})
        ASSERT_TRUE(testnet::writeFile(dir.filePath(QLatin1String(name)), "x"));
    // The folder's name fits the mask, but folders must stay.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("~folder.d")));
    EXPECT_TRUE(DeleteFilesByMask(dir.path(), QStringLiteral("~*.*")));
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Sorting by character code gives a fixed order: digits, then letters, then the tilde.
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("12345.QEL"), QStringLiteral("a~b.tmp"), QStringLiteral("~folder.d")}));
    // A folder that does not exist counts as success, as there is nothing to delete.
    EXPECT_TRUE(DeleteFilesByMask(dir.filePath(QStringLiteral("nowhere")), QStringLiteral("~*.*")));
}

} // namespace
