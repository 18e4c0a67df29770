// The display, synchronisation, sensitivity and gain-ramp controls of the main
// window, with the expert form they keep in step and PutPara recorded.
#include "editors/analogpage.h"
#include "editors/hooks.h"
#include "measure/measurement.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qelta.h"
#include "model/state.h"
#include "link/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/vrtplusmainpage.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/wait.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QPainter>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Both colours are given as plain numbers and pass through ui::bgr() before they are compared with
// a QColor.
constexpr quint32 kSkyBlue = 0xF0CAA6;
constexpr quint32 kBandColour = 16771790;

// Replaces two of the expert form's hooks with counters, so a test can tell how often parameters
// would be sent and how often the output layout is recalculated. The link itself is not needed.
class Panels : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // The lambdas hold a pointer to this fixture, which is why TearDown() has to reset the
        // hooks before the object goes away.
        expert::outside().PutPara = [this] { ++writes; };
        expert::outside().Handle_IU_D1_D2 = [this](QObject *) { ++layouts; };
        qel = MainDlg->addon->qel;
        vrt = MainDlg->addon->vrtplusMain;
        ramp = qel->sensitivity;
        qeltaRamp = vrt->sensitivity;
        plus = Form1->TabSheet_qel_plus;
        qelta = Form1->TabSheet_qelta_Empfindlichkeit;
    }
    void TearDown() override
    {
        // The timer runs for two seconds, longer than most tests, and would otherwise fire in a
        // later one.
        MainDlg->Timer_Strobecolor->stop();
        expert::resetOutside();
        FormsTest::TearDown();
    }

    // The main window shown with the qel add-on panel, online programming on.
    void showOnline()
    {
        MainDlg->show();
        MainDlg->activateWindow();
        // Focus and key input need an active window. The check is fatal, so callers wrap this
        // helper in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
        MainDlg->addon->Panel_ADDON_qel->show();
        Form1->AbColBitBtn_Online->setChecked(true);
        // Comes last, so that anything the preparation has sent is not counted.
        writes = 0;
    }

    static void choose(QComboBox *c, int index)
    {
        // Qt emits activated() only for a choice made by the user, so it is emitted here after the
        // index has been set.
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    static bool box(const char *name) { return editors::formChecked(name); }
    // A click on a check box's indicator.
    static void clickBox(QCheckBox *b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

    // Number of PutPara calls since the last reset; tests set it to 0 just before the step they
    // measure.
    int writes = 0;
    // Number of Handle_IU_D1_D2 calls, counted in the same way.
    int layouts = 0;
    // Shortcuts to widgets owned by the main window and the expert form; the fixture deletes none
    // of them.
    QelAddonPanel *qel = nullptr;
    VrtplusMainPage *vrt = nullptr;
    SensitivityPanel *ramp = nullptr;
    SensitivityPanel *qeltaRamp = nullptr;
    QelPlusPage *plus = nullptr;
    QeltaEmpfindlichkeitPage *qelta = nullptr;
};

// The add-on areas are shared with the filter controls: every panel is laid out there.
TEST_F(Panels, SharedAreasLayOutEveryPanel)
{
    const struct {
        QWidget *area;
        const char *control;
    } rows[] = {
        {MainDlg->addon->Panel_ADDON_qel, "ComboBox_Filtertyp"},
        {MainDlg->addon->Panel_ADDON_qel, "ComboBox_Display"},
        {MainDlg->addon->Panel_ADDON_qel, "SpinEdit_MA"},
        {MainDlg->addon->TabSheet_ADDON_vrtplus_main, "ComboBox_vrtplus_Filtertyp"},
        {MainDlg->addon->TabSheet_ADDON_vrtplus_main, "ComboBox_Pin2"},
        {MainDlg->addon->TabSheet_ADDON_vrtplus_main, "ComboBox_qelta_VH_End"},
    };
    for (const auto &r : rows) {
        auto *w = r.area->findChild<QWidget *>(QLatin1String(r.control));
        ASSERT_NE(w, nullptr) << r.control;
        // A layout knows only its direct items, so the search climbs from the control to the panel
        // that sits immediately in the area. It ends there because the control was found below
        // that area.
        while (w->parentWidget() != r.area)
            w = w->parentWidget();
        // indexOf() gives -1 for a widget that has the right parent but was never put into the
        // layout.
        EXPECT_GE(r.area->layout()->indexOf(w), 0) << r.control;
    }
}

TEST_F(Panels, GainRampStartCarriesTheChosenEntryIntoTheExpertForm)
{
    Sensor_Typ = QStringLiteral("V3");
    ST_Flag = true;
    ASSERT_EQ(ramp->ComboBox_VH_End->currentIndex(), 1) << "design selection";
    // Fatal, since the checks below read the entries at index 0 and 250.
    ASSERT_EQ(ramp->ComboBox_VH_End->count(), 251);

    // The end entries are the start plus a length: entry 1 has length 77, so a start of 100 gives
    // 177. The same length, with its value and hold, goes to the expert page.
    ramp->SpinEdit_StrobeWay->setValue(100);
    EXPECT_EQ(ramp->ComboBox_VH_End->currentText(), QStringLiteral("177"));
    EXPECT_EQ(ramp->ComboBox_VH_End->itemText(0), QStringLiteral("171"));
    EXPECT_EQ(ramp->ComboBox_VH_End->itemText(250), QStringLiteral("28132"));
    EXPECT_EQ(plus->ComboBox_Value->currentText(), QStringLiteral("18"));
    EXPECT_EQ(plus->ComboBox_Hold->currentText(), QStringLiteral("1"));
    EXPECT_EQ(plus->ComboBox_VH_length->currentText(), QStringLiteral("77"));
    // The second pair follows here because ST_Flag is set; the next test covers the other case.
    EXPECT_EQ(plus->SpinEdit_Value_gering->value(), 18);
    EXPECT_EQ(plus->SpinEdit_Hold_gering->value(), 1);
    EXPECT_EQ(plus->SpinEdit_Strobetime->value(), 582);

    ramp->SpinEdit_StrobeWay->setValue(250);
    // The texts are rebuilt around the chosen index, which stays: 250 + 77 = 327. The strobe time
    // grows with the start, from 582 at 100 to 1456 at 250.
    EXPECT_EQ(ramp->ComboBox_VH_End->currentIndex(), 1);
    EXPECT_EQ(ramp->ComboBox_VH_End->currentText(), QStringLiteral("327"));
    EXPECT_EQ(plus->SpinEdit_Strobetime->value(), 1456);

    // Tag 1: a value set by code that must not rebuild anything.
    ui::setTag(ramp->SpinEdit_StrobeWay, 1);
    ramp->SpinEdit_StrobeWay->setValue(400);
    // Back to 0, so that later changes of the start count again.
    ui::setTag(ramp->SpinEdit_StrobeWay, 0);
    EXPECT_EQ(ramp->ComboBox_VH_End->currentText(), QStringLiteral("327"));
    EXPECT_EQ(plus->SpinEdit_Strobetime->value(), 1456);
    EXPECT_EQ(writes, 0) << "offline";
}

TEST_F(Panels, GeringPairFollowsOnQelOnlyWithAVariableStart)
{
    Sensor_Typ = QStringLiteral("V3");
    ST_Flag = false;
    // Two marker values that the chosen entry would not produce; finding them unchanged shows that
    // the pair was left alone.
    plus->SpinEdit_Value_gering->setValue(7);
    plus->SpinEdit_Hold_gering->setValue(9);
    // Entry 11 stands for value 17 and hold 2, which reach the main pair of the page even without
    // a variable start.
    choose(ramp->ComboBox_VH_End, 11);
    EXPECT_EQ(plus->ComboBox_Value->currentText(), QStringLiteral("17"));
    EXPECT_EQ(plus->ComboBox_Hold->currentText(), QStringLiteral("2"));
    EXPECT_EQ(plus->SpinEdit_Value_gering->value(), 7);
    EXPECT_EQ(plus->SpinEdit_Hold_gering->value(), 9);

    // qelta always carries the pair, and leaves the qel page alone.
    Sensor_Typ = QStringLiteral("q_ta");
    // The same kind of marker, but this one has to be overwritten with 17 although ST_Flag is
    // still false.
    qelta->SpinEdit_qelta_Value_gering->setValue(7);
    choose(qeltaRamp->ComboBox_VH_End, 40);
    EXPECT_EQ(qelta->ComboBox_qelta_VH_length->currentText(), QStringLiteral("495"));
    EXPECT_EQ(qelta->SpinEdit_qelta_Value_gering->value(), 17);
    EXPECT_EQ(qelta->SpinEdit_qelta_Hold_gering->value(), 6);
    // Still the entry chosen on the qel panel; a write to the wrong page would have moved it to
    // 40.
    EXPECT_EQ(plus->ComboBox_Value->currentIndex(), 11);
}

TEST_F(Panels, SpinButtonsStopAtBothEnds)
{
    struct Case {
        SensitivityPanel *panel;
        QComboBox *value;
    };
    // Both panels share the class but feed different expert pages, so each one is paired with the
    // combo it must drive.
    for (const Case &c : {Case{ramp, plus->ComboBox_Value}, Case{qeltaRamp, qelta->ComboBox_qelta_Value}}) {
        SCOPED_TRACE(c.panel->objectName().toStdString());
        QComboBox *end = c.panel->ComboBox_VH_End;
        end->setCurrentIndex(0);
        // At index 0 a step down must not reach -1, which would leave the combo without a
        // selection.
        c.panel->AbSpinButton_End->downButton->click();
        EXPECT_EQ(end->currentIndex(), 0);
        c.panel->AbSpinButton_End->upButton->click();
        EXPECT_EQ(end->currentIndex(), 1);
        EXPECT_EQ(c.value->currentIndex(), 1);
        end->setCurrentIndex(250);
        // 250 is the last of the 251 entries, so a step up has to stay there.
        c.panel->AbSpinButton_End->upButton->click();
        EXPECT_EQ(end->currentIndex(), 250);
        EXPECT_EQ(c.value->currentIndex(), 250);
        // Holding the button repeats the step: the first repeat comes after 500 ms, then one every
        // 100 ms.
        EXPECT_TRUE(c.panel->AbSpinButton_End->upButton->autoRepeat());
        EXPECT_EQ(c.panel->AbSpinButton_End->upButton->autoRepeatDelay(), 500);
        EXPECT_EQ(c.panel->AbSpinButton_End->upButton->autoRepeatInterval(), 100);
    }
}

TEST_F(Panels, RampColourIsSkyBlueForTwoSeconds)
{
    ST_Flag = true;
    // Called directly, as the colour and its timer are set by the handler itself and need no
    // change of the ramp.
    ramp->Handle_Value_Hold();
    EXPECT_EQ(MainDlg->ColorDialog1->currentColor(), ui::bgr(kSkyBlue));
    EXPECT_TRUE(MainDlg->Timer_Strobecolor->isActive());
    EXPECT_EQ(MainDlg->Timer_Strobecolor->interval(), 2000);

    const ui::TimeScaleGuard quick(0.01);
    // The handler is called again so that the timer starts under the new scale: 2000 ms become 20
    // ms.
    ramp->Handle_Value_Hold();
    EXPECT_TRUE(eventually([] { return MainDlg->ColorDialog1->currentColor() == ui::bgr(kBandColour); }));
    EXPECT_FALSE(MainDlg->Timer_Strobecolor->isActive());
}

TEST_F(Panels, SensitivityShowsTheRampOnlyForVariabel)
{
    struct Case {
        int index;
        // Item 2 is relabelled by setRampItem(), so the same index can mean a fixed level or the
        // ramp.
        const char *third; // the text of item 2
        bool shown;
    };
    // Of the four cases only index 2 with the text "variabel" shows the ramp. The index alone or
    // the text alone is not enough.
    const Case cases[] = {{2, "gering", false}, {2, "variabel", true}, {1, "variabel", false}, {0, "gering", false}};
    for (SensitivityPanel *p : {ramp, qeltaRamp}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(p->objectName().toStdString() + " " + c.third + " " + std::to_string(c.index));
            p->setRampItem(qstrcmp(c.third, "variabel") == 0);
            EXPECT_EQ(p->ComboBox_Empfindlichkeit->itemText(2), QString::fromUtf8(c.third));
            // Disabled beforehand, so the enabled state in the shown case must come from the
            // choice.
            p->SpinEdit_StrobeWay->setEnabled(false);
            choose(p->ComboBox_Empfindlichkeit, c.index);
            // The global counts from 1: index 0 gives 1, index 2 gives 3.
            EXPECT_EQ(Empfindlichkeit, c.index + 1);
            for (QWidget *w : std::initializer_list<QWidget *>{p->SpinEdit_StrobeWay, p->ComboBox_VH_End,
                                                                p->AbSpinButton_End, p->Label_Start, p->Label_End,
                                                                p->Label_StartUnit, p->Label_EndUnit})
                EXPECT_EQ(!w->isHidden(), c.shown) << w->objectName().toStdString();
            EXPECT_EQ(p->SpinEdit_StrobeWay->isEnabled(), c.shown);
        }
    }
}

