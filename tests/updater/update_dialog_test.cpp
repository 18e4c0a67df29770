/*
 * Drives the update window against a loopback server that offers Version.txt, and a shell script
 * that takes the place of the Updater. The version file decides which messages appear and whether
 * an update is offered; Next then starts the Updater, whose exit code decides whether the sensor
 * list is reloaded. Message boxes are answered from a queue in `dialogs`, so answers have to be
 * queued before the call that shows the box. Settings, program version and program folder are
 * global state that SetUp fills anew for each test.
 */
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "loopback_https.h"
#include "shell/appsettings.h"
#include "shell/download/updatesettings.h"
#include "shell/form_update.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/wait.h"

namespace {

using Kind = ui::MsgKind;

// Expected for a malformed version file as well as for an unreadable local version. It is compared
// character by character.
const QString kCannotCheck = QStringLiteral(
    "Quillbridge kann nicht nach einer neuen Version suchen, prüfen sie bitte Ihre Internet_Verbindung");

// Points the settings at its own server and the program path at an empty temporary folder, so that
// no Updater exists until a test installs one.
class UpdateDialog : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // server.
        ASSERT_TRUE(server.listening());
        ASSERT_TRUE(programDir.isValid());
        server.trustInClient();
        appsettings::setValue(QStringLiteral("Update_Server"), server.base());
        appsettings::setValue(QStringLiteral("Update_Homepage"), QStringLiteral("https://home.example"));
        // Files left by an earlier test would change the outcome of later ones.
        QDir(download::defaultParameterFolder()).removeRecursively();
        // The first four numbers are the program's version, and the fifth, 12, is that of the
        // default parameter list.
        Programmversion = QStringLiteral("7.1.0.4.12");
        // The path ends with a slash, whereas QTemporaryDir::path() does not.
        Quilb_EXE_Path = programDir.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        // Puts the default network setup back, so that the trust in the test certificate and the
        // direct connection end with the test.
        download::setNetworkSetup({});
        StateTest::TearDown();
    }
    void serveVersion(const QByteArray &text) { server.route("/ftp/quilb_d/Version.txt", {200, text, true, -1}); }
    // A stand-in Updater in the program folder that notes its argument and ends with `exitCode`.
    void installUpdater(int exitCode)
    {
        // The argument is noted beside the script, found through $0, so the result does not depend
        // on the working directory.
        ASSERT_TRUE(testnet::writeFile(programDir.filePath(QStringLiteral("Updater")),
                                       "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/argument\"\nexit "
                                           + QByteArray::number(exitCode) + "\n",
                                       true));
    }
    // Picks the message boxes out of everything that was shown and keeps kind and text, in order
    // of appearance.
    QList<std::pair<Kind, QString>> shownMessages() const
    {
        QList<std::pair<Kind, QString>> out;
        for (const ui::Shown &s : dialogs.shown())
            if (s.kind == ui::Shown::Kind::Message)
                out.append({s.msgKind, s.text});
        return out;
    }

    testnet::LoopbackHttps server;
    QTemporaryDir programDir;
};

