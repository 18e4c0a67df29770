/*
 * Runs the Updater window from download to package start against a loopback server that offers
 * Update.exe and its signature. The window works on timers, so tests show it and then wait in the
 * event loop until it hides itself or reaches a certain state. The outcome is read from the log in
 * Memo1, the exit code, the recorded messages and the files left in the parameter and settings
 * folders. The packages are shell scripts that leave traces, which shows whether and where they
 * ran.
 */
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "loopback_https.h"
#include "shell/appsettings.h"
#include "shell/download/updatesettings.h"
#include "support/fixtures.h"
#include "updater/form_update.h"

namespace {

// Expected after kStarted when the package is refused or does not end successfully in time.
const QStringList kNotStarted = {QStringLiteral("-> Update.exe konnte nicht gestartet werden."),
                                 QStringLiteral("-> Could not start Update.exe")};
// The log up to the start of the package. The "-> OK" in it belongs to the download, so these
// lines also precede a failed signature check.
const QStringList kStarted = {QStringLiteral("Downloading..."), QStringLiteral("-> OK"), QStringLiteral("-----"),
                              QStringLiteral("Starte das Entpacken des Updates/"),
                              QStringLiteral("Start unzipping the update...")};

// The package: unpacks one default parameter file into its own folder.
// Writes one file beside itself and one where it is started.
const QByteArray kGoodPackage =
    "#!/bin/sh\nprintf 'new' > \"$(dirname \"$0\")/12345.QEL\"\nprintf 'list' > QUILB.LST\nexit 0\n";
// Runs on and on; its process id lets the test end it.
const QByteArray kSlowPackage = "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/package.pid\"\nexec sleep 30\n";

// Sets up a server and a signing key and stores the public key in the settings, so a package
// signed with `key` is accepted unless a test changes that.
class UpdaterProgram : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        ASSERT_TRUE(server.listening());
        server.trustInClient();
        appsettings::setValue(QStringLiteral("Update_Server"), server.base());
        appsettings::setValue(QStringLiteral("Update_PublicKey"), QString::fromLatin1(key.publicKeyBase64()));
        QDir(download::defaultParameterFolder()).removeRecursively();
    }
    void TearDown() override
    {
        download::setNetworkSetup({});
        StateTest::TearDown();
    }

    // An empty signature registers no route, and the request for the .sig file is then answered
    // with 404.
    void offer(const QByteArray &package, const QByteArray &signature)
    {
        server.route("/ftp/quilb_d/Update.exe", {200, package, true, -1});
        if (!signature.isEmpty())
            server.route("/ftp/quilb_d/Update.exe.sig", {200, signature, true, -1});
    }

    // Shows the window with the message boxes answered here.
    void start()
    {
        // Replaces the form of an earlier call, so a test can go through several runs.
        form = std::make_unique<updater::TForm_Update>();
        // The callbacks are set before show(), so that texts and questions are recorded here and
        // no box waits for a user.
        form->showMessage = [this](const QString &t) { messages << t; };
        // Answers Yes to every question and records it.
        form->confirm = [this](const QString &t) {
            questions << t;
            return true;
        };
        form->packageWait.stepMs = 20;
        // 250 steps of 20 ms give the package about 5 seconds.
        form->packageWait.steps = 250;
        form->show();
    }
    // The window hides itself when it is done. False means that it was still open after 20
    // seconds.
    bool ended() { return QTest::qWaitFor([this] { return !form->isVisible(); }, 20000); }
    QStringList log() const { return form->Memo1->toPlainText().split(QLatin1Char('\n')); }
    QString parameterFile(const char *name) const
    {
        return download::defaultParameterFolder() + QLatin1String(name);
    }
    // Lists entries named update-* in the settings folder, hidden ones included. An empty list
    // means that no working copy was left behind.
    QStringList stagingLeft() const
    {
        return QDir(download::settingsFolder()).entryList({QStringLiteral("update-*")}, QDir::AllEntries | QDir::Hidden);
    }

    testnet::LoopbackHttps server;
    testnet::SigningKey key;
    std::unique_ptr<updater::TForm_Update> form;
    QStringList messages;
    QStringList questions;
};

TEST_F(UpdaterProgram, GoodPackageRunsAndIsRemoved)
{
    offer(kGoodPackage, key.sign(kGoodPackage));
    start();
    ASSERT_TRUE(ended());
    // The last "-> OK" stands for the package itself, after the one for the download inside
    // kStarted.
    EXPECT_EQ(log(), kStarted + QStringList{QStringLiteral("-> OK")});
    EXPECT_EQ(form->Label2->text(), QStringLiteral("9"));
    EXPECT_EQ(form->exitCode(), 0);
    // The package writes this file beside itself and QUILB.LST into its working directory. Both
    // have to end up in the parameter folder.
    EXPECT_EQ(testnet::readFile(parameterFile("12345.QEL")), QByteArray("new"));
    EXPECT_EQ(testnet::readFile(parameterFile("QUILB.LST")), QByteArray("list"));
    EXPECT_FALSE(QFileInfo::exists(parameterFile("Update.exe")));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(stagingLeft().isEmpty());
    EXPECT_EQ(server.lastUserAgent(), QByteArray("Updater"));
    EXPECT_TRUE(form->gauDownload->isHidden());
}