TEST_F(Panels, DisplayModeBothWays)
{
    const struct {
        int item;
        // Expected states of the three flag boxes; item 2 is the one that sets two of them.
        bool dp0, dp1, dp2;
    } rows[] = {{0, true, false, false}, {1, false, true, false}, {2, false, true, true}};
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.item);
        // Starts from a different item, so the choice really changes the boxes: item 0 is reached
        // from 2, the others from 0.
        qel->ComboBox_Display->setCurrentIndex(r.item == 0 ? 2 : 0);
        qel->ComboBox_DisplayClick();
        // The preparation may have written too, so the counter is cleared directly before the
        // choice.
        writes = 0;
        choose(qel->ComboBox_Display, r.item);
        EXPECT_EQ(box("CheckBox_DP0"), r.dp0);
        EXPECT_EQ(box("CheckBox_DP1"), r.dp1);
        EXPECT_EQ(box("CheckBox_DP2"), r.dp2);
        EXPECT_EQ(writes, 1) << "the bits go out as one set";

        // The selection is emptied first, so the item found afterwards was worked out from the
        // boxes alone.
        qel->ComboBox_Display->setCurrentIndex(-1);
        qel->Handle_RadioGroup_Display();
        EXPECT_EQ(qel->ComboBox_Display->currentIndex(), r.item);
    }

    // A combination no item stands for.
    editors::setFormBox("CheckBox_DP0", true);
    // DP1 and DP2 are still set from the last row, so with DP0 all three are on. The handler
    // reports this and leaves the combo on item 2.
    dialogs.answer(ui::Answer::Ok);
    qel->Handle_RadioGroup_Display();
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("nicht erlaubt")});
    EXPECT_EQ(qel->ComboBox_Display->currentIndex(), 2);
}