TEST_F(UpdateDialog, VersionFileDecidesWhatIsOffered)
{
    const QString announcement = QStringLiteral(
        "Die neue Quillbridge Software 7.1.0.5\n\nsteht auf der haldeck Homepage (https://home.example) zur Verfügung.");
    // The second line of the version file is a size in bytes: 2048000 / 1024 = 2000, shown in
    // German notation as 2.000,00.
    const QString offer = QStringLiteral("Version der Defaultparameterdateien\nlokal         : 12\nauf dem Server: 13\n\n"
                                         "Die Größe des Updates ist 2.000,00 KB.\n\nBetätigen Sie Weiter für den Download.");
    struct Case {
        const char *name;
        QByteArray versionFile;
        bool result;
        QList<std::pair<Kind, QString>> messages;
        QString toDo;
    };
    const Case cases[] = {
        {"newer program, same list", "7.1.0.5.12\r\n2048000\r\n", false,
         {{Kind::Information, announcement},
          {Kind::Information, QStringLiteral("Sie haben die aktuellen Defaultparameterdateien.")}},
         {}},
        {"newer list", "7.1.0.4.13\r\n2048000\r\n", true, {}, offer},
        {"newer program and list", "7.1.0.5.13\n2048000\n", true, {{Kind::Information, announcement}}, offer},
        {"older list", "7.1.0.4.11\r\n100\r\n", false,
         {{Kind::Information, QStringLiteral("Ihre Version (12) ist neuer, als die im Internet (11).")}}, {}},
        {"older program is not announced", "7.0.9.9.12\r\n100\r\n", false,
         {{Kind::Information, QStringLiteral("Sie haben die aktuellen Defaultparameterdateien.")}}, {}},
        {"four numbers only", "7.1.0.4\r\n100\r\n", false, {{Kind::Error, kCannotCheck}}, {}},
        {"not a number", "7.1.x.4.13\r\n100\r\n", false, {{Kind::Error, kCannotCheck}}, {}},
        {"size not a number", "7.1.0.4.13\r\nviel\r\n", false, {{Kind::Error, kCannotCheck}}, {}},
        {"size missing", "7.1.0.4.13\r\n", false, {{Kind::Error, kCannotCheck}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        serveVersion(c.versionFile);
        dialogs.clearShown();
        // One answer is queued for each message box the case expects.
        for (int i = 0; i < c.messages.size(); ++i)
            dialogs.answer(ui::Answer::Ok);
        TForm_Update dlg;
        EXPECT_EQ(dlg.CheckForUpdates(), c.result);
        EXPECT_EQ(shownMessages(), c.messages);
        EXPECT_EQ(dlg.lblToDo->text(), c.toDo);
        EXPECT_TRUE(dlg.lblStatus->text().isEmpty());
        // The file is stored as Version.TXT although it is requested as Version.txt, which matters
        // where file names are case-sensitive.
        EXPECT_EQ(dlg.IndexFileName, QDir(appsettings::settingsFolder()).filePath(QStringLiteral("Version.TXT")));
    }
}

TEST_F(UpdateDialog, UnreadableLocalVersionIsReportedAsAnError)
{
    // This file is well formed and newer, so the error can only come from the local version, which
    // lacks its fifth number.
    serveVersion("7.1.0.4.13\r\n100\r\n");
    Programmversion = QStringLiteral("7.1.0.4");
    dialogs.answer(ui::Answer::Ok);
    TForm_Update dlg;
    EXPECT_FALSE(dlg.CheckForUpdates());
    EXPECT_EQ(dialogs.messages(), QStringList{kCannotCheck});
}

TEST_F(UpdateDialog, MissingVersionFileKeepsTheWindowOpenAndStoresNoErrorPage)
{
    const QString index = QDir(appsettings::settingsFolder()).filePath(QStringLiteral("Version.TXT"));
    QDir().mkpath(appsettings::settingsFolder());
    // An index from an earlier check. The body of the 404 reply must not replace it.
    ASSERT_TRUE(testnet::writeFile(index, "7.1.0.4.12\r\n1\r\n"));
    server.route("/ftp/quilb_d/Version.txt", {404, "<html>Not Found</html>", true, -1});
    dialogs.answer(ui::Answer::Ok);
    TForm_Update dlg;
    // True although nothing is offered: the result says that the window stays open, not that an
    // update exists.
    EXPECT_TRUE(dlg.CheckForUpdates());
    EXPECT_EQ(shownMessages(), (QList<std::pair<Kind, QString>>{
                                   {Kind::Error, QStringLiteral("Quillbridge konnte den Katalog mit den verfügbaren "
                                                                "Updates nicht finden. Bitte prüfen Sie, ob die "
                                                                "Internetverbindung funktioniert und versuchen es "
                                                                "erneut.")}}));
    EXPECT_EQ(testnet::readFile(index), QByteArray("7.1.0.4.12\r\n1\r\n"));
    EXPECT_EQ(server.lastUserAgent(), QByteArray("Quillbridge"));
}

TEST_F(UpdateDialog, NothingNewClosesTheWindowAfterTheCheck)
{
    serveVersion("7.1.0.4.12\r\n100\r\n");
    TForm_Update dlg;
    // The function runs while the dialog is modal. It presses nothing and waits for the window to
    // close by itself, giving -1 if that takes more than 10 seconds.
    dialogs.answerModal([&](QDialog *d) {
        EXPECT_EQ(ui::tag(d), 0);
        return QTest::qWaitFor([&] { return !d->isVisible(); }, 10000) ? d->result() : -1;
    });
    // Queued beforehand, because execModal returns only after the dialog has ended.
    dialogs.answer(ui::Answer::Ok);
    ui::execModal(&dlg);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Sie haben die aktuellen Defaultparameterdateien.")});
    // The check is made once per opening, with a single request.
    EXPECT_EQ(server.hits("/ftp/quilb_d/Version.txt"), 1);
}

TEST_F(UpdateDialog, SensorListIsReloadedOnlyWhenTheUpdaterSucceeded)
{
    struct Case {
        int updaterExit;
        QString message;
        int reloads;
    };
    // Exit code 0 brings the success text and one reload signal, and code 3 the failure text and
    // none.
    const Case cases[] = {
        {0, QStringLiteral("Die Defaultparameterdateien wurden erfolgreich vom Server geladen"), 1},
        {3, QStringLiteral("Die Defaultparameterdateien wurden nicht geladen. Bitte prüfen Sie, ob die "
                           "Internetverbindung funktioniert und versuchen es erneut."),
         0},
    };
    serveVersion("7.1.0.4.13\r\n2048\r\n");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.updaterExit);
        installUpdater(c.updaterExit);
        dialogs.clearShown();
        TForm_Update dlg;
        // The spy has to exist before the dialog runs, since it records only signals sent after
        // its creation.
        QSignalSpy reloads(&dlg, &TForm_Update::SensorListUpdated);
        dialogs.answerModal([&](QDialog *d) {
            // The offer text appears once the version file has been read, so its arrival shows
            // that Next has something to start.
            if (!QTest::qWaitFor([&] { return !dlg.lblToDo->text().isEmpty(); }, 10000))
                return -1;
            dlg.btnNext->click();
            // Next must close the window within the click itself, as no event loop runs between
            // the two lines.
            return d->isVisible() ? -1 : d->result();
        });
        dialogs.answer(ui::Answer::Ok);
        ui::execModal(&dlg);
        // The tag is 1 after the Updater has been started. It was 0 when the window opened.
        EXPECT_EQ(ui::tag(&dlg), 1);
        EXPECT_EQ(dlg.updater_exe, programDir.filePath(QStringLiteral("Updater")));
        // The message comes only when the Updater has ended, after the window has closed, so dlg
        // has to outlive execModal.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.messages().size() == 1; }, 15000));
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(reloads.count(), c.reloads);
        // The Updater gets the address of the package as its first argument, built from the
        // Update_Server setting.
        EXPECT_EQ(QString::fromUtf8(testnet::readFile(programDir.filePath(QStringLiteral("argument")))),
                  server.base() + QStringLiteral("/ftp/quilb_d/Update.exe"));
    }
}

