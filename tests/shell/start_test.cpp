/*
 * Runs the program's start from the splash to the close, along with the version data, pictures,
 * language choice and notice window that belong to it. The start tests write the sensor list and
 * settings first, queue the dialog answers, call start() to create the windows, and then show
 * MainDlg, after which the program is either terminated or goes on to its first detection.
 * Windows, splash, Programmversion, Parameter_Path and erster_Start are globals, so a test that
 * starts twice has to destroy the windows, free the splash and reset the program state in between.
 */
#include "startfixture.h"
#include "model/open_dlg.h"
#include "shell/download/updatesettings.h"
#include "shell/aboutbox.h"
#include "shell/form2.h"
#include "model/listsections.h"
#include "shell/form_update.h"
#include "shell/panels/betriebsartsheet.h"
#include "shell/panels/startscreen.h"
#include "shell/resourcelib.h"
#include "shell/versioninfo.h"
#include "ui/wait.h"
#include "version.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTimer>

namespace {

// The 29 windows in their documented order.
QList<QWidget *> windowsInOrder()
{
    // The list copies the global pointers as they are at the moment of the call, so a window not
    // created yet appears as a null entry. A list kept from an earlier call would not show later
    // windows.
    return {MainDlg, Form_Comm, Form_Kommunikation, Form_Konv, AboutBox, TimeDlg, MessaskDlg, NumericDlg,
            SchreibDlg, FormGetPut, FormError, ParamList, PasswordDlg, Sperren, Form1, Open_Dlg, TerminalDlg,
            TempDlg, ControllerDlg, FormBootloader, Form_Update, Form_Etiketten, Form_Etiketten_m,
            Form_nylplus, Form_gavm, Form_kibo, Form_Etiketten_gavx, Form_show_measurements, Form2};
}

// How many windows exist; -1 when they do not form a prefix of the order.
int createdPrefix()
{
    const QList<QWidget *> all = windowsInOrder();
    int n = 0;
    while (n < all.size() && all.at(n))
        ++n;
    // The first loop stopped at the first gap; a window behind it means the order was broken. With
    // the first, second and fourth window present, n is 2 and the fourth gives -1 instead of a
    // count that looks right.
    for (int i = n; i < all.size(); ++i)
        if (all.at(i))
            return -1;
    return n;
}

TEST_F(StartedProgram, SplashCountsTheWindowsInTheirOrderAndEndsAtHundred)
{
    QStringList texts;
    QList<int> created;
    // The callback runs during start(), once for each splash step, so both lists grow in parallel:
    // the entry at an index in created is the window count at the moment that text was shown.
    start([&](const QString &t) {
        texts << t;
        created << createdPrefix();
    });

    // The percentages are thirtieths, rounded: 1/30 gives 3, 2/30 gives 7, 28/30 gives 93. The
    // last step goes from 28 straight to 30, which is why 97 % is missing and 29 texts fill a
    // gauge of 30.
    const QStringList expectedTexts = {"3 %", "7 %", "10 %", "13 %", "17 %", "20 %", "23 %", "27 %",
        "30 %", "33 %", "37 %", "40 %", "43 %", "47 %", "50 %", "53 %", "57 %", "60 %", "63 %", "67 %",
        "70 %", "73 %", "77 %", "80 %", "83 %", "87 %", "90 %", "93 %", "100 %"};
    EXPECT_EQ(texts, expectedTexts);
    // A step before the first window, none between the first and the second,
    // one after each of the 2nd..28th, and 100 % once all 29 exist.
    const QList<int> expectedCreated = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                        19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
    EXPECT_EQ(created, expectedCreated);

    ASSERT_NE(SplashForm, nullptr);
    EXPECT_TRUE(SplashForm->isVisible());
    EXPECT_EQ(SplashForm->Gauge1->maximum(), 30);
    EXPECT_EQ(SplashForm->Gauge1->value(), 30);
    EXPECT_EQ(SplashForm->Label_percent->text(), QLatin1String("100 %"));
    EXPECT_FALSE(SplashForm->Image_Splash->pixmap().isNull());
    // The expectation is computed from the company name built in, so the test holds both for a
    // build with the expected name and for one with another name.
    EXPECT_EQ(SplashForm->Panel_Fehler->isVisibleTo(SplashForm),
              QLatin1String(QB_COMPANY_NAME) != QLatin1String("haldeck GmbH"));
    EXPECT_EQ(Programmversion, QLatin1String(QB_FILE_VERSION));
    EXPECT_EQ(Dateiversion, QLatin1String(QB_FILE_VERSION));
    EXPECT_EQ(VS_Nummer_Sensor, 99999);
    EXPECT_EQ(QCoreApplication::applicationName(), QLatin1String("Quillbridge"));
}

TEST(Splash, RedPanelUnlessTheCompanyNameIsTheExpectedOne)
{
    VersionInfo other = versioninfo::builtIn();
    other.CompanyName = QStringLiteral("haldeck AG");
    VersionInfo padded = versioninfo::builtIn();
    padded.CompanyName = QStringLiteral("  haldeck GmbH ");
    const struct {
        const char *name;
        std::optional<VersionInfo> data;
        bool red;
        const char *version;
    } cases[] = {
        {"other company", other, true, QB_FILE_VERSION},
        {"padded company", padded, false, QB_FILE_VERSION},
        {"no version data", std::nullopt, true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The old text shows whether the splash really writes Programmversion: without version
        // data it has to be emptied, not left as it was.
        Programmversion = QStringLiteral("stale");
        // The override has to be in place before the splash is constructed, because the
        // constructor already chooses the panel and sets the version. Being declared first, it
        // also outlives the splash.
        const versioninfo::OverrideGuard guard(c.data);
        TSplashForm splash;
        // The splash is never shown here, so isVisible() would be false for all its children.
        // isVisibleTo() tells whether the child would appear if the splash were shown.
        EXPECT_EQ(splash.Panel_Fehler->isVisibleTo(&splash), c.red);
        EXPECT_EQ(Programmversion, QLatin1String(c.version));
        EXPECT_TRUE(splash.Label_percent->isVisibleTo(&splash));
        EXPECT_FALSE(splash.Name->isVisibleTo(&splash));
        EXPECT_FALSE(splash.Label_Goodbye->isVisibleTo(&splash));
    }
    Programmversion.clear();
}

TEST(VersionInfoTest, OnlyTheProgramFileHasVersionDataAndItIsTrimmed)
{
    VersionInfo info;
    info.Comments = QStringLiteral("untouched");
    // A file other than the running program yields false and leaves the caller's structure alone:
    // the comment set before stays and the company name stays empty.
    EXPECT_FALSE(ReadVersionInfo(QStringLiteral(QB_SOURCE_DIR "/CMakeLists.txt"), info));
    EXPECT_EQ(info.Comments, QLatin1String("untouched"));
    EXPECT_TRUE(info.CompanyName.isEmpty());

    VersionInfo data = versioninfo::builtIn();
    data.FileVersion = QStringLiteral(" 2.3.4.5 ");
    data.Comments = QStringLiteral("  ");
    {
        // The block limits this override to the successful read, so that it has ended before the
        // second one below begins.
        const versioninfo::OverrideGuard guard(data);
        ASSERT_TRUE(ReadVersionInfo(QCoreApplication::applicationFilePath(), info));
        EXPECT_EQ(info.FileVersion, QLatin1String("2.3.4.5"));
        EXPECT_TRUE(info.Comments.isEmpty());
        EXPECT_EQ(info.ProductName, QLatin1String("Quillbridge"));
    }
    // An empty InternalName makes the whole read fail, although the other fields are the same as
    // in the successful read. The blank Comments field did not: it was trimmed to nothing and
    // accepted.
    data.InternalName.clear();
    const versioninfo::OverrideGuard guard(data);
    EXPECT_FALSE(ReadVersionInfo(QCoreApplication::applicationFilePath(), info));
}

TEST(Pictures, LoadedByNameWithOrWithoutASplash)
{
    // lade_bmp is called on the class and has to work without a splash object. The assertion makes
    // sure that no earlier test left one behind.
    ASSERT_EQ(SplashForm, nullptr);
    QLabel picture;
    EXPECT_EQ(TSplashForm::lade_bmp(QStringLiteral("start"), &picture), TSplashForm::BmpResult::Loaded);
    EXPECT_EQ(picture.pixmap().size(), QSize(800, 530));
    for (const char *name : {"splash", "logo1", "Sensor_default", "beam", "beammask", "spritehin", "spriteher"}) {
        QLabel l;
        EXPECT_EQ(TSplashForm::lade_bmp(QLatin1String(name), &l), TSplashForm::BmpResult::Loaded) << name;
    }

    // A name the library lacks is the caller's error; the picture stays as it was.
    EXPECT_EQ(TSplashForm::lade_bmp(QStringLiteral("nosuchpicture"), &picture),
              TSplashForm::BmpResult::UnknownName);
    // A path is not resolved to a picture: this one is unknown even though its last part is a name
    // the library has.
    EXPECT_EQ(TSplashForm::lade_bmp(QStringLiteral("../BMP/start"), &picture),
              TSplashForm::BmpResult::UnknownName);
    EXPECT_EQ(picture.pixmap().size(), QSize(800, 530));

    // Without the library nothing changes and nothing is reported.
    ResourceLibrary::setFileName(QStringLiteral("/nonexistent/haldeck.rcc"));
    // A fresh label is needed, because picture already holds a pixmap and could not show that
    // nothing was loaded. The file name set above is static state, so it is set again at the end
    // for the tests that follow.
    QLabel empty;
    EXPECT_EQ(TSplashForm::lade_bmp(QStringLiteral("start"), &empty), TSplashForm::BmpResult::NoLibrary);
    EXPECT_TRUE(empty.pixmap().isNull());
    ResourceLibrary::setFileName(QString());
}

class StartChecks : public StartedProgram {};

TEST_F(StartChecks, EachFailureEndsTheProgramAfterItsMessagesAndSavesNothing)
{
    // The fourth line, marked %1, is the parameter folder; only the row with a missing folder
    // fills it in and writes the file.
    const QString ini = QStringLiteral("Port1\r\n1111111111111111111\r\n\r\n%1\r\n100\r\n100\r\n");
    const struct {
        const char *name;
        std::optional<QByteArray> list; // nullopt: no QUILB.LST
        bool removeParameterDir;        // and the settings name a folder that does not exist
        QStringList messages;           // %1: the parameter directory
    } cases[] = {
        {"no sensor list", std::nullopt, false,
         {"%1QUILB.LST existiert nicht.", "Quillbridge wird geschlossen."}},
        {"list version not a number", QByteArray("x1\tabc\t0\r\nqel\t12001\t1\r\n"), false,
         {"Fehler in Datei QUILB.LST", "Quillbridge wird geschlossen."}},
        {"empty list", QByteArray(), false, {"Fehler in Datei QUILB.LST", "Quillbridge wird geschlossen."}},
        {"no parameter directory", std::nullopt, true,
         {"%1QUILB.LST existiert nicht.", "Quillbridge wird geschlossen."}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one temporary tree. Both parameter folders and the settings file are
        // removed first, so that a list or setting of the previous row cannot let this one succeed
        // or fail for the wrong reason.
        QDir(programDir() + QStringLiteral("Parameter")).removeRecursively();
        QDir(settingsDir() + QStringLiteral("Parameter")).removeRecursively();
        QFile::remove(iniFile());
        if (!c.removeParameterDir)
            QDir().mkpath(programDir() + QStringLiteral("Parameter"));
        if (c.list)
            writeList(*c.list);
        QByteArray iniText;
        if (c.removeParameterDir) {
            iniText = ini.arg(root.path() + QStringLiteral("/missing/")).toLatin1();
            writeFile(iniFile(), iniText);
        }
        resetProgramState();
        dialogs.clearShown();
        // One answer for each of the two messages a row expects. They are queued before the start
        // because the dialogs come up while start() or show() is still running.
        dialogs.answer(ui::Answer::Ok);
        dialogs.answer(ui::Answer::Ok);
        start();
        MainDlg->show();

        EXPECT_TRUE(Application_Terminated);
        // Holds for the last row too: the missing folder named in its settings is passed over for
        // the default one, so its message names the default folder.
        EXPECT_TRUE(Parameter_Path.endsWith(QLatin1String("/Parameter/")));
        QStringList expected;
        // The folder is known only after the start, so the texts are completed here. replace()
        // also suits messages without a %1, where arg() would print a warning.
        for (const QString &m : c.messages)
            expected << QString(m).replace(QLatin1String("%1"), Parameter_Path);
        EXPECT_EQ(dialogs.messages(), expected);
        // A terminated start must not leave the first detection scheduled, and erster_Start stays
        // set because that detection is what ends the first start.
        EXPECT_FALSE(MainDlg->Timer_ErkenneSensordaserstemal->isActive());
        EXPECT_TRUE(erster_Start);
        // The loop ends without the close: the entry destroys the windows.
        destroyAllForms();
        // The splash is not among the 29 windows and has to be freed separately, or the next row
        // would begin with the old one.
        FreeSplashForm();
        if (c.removeParameterDir) {
            QFile f(iniFile());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            // The settings must be unchanged byte for byte; a save would have replaced the missing
            // folder's name with the default path.
            EXPECT_EQ(f.readAll(), iniText);
        } else {
            EXPECT_FALSE(QFile::exists(iniFile()));
        }
    }
}

// Started before the adapter is there: the message about the port is the top window,
// not one under the splash, which the start no longer shows once a message comes.
TEST_F(StartChecks, NoMessageOfTheStartLiesUnderTheSplash)
{
    const ui::TimeScaleGuard fast(0.01);
    writeList("12\tListe\t0\r\nqel V3 350 D\t12001\t1\r\n");
    dialogs.answer(ui::Answer::Ok); // COM1 nicht zugänglich
    start();
    // The splash has to be up at this point, otherwise its absence from the message below would
    // prove nothing.
    ASSERT_TRUE(SplashForm && SplashForm->isVisible());
    MainDlg->show();

    ASSERT_EQ(dialogs.shown().size(), 1);
    const ui::Shown &shown = dialogs.shown().first();
    EXPECT_EQ(shown.text, QStringLiteral("COM1 nicht zug\u00e4nglich"));
    // The window names were recorded when the message appeared. The null check below only tells
    // that the splash is gone afterwards, not that it was gone in time.
    EXPECT_FALSE(shown.windows.contains(QLatin1String("SplashForm"))) << shown.windows.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(SplashForm, nullptr);
    ASSERT_TRUE(eventually([] { return !erster_Start; }));
    dialogs.answer(ui::Answer::Yes);
    MainDlg->close();
}

TEST_F(StartChecks, AGoodStartRunsTheFirstDetectionAndTheCloseSaves)
{
    const ui::TimeScaleGuard fast(0.01);
    const struct {
        QByteArray lineZero;
        // What follows the file version: the first field of the list's first line after a dot.
        // "12\tListe\t0" gives ".12"; an empty first line is accepted and leaves just the dot,
        // unlike a list with no bytes at all.
        const char *suffix;
    } cases[] = {{"12\tListe\t0", ".12"}, {"", "."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.suffix);
        // The first row's close saves settings and its start fills the parameter folder. Both are
        // removed so that the second row is a first start again and does not read what the first
        // one left.
        QFile::remove(iniFile());
        QDir(settingsDir() + QStringLiteral("Parameter")).removeRecursively();
        writeList(c.lineZero + "\r\nqel V3 350 D\t12001\t1\r\n");
        resetProgramState();
        dialogs.clearShown();
        dialogs.answer(ui::Answer::Ok); // COM1 nicht zugänglich
        start();
        MainDlg->show();

        EXPECT_FALSE(Application_Terminated);
        EXPECT_EQ(Programmversion, QLatin1String(QB_FILE_VERSION) + QLatin1String(c.suffix));
        EXPECT_EQ(Parameter_Path, settingsDir() + QStringLiteral("Parameter/"));
        EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("COM1 nicht zug\u00e4nglich")});
        EXPECT_EQ(SplashForm, nullptr);
        EXPECT_TRUE(MainDlg->startScreen->isVisible());
        EXPECT_EQ(MainDlg->PageControl2->currentWidget(), static_cast<QWidget *>(MainDlg->betriebsart));
        // One menu entry for each port from 1 to 100, the same range that the port line of
        // QUILB.INI accepts.
        EXPECT_EQ(MainDlg->Port1->actions().size(), 100);
        EXPECT_TRUE(MainDlg->portItem(1)->isChecked());
        EXPECT_TRUE(Abfrage_Sensor_einlesen);

        // The first automatic detection starts 100 ms later and ends the first start.
        ASSERT_TRUE(eventually([] { return !erster_Start; }));
        EXPECT_FALSE(MainDlg->startScreen->Label_pruefeSensor->isVisible());
        EXPECT_TRUE(MainDlg->BitBtn_GetPara->isEnabled());
        EXPECT_TRUE(MainDlg->BitBtn_Schliessen->isEnabled());

        // The close asks for confirmation, so the answer has to be queued before close() is
        // called.
        dialogs.answer(ui::Answer::Yes);
        MainDlg->close();
        // The splash was gone after the start and is back after the close, so it has to be freed
        // again before the next row.
        ASSERT_NE(SplashForm, nullptr);
        EXPECT_TRUE(SplashForm->isVisible());
        QFile f(iniFile());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith("Port1\r\n1111111111111111111\r\nDeutsch\r\n"));
        destroyAllForms();
        FreeSplashForm();
    }
}