TEST_F(Panels, MultiplexAddressAndHighestAddress)
{
    Form1->AbColBitBtn_Online->setChecked(true);
    // The highest address is raised before the address itself, so that 5 lies within the group and
    // causes no correction.
    qel->SpinEdit_MM->setValue(8);
    writes = 0;
    qel->SpinEdit_MA->setValue(5);
    EXPECT_EQ(Wert_MA, 5);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(qel->Label_Syncactive->text(), QStringLiteral("Multiplexbetrieb"));
    EXPECT_TRUE(qel->Label_Syncactive->font().bold());
    EXPECT_EQ(qel->Label_Syncactive->palette().color(QPalette::WindowText), QColor(Qt::red));
    // How long the label stays red and bold after a change.
    EXPECT_EQ(qel->Timer_MultiplexAdress->interval(), 500);

    writes = 0;
    // 3 lies below the address 5 in use, so the handler lifts the value to 5 instead of accepting
    // it.
    qel->SpinEdit_MM->setValue(3);
    EXPECT_EQ(qel->SpinEdit_MM->value(), 5);
    EXPECT_EQ(Wert_MM, 5);
    EXPECT_EQ(writes, 0) << "the highest address never writes";

    // Address 0 means synchronous operation and changes the text of the label.
    qel->SpinEdit_MA->setValue(0);
    EXPECT_EQ(qel->Label_Syncactive->text(), QStringLiteral("Synchronbetrieb"));

    // 11 stands for synchronisation off, not for an address the group must reach.
    qel->SpinEdit_MA->setValue(11);
    qel->SpinEdit_MM->setValue(3);
    // The limits are worked out on entry; with the address at 11 they must still allow a 3.
    qel->SpinEdit_MMEnter();
    EXPECT_EQ(qel->SpinEdit_MM->value(), 3);
    EXPECT_EQ(Wert_MM, 3);

    // The label goes back to normal when its timer has run.
    const ui::TimeScaleGuard quick(0.01);
    // A new change starts the label's timer under the scale, so 500 ms become 5 ms.
    qel->SpinEdit_MA->setValue(2);
    EXPECT_TRUE(eventually([this] { return !qel->Label_Syncactive->font().bold(); }));
    EXPECT_EQ(qel->Label_Syncactive->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(qel->Timer_MultiplexAdress->isActive());
}

TEST_F(Panels, EnteringTheAddressesNarrowsTheirLimits)
{
    // The order matters: the highest address is set first, so the 4 that follows lies below it.
    qel->SpinEdit_MM->setValue(6);
    qel->SpinEdit_MA->setValue(4);
    // The upper limit of the address is the highest address of the moment, here 6.
    qel->SpinEdit_MAEnter();
    EXPECT_EQ(qel->SpinEdit_MA->maximum(), 6);
    qel->SpinEdit_MMEnter();
    // In turn the highest address may not fall below the address in use, so its range becomes 4 to
    // 10.
    EXPECT_EQ(qel->SpinEdit_MM->minimum(), 4);
    EXPECT_EQ(qel->SpinEdit_MM->maximum(), 10);
}

// What the user does with the mouse, online, with PutPara recorded.
TEST_F(Panels, WindowWritesOnceForTheUsersChangeOnly)
{
    ASSERT_NO_FATAL_FAILURE(showOnline());
    QCheckBox *sync = qel->CheckBox_SyncMux_active;
    // Prepared by code, so the box is ticked and an address is in use before the user's first
    // click; the writes up to here are dropped.
    sync->setChecked(true);
    qel->SpinEdit_MA->setValue(4);
    writes = 0;

    clickBox(sync);
    EXPECT_FALSE(sync->isChecked());
    EXPECT_EQ(writes, 1);
    // Switching off does not keep the 4: the address becomes 11, the value for synchronisation
    // off, and the related controls disappear.
    EXPECT_EQ(Wert_MA, 11);
    EXPECT_FALSE(box("CheckBox_qel_FR1_4"));
    EXPECT_FALSE(qel->SpinEdit_MA->isVisible());
    EXPECT_FALSE(qel->Label_Syncactive->isVisible());

    writes = 0;
    clickBox(sync);
    EXPECT_TRUE(box("CheckBox_qel_FR1_4"));
    EXPECT_EQ(Wert_MA, 0) << "sync on turns 'off' into synchronous operation";
    EXPECT_TRUE(qel->SpinEdit_MA->isVisible());
    EXPECT_EQ(writes, 1);

    // The characteristic: the user's click writes, the handler run by code does not.
    AnalogPage *analog = MainDlg->analog;
    writes = 0;
    // A click takes the full way through the mouse signals and therefore also sends the
    // parameters.
    analog->RadioButton_fallend->click();
    EXPECT_EQ(Wert_AI, 1);
    EXPECT_EQ(writes, 1);
    analog->RadioButton_steigend->setChecked(true);
    // Called without a sender, as code does. The value follows to 0, but the counter stays at 1.
    analog->RadioButton_steigendMouseUp(nullptr);
    EXPECT_EQ(Wert_AI, 0);
    EXPECT_EQ(writes, 1);
}

// A held button steps the end many times; the ramp goes to the sensor once, when
// the user lets go. A typed start goes when it is confirmed.
TEST_F(Panels, RampWritesWhenTheUserIsDone)
{
    ASSERT_NO_FATAL_FAILURE(showOnline());
    Sensor_Typ = QStringLiteral("V3");
    // With a variable start the ramp controls are in use; they are made visible next because mouse
    // events need a shown button.
    ST_Flag = true;
    ramp->setRampVisible(true);
    QToolButton *up = ramp->AbSpinButton_End->upButton;
    // The add-on panels scroll: a window tall enough shows the button.
    MainDlg->resize(1024, 1400);
    // Lets the pending layout events run, so the button has its final place before it is pressed.
    QTest::qWait(0);
    // The repeat's steps are sent here by hand, not raced against its timer.
    up->setAutoRepeat(false);
    QTest::mousePress(up, Qt::LeftButton);
    // Two steps while the button is held: from the initial index 1 to 3, with nothing sent yet.
    emit up->clicked();
    emit up->clicked();
    EXPECT_EQ(ramp->ComboBox_VH_End->currentIndex(), 3);
    EXPECT_EQ(writes, 0);
    QTest::mouseRelease(up, Qt::LeftButton);
    // Releasing over the button adds its own click, so the index goes from 3 to 4, and only then
    // is the ramp written.
    EXPECT_EQ(ramp->ComboBox_VH_End->currentIndex(), 4);
    EXPECT_EQ(plus->ComboBox_Hold->currentIndex(), 4);
    EXPECT_EQ(writes, 1);

    // A hold that slides off the button before the user lets go has stepped all the same.
    writes = 0;
    QTest::mousePress(up, Qt::LeftButton);
    emit up->clicked();
    QTest::mouseMove(up, QPoint(-30, -30));
    // Released outside the button, Qt emits no clicked(). The index therefore stays at the 5
    // reached by the repeat, and the write must come from the release itself.
    QTest::mouseRelease(up, Qt::LeftButton, {}, QPoint(-30, -30));
    EXPECT_EQ(ramp->ComboBox_VH_End->currentIndex(), 5);
    EXPECT_EQ(writes, 1);

    writes = 0;
    SpinEdit *start = ramp->SpinEdit_StrobeWay;
    start->setFocus();
    // Focus arrives through the event loop, so it is waited for; keys typed too early would be
    // lost.
    ASSERT_TRUE(eventually([start] { return start->hasFocus(); }));
    // The selected text is replaced by the first digit, which makes the result 250 and not an
    // extension of the old number.
    start->selectAll();
    QTest::keyClicks(start, QStringLiteral("250"));
    EXPECT_EQ(plus->SpinEdit_Strobetime->value(), 1456) << "the ramp follows every digit";
    EXPECT_EQ(writes, 0);
    // Return confirms the typed start and triggers the single write; a second Return finds nothing
    // changed.
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(writes, 1);
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(writes, 1) << "nothing new to write";
}

TEST_F(Panels, VrtPlusPageKeepsTheInvertedFlagBoxes)
{
    const struct {
        SettingCheckBox *VrtplusMainPage::*main;
        const char *box;
        // True where the flag in the expert form means the opposite of the box the user sees.
        bool inverted;
    } rows[] = {
        {&VrtplusMainPage::CheckBox_LEDModus, "CheckBox_Anzeige_Flags_0", false},
        {&VrtplusMainPage::CheckBox_vrtplus_Tempkomp, "CheckBox_TK_Flags_1", true},
        {&VrtplusMainPage::CheckBox_vrtplus_Teach_Pin5, "CheckBox_TeachIn_Flags_0", true},
        {&VrtplusMainPage::CheckBox_vrtplus_Teach_Taster, "CheckBox_TeachIn_Flags_1", true},
    };
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const auto &r : rows) {
        QCheckBox *main = vrt->*r.main;
        SCOPED_TRACE(main->objectName().toStdString());
        // The boxes start cleared, so the first click switches on and the second off. The
        // assertion below confirms this before the flag is compared.
        for (bool on : {true, false}) {
            writes = 0;
            main->click();
            ASSERT_EQ(main->isChecked(), on);
            EXPECT_EQ(box(r.box), r.inverted ? !on : on);
            // One click changes a box and its flag but must be sent once, not once for each.
            EXPECT_EQ(writes, 1);
        }
    }
    // The loop left compensation off, so the inverted box for bit 1 is set and the label shows 2.
    EXPECT_EQ(Form1->findChild<QLabel *>(QStringLiteral("Label_TK_Flags"))->text(), QStringLiteral("2"));
    // The reference temperature is asked for while compensation is off.
    vrt->CheckBox_vrtplus_Tempkomp->setChecked(true);
    EXPECT_TRUE(vrt->SpinEdit_RefTemp->isHidden());
    EXPECT_TRUE(vrt->Label_RefTemp->isHidden());
    vrt->CheckBox_vrtplus_Tempkomp->setChecked(false);
    EXPECT_FALSE(vrt->SpinEdit_RefTemp->isHidden());
    EXPECT_FALSE(vrt->Label_RefTemp->isHidden());
}