TEST_F(UpdaterProgram, PackageWithoutAValidSignatureIsDeletedAndNotRun)
{
    const testnet::SigningKey stranger;
    struct Case {
        const char *name;
        QByteArray signature;
        QByteArray publicKey;
    };
    // The first two signatures are well formed but do not fit key and bytes. The last two cases
    // lack one of the parts needed for the check.
    const Case cases[] = {
        {"signed by another key", stranger.sign(kGoodPackage), key.publicKeyBase64()},
        {"signature of other bytes", key.sign(kGoodPackage + "#"), key.publicKeyBase64()},
        {"no signature on the server", {}, key.publicKeyBase64()},
        {"no public key set", key.sign(kGoodPackage), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A server of its own for each case, because a .sig route from an earlier case would
        // otherwise still answer when none should exist.
        testnet::LoopbackHttps caseServer;
        ASSERT_TRUE(caseServer.listening());
        caseServer.trustInClient();
        appsettings::setValue(QStringLiteral("Update_Server"), caseServer.base());
        appsettings::setValue(QStringLiteral("Update_PublicKey"), QString::fromLatin1(c.publicKey));
        caseServer.route("/ftp/quilb_d/Update.exe", {200, kGoodPackage, true, -1});
        if (!c.signature.isEmpty())
            caseServer.route("/ftp/quilb_d/Update.exe.sig", {200, c.signature, true, -1});
        // start() makes a new form but keeps the recorded messages, so they are emptied by hand.
        messages.clear();
        start();
        ASSERT_TRUE(ended());
        // The download succeeds in each case, and the refusal appears in the log as a package that
        // could not be started.
        EXPECT_EQ(log(), kStarted + kNotStarted);
        EXPECT_EQ(messages, QStringList{QStringLiteral("Warte auf schluss")});
        EXPECT_NE(form->exitCode(), 0);
        EXPECT_FALSE(QFileInfo::exists(parameterFile("12345.QEL"))) << "the package never ran";
        EXPECT_FALSE(QFileInfo::exists(parameterFile("Update.exe")));
        EXPECT_TRUE(stagingLeft().isEmpty());
    }
}

TEST_F(UpdaterProgram, NoConnectionKeepsTheWindowOpenUntilTheButtonClosesIt)
{
    const QString url = QStringLiteral("https://127.0.0.1:%1").arg(testnet::closedPort());
    appsettings::setValue(QStringLiteral("Update_Server"), url);
    start();
    // Label2 shows 4 once the download has failed. Both timers then have to stop, or the window
    // would go on by itself.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Label2->text() == QLatin1String("4"); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->Timerx1->isActive() && !form->Timerx2->isActive(); }, 1000));
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], QStringLiteral("Downloading..."));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], url + QStringLiteral("/ftp/quilb_d/Update.exe"));
    EXPECT_EQ(lines[3], parameterFile("Update.exe"));
    EXPECT_EQ(lines[5], QStringLiteral("-> Update wurde nicht gefunden. Bitte prüfen Sie, ob die Internetverbindung "
                                       "funktioniert und versuchen es erneut."));
    EXPECT_EQ(lines[7], QStringLiteral("-> Could not download the patch. Please check that your connection to the "
                                       "Internet in functioning correctly and retry."));
    EXPECT_TRUE(form->isVisible());

    // After a failed download the button closes at once. During a download it asks first, as the
    // cancel test shows.
    form->btnCancel->click();
    EXPECT_TRUE(ended());
    EXPECT_TRUE(questions.isEmpty()) << "closes without asking";
    EXPECT_NE(form->exitCode(), 0);
    EXPECT_TRUE(stagingLeft().isEmpty());
}

TEST_F(UpdaterProgram, PackageThatRunsTooLongIsKeptAndFails)
{
    offer(kSlowPackage, key.sign(kSlowPackage));
    start();
    // start() sets 250 steps, so the lower limit has to come after it and before ended() lets the
    // event loop run on. 3 steps of 20 ms end long before the 30 seconds of the package.
    form->packageWait.steps = 3;
    ASSERT_TRUE(ended());
    EXPECT_EQ(log(), kStarted + kNotStarted);
    EXPECT_EQ(messages, QStringList{QStringLiteral("Warte auf schluss")});
    EXPECT_NE(form->exitCode(), 0);
    // The package is still running at this point, and its file stays, unlike after a successful
    // run or a refused signature.
    EXPECT_TRUE(QFileInfo::exists(parameterFile("Update.exe")));

    const QString pidFile = parameterFile("package.pid");
    // The script writes its id through the shell and then becomes sleep under the same id. Ending
    // it here keeps it from outliving the test.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testnet::readFile(pidFile).trimmed().isEmpty(); }, 5000));
    const qint64 pid = testnet::readFile(pidFile).trimmed().toLongLong();
    // An unreadable id would be 0, and kill(0) would end the test's own process group.
    ASSERT_GT(pid, 1);
    ::kill(pid_t(pid), SIGKILL);
}

TEST_F(UpdaterProgram, CancelDuringTheDownloadLeavesNoPackage)
{
    // The padding makes the download long enough to be interrupted. It follows "exit 0", so it
    // would not change the script's behaviour.
    QByteArray big = kGoodPackage + QByteArray(256 * 1024, '#');
    // The signature is valid for the padded package, so only cancelling can keep it from running.
    offer(big, key.sign(big));
    start();
    // Cancels from within the first progress report above 0. The question is recorded during that
    // click, so questions is no longer empty and later reports do not click again.
    QObject::connect(form->gauDownload, &QProgressBar::valueChanged, form.get(), [this](int value) {
        if (value > 0 && questions.isEmpty())
            form->btnCancel->click();
    });
    ASSERT_TRUE(ended());
    EXPECT_EQ(questions, QStringList{QStringLiteral("Wollen Sie das Update abbrechen?")});
    EXPECT_NE(form->exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(parameterFile("Update.exe")));
    EXPECT_FALSE(QFileInfo::exists(parameterFile("12345.QEL")));
    EXPECT_TRUE(stagingLeft().isEmpty());
    // Nothing runs later either.
    EXPECT_FALSE(QTest::qWaitFor([this] { return form->Timerx2->isActive(); }, 200));
}

} // namespace