TEST(StartLanguage, OnlyGermanyAndFranceChooseTheirLanguage)
{
    const struct {
        const char *sprache;
        int locale;
        int expected;
    } cases[] = {
        {"", 3079, 2057},        {"", 1031, 1031},        {"", 1036, 1036},    {"", 4108, 2057},
        {"", 0, 2057},           {"English", 1031, 2057}, {"French", 1033, 1036},
        {"Deutsch", 2057, 1031}, {"deutsch", 1036, 1036},
    };
    // A known name in Sprache wins over the system: "English" with 1031 gives 2057. Names count
    // only in their exact letters, so "deutsch" is ignored and the system's 1036 decides. Without
    // a name only 1031 and 1036 are kept; the rest become 2057.
    for (const auto &c : cases)
        EXPECT_EQ(TMainDlg::StartLanguageId(QLatin1String(c.sprache), c.locale), c.expected)
            << c.sprache << " " << c.locale;
    // The country is part of the number: 3079 is 0x0C07 and 1031 is 0x0407, the same language in
    // two countries. That is why Austria ends up with English above. The C locale gives 0, which
    // also leads to English.
    EXPECT_EQ(TMainDlg::LocaleIdentifier(QLocale(QLocale::German, QLocale::Austria)), 3079);
    EXPECT_EQ(TMainDlg::LocaleIdentifier(QLocale(QLocale::German, QLocale::Germany)), 1031);
    EXPECT_EQ(TMainDlg::LocaleIdentifier(QLocale(QLocale::French, QLocale::France)), 1036);
    EXPECT_EQ(TMainDlg::LocaleIdentifier(QLocale::c()), 0);
}