TEST_F(Panels, Pin2FunctionSetsTheOutputDriverBits)
{
    const struct {
        int item;
        // The label is the value of the two bits: item 2 has only bit 1 set and shows 2, item 0
        // has both and shows 3.
        bool bit0, bit1;
        const char *label;
    } rows[] = {{0, true, true, "3"}, {1, false, false, "0"}, {2, false, true, "2"}, {3, true, false, "1"}};
    Form1->AbColBitBtn_Online->setChecked(true);
    for (const auto &r : rows) {
        SCOPED_TRACE(r.item);
        writes = layouts = 0;
        choose(vrt->ComboBox_Pin2, r.item);
        EXPECT_EQ(box("CheckBox_ASC1_Flags_0"), r.bit0);
        EXPECT_EQ(box("CheckBox_ASC1_Flags_1"), r.bit1);
        EXPECT_EQ(Form1->findChild<QLabel *>(QStringLiteral("Label_ASC1_Flags"))->text(), QLatin1String(r.label));
        // The choice changes the outputs, so the layout hook must run, but just once for the pair
        // of bits.
        EXPECT_EQ(layouts, 1);
        EXPECT_EQ(writes, 1);
        EXPECT_EQ(measure::currentLampContext().ComboBox_Pin2, r.item) << "the lamps read the real combo";
    }
}

