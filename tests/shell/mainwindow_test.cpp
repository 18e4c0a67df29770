/*
 * Exercises the main window as a whole: the button bar per sensor type, key commands, the status
 * bar, the start screen, the first sensor detection and the closing sequence. Most tests set the
 * program's global state, trigger one entry point and read the widgets back. Tests that ask for
 * isVisible() on children show the window first, while the others use isHidden(), which also works
 * on a window that was never shown. The closing tests run on a started program, because they look
 * at the splash form and the settings file.
 */
#include "startfixture.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/state.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/debugsheet.h"
#include "shell/panels/qrvsheet.h"
#include "shell/panels/startscreen.h"
#include "shell/versioninfo.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

class Frame : public FormsTest {};

// The bar depends on global sensor data, so each case sets those globals completely and calls
// SetButtons() again on the same window.
TEST_F(Frame, SetButtonsLaysOutTheBarByTheSensor)
{
    const struct {
        const char *typ, *bezeichnung, *familie, *typcode;
        bool debug;
        bool tempShown, messenShown;
        // The width goes with the hidden buttons: 88 with both shown, 99 without BitBtn_Temp, 113
        // when BitBtn_Messen is hidden as well.
        int width;
    } cases[] = {
        {"V3", "", "qel", "000", false, true, true, 88},
        {"", "zefa", "qel", "000", false, true, true, 88},
        {"zefa", "hub+", "qel", "000", false, false, true, 99}, // the designation is tested first
        {"zefa", "", "qel", "000", false, true, true, 88},
        {"hub+", "", "qel", "000", false, false, true, 99},
        {"qrv", "", "vrt", "005", false, false, false, 113},
        {"kibo", "", "qel", "000", false, false, true, 99},
        {"vrt", "", "vrt", "004", false, false, true, 99},
        {"vrt", "", "vrt", "005", true, false, true, 99},
        {"vrt", "", "vrt", "005", false, false, false, 113},
    };
    for (const auto &c : cases) {
        // Names the case in a failure message, since the loop reports the same line for all of
        // them.
        SCOPED_TRACE(std::string(c.typ) + "/" + c.bezeichnung + "/" + c.typcode);
        Sensor_Typ = QLatin1String(c.typ);
        Sensor_Bezeichnung = QLatin1String(c.bezeichnung);
        Sensor_Familie = QLatin1String(c.familie);
        Typcode_vrt = QLatin1String(c.typcode);
        // Debug mode matters for vrt with code 005: BitBtn_Messen is hidden normally and shown
        // when the mode is on.
        Debugmodus = c.debug;
        // Hidden before each call, so that finding it shown afterwards is the work of SetButtons()
        // and not left over from the previous case.
        MainDlg->BitBtn_DF->hide();
        MainDlg->SetButtons();
        EXPECT_EQ(!MainDlg->BitBtn_Temp->isHidden(), c.tempShown);
        EXPECT_EQ(!MainDlg->BitBtn_Messen->isHidden(), c.messenShown);
        EXPECT_FALSE(MainDlg->BitBtn_DF->isHidden());
        for (QPushButton *b : MainDlg->barButtons())
            EXPECT_EQ(b->width(), c.width) << b->objectName().toStdString();
    }
}