class Notice : public FormsTest {};

TEST_F(Notice, TimerShowsTheMainWindowAgainAndHidesItself)
{
    // The notice is shown and the main window hidden first, so that the checks below can hold only
    // if the timer's handler did both changes.
    Form2->show();
    MainDlg->hide();
    Form2->Timer_Hide->start(1);
    // The wait runs the event loop, without which the timer could not fire.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Form2->isVisible(); }, 2000));
    EXPECT_TRUE(MainDlg->isVisible());
    EXPECT_FALSE(Form2->Timer_Hide->isActive());
    // Its drawn size, wider only where the font needs it for a line.
    EXPECT_EQ(Form2->height(), 90);
    EXPECT_GE(Form2->width(), 348);
    EXPECT_LE(Form2->width(), 348 + 20);
}

// The Updater writes into the default parameter folder: what it puts there is
// what the next start reads, also after an earlier version pinned the shipped folder.
TEST_F(StartChecks, AnUpdatedSensorListIsReadAtTheNextStart)
{
    const ui::TimeScaleGuard fast(0.01);
    writeList("12\tListe\t0\r\nqel V3 350 D\t12001\t1\r\n");
    writeFile(iniFile(), "Port1\r\n1111111111111111111\r\nDeutsch\r\n" + programDir().toLocal8Bit()
                             + "Parameter/\r\n100\r\n100\r\n");
    dialogs.answer(ui::Answer::Ok); // COM1 nicht zugänglich
    start();
    MainDlg->show();
    const QString folder = download::defaultParameterFolder();
    EXPECT_EQ(Parameter_Path, folder);
    EXPECT_EQ(Programmversion, QLatin1String(QB_FILE_VERSION ".12"));
    // The file chooser starts there.
    EXPECT_EQ(Open_Dlg->DirectoryListBox->directory(), QDir::cleanPath(folder));
    EXPECT_EQ(Open_Dlg->DriveComboBox1->currentText(), QLatin1String("/"));
    // The first detection has to be over before the update and the close, so that the test
    // continues with a program in normal running.
    ASSERT_TRUE(WaitUntil([] { return !erster_Start; }, 2000));

    // The update dialog's reload after the Updater succeeded.
    writeFile(folder + QStringLiteral("QUILB.LST"),
              "13\tListe\t0\r\nqel V3 350 D\t12001\t1\r\nvrt 130 IU\t13002\t2\r\n");
    // The running program rereads the list while the signal is being emitted: the version goes
    // from .12 to .13 at the next line, with no event loop in between.
    emit Form_Update->SensorListUpdated();
    EXPECT_EQ(Programmversion, QLatin1String(QB_FILE_VERSION ".13"));
    EXPECT_TRUE(Open_Dlg->sensorListLines().contains(QStringLiteral("vrt 130 IU\t13002\t2")));
    dialogs.answer(ui::Answer::Yes);
    MainDlg->close();
    destroyAllForms();
    FreeSplashForm();

    // The second start must take everything from the files, so the globals of the first are reset.
    // Were the updated list replaced at this start by the earlier one, the version would be .12
    // again and the new sensor missing.
    resetProgramState();
    dialogs.clearShown();
    dialogs.answer(ui::Answer::Ok);
    start();
    MainDlg->show();
    EXPECT_FALSE(Application_Terminated);
    EXPECT_EQ(Parameter_Path, folder);
    EXPECT_EQ(Programmversion, QLatin1String(QB_FILE_VERSION ".13"));
    EXPECT_TRUE(Open_Dlg->sensorListLines().contains(QStringLiteral("vrt 130 IU\t13002\t2")));
}