TEST_F(Panels, MultiplexCountOnlyForAnAddress)
{
    QComboBox *address = vrt->ComboBox_MuxAdresse;
    // Ten of the thirteen entries are addresses: index 2 is address 1 and index 11 is address 10.
    // Entries 0, 1 and 12 are other modes and need no number of participants.
    ASSERT_EQ(address->count(), 13);
    EXPECT_EQ(address->itemText(2), QStringLiteral("Multiplex Adresse 1"));
    EXPECT_EQ(address->itemText(12), QStringLiteral("IO-Link-Sync"));
    EXPECT_EQ(vrt->ComboBox_MuxAnzahl->itemText(0), QStringLiteral("Teilnehmeranzahl = 2"));
    for (int i = 0; i < address->count(); ++i) {
        // Emits activated() even when the index does not change, as for i = 0.
        choose(address, i);
        EXPECT_EQ(!vrt->ComboBox_MuxAnzahl->isHidden(), i != 0 && i != 1 && i != 12) << i;
    }
}

TEST_F(Panels, NoiseSuppressionGoesToTheConnectedFamilysBox)
{
    // The possible targets across the families; each case checks all three, so a write to the
    // wrong one is noticed.
    const char *const boxes[] = {"CheckBox_zefaFlags091_6", "CheckBox_qel_FR3_0", "CheckBox_kiboFlags2_6"};
    const struct {
        const char *typ;
        // Matters for V3, which uses its box only with the V5 protocol and otherwise changes none.
        bool v5;
        const char *box; // null: none changes
    } rows[] = {
        {"zefa", false, "CheckBox_zefaFlags091_6"}, {"hub+", false, "CheckBox_zefaFlags091_6"},
        {"V3", true, "CheckBox_qel_FR3_0"},         {"V3", false, nullptr},
        {"kibo", false, "CheckBox_kiboFlags2_6"},   {"welo", false, "CheckBox_kiboFlags2_6"},
        {"fyrf", false, "CheckBox_kiboFlags2_6"},   {"hovf", false, "CheckBox_kiboFlags2_6"},
        {"vrt+", false, nullptr},
    };
    QCheckBox *noise = MainDlg->addon->switches->CheckBox_noise_supression;
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.typ) + (r.v5 ? " V5" : ""));
        // Switched off while the previous type is still set, and the three boxes are then cleared,
        // so nothing from the last case can pass for a result of this one.
        noise->setChecked(false);
        for (const char *b : boxes)
            editors::setFormBox(b, false);
        Sensor_Typ = QLatin1String(r.typ);
        V5_Protokoll = r.v5;
        // Set by code, so this also shows that the flag follows the box's state and not the mouse
        // click.
        noise->setChecked(true);
        for (const char *b : boxes)
            EXPECT_EQ(box(b), r.box && qstrcmp(b, r.box) == 0) << b;
        EXPECT_TRUE(noise->isChecked());
    }
}