TEST_F(UpdateDialog, UpdaterIsLookedForInTheProgramFolderOnly)
{
    // One in the settings folder does not count.
    QDir().mkpath(appsettings::settingsFolder());
    ASSERT_TRUE(testnet::writeFile(QDir(appsettings::settingsFolder()).filePath(QStringLiteral("Updater")),
                                   "#!/bin/sh\nexit 0\n", true));
    TForm_Update dlg;
    QSignalSpy reloads(&dlg, &TForm_Update::SensorListUpdated);
    dialogs.answer(ui::Answer::Ok);
    // The handler is called directly, without showing the window or checking for a version first.
    dlg.LbButton1Click();
    EXPECT_EQ(dialogs.messages(),
              QStringList{QStringLiteral("Kann %1 nicht finden.").arg(programDir.filePath(QStringLiteral("Updater")))});
    // Neither the timer nor the tag may look as if an Updater were running.
    EXPECT_FALSE(dlg.Timer1->isActive());
    EXPECT_EQ(ui::tag(&dlg), 0);
    EXPECT_EQ(reloads.count(), 0);
}

TEST_F(UpdateDialog, CancelAsksAndClosingRemovesLeftOverFiles)
{
    const QString folder = download::defaultParameterFolder();
    QDir().mkpath(folder);
    // One file that fits the clean-up and one parameter file that has to survive it.
    ASSERT_TRUE(testnet::writeFile(folder + QStringLiteral("~abc.tmp"), "x"));
    ASSERT_TRUE(testnet::writeFile(folder + QStringLiteral("12345.QEL"), "x"));

    TForm_Update dlg;
    dlg.show();
    dlg.Timer2->stop(); // no check in this test
    // With No, the window stays open and the left-over file is not touched yet.
    dialogs.answer(ui::Answer::No);
    dlg.BitBtn_Schliessen->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("~abc.tmp")));

    // Sets the state the window has after starting the Updater. Closing is expected to put it back
    // to 0.
    ui::setTag(&dlg, 1);
    dialogs.answer(ui::Answer::Yes);
    dlg.BitBtn_Schliessen->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(ui::tag(&dlg), 0);
    // One question for each of the two clicks.
    EXPECT_EQ(dialogs.messages(), QStringList(2, QStringLiteral("Wollen Sie das Update abbrechen?")));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("~abc.tmp")));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("12345.QEL")));
}

} // namespace
