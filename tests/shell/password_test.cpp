/*
 * Checks the access words from storage up to the screen: first their hashed form in the settings,
 * then the mode word set directly, then the password dialog run from the File menu. In the dialog
 * tests a handler is queued first; triggering the menu command then opens the dialog, the handler
 * types and closes it, and the checks look at Modus_Wort, the masked label and the forms that
 * opened. Modus_Wort, the forms and the settings are global, so the tests set or clear them before
 * the step they examine. Handlers and message answers must be queued before the action that needs
 * them, because the dialogs run inside that action.
 */
#include "link/commport.h"
#include "link/state.h"
#include "model/expert/page_prod.h"
#include "shell/appsettings.h"
#include "shell/state.h"
#include "sim/sensor.h"
#include "support/fixtures.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QFile>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using appsettings::AccessWord;

class AccessWords : public StateTest {
protected:
    // The four words go back to their defaults before the base teardown, so that a word set,
    // emptied or damaged in one test does not reach the next, which may rely on the defaults.
    void TearDown() override
    {
        for (AccessWord w : {AccessWord::Produktion, AccessWord::Bootloader, AccessWord::Expertenform,
                             AccessWord::Sperren})
            appsettings::resetAccessWord(w);
        StateTest::TearDown();
    }
    // Reads the raw bytes of the file instead of asking appsettings, so a test sees what is really
    // on disk. A file that cannot be opened gives an empty array.
    static QByteArray confText()
    {
        QFile f(appsettings::confFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(AccessWords, DefaultsMatchOnlyTheirOwnWord)
{
    const struct {
        AccessWord word;
        const char *typed;
    } defaults[] = {
        {AccessWord::Produktion, "tisk"},
        {AccessWord::Bootloader, "vokt"},
        {AccessWord::Expertenform, "jwz"},
        {AccessWord::Sperren, "flarke"},
    };
    // Tries all 16 pairs of word and entry. Only the four where both sides name the same word may
    // match: "vokt" opens Bootloader but not Produktion.
    for (const auto &d : defaults)
        for (const auto &other : defaults)
            EXPECT_EQ(appsettings::matchesAccessWord(d.word, QLatin1String(other.typed)), d.word == other.word)
                << d.typed << " / " << other.typed;
    // Near misses of "tisk": the check neither folds case nor trims blanks, and neither a prefix
    // nor a longer text is enough. Callers must lower-case the entry themselves, as the dialog
    // does.
    for (const char *wrong : {"", "TISK", "tisk ", "tis", "tiskx", "Default"})
        EXPECT_FALSE(appsettings::matchesAccessWord(AccessWord::Produktion, QLatin1String(wrong))) << wrong;
}

TEST_F(AccessWords, KeptOnlyAsSaltedHashes)
{
    // The two spellings differ only in case. Setting a word folds it to lower case, so both
    // entries stand for "werkstatt", and the comparison of the stored values below really is about
    // one word stored twice.
    appsettings::setAccessWord(AccessWord::Produktion, QStringLiteral("Werkstatt"));
    appsettings::setAccessWord(AccessWord::Sperren, QStringLiteral("werkstatt"));
    const QByteArray conf = confText();
    // The file is lower-cased before the search, so the word would be found in either spelling.
    EXPECT_FALSE(conf.toLower().contains("werkstatt")) << conf.constData();
    EXPECT_TRUE(appsettings::matchesAccessWord(AccessWord::Produktion, QStringLiteral("werkstatt")));
    EXPECT_FALSE(appsettings::matchesAccessWord(AccessWord::Produktion, QStringLiteral("tisk")));
    // The same word twice is stored twice differently.
    const auto stored = [](AccessWord w) { return appsettings::value(appsettings::accessWordKey(w), {}).toString(); };
    EXPECT_NE(stored(AccessWord::Produktion), stored(AccessWord::Sperren));

    // A word written into the file by hand is replaced by its hash at the first check.
    appsettings::setValue(QStringLiteral("Zugangswort_Bootloader"), QStringLiteral("Sesam"));
    // This check does two things: it accepts the word and rewrites the entry. "Sesam" in the file
    // matches "sesam", so case is folded on this path too.
    EXPECT_TRUE(appsettings::matchesAccessWord(AccessWord::Bootloader, QStringLiteral("sesam")));
    EXPECT_FALSE(confText().toLower().contains("sesam"));
    // The second check runs against the hash written by the first, which shows that the rewritten
    // entry still works.
    EXPECT_TRUE(appsettings::matchesAccessWord(AccessWord::Bootloader, QStringLiteral("sesam")));

    // Empty switches the access off; a damaged entry matches nothing.
    appsettings::setAccessWord(AccessWord::Expertenform, QString());
    // An empty word is a stored state of its own: it matches neither an empty entry nor the
    // default "jwz", so the default does not come back.
    EXPECT_FALSE(appsettings::matchesAccessWord(AccessWord::Expertenform, QString()));
    EXPECT_FALSE(appsettings::matchesAccessWord(AccessWord::Expertenform, QStringLiteral("jwz")));
    // Each entry has the hash prefix but an unusable rest. The default "tisk" is tried against
    // them because a damaged entry must not fall back to the default; only the explicit reset
    // below brings it back.
    for (const char *broken : {"pbkdf2-sha256$", "pbkdf2-sha256$10000$AAAA$AAAA", "pbkdf2-sha256$0$AAAA$AAAA",
                               "pbkdf2-sha256$999999999$q2ZJ+KYcyT6nN8tMn0lFFg==$CAL9kGYXNY94wGapXZgxHHkViT+A6wh+KYZbdTA7bug="}) {
        appsettings::setValue(QStringLiteral("Zugangswort_Produktion"), QLatin1String(broken));
        EXPECT_FALSE(appsettings::matchesAccessWord(AccessWord::Produktion, QStringLiteral("tisk"))) << broken;
    }
    appsettings::resetAccessWord(AccessWord::Produktion);
    EXPECT_TRUE(appsettings::matchesAccessWord(AccessWord::Produktion, QStringLiteral("tisk")));
}

class ModeWord : public StateTest {};

TEST_F(ModeWord, MaskedAndInternalStatesNoWordReaches)
{
    // The spy has to exist before the first write, since the count at the end covers every write
    // in this test.
    QSignalSpy changes(shellstate::modusWortNotifier(), &shellstate::ModusWortNotifier::changed);
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_EQ(Modus_Wort.masked(), QString());

    setModusWort(QStringLiteral("tisk"));
    EXPECT_TRUE(Modus_Wort.isProduktion());
    EXPECT_EQ(Modus_Wort.masked(), QStringLiteral("****"));

    // The dialog lower-cases: neither internal value can be typed.
    for (const char *typed : {"default", "bczatwrcqr_tgj_hdrr6"}) {
        // Typed text that spells an internal value stays ordinary text: intern() remains None, and
        // the mask has one star per character, 7 and 20 here.
        setModusWort(QLatin1String(typed));
        EXPECT_EQ(Modus_Wort.intern(), ModusWort::Intern::None) << typed;
        EXPECT_FALSE(Modus_Wort.isProduktion());
        EXPECT_EQ(Modus_Wort.masked().size(), qsizetype(qstrlen(typed)));
    }

    // A write without confirmation lies over the production word and lifts again.
    setModusWort(QStringLiteral("tisk"));
    // A copy taken while the production word is set. It is written back at the end, after the
    // internal states have replaced the word.
    const ModusWort kept = Modus_Wort;
    setModusWort(ModusWort::Intern::TestFile);
    EXPECT_FALSE(Modus_Wort.isProduktion());
    // The mask shows the internal value's own length of 20, not the 4 of the word underneath.
    EXPECT_EQ(Modus_Wort.masked(), QString(20, QLatin1Char('*')));
    setModusWort(ModusWort::Intern::None);
    EXPECT_TRUE(Modus_Wort.isProduktion());

    // "Default" replaces the word; nothing is left after it.
    setModusWort(ModusWort::Intern::Default);
    EXPECT_EQ(Modus_Wort.intern(), ModusWort::Intern::Default);
    EXPECT_FALSE(Modus_Wort.isEmpty());
    EXPECT_EQ(Modus_Wort.masked(), QStringLiteral("*******"));
    // Unlike TestFile above, Default did not keep the word below it, so going back to None leaves
    // the mode word empty instead of restoring "tisk".
    setModusWort(ModusWort::Intern::None);
    EXPECT_TRUE(Modus_Wort.isEmpty());

    setModusWort(kept);
    EXPECT_TRUE(Modus_Wort.isProduktion());
    // One signal for each write: "tisk", the two typed texts, "tisk" again, TestFile, None,
    // Default, None and the kept copy make 9. A further write in this test changes the number.
    EXPECT_EQ(changes.count(), 9);
}

// The password dialog through the File menu's command.
class Password : public FormsTest {
protected:
    // Enter in the edit; Return with the focus on OK, or on the dialog itself.
    enum class Close { Enter, ReturnOnOk, ReturnOnDialog, Ok, Cancel, Esc };

    // Scripts the dialog: `typed` replaces the entry, then it closes as given.
    void script(const QString &typed, Close how)
    {
        // The handler runs only when the dialog opens, after script() has returned, so it holds
        // copies of its arguments. The cast requires the next modal dialog to be the password
        // dialog.
        dialogs.answerModal([typed, how](QDialog *d) {
            auto *dlg = static_cast<TPasswordDlg *>(d);
            // The keys replace the old entry only because the dialog selects it on showing. With
            // an empty `typed` no key is sent and the old entry stays.
            QTest::keyClicks(dlg->Edit_Password, typed);
            switch (how) {
            case Close::Enter: QTest::keyClick(dlg->Edit_Password, Qt::Key_Return); break;
            case Close::ReturnOnOk:
                dlg->BitBtn_OK->setFocus();
                QTest::keyClick(dlg->BitBtn_OK, Qt::Key_Return);
                break;
            case Close::ReturnOnDialog: QTest::keyClick(dlg, Qt::Key_Return); break;
            case Close::Ok: dlg->BitBtn_OK->click(); break;
            case Close::Cancel: dlg->BitBtn_Cancel->click(); break;
            case Close::Esc: QTest::keyClick(dlg->Edit_Password, Qt::Key_Escape); break;
            }
            // Each way of closing has to hide the dialog by itself; the handler only passes on the
            // result the dialog has set.
            EXPECT_FALSE(dlg->isVisible());
            return dlg->result();
        });
    }
    // "&Eingaben Sperren" in the File menu.
    void enter(const QString &typed, Close how = Close::Enter)
    {
        script(typed, how);
        MainDlg->Sperr->trigger();
    }
    QString label() const { return MainDlg->Label_ShowPassword->text(); }
    QList<QLineEdit *> calibrationEdits() const
    {
        ProdPage *p = Form1->TabSheet_Prod;
        return {p->Edit_VL, p->Edit_VH, p->Edit_CL, p->Edit_CH};
    }
    // True only if all four edits are enabled, so a false result may come from a single disabled
    // one. Where all must be disabled, check them one by one.
    bool calibrationEnabled() const
    {
        for (QLineEdit *e : calibrationEdits())
            if (!e->isEnabled())
                return false;
        return true;
    }
};

TEST_F(Password, ExpertWordInCapitalsOpensTheExpertForm)
{
    enter(QStringLiteral("JWZ"));
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Modus_Wort.is(AccessWord::Expertenform));
    EXPECT_FALSE(Modus_Wort.isProduktion());
    EXPECT_FALSE(Form1->isPageVisible(expert::Page::Prod));
    // "JWZ" was typed; the dialog itself put the entry into lower case before comparing it.
    EXPECT_EQ(PasswordDlg->Edit_Password->text(), QStringLiteral("jwz"));
    EXPECT_EQ(PasswordDlg->Edit_Password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(label(), QStringLiteral("***"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(Password, ReturnPressesOkWhereverTheFocusIs)
{
    for (Close how : {Close::Enter, Close::ReturnOnOk, Close::ReturnOnDialog}) {
        // The word and the form are reset in each pass; otherwise the result of the previous way
        // of closing would satisfy the checks.
        setModusWort(QString());
        Form1->hide();
        enter(QStringLiteral("jwz"), how);
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_TRUE(Modus_Wort.is(AccessWord::Expertenform));
    }
}

TEST_F(Password, ProductionWordEnablesCalibrationUntilTheNextWord)
{
    // Disabled beforehand, so that only the production word can have enabled them.
    for (QLineEdit *e : calibrationEdits())
        e->setEnabled(false);
    enter(QStringLiteral("tisk"), Close::Ok);
    EXPECT_TRUE(Modus_Wort.isProduktion());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(Form1->isPageVisible(expert::Page::Prod));
    EXPECT_TRUE(calibrationEnabled());

    // The entry is selected at the next showing, so typing replaces it.
    enter(QStringLiteral("jwz"));
    EXPECT_FALSE(Modus_Wort.isProduktion());
    for (QLineEdit *e : calibrationEdits())
        EXPECT_FALSE(e->isEnabled()) << e->objectName().toStdString();
    EXPECT_FALSE(Form1->isPageVisible(expert::Page::Prod));
    EXPECT_TRUE(Form1->isVisible());
}

TEST_F(Password, LockWordOpensTheInputLockForm)
{
    enter(QStringLiteral("flarke"));
    EXPECT_TRUE(Sperren->isVisible());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_TRUE(Modus_Wort.is(AccessWord::Sperren));
    EXPECT_EQ(label(), QStringLiteral("******"));

    // The internal states show as the words they stand for would.
    setModusWort(ModusWort::Intern::Default);
    // The label follows a direct write to the mode word as well, without the dialog.
    EXPECT_EQ(label(), QStringLiteral("*******"));
}

TEST_F(Password, WrongAndEmptyEntries)
{
    // Begins with an accepted production word, so that the wrong entry has a word and enabled
    // edits to take away.
    enter(QStringLiteral("tisk"));
    Form1->hide();
    // Uses script() instead of enter() because the answer to the error message must also be queued
    // before the command is triggered.
    script(QStringLiteral("Geheim"), Close::Enter);
    dialogs.answer(ui::Answer::Ok);
    MainDlg->Sperr->trigger();
    EXPECT_EQ(dialogs.messages(), QStringList({"falsches Passwort"}));
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_TRUE(label().isEmpty());
    EXPECT_FALSE(calibrationEnabled());
    // The entry reaches no log.
    for (Memo *m : {MainDlg->MemoCOMM, MainDlg->Memo2, MainDlg->Memo3, MainDlg->Memo5})
        EXPECT_FALSE(m->lines()->text().contains(QStringLiteral("geheim"), Qt::CaseInsensitive));

    dialogs.clearShown();
    // Typing nothing would leave the former text in the edit, so it is emptied by hand. An empty
    // entry then clears the mode word without the error message.
    PasswordDlg->Edit_Password->clear();
    enter(QString(), Close::Ok);
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList());
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Sperren->isVisible());
}

TEST_F(Password, CancelAndEscEmptyTheEntryAndTheModeWord)
{
    for (Close how : {Close::Cancel, Close::Esc}) {
        // Each pass first sets the production word. The valid "jwz" typed afterwards must have no
        // effect when the dialog is cancelled, and the earlier word must be gone too.
        enter(QStringLiteral("tisk"));
        ASSERT_TRUE(Modus_Wort.isProduktion());
        Form1->hide();
        enter(QStringLiteral("jwz"), how);
        EXPECT_TRUE(Modus_Wort.isEmpty());
        EXPECT_TRUE(PasswordDlg->Edit_Password->text().isEmpty());
        EXPECT_FALSE(Form1->isVisible());
        EXPECT_FALSE(calibrationEnabled());
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
}

TEST_F(Password, BootloaderWordRunsTheBootloaderAndReopensThePort)
{
    ui::TimeScaleGuard fast{0.01};
    sim::Sensor sensor(QStringLiteral("qelV3"));
    ASSERT_TRUE(sensor.createLink(appsettings::settingsFolder() + QStringLiteral("/ports/COM7")));
    ComPort_Nr = 7;
    Form_Comm->Comm->setPort(7);
    // Starts at 2400, so the 38400 found at the end shows that the port was set anew after the
    // bootloader.
    Form_Comm->SetBaudrate(2400);

    bool sawBootloader = false;
    script(QStringLiteral("vokt"), Close::Enter);
    // The second handler is for the bootloader form, which opens while the menu command is still
    // running. It may capture by reference because the command returns before these locals end.
    dialogs.answerModal([&](QDialog *d) {
        sawBootloader = d == FormBootloader && Modus_Wort.is(AccessWord::Bootloader);
        EXPECT_TRUE(d->isModal());
        // Showing closed the port: received bytes belong to the bootloader now.
        EXPECT_FALSE(Form_Comm->Comm->isConnected());
        // Esc and a close request do not leave it; its Close button does.
        QTest::keyClick(d, Qt::Key_Escape);
        d->close();
        EXPECT_TRUE(d->isVisible());
        FormBootloader->BitBtn_Schliessen->click();
        EXPECT_FALSE(d->isVisible());
        return d->result();
    });
    MainDlg->Sperr->trigger();
    // Checked outside the handler, because expectations inside a handler that never ran could not
    // fail.
    EXPECT_TRUE(sawBootloader);
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_TRUE(label().isEmpty());
    EXPECT_TRUE(Form_Comm->Comm->isConnected());
    EXPECT_EQ(Form_Comm->Comm->baudRate(), 38400);
    // The simulated sensor notices the open port with a delay, hence the wait of up to 2 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sensor.isConnected(); }, 2000));
    // Closed here while the local sensor at the other end still exists.
    Form_Comm->CommClose();
}

TEST_F(Password, TemperatureButtonResetsTheModeWord)
{
    setModusWort(QStringLiteral("tisk"));
    dialogs.answer(ui::Answer::Ok);
    dialogs.answerModal([](QDialog *d) { return d == TempDlg ? int(QDialog::Accepted) : -1; });
    MainDlg->BitBtn_Temp->click();
    EXPECT_EQ(dialogs.messages(), QStringList({"Das Passwort wird zurückgesetzt."}));
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_TRUE(label().isEmpty());

    dialogs.clearShown();
    // With the mode word now empty there is nothing to reset, so the button goes straight to
    // TempDlg and no message answer is queued.
    dialogs.answerModal([](QDialog *) { return int(QDialog::Accepted); });
    MainDlg->BitBtn_Temp->click();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().text, QStringLiteral("TempDlg"));
}

} // namespace