TEST_F(Panels, ZefaIsToldWhenTheUserTurnsTheFilterOn)
{
    ASSERT_NO_FATAL_FAILURE(showOnline());
    QCheckBox *noise = MainDlg->addon->switches->CheckBox_noise_supression;
    Sensor_Typ = QStringLiteral("zefa");
    // Answers the message that opens during the click. It only informs: the box stays ticked, the
    // flag is set and the change is sent.
    dialogs.answer(ui::Answer::Ok);
    clickBox(noise);
    EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("Diese Funktion wird im IO-Link Modus nicht unterstützt!")});
    EXPECT_TRUE(noise->isChecked()) << "the box stays ticked";
    EXPECT_TRUE(box("CheckBox_zefaFlags091_6"));
    EXPECT_EQ(writes, 1);

    clickBox(noise); // off: no message
    noise->setFocus();
    Sensor_Typ = QStringLiteral("V3");
    V5_Protokoll = true;
    // The keyboard counts as the user too, but for V3 no message may appear; the list still holds
    // the one from zefa.
    QTest::keyClick(noise, Qt::Key_Space);
    EXPECT_TRUE(noise->isChecked());
    EXPECT_EQ(dialogs.messages().size(), 1);
}

TEST_F(Panels, CopyMasterBox)
{
    AddonSwitches *s = MainDlg->addon->switches;
    EXPECT_FALSE(s->CheckBox_DN->isEnabled());
    // A disabled box can still be changed by code, and the expert field must then follow it.
    s->CheckBox_DN->setChecked(true);
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_DN->text(), QStringLiteral("1"));
    s->CheckBox_DN->setChecked(false);
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_DN->text(), QStringLiteral("0"));
}

