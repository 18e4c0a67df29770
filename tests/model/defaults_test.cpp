// Default files, the service telegrams and the default button's question.
#include "paramdir.h"

#include "link/state.h"
#include "model/defaults.h"
#include "model/open_dlg.h"
#include "shell/mainwindow.h"
#include "ui/statuspanels.h"

#include <QPushButton>
#include <QTimeZone>
#include <QTimer>

namespace {

// The clock reading is taken as if it were UTC, so the expected numbers hold in whatever time zone
// the test runs.
TEST(ServiceTelegrams, BatteryTimeIsLocalWallClockCountedAsUtc)
{
    // 12:00 on 9 January 2025 counted as UTC is 1736424000 seconds.
    const QDateTime local(QDate(2025, 1, 9), QTime(12, 0, 0), QTimeZone::systemTimeZone());
    EXPECT_EQ(defaults::localSeconds(local), 1736424000);
    // 1736424000 is 677FBA40 in hexadecimal, and the data puts "01" in front of it.
    EXPECT_EQ(defaults::batteryData(local), QByteArray("01677FBA40"));
    EXPECT_EQ(defaults::batteryTelegram(local), QByteArray("WR00DB000501677FBA4070"));
    // Half a second is rounded to even.
    EXPECT_EQ(defaults::localSeconds(local.addMSecs(500)), 1736424000);
    // 1.5 seconds lies halfway between an odd and an even total and goes up to the even one,
    // ending in 002. The half second above goes down to 000 by the same rule.
    EXPECT_EQ(defaults::localSeconds(local.addMSecs(1500)), 1736424002);
    EXPECT_EQ(defaults::transportTelegram(), QByteArray("WRB000000077"));
}

// Adds nothing to ParamDirTest; it only groups the tests that need a parameter directory.
class DefaultFile : public ParamDirTest {};

// Names and articles are parallel lists. The last entry with the wanted name decides alone: for
// 12001 followed by 99001 the result is empty, with no fall back to 12001. An article that
// contains more than digits is refused before it can act as a path.
TEST_F(DefaultFile, LastEntryOfTheNameDecidesAndOnlyDigitsMakeAName)
{
    const struct {
        QStringList names;
        QStringList articles;
        const char *expected;
    } cases[] = {
        {{"a", "x"}, {"14001", "12001"}, "12001.QEL"},
        {{"x", "x"}, {"12001", "99001"}, ""}, // the second has no file
        {{"x", "x"}, {"99001", "12001"}, "12001.QEL"},
        {{"x"}, {"69001"}, "69001.qel"},      // found in its own letter case
        {{"x"}, {"12001.QEL/../12001"}, ""},
        {{"x"}, {""}, ""},
        {{"y"}, {"12001"}, ""},
    };
    for (const auto &c : cases) {
        // Names the row's articles in a failure message, since the rows run through the same
        // check.
        SCOPED_TRACE(c.articles.join(' ').toStdString());
        EXPECT_EQ(defaults::defaultFileName(c.names, c.articles, QStringLiteral("x"), Parameter_Path),
                  QLatin1String(c.expected));
    }
}

TEST_F(DefaultFile, GetDefaultfileReadsTheChoosersListAndTheStatusBar)
{
    // Truncate replaces whatever list the directory holds, so only the entries written here count.
    QFile list(path(QStringLiteral("QUILB.LST")));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
    list.write("7\t0\t0\r\ndoppelt\t12001\t1\r\ndoppelt\t12009\t1\r\nqel V3 350 D\t12001\t1\r\n");
    // The file is closed before the chooser reads it, so that no written bytes are still in the
    // buffer.
    list.close();
    // GetDefaultfile looks in the chooser's list, which has to be loaded before the status bar
    // text can be matched against it.
    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    Open_Dlg->Sort();
    Open_Dlg->LeseVerzeichnis();
    MainDlg->StatusBar1->setText(1, QStringLiteral("doppelt"));
    // "doppelt" is listed with 12001 and then with 12009. The result is empty although 12001.QEL
    // is there, as the next check shows.
    EXPECT_EQ(MainDlg->GetDefaultfile(), QString());
    MainDlg->StatusBar1->setText(1, QStringLiteral("qel V3 350 D"));
    EXPECT_EQ(MainDlg->GetDefaultfile(), QStringLiteral("12001.QEL"));
}

// Goes through the ways the default button can end without a write: the question declined, no file
// found, a file of unknown family, and a busy line. After each of them the mode word has to be
// empty.
TEST_F(DefaultFile, DefaultButtonReplacesTheWordAndEveryWayOutClearsIt)
{
    ASSERT_TRUE(Open_Dlg->GetQuilb_lst());
    // The word is set and cleared within one click, so its end state alone would not show that it
    // was ever Default. The list keeps each change.
    QList<ModusWort::Intern> states;
    QObject::connect(shellstate::modusWortNotifier(), &shellstate::ModusWortNotifier::changed, MainDlg,
                     [&states] { states << Modus_Wort.intern(); });

    // Production mode, question declined.
    setModusWort(QStringLiteral("tisk"));
    // Setting the word just now was itself a change; it is dropped so that only those of the click
    // are compared.
    states.clear();
    // The answers are used in the order of the dialogs: Ok for the password notice, No for the
    // question.
    dialogs.answer(ui::Answer::Ok);
    dialogs.answer(ui::Answer::No);
    MainDlg->BitBtn_DF->click();
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"Das Passwort wird zurückgesetzt.",
                           "Wollen Sie die Parameter für die Grundeinstellung des gewählten Sensor laden?"}));
    EXPECT_EQ(states, (QList<ModusWort::Intern>{ModusWort::Intern::Default, ModusWort::Intern::None}));
    EXPECT_TRUE(Modus_Wort.isEmpty());

    // No word: no notice; a sensor without a default file.
    dialogs.clearShown();
    // Panel 0 supplies the number named in the message, panel 1 the sensor name that is looked up.
    MainDlg->StatusBar1->setText(0, QStringLiteral("55555"));
    MainDlg->StatusBar1->setText(1, QStringLiteral("gibt es nicht"));
    dialogs.answer(ui::Answer::Yes);
    dialogs.answer(ui::Answer::Ok);
    MainDlg->BitBtn_DF->click();
    EXPECT_EQ(dialogs.messages(),
              (QStringList{"Wollen Sie die Parameter für die Grundeinstellung des gewählten Sensor laden?",
                           "Kann Default - Parameterdatei 55555 im Quillbridge-Verzeichnis nicht finden"}));
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_FALSE(MainDlg->Timer_DoDefault->isActive());

    // A default file whose first line names no family.
    QFile f(path(QStringLiteral("12001.QEL")));
    // 12001.QEL is overwritten, so the lookup by name still succeeds and only the reading of its
    // first line fails.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("kein Sensor\r\n000:001\r\n");
    f.close();
    dialogs.clearShown();
    MainDlg->StatusBar1->setText(1, QStringLiteral("qel V3 350 D"));
    dialogs.answer(ui::Answer::Yes);
    dialogs.answer(ui::Answer::Ok);
    MainDlg->BitBtn_DF->click();
    EXPECT_EQ(dialogs.messages().value(1), QStringLiteral("Sensor unbekannt"));
    EXPECT_TRUE(Modus_Wort.isEmpty());
    EXPECT_FALSE(MainDlg->Timer_DoDefault->isActive());
    // The default write finds the line busy: nothing is written, and the word
    // does not stay to send the next ordinary write to the default area.
    setModusWort(ModusWort::Intern::Default);
    Kommu = false;
    // The handler is called directly instead of waiting for the timeout. The timer is started
    // first, so that the check below proves the handler stops it.
    MainDlg->Timer_DoDefault->start();
    MainDlg->Timer_DoDefaultTimer();
    EXPECT_FALSE(MainDlg->Timer_DoDefault->isActive());
    EXPECT_TRUE(Modus_Wort.isEmpty());
}