// What the expert form asks of the program reaches the main window and the
// program's own version data.
TEST_F(Frame, ExpertFormReachesTheMainWindow)
{
    // Drops hooks that were replaced earlier, so the form's requests take their regular way.
    expert::resetOutside();
    // The two lists are parallel. A "1" occurs in "vrt 130 IU" but not in "qel V3 350 D", so the
    // search ends at index 1 and the article number at that index is 13002. Both article numbers
    // contain a "1", so they could not decide it.
    Form1->ComboBox_DI->addItems({QStringLiteral("qel V3 350 D"), QStringLiteral("vrt 130 IU")});
    Form1->ComboBox_Art->addItems({QStringLiteral("12001"), QStringLiteral("13002")});
    Form1->Edit_DI->clear();
    // Real key events are sent, so the search runs as it does for a typing user.
    QTest::keyClicks(Form1->Edit_DI, QStringLiteral("1"));
    EXPECT_EQ(MainDlg->StatusBar1->text(0), QLatin1String("13002"));
    EXPECT_EQ(MainDlg->StatusBar1->text(1), QLatin1String("vrt 130 IU"));

    // The guard is a named object and keeps the data in place until the end of the test. The
    // version has a blank on both sides to show that it comes back trimmed.
    const versioninfo::OverrideGuard data(VersionInfo{
        "haldeck GmbH", "Parametrierung", " 7.1.0.4 ", "QB", "(c)", "TM", "Quillbridge", "Quillbridge", "7.1", "-"});
    EXPECT_EQ(expert::outside().ReadVersionInfo(),
              QStringList({"haldeck GmbH", "Parametrierung", "7.1.0.4", "QB", "(c)", "TM", "Quillbridge",
                           "Quillbridge", "7.1", "-"}));
}