TEST_F(Panels, RampBandUnderTheCharacteristic)
{
    // The band is centred at half the height, 100 / 2 = 50. It starts as a line, opens between x
    // 40 and 120 to 50 - 20 = 30 and 50 + 20 = 70, and keeps that width up to x 300.
    EXPECT_EQ(panels::rampBand(40, 120, 300, 100, 20),
              QPolygon({{0, 50}, {40, 50}, {120, 30}, {300, 30}, {300, 70}, {120, 70}, {40, 50}}));

    // Drawn for a V3 with a variable start on "gering" only.
    Sensor_Typ = QStringLiteral("V3");
    ST_Flag = true;
    ramp->SpinEdit_StrobeWay->setValue(100);
    QWidget boxWidget;
    boxWidget.resize(300, 100);
    // Each call paints on a fresh black image, so a band from an earlier call cannot be found
    // again.
    auto painted = [&] {
        QImage img(300, 100, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        panels::Draw_Verstaerkungsband(p, &boxWidget);
        // The painter is finished before the image is read.
        p.end();
        // The pixel lies at the right edge on the centre line, where the band is fully open; it
        // has the ramp colour only if the band was drawn.
        return img.pixelColor(299, 50) == MainDlg->ColorDialog1->currentColor();
    };
    ramp->ComboBox_Empfindlichkeit->setCurrentIndex(2);
    EXPECT_TRUE(painted());
    ramp->ComboBox_Empfindlichkeit->setCurrentIndex(1);
    EXPECT_FALSE(painted());
    ramp->ComboBox_Empfindlichkeit->setCurrentIndex(2);
    // The sensitivity is back at index 2, so the missing band is due to the flag alone.
    ST_Flag = false;
    EXPECT_FALSE(painted());
}

} // namespace