// The start screen, the about box and the parameter list show one version text,
// the sensor list's version included, also after an update brought a new list.
TEST_F(StartChecks, EveryPlaceShowsTheSameVersion)
{
    writeList("12\tListe\t0\r\nqel V3 350 D\t12001\t1\r\n");
    dialogs.answer(ui::Answer::Ok); // COM1 nicht zugänglich
    start();
    MainDlg->show();
    ASSERT_FALSE(Application_Terminated);
    // Reads the three places anew at each call, so the same lambda serves before and after the
    // update. value(0) gives an empty text if no line of the parameter list contains "Version",
    // which fails the comparison instead of reading past the end.
    const auto shown = [] {
        AboutBox->show();
        const QStringList texts{MainDlg->startScreen->Label_Welcome_Version->text(), AboutBox->Version->text(),
                                listtext::parameterList(false, {}).filter(QStringLiteral("Version")).value(0)};
        AboutBox->hide();
        return texts;
    };
    const QString v = QStringLiteral(QB_FILE_VERSION ".12");
    EXPECT_EQ(versioninfo::programVersion(), v);
    EXPECT_EQ(shown(), QStringList({"Version " + v, "Quillbridge " + v, "Quillbridge Version " + v}));

    writeFile(download::defaultParameterFolder() + QStringLiteral("QUILB.LST"), "13\tListe\t0\r\n");
    writeList("13\tListe\t0\r\n");
    // The new list has a first line and no sensors, which is enough: the version comes from that
    // line alone. All three places must follow without a restart.
    emit Form_Update->SensorListUpdated();
    const QString w = QStringLiteral(QB_FILE_VERSION ".13");
    EXPECT_EQ(shown(), QStringList({"Version " + w, "Quillbridge " + w, "Quillbridge Version " + w}));
    dialogs.answer(ui::Answer::Yes);
    MainDlg->close();
}

} // namespace