TEST_F(Frame, KeyCommandsSeenFromAnyControl)
{
    // The checks below ask for isVisible(), and the position of Form_Comm is measured against the
    // shown window.
    MainDlg->show();
    QWidget *control = MainDlg->BitBtn_Open; // the window previews the keys of its controls

    // The wrong combination goes first, while the terminal is still closed: an extra Shift must
    // keep Ctrl+F10 from working.
    QTest::keyRelease(control, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(TerminalDlg->isVisible());
    QTest::keyRelease(control, Qt::Key_F10, Qt::ControlModifier);
    EXPECT_TRUE(TerminalDlg->isVisible());
    TerminalDlg->hide();

    // The same keys switch debug mode on and off, and the flag, the debug page and Form_Comm have
    // to change together.
    QTest::keyRelease(control, Qt::Key_F10, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(Debugmodus);
    EXPECT_TRUE(MainDlg->debugPageVisible());
    EXPECT_TRUE(Form_Comm->isVisible());
    // The form sits against the right edge of the window frame: a frame at x 100 that is 800 wide
    // puts it at 900.
    EXPECT_EQ(Form_Comm->x(), MainDlg->frameGeometry().x() + MainDlg->frameGeometry().width());
    QTest::keyRelease(control, Qt::Key_F10, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(Debugmodus);
    EXPECT_FALSE(MainDlg->debugPageVisible());
    EXPECT_FALSE(Form_Comm->isVisible());

    // Ctrl+F9 swaps the two filter panels, for the vrt type only.
    QWidget *oldFilters = MainDlg->addon->Panel_ADDON_old_Filtersettings;
    QWidget *qel = MainDlg->addon->Panel_ADDON_qel;
    // Shown beforehand, so that finding it hidden after the swap means something.
    qel->show();
    Sensor_Typ = QStringLiteral("qel");
    QTest::keyRelease(control, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_TRUE(oldFilters->isHidden());
    Sensor_Typ = QStringLiteral("vrt");
    // The type is right this time but Alt is held too, so this press must not swap either.
    QTest::keyRelease(control, Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(oldFilters->isHidden());
    QTest::keyRelease(control, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_FALSE(oldFilters->isHidden());
    EXPECT_TRUE(qel->isHidden());

    // F2 with any modifiers toggles the side form the codec named.
    F2_Formular = 3;
    QTest::keyRelease(control, Qt::Key_F2, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_TRUE(Form_gavm->isVisible());
    QTest::keyRelease(control, Qt::Key_F2);
    EXPECT_FALSE(Form_gavm->isVisible());
    // A number that belongs to none of the three side forms; the key then has to do nothing.
    F2_Formular = 2;
    QTest::keyRelease(control, Qt::Key_F2);
    EXPECT_FALSE(Form_nylplus->isVisible() || Form_gavm->isVisible() || Form_kibo->isVisible());

    // The answer is registered before the key, because the message opens while the key is being
    // handled.
    dialogs.answer(ui::Answer::Ok);
    QTest::keyRelease(control, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("11")});
}

// A started program in the state it has after its first showing, with the splash form gone and the
// settings loaded. Both tests rely on SplashForm being null before the close.
class Goodbye : public StartedProgram {
protected:
    void SetUp() override
    {
        StartedProgram::SetUp();
        start();
        FreeSplashForm(); // as the first showing does
        MainDlg->LoadSettingsFile();
    }
};

TEST_F(Goodbye, WindowStandsUntil2000msAfterTheCloseBegan)
{
    dialogs.answer(ui::Answer::Yes);
    QElapsedTimer clock;
    clock.start();
    MainDlg->close();
    // close() returns only when the waiting time is over, so the clock can be read right after it.
    // Only a lower bound is checked; a slow machine cannot fail this.
    EXPECT_GE(clock.elapsed(), 2000);
    ASSERT_NE(SplashForm, nullptr);
    EXPECT_TRUE(SplashForm->isVisible());
    // isVisibleTo() looks at the state of the child relative to the form, so it finds parts that
    // were hidden on purpose.
    EXPECT_FALSE(SplashForm->Label_percent->isVisibleTo(SplashForm));
    EXPECT_FALSE(SplashForm->Gauge1->isVisibleTo(SplashForm));
    EXPECT_TRUE(SplashForm->Name->text().isEmpty());
    EXPECT_FALSE(MainDlg->isVisible());
    EXPECT_TRUE(QFile::exists(iniFile()));
}

TEST_F(Goodbye, NoWaitAfterTheUpdaterWasStartedAndNoCloseOnNo)
{
    // The tag stands for a started updater. Closing sets it back to 0 even when the question is
    // answered with No.
    ui::setTag(Form_Update, 1);
    dialogs.answer(ui::Answer::No);
    MainDlg->close();
    EXPECT_EQ(ui::tag(Form_Update), 0); // ends a running wait for the updater
    // A refused close leaves no trace: neither a farewell form nor a settings file.
    EXPECT_EQ(SplashForm, nullptr);
    EXPECT_FALSE(QFile::exists(iniFile()));

    // The refused close has cleared the tag, so it must be set again for the second attempt.
    ui::setTag(Form_Update, 1);
    dialogs.answer(ui::Answer::Yes);
    QElapsedTimer clock;
    clock.start();
    MainDlg->close();
    // The limit lies well below the 2000 ms of a normal close but leaves room for a slow machine.
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_NE(SplashForm, nullptr);
}

TEST_F(Frame, StartScreenRebuildKeepsPortItemsAndTheMaskedModeWord)
{
    setModusWort(QStringLiteral("secret"));
    Baudrate = 19200;
    DI_Anzeige = QStringLiteral("qel V3 350 D");
    MainDlg->Label_ShowPassword->setText(QStringLiteral("******"));
    MainDlg->ShowStartScreen();
    MainDlg->ShowStartScreen(); // a language switch before the first detection
    // Two builds must not add the ports twice, which would give 200 actions.
    EXPECT_EQ(MainDlg->Port1->actions().size(), 100);
    EXPECT_EQ(MainDlg->portItem(100)->text(), QLatin1String("COM100"));
    // Item numbers start at 1 and tags at 0, so the item for COM100 carries 99.
    EXPECT_EQ(ui::tag(MainDlg->portItem(100)), 99);
    // While a mode is on the label never claims none.
    EXPECT_EQ(MainDlg->Label_ShowPassword->text(), QLatin1String("******"));
    // With the mode word empty the next rebuild clears the label; the checks below look at the
    // result of this third build.
    setModusWort(QString());
    MainDlg->ShowStartScreen();
    EXPECT_TRUE(MainDlg->Label_ShowPassword->text().isEmpty());

    EXPECT_EQ(MainDlg->windowTitle(),
              QLatin1String("haldeck | Quillbridge | Parametrisierung von Ultraschall Sensoren"));
    EXPECT_EQ(MainDlg->StatusBar1->text(1), DI_Anzeige);
    EXPECT_EQ(MainDlg->StatusBar1->text(2), QLatin1String("Com 1"));
    EXPECT_EQ(MainDlg->StatusBar1->text(3), QLatin1String("19200 baud"));
    EXPECT_EQ(MainDlg->Portsuchen1->text(), QLatin1String("Quillbridge Adapter suchen"));
    EXPECT_TRUE(MainDlg->qrv->Label_qrv_Schaltschwelle2->text().endsWith(QLatin1String("Teach-in via C3")));
    // Before a read there are no parameters to send or reset, so reading is enabled while these
    // two buttons wait.
    EXPECT_TRUE(MainDlg->BitBtn_GetPara->isEnabled());
    EXPECT_FALSE(MainDlg->BitBtn_PutPara->isEnabled());
    EXPECT_FALSE(MainDlg->BitBtn_DF->isEnabled());
    EXPECT_EQ(MainDlg->size(), QSize(800, 600));
    EXPECT_FALSE(MainDlg->startScreen->Image_Start->pixmap().isNull());
    EXPECT_FALSE(MainDlg->windowIcon().isNull());
}

TEST_F(Frame, HintReplacesThePanelsUntilItIsEmpty)
{
    MainDlg->show();
    // A text the hint must cover but not overwrite; it is compared again at the end.
    MainDlg->StatusBar1->setText(2, QStringLiteral("COM3"));
    QStatusTipEvent tip(QStringLiteral("Parameter aus dem Sensor lesen"));
    QApplication::sendEvent(MainDlg, &tip);
    EXPECT_EQ(MainDlg->StatusBar1->currentMessage(), QLatin1String("Parameter aus dem Sensor lesen"));
    EXPECT_FALSE(MainDlg->StatusBar1->label(2)->isVisible());
    // Braces are needed here: with parentheses the line would declare a function and not create an
    // event.
    QStatusTipEvent none{QString()};
    QApplication::sendEvent(MainDlg, &none);
    EXPECT_TRUE(MainDlg->StatusBar1->label(2)->isVisible());
    EXPECT_EQ(MainDlg->StatusBar1->text(2), QLatin1String("COM3"));
}

TEST_F(Frame, AddOnButtonTogglesThePanelAndItsTag)
{
    MainDlg->show();
    MainDlg->Button_ADDON->click();
    EXPECT_TRUE(MainDlg->addon->Panel_div->isVisible());
    EXPECT_EQ(ui::tag(MainDlg->Button_ADDON), 1);
    MainDlg->Button_ADDON->click();
    EXPECT_FALSE(MainDlg->addon->Panel_div->isVisible());
    EXPECT_EQ(ui::tag(MainDlg->Button_ADDON), 0);
}

TEST_F(Frame, FirstDetectionRestoresTheStartStateAndTracesInDebugMode)
{
    // Scales the waiting times of the detection to a hundredth while this object lives.
    const ui::TimeScaleGuard fast(0.01);
    Debugmodus = true;
    // Put on the cursor stack as a recognisable state that the detection must bring back.
    QApplication::setOverrideCursor(Qt::IBeamCursor);
    MainDlg->Timer_ErkenneSensordaserstemal->start(1);
    // Runs the event loop until the flag falls, since the detection starts from a timer and not
    // from a call made here.
    ASSERT_TRUE(eventually([] { return !erster_Start; }));
    EXPECT_FALSE(MainDlg->Timer_ErkenneSensordaserstemal->isActive());
    // The detection traces its steps first; the timer's own line ends the trace.
    const QStringList trace = MainDlg->Memo5->lines()->list();
    EXPECT_TRUE(trace.contains(QStringLiteral("Erkenne Sensor")));
    EXPECT_EQ(trace.last(), QLatin1String("ErkenneSensorTimer"));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::IBeamCursor);
    EXPECT_TRUE(MainDlg->BitBtn_Open->isEnabled());
    // The cursor stack belongs to the application, so this test's own entry is removed before the
    // next test.
    QApplication::restoreOverrideCursor();
}

} // namespace