// The measuring button opens one of two windows, the recorder SchreibDlg or MessaskDlg. Type code
// 009 leads to the recorder only in the vrt family; the last row has the same code under qel and
// gets the other window.
TEST_F(DefaultFile, MeasurementViewByKind)
{
    const struct {
        const char *typ, *familie, *typcode;
        bool recorder;
    } cases[] = {
        {"nyl+", "qel", "", true}, {"gavx", "qel", "", true}, {"pef", "qel", "", true},
        {"V3", "qel", "", false},  {"000", "vrt", "009", true}, {"000", "vrt", "000", false},
        {"000", "qel", "009", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typ + std::string(" ") + c.familie + " " + c.typcode);
        Sensor_Typ = QLatin1String(c.typ);
        Sensor_Familie = QLatin1String(c.familie);
        Typcode_vrt = QLatin1String(c.typcode);
        // Both windows are hidden first, as the one opened by the previous row would otherwise
        // still count as visible.
        SchreibDlg->hide();
        MessaskDlg->hide();
        MainDlg->BitBtn_Messen->click();
        EXPECT_EQ(SchreibDlg->isVisible(), c.recorder);
        EXPECT_EQ(MessaskDlg->isVisible(), !c.recorder);
    }
    SchreibDlg->hide();
    MessaskDlg->hide();
}

} // namespace
