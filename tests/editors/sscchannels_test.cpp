// The switching channels SSC1 (D2) and SSC2 (D1) of the vrt+ sensors on the shown
// main window: modes, set points, spin edits, locks, the nyl113 panel, and a vrt+
// set decoded and then worked by the user.
#include "codecs/typenumber/block.h"
#include "editors/hooks.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_qelv5.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/sperren.h"
#include "support/codecfixture.h"
#include "ui/controls.h"
#include "markerdrag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

namespace {

using Point = editors::SwitchPoint;
// Marks an expected value that a case leaves open. NaN compares unequal even to itself, so it has
// to be tested with isnan, not with ==.
constexpr double kUnchecked = NAN;

// Goes through MainDlg on each call instead of keeping the pointer, so it can be used only once
// the main window exists.
SscChannels *ssc() { return MainDlg->ssc; }

// Finds a child of the main window by object name and type. A miss is recorded as a failure with
// the name, but EXPECT_TRUE does not leave the function, so null is returned.
template <class T = QWidget>
T *mainCtl(const QString &name)
{
    T *w = MainDlg->findChild<T *>(name);
    EXPECT_TRUE(w) << name.toStdString();
    return w;
}
// The same lookup on the expert form, where the texts are held as device counts rather than
// millimetres.
template <class T = QWidget>
T *formCtl(const char *name)
{
    T *w = Form1->findChild<T *>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// The user's choice of a mode (the combo runs its handler for `activated` only).
void choose(QComboBox *combo, int index)
{
    // The index is set first, so that a handler reading the combo already finds the new mode when
    // the signal arrives. The signal is sent even if the index was the same before, which lets a
    // test run a mode's set-up again.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The shown main window with a vrt+ sensor of 1 mm unit; PutPara is recorded.
class SscBase : public CodecTest {
protected:
    void SetUp() override
    {
        CodecTest::SetUp();
        // The hook captures this, so the count belongs to the current test object, and gtest
        // builds a new one for each test.
        expert::outside().PutPara = [this] { ++writes; };
        Sensor_Familie = QStringLiteral("vrt");
        Sensor_Typ = QStringLiteral("vrt+");
        Sensor_Typnummer = 6;
        V5_Protokoll = false;
        Nachkommastellen = 1;
        MainDlg->show();
        MainDlg->activateWindow();
        // Key clicks and visibility checks need the real, shown window. A fatal failure here
        // returns from this function only, but gtest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
    }

    // The numbers cross over: channel 1 is worked on page D2 and channel 2 on page D1. The page
    // has to be the current one because isVisible() is true only when all parents are visible too.
    static void showPage(int n)
    {
        OutputPages *pages = MainDlg->PageControl_Main;
        OutputPage *page = n == 1 ? pages->TabSheet_D1 : pages->TabSheet_D2;
        pages->setPageVisible(page, true);
        pages->setCurrentWidget(page);
    }
    // Ticked means that one count of the expert form is 1 mm, unticked that it is 0.1 mm: 12 mm
    // reads "12" or "120".
    static void setUnitOneMm(bool on) { formCtl<QCheckBox>("CheckBox_Messung_Flags_1")->setChecked(on); }
    // The hysteresis edit of channel 1, or of channel 2 for any other argument. Its text is in
    // counts of the unit chosen by the flag above.
    static QLineEdit *hyForm(int c)
    {
        return c == 1 ? Form1->TabSheet_vrtplus->Edit_SSC1_HY : Form1->TabSheet_vrtplus->Edit_SSC2_HY;
    }

    // Number of PutPara calls. Tests set it to 0 just before the action they measure, so that
    // calls made during the preparation are not counted.
    int writes = 0;
};

// Adds round limits to the base fixture: FS 100 and GT 1000 leave a 900 mm range, from which the
// expected numbers of the tests below follow. The D2 page is in front, so channel 1 can be worked
// at once.
class Ssc : public SscBase {
protected:
    void SetUp() override
    {
        SscBase::SetUp();
        setUnitOneMm(true);
        Wert_BZ = 30;
        Wert_FS = 100;
        Wert_KT = 100;
        Wert_DR = 1000;
        Wert_GT = 1000;
        showPage(2);
    }
};

// ---- the worked cases ----

TEST_F(Ssc, WorkedCases)
{
    enum class Act { Mode, Hysteresis, OffDelay };
    struct Case {
        const char *what;
        bool oneMm, v5;
        double fs;
        int mode;
        double sp, hy, xa, xb; // set point, hysteresis of the expert form, X and X' before
        int offset;
        Act act;
        int value; // the hysteresis or delay spin value
        double spAfter, X, Y, Y2, X2;
        const char *formEdit; // the expert-form edit and its text afterwards
        const char *formText;
        int spinAfter;
    };
    // Short name for the table below: a field holding it is not compared.
    const double u = kUnchecked;
    // Mode 4, 900 with 20 %: 1080 would pass GT - HY = 990, so X is 990 and the set point 990 /
    // 1.2 = 825. Mode 5, 950 with 10 %: the far end 1045 + 10 passes 1000, so Y2 is 990, the set
    // point 990 / 1.1 = 900 and the near pair 810 and 800. Mode 5, 110: the near end 99 - 10 falls
    // below FS, so X is 100, Y 110 and the set point 110 / 0.9.
    const Case cases[] = {
        {"mode 4 beyond GT", true, false, 100, 4, 900, 10, 200, 9999, 20, Act::Mode, 0, 825, 990, 1000, u, u, nullptr, nullptr, 0},
        {"mode 5 beyond GT", true, false, 100, 5, 950, 10, 200, 300, 10, Act::Mode, 0, 900, 800, 810, 990, 1000, nullptr, nullptr, 0},
        {"mode 5 near FS", true, false, 100, 5, 110, 10, 200, 300, 10, Act::Mode, 0, 110 / 0.9, 100, 110, u, u, nullptr, nullptr, 0},
        {"hysteresis cut to Trunc(GT - FS)", true, false, 100.5, 1, 0, 10, 200, 9999, 10, Act::Hysteresis, 950, u, u, u, u, u,
         "Edit_SSC1_HY", "899", 899},
        {"hysteresis cut to half the window", true, false, 100, 2, 0, 10, 200, 300, 10, Act::Hysteresis, 60, u, 200, 250, u, 300,
         "Edit_SSC1_HY", "50", 50},
        {"12 mm at 0.1 mm", false, false, 100, 1, 0, 10, 200, 9999, 10, Act::Hysteresis, 12, u, 200, 212, u, u,
         "Edit_SSC1_HY", "120", 12},
        {"12 mm at 1 mm", true, false, 100, 1, 0, 10, 200, 9999, 10, Act::Hysteresis, 12, u, 200, 212, u, u,
         "Edit_SSC1_HY", "12", 12},
        {"switch-off delay of 3 s", true, false, 100, 1, 0, 10, 200, 9999, 10, Act::OffDelay, 3, u, u, u, u, u,
         "Edit_SSC1_OffDelay", "30", 3},
        {"qel V5 stops the delay at 20", true, true, 100, 1, 0, 10, 200, 9999, 10, Act::OffDelay, 25, u, u, u, u, u, nullptr,
         nullptr, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUnitOneMm(c.oneMm);
        // Taken back at the start of each pass and set again after the mode is chosen, so the V5
        // protocol acts on the spin edit alone and not on the mode change.
        V5_Protokoll = false;
        Wert_FS = c.fs;
        const double perCount = c.oneMm ? 1 : 0.1;
        // Rounded rather than cut, because 0.1 has no exact binary form and a quotient just below
        // a whole number would lose a count.
        hyForm(1)->setText(QString::number(std::lround(c.hy / perCount)));
        formCtl<QLineEdit>("Edit_SSC1_SP2")->setText(QString::number(std::lround(c.xb / perCount)));
        Wert_XA = c.xa;
        Wert_YA = c.xa + c.hy;
        // Set through the codec's route, which passes the spin handlers by, so these presets do
        // not write to the expert form before the action under test.
        typenumber::setSpinValue(ssc()->channel(1).SpinEdit_Offset, c.offset);
        typenumber::setSpinValue(ssc()->channel(1).SpinEdit_Hy, int(c.hy));
        // Has to stand before the mode is chosen: modes 4 and 5 place the switch points around
        // this value and may move it to fit the range.
        SSC1_SP1 = c.sp;
        choose(ssc()->channel(1).ComboBox_Modus, c.mode);
        V5_Protokoll = c.v5;
        QSpinBox *spin = nullptr;
        // A mode case leaves the pointer null. Choosing the mode was its whole action, and its
        // spinAfter is not compared.
        switch (c.act) {
        case Act::Mode: break;
        case Act::Hysteresis: spin = ssc()->channel(1).SpinEdit_Hy; break;
        case Act::OffDelay: spin = ssc()->channel(1).SpinEdit_OFFDelay; break;
        }
        if (spin) {
            // The handler runs inside setValue and puts the limited value back, so the next line
            // reads the result: 950 becomes Trunc(1000 - 100.5) = 899, and 60 becomes (300 - 200)
            // / 2 = 50.
            spin->setValue(c.value);
            EXPECT_EQ(spin->value(), c.spinAfter);
        }
        // Open values are passed over here, since EXPECT_NEAR against NaN would fail for every
        // number.
        auto check = [](double expected, double actual, const char *name) {
            if (!std::isnan(expected)) {
                EXPECT_NEAR(actual, expected, 1e-9) << name;
            }
        };
        check(c.spAfter, SSC1_SP1, "SP");
        check(c.X, Wert_XA, "XA");
        check(c.Y, Wert_YA, "YA");
        check(c.Y2, Wert_YB, "YB");
        check(c.X2, Wert_XB, "XB");
        // The expert form holds the limited value in counts, and the delay in tenths of a second:
        // 3 s is written as "30".
        if (c.formEdit) {
            EXPECT_EQ(formCtl<QLineEdit>(c.formEdit)->text(), QLatin1String(c.formText));
        }
        // Under V5 the delay also appears on the qel V5 page, cut from 25 to the same 20.
        if (c.v5) {
            EXPECT_EQ(Form1->TabSheet_qelV5->SpinEdit_AV_D2->value(), 20);
        }
    }
}

// The codec's settings pass the spin handlers by once; the set point's own edit shows it.
TEST_F(Ssc, ProgramSetSpinValuesWriteNothing)
{
    choose(ssc()->channel(1).ComboBox_Modus, 1);
    // The texts differ from what the handlers would write for 30 mm and 4 s, which is "30" and
    // "40", so an unwanted write would show.
    hyForm(1)->setText(QStringLiteral("7"));
    formCtl<QLineEdit>("Edit_SSC1_OnDelay")->setText(QStringLiteral("0"));
    typenumber::setSpinValue(ssc()->channel(1).SpinEdit_Hy, 30);
    typenumber::setSpinValue(ssc()->channel(1).SpinEdit_OnDelay, 4);
    EXPECT_EQ(hyForm(1)->text(), QStringLiteral("7"));
    EXPECT_EQ(formCtl<QLineEdit>("Edit_SSC1_OnDelay")->text(), QStringLiteral("0"));
    // The guard is spent: the next change counts.
    ssc()->channel(1).SpinEdit_OnDelay->setValue(5);
    EXPECT_EQ(formCtl<QLineEdit>("Edit_SSC1_OnDelay")->text(), QStringLiteral("50"));
}

// Mode 5 steps a large hysteresis down to its rule's value: written once.
TEST_F(Ssc, ModeFiveCutsALargeHysteresisInOneWrite)
{
    // Choosing the mode takes the hysteresis from this text, so the window starts out narrow and
    // only the spin edit's 900 goes beyond the limit.
    hyForm(1)->setText(QStringLiteral("10"));
    formCtl<QLineEdit>("Edit_SSC1_SP2")->setText(QStringLiteral("600"));
    typenumber::setSpinValue(ssc()->channel(1).SpinEdit_Offset, 10);
    SSC1_SP1 = 500;
    choose(ssc()->channel(1).ComboBox_Modus, 5);
    const double sp = SSC1_SP1;
    // With 10 % and 10 mm the window reaches from 440 to 560, well inside 100 to 1000, so the set
    // point is not moved. The limit worked out below depends on it being 500.
    ASSERT_NEAR(sp, 500, 1e-9);
    // Attached after the mode change, so that its writes are not counted. textChanged comes with
    // each different text, so a count of 1 rules out intermediate values such as 899.
    QSignalSpy written(hyForm(1), &QLineEdit::textChanged);
    ssc()->channel(1).SpinEdit_Hy->setValue(900);
    // (GT - FS - o * 2 * SP / 100) / 2 = (1000 - 100 - 100) / 2
    EXPECT_EQ(ssc()->channel(1).SpinEdit_Hy->value(), 400);
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written.first().first().toString(), QStringLiteral("400"));
    EXPECT_DOUBLE_EQ(Hysterese_HA, 400);
}

// Mode 5's limit where steps of 1 mm down would stop: below a fractional bound, at the
// spin's minimum when the bound is below it, and nowhere when the value is within it.
TEST(SscLimits, ModeFiveHysteresisStopsWhereStepsOfOneWould)
{
    // The bound is (GT - FS - offset * 2 * SP / 100) / 2. The third row gives (900 - 200) / 2 =
    // 350, so its 50 is left alone; the last gives -3, and the result stops at 1.
    struct Case {
        double gt, sp, offset;
        int hy, expected;
    } const cases[] = {
        {1000, 333, 7, 800, 426}, // (900 - 46.62) / 2 = 426.69
        {1000, 500, 10, 401, 400},
        {1000, 500, 20, 50, 50},
        {150, 140, 20, 40, 1},    // (50 - 56) / 2 < 1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "GT " << c.gt << " SP " << c.sp << " Hy " << c.hy);
        // The limit is worked out from this struct alone, without the window or the global values,
        // which is why the test needs no fixture.
        editors::HysteresisInput in;
        in.hy = c.hy;
        in.mode = editors::SscMode::FensterOffset;
        in.gt = c.gt;
        in.fs = 100;
        // Equal to GT, so the detect range sets no tighter bound than the one being tested.
        in.dr = c.gt;
        in.offset = c.offset;
        in.sp = c.sp;
        EXPECT_EQ(editors::limitHysteresis(in), c.expected);
    }
}

// The offset limit of mode 4 and mode 5 (GT 1000, FS 100); mode 4 with a set point of 0 has none.
TEST_F(Ssc, OffsetLimits)
{
    using editors::SscMode;
    // All rows ask for 20 %. The hysteresis enters the formulas as a tenth of the number given:
    // 100 as 10 and 4000 as 400. A bound above 20 changes nothing, and a fraction is cut off, so
    // 16.47 gives 16 and 9.09 gives 9. Mode "Fenster" is not limited even with a hysteresis of
    // 9000.
    struct Case {
        SscMode mode;
        double sp;
        int hy, expected;
    } const cases[] = {
        {SscMode::EinzelpOffset, 800, 100, 20}, // (1000 - 10 - 800) / 800: 23.75 %
        {SscMode::EinzelpOffset, 850, 100, 16}, // (1000 - 10 - 850) / 850: 16.47 %
        {SscMode::EinzelpOffset, 0, 100, 20},
        {SscMode::FensterOffset, 500, 100, 20},  // (900 - 20) / 2 / 550: 80 %
        {SscMode::FensterOffset, 500, 4000, 9},  // (900 - 800) / 2 / 550: 9.09 %
        {SscMode::Fenster, 500, 9000, 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " SP " << c.sp << " Hy " << c.hy);
        EXPECT_EQ(editors::limitOffset(20, c.mode, 1000, 100, c.hy, c.sp), c.expected);
    }
    // The spin edit applies it and places the set point again.
    hyForm(1)->setText(QStringLiteral("10"));
    SSC1_SP1 = 850;
    typenumber::setSpinValue(ssc()->channel(1).SpinEdit_Offset, 2);
    typenumber::setSpinValue(ssc()->channel(1).SpinEdit_Hy, 100);
    // At 2 % the switch point would lie at 850 * 1.02 = 867, below GT - HY = 990, so the mode
    // change has no reason to move the set point.
    choose(ssc()->channel(1).ComboBox_Modus, 4);
    ssc()->channel(1).SpinEdit_Offset->setValue(20);
    // The second row of the table again, this time through the handler: 20 is cut to 16 in the
    // spin edit itself.
    EXPECT_EQ(ssc()->channel(1).SpinEdit_Offset->value(), 16);
    // For a set point of 850 this is 986, which shows that the point was placed with the limited
    // 16 % and not with the 20 % asked for.
    EXPECT_NEAR(Wert_XA, SSC1_SP1 * 1.16, 1e-9);
}

// ---- modes ----

QString names(const QList<QWidget *> &ws)
{
    // Drops the part up to the first underscore, so edits and shapes can be compared with the same
    // short names, such as "XA". The order of the list is kept.
    QStringList n;
    for (QWidget *w : ws)
        n << w->objectName().section(QLatin1Char('_'), 1);
    return n.join(QLatin1Char(' '));
}

TEST_F(Ssc, ModesShowEnableAndHideTheControls)
{
    // The name lists follow the order X, Y, H, Y2, X2, H2, and a different order would fail. The
    // enabled lists include hidden controls: in mode 1 XB is enabled though its edit is not shown.
    // The flags window and fix stand for the check boxes Fenster and Hysterese, and cover for the
    // panel over the page.
    struct Case {
        int mode;
        const char *visibleEdits, *enabledEdits, *enabledShapes, *visibleShapes;
        bool hyGroup, offsetGroup, setPoint, window, fix, cover;
    } const cases[] = {
        {0, "XA YA HA", "XA XB", "XA XB", "XA YA", false, false, false, false, true, true},
        {1, "XA YA HA", "XA XB", "XA XB", "XA YA", true, false, false, false, true, false},
        {2, "XA YA HA YB XB HB", "XA XB", "XA XB", "XA YA YB XB", true, false, false, true, true, false},
        {3, "XA YA HA", "XA YA XB", "XA YA XB", "XA YA", false, false, false, false, false, false},
        {4, "XA", "XB", "XB", "XA YA", true, true, true, false, true, false},
        {5, "XA XB", "", "", "XA YA YB XB", true, true, true, true, true, false},
    };
    SwitchOutputs::Output &o = MainDlg->outputs->output(2);
    // Collects the edits or the shapes that satisfy pred, in the fixed order of the loop. Null
    // entries are passed over.
    auto listed = [&o](auto pred, bool shapes) {
        QList<QWidget *> ws;
        for (Point p : {Point::X, Point::Y, Point::H, Point::Y2, Point::X2, Point::H2}) {
            QWidget *w = shapes ? static_cast<QWidget *>(o.shape[size_t(p)]) : o.edit[size_t(p)];
            if (w && pred(w))
                ws << w;
        }
        return ws;
    };
    // isHidden() reports the control's own state, whereas isVisible() would also depend on the
    // group or page around it.
    auto shown = [](QWidget *w) { return !w->isHidden(); };
    auto enabled = [](QWidget *w) { return w->isEnabled(); };
    // With 1 mm counts these texts give a far point at 800 mm and a hysteresis of 10 mm, which the
    // modes take over when chosen.
    formCtl<QLineEdit>("Edit_SSC1_SP2")->setText(QStringLiteral("800"));
    hyForm(1)->setText(QStringLiteral("10"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // Set anew in each pass because a mode may move the switch point: mode 4 and mode 5 place
        // X from the set point.
        Wert_XA = 300;
        SSC1_SP1 = 300;
        choose(ssc()->channel(1).ComboBox_Modus, c.mode);
        SscChannels::Channel &ch = ssc()->channel(1);
        EXPECT_EQ(names(listed(shown, false)), QLatin1String(c.visibleEdits));
        EXPECT_EQ(names(listed(enabled, false)), QLatin1String(c.enabledEdits));
        EXPECT_EQ(names(listed(enabled, true)), QLatin1String(c.enabledShapes));
        EXPECT_EQ(names(listed(shown, true)), QLatin1String(c.visibleShapes));
        EXPECT_EQ(!ch.GroupBox_Hy->isHidden(), c.hyGroup);
        EXPECT_EQ(!ch.GroupBox_Offset->isHidden(), c.offsetGroup);
        EXPECT_EQ(!ch.Shape_SP1->isHidden(), c.setPoint);
        EXPECT_EQ(!ch.Edit_SP1->isHidden(), c.setPoint);
        EXPECT_EQ(o.Fenster->isChecked(), c.window);
        EXPECT_EQ(o.Hysterese->isChecked(), c.fix);
        EXPECT_EQ(ch.Panel_disabled->isVisible(), c.cover);
        // A window takes its far hysteresis from the expert form. Without one, both far values are
        // parked at 9999, which no position in this range reaches.
        if (c.window) {
            EXPECT_DOUBLE_EQ(Hysterese_HB, 10);
        } else {
            EXPECT_DOUBLE_EQ(Wert_XB, 9999);
            EXPECT_DOUBLE_EQ(Wert_YB, 9999);
        }
        // Mode 3 is left out because its two switch points are edited freely and the table shows
        // no fixed hysteresis for it.
        if (c.mode != 3) {
            EXPECT_DOUBLE_EQ(Hysterese_HA, 10); // taken from the expert form
        }
    }
    // "aus" covers the whole page with its caption.
    choose(ssc()->channel(1).ComboBox_Modus, 0);
    QLabel *cover = mainCtl<QLabel>(QStringLiteral("Panel_D2_disabled"));
    // A geometry counts from the parent's corner and a rect starts at 0,0, so equality means that
    // the cover lies over the page from edge to edge.
    EXPECT_EQ(cover->geometry(), MainDlg->PageControl_Main->TabSheet_D2->rect());
    EXPECT_EQ(cover->text(), QStringLiteral("Disabled"));
}

// Expert-form texts that are no counts leave the hysteresis and the far points as they
// were; the page is still set up for the mode.
TEST_F(Ssc, ModeChangeKeepsValuesForTextsThatAreNoCounts)
{
    // The seeds belong together, 640 - 7 = 633, and differ from what a readable text or the parked
    // 9999 would leave, so any overwriting shows.
    Hysterese_HA = Hysterese_HB = 7;
    Wert_XB = 640, Wert_YB = 633;
    // Neither this word nor the empty text converts to a number. The values are kept, yet the
    // checks at the end show that the window controls are still switched on.
    hyForm(1)->setText(QStringLiteral("zehn"));
    formCtl<QLineEdit>("Edit_SSC1_SP2")->setText(QString());
    choose(ssc()->channel(1).ComboBox_Modus, 2);
    EXPECT_DOUBLE_EQ(Hysterese_HA, 7);
    EXPECT_DOUBLE_EQ(Wert_XB, 640);
    EXPECT_DOUBLE_EQ(Wert_YB, 633);
    SwitchOutputs::Output &o = MainDlg->outputs->output(2);
    EXPECT_TRUE(o.Fenster->isChecked());
    EXPECT_FALSE(o.shape[size_t(Point::X2)]->isHidden());
}

TEST_F(Ssc, AntivalentCoversTheD1Page)
{
    showPage(1);
    QComboBox *combo = ssc()->channel(2).ComboBox_Modus;
    // A window mode comes first, so there is a ticked window box and a far point that the
    // antivalent mode could wrongly change.
    choose(combo, 2);
    const double xd = Wert_XD;
    // Appended behind the modes 0 to 5, which makes index 6 available to choose.
    combo->addItem(QStringLiteral("Antivalent"));
    choose(combo, 6);
    QLabel *cover = mainCtl<QLabel>(QStringLiteral("Panel_D1_disabled"));
    // The D1 page was brought to the front at the start; on a page in the background isVisible()
    // would be false even with the cover shown.
    EXPECT_TRUE(cover->isVisible());
    EXPECT_EQ(cover->text(), QStringLiteral("D1-SSC2 wird antivalent zu D2-SSC1 geschaltet"));
    EXPECT_TRUE(ssc()->channel(2).GroupBox_Hy->isHidden());
    EXPECT_TRUE(ssc()->channel(2).GroupBox_Offset->isHidden());
    EXPECT_TRUE(MainDlg->outputs->output(1).Fenster->isChecked()); // left as it was
    EXPECT_DOUBLE_EQ(Wert_XD, xd);
    // A later mode takes the cover away and says "Disabled" again.
    choose(combo, 0);
    EXPECT_EQ(cover->text(), QStringLiteral("Disabled"));
}

TEST_F(Ssc, Nyl113PanelByMode)
{
    // Mode 1 needs one set point and mode 2 two. Mode 3 also has two but hides the hysteresis, and
    // mode 0 hides all the groups.
    struct Case {
        int mode;
        bool sp1, sp2, logik, hysterese, delays;
    } const cases[] = {
        {0, false, false, false, false, false},
        {1, true, false, true, true, true},
        {2, true, true, true, true, true},
        {3, true, true, true, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        choose(ssc()->ComboBox_SSC_modus, c.mode);
        EXPECT_EQ(!ssc()->GroupBox_SSC_SP1->isHidden(), c.sp1);
        EXPECT_EQ(!ssc()->GroupBox_SSC_SP2->isHidden(), c.sp2);
        EXPECT_EQ(!ssc()->RadioGroup_Logik->isHidden(), c.logik);
        EXPECT_EQ(!ssc()->GroupBox_SSC_hysterese->isHidden(), c.hysterese);
        EXPECT_EQ(!ssc()->GroupBox_Einschaltverzug->isHidden(), c.delays);
        EXPECT_EQ(!ssc()->GroupBox_Ausschaltverzug->isHidden(), c.delays);
    }
    // The loop ends in mode 3, where both set points are shown. The first goes to X and the second
    // to Y of the D2 output.
    ssc()->SpinEdit_SSC_sp1->setValue(1200);
    ssc()->SpinEdit_SSC_sp2->setValue(4095);
    EXPECT_DOUBLE_EQ(Wert_XA, 1200);
    EXPECT_DOUBLE_EQ(Wert_YA, 4095);
    // The block holds a delay in tenths of a second in one byte: 25 s at the most.
    for (SpinEdit *delay : {ssc()->SpinEdit_onDelay, ssc()->SpinEdit_offDelay}) {
        // 26 s would be 260 tenths, more than the 255 a byte can hold, so the spin edit stops at
        // 25.
        delay->setValue(26);
        EXPECT_EQ(delay->value() * 10, 250);
    }
}

// ---- locks and writes ----

TEST_F(Ssc, LockedOutputStaysLockedThroughModesAndDrags)
{
    hyForm(1)->setText(QStringLiteral("10"));
    formCtl<QLineEdit>("Edit_SSC1_SP2")->setText(QStringLiteral("800"));
    SSC1_SP1 = 400;
    // Set up in mode 5 before the lock, so that the channel has a set point and a window to
    // protect.
    choose(ssc()->channel(1).ComboBox_Modus, 5);
    // Taking the tick away locks the output; the box lies in the lock dialog, not on the page.
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(false);
    SwitchOutputs::Output &o = MainDlg->outputs->output(2);
    // Unlocked, mode 3 enables X, Y and X2, and modes 1 and 2 enable X and X2. The lock has to win
    // over each mode's own enabling.
    for (int mode : {3, 1, 2}) {
        SCOPED_TRACE(mode);
        choose(ssc()->channel(1).ComboBox_Modus, mode);
        for (Point p : {Point::X, Point::X2, Point::Y}) {
            EXPECT_FALSE(o.edit[size_t(p)]->isEnabled());
            EXPECT_FALSE(o.shape[size_t(p)]->isEnabled());
        }
    }
    choose(ssc()->channel(1).ComboBox_Modus, 5);
    // Read after the return to mode 5, because choosing the mode places the points again. Both the
    // marker and the page key must then leave these values alone.
    const double sp = SSC1_SP1, xa = Wert_XA;
    drag(ssc()->channel(1).Shape_SP1, 600);
    QTest::keyClick(ssc()->channel(1).Edit_SP1, Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(SSC1_SP1, sp);
    EXPECT_DOUBLE_EQ(Wert_XA, xa);
    // Unlocked again, the same drag moves it.
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(true);
    drag(ssc()->channel(1).Shape_SP1, 600);
    // A marker moves in whole pixels, each worth more than a millimetre at this scale, so the
    // result is compared with a tolerance.
    EXPECT_NEAR(SSC1_SP1, 600, 5);
}

TEST_F(Ssc, EnterWritesOnlineForSsc1Only)
{
    // Both channels get the same far point and hysteresis, so the expected difference in writes
    // comes from the channel alone.
    formCtl<QLineEdit>("Edit_SSC1_SP2")->setText(QStringLiteral("800"));
    hyForm(1)->setText(QStringLiteral("10"));
    formCtl<QLineEdit>("Edit_SSC2_SP2")->setText(QStringLiteral("800"));
    hyForm(2)->setText(QStringLiteral("10"));
    // Online has to be on, or the missing write of channel 2 would prove nothing.
    Form1->AbColBitBtn_Online->setChecked(true);
    struct Case {
        int c, writes;
    } const cases[] = {{1, 1}, {2, 0}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.c);
        showPage(k.c == 1 ? 2 : 1);
        choose(ssc()->channel(k.c).ComboBox_Modus, 4);
        // Cleared after the mode change, so that the Return key alone is measured.
        writes = 0;
        ValueEdit *e = ssc()->channel(k.c).Edit_SP1;
        e->setText(QStringLiteral("300"));
        QTest::keyClick(e, Qt::Key_Return);
        // Both channels take over the typed value; what differs is whether it is sent at once.
        EXPECT_DOUBLE_EQ(k.c == 1 ? SSC1_SP1 : SSC2_SP1, 300);
        EXPECT_EQ(writes, k.writes);
    }
    Form1->AbColBitBtn_Online->setChecked(false);
}

// The output layout places the set points through the editors' hooks: channel kinds alone.
TEST_F(Ssc, LayoutHookPlacesTheSetPointOfAChannelKind)
{
    hyForm(1)->setText(QStringLiteral("10"));
    typenumber::setSpinValue(ssc()->channel(1).SpinEdit_Offset, 20);
    choose(ssc()->channel(1).ComboBox_Modus, 4);
    struct Case {
        const char *typ;
        double sp;
    } const cases[] = {{"V3", 900}, {"vrt+", 825}};
    // The same 900 is placed under two types. "V3" leaves it as it is, while "vrt+" limits it to
    // (1000 - 10) / 1.2 = 825.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typ);
        Sensor_Typ = QLatin1String(c.typ);
        // Put back for each type, since placing the point can overwrite the global value.
        SSC1_SP1 = 900;
        editors::hooks().Set_Pos_SSC1_SP1();
        EXPECT_DOUBLE_EQ(SSC1_SP1, c.sp);
    }
    // Left by the last pass, the "vrt+" one: 825 * 1.2 = 990, so X plus the hysteresis of 10 just
    // reaches GT.
    EXPECT_DOUBLE_EQ(Wert_XA, 990);
}

// ---- end to end ----

// A vrt+ set (0.1 mm counts: FS 40, KT 32, GT and DR 600, MBE 800 mm; SSC1 "Einzelpunkt"
// at 250 mm, SP2 400 mm, HY 5 mm, offset 5 %) read through the codec, then worked by the user.
class SscEndToEnd : public SscBase {
protected:
    void SetUp() override
    {
        SscBase::SetUp();
        // The edits show the program's decimal comma, whatever an earlier test chose.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    // Holds for the fixture's 5 % offset and 5 mm hysteresis, as long as no limit moves the
    // window. Around 250 it expects 237.5 and 232.5 on the near side, 262.5 and 267.5 on the far
    // side.
    static void expectWindowAround(double sp)
    {
        EXPECT_NEAR(Wert_YA, sp * 0.95, 1e-9);
        EXPECT_NEAR(Wert_XA, sp * 0.95 - 5, 1e-9);
        EXPECT_NEAR(Wert_YB, sp * 1.05, 1e-9);
        EXPECT_NEAR(Wert_XB, sp * 1.05 + 5, 1e-9);
    }
};

// In "Einzelpunkt" the disabled hysteresis marker lies over most of the switch point's:
// a press there still reaches the switch point.
TEST_F(SscEndToEnd, SwitchPointStaysGrabbableUnderItsDisabledHysteresisPoint)
{
    decodeAs("vrt+", fixture(QStringLiteral("vrt+")), false);
    showPage(2);
    const auto *xa = MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_XA"));
    const auto *ya = MainDlg->findChild<MarkerShape *>(QStringLiteral("Shape_YA"));
    ASSERT_TRUE(xa && ya);
    // Geometries count from the parent's corner, so the two rectangles can be intersected only if
    // both markers have the same parent.
    ASSERT_EQ(xa->parentWidget(), ya->parentWidget());
    ASSERT_FALSE(ya->isEnabled());
    // Without an overlap the intersection is empty and its centre means nothing; the assertion
    // below then stops the test with a message.
    const QPoint inBoth = xa->geometry().intersected(ya->geometry()).center();
    ASSERT_TRUE(ya->geometry().contains(inBoth)) << "the markers do not overlap";
    // childAt gives the child that a press at this point would reach. Being disabled does not take
    // a widget out of that search, so without special handling the hysteresis marker could swallow
    // the press.
    EXPECT_EQ(xa->parentWidget()->childAt(inBoth), xa);
}

TEST_F(SscEndToEnd, Ssc1WindowAroundADraggedSetPoint)
{
    decodeAs("vrt+", fixture(QStringLiteral("vrt+")), false);
    // These assertions check what the fixture delivers before the numbers below rely on it: 2500
    // counts of 0.1 mm are the 250 mm expected in X.
    ASSERT_EQ(formCtl<QLineEdit>("Edit_SSC1_SP1")->text(), QStringLiteral("2500"));
    ASSERT_EQ(ssc()->channel(1).SpinEdit_Offset->value(), 5);
    ASSERT_FALSE(formCtl<QCheckBox>("CheckBox_Messung_Flags_1")->isChecked());
    EXPECT_EQ(ssc()->channel(1).SpinEdit_Hy->value(), 5);
    // The spin edit shows whole seconds, so a delay of less than one second appears as 0.
    EXPECT_EQ(ssc()->channel(1).SpinEdit_OFFDelay->value(), 0); // 2 tenths
    EXPECT_DOUBLE_EQ(Wert_XA, 250);
    EXPECT_DOUBLE_EQ(Wert_XB, 9999); // "Einzelpunkt" parks the far points
    EXPECT_DOUBLE_EQ(Wert_XC, 150);  // SSC2 "Fenster" from the expert form
    EXPECT_DOUBLE_EQ(Wert_XD, 300);
    EXPECT_DOUBLE_EQ(Wert_YD, 295);
    EXPECT_TRUE(ssc()->channel(1).Shape_SP1->isHidden());

    // Online from here on, so that an unwanted write by the drag, the page key or the spin edits
    // would be counted.
    Form1->AbColBitBtn_Online->setChecked(true);
    writes = 0;
    showPage(2);
    choose(ssc()->channel(1).ComboBox_Modus, 5);
    MarkerShape *shape = ssc()->channel(1).Shape_SP1;
    ValueEdit *edit = ssc()->channel(1).Edit_SP1;
    ASSERT_TRUE(shape->isVisible());
    // The window reaches from 232.5 to 267.5, inside FS 40 and GT 600, so the mode takes over the
    // decoded set point without moving it.
    EXPECT_DOUBLE_EQ(SSC1_SP1, 250);
    EXPECT_EQ(edit->text(), QStringLiteral("250,0"));
    expectWindowAround(250);
    EXPECT_TRUE(MainDlg->outputs->output(2).Fenster->isChecked());

    drag(shape, 300);
    // The marker lands on a whole pixel, not exactly at 300, so the later checks go by the value
    // actually reached.
    const double dragged = SSC1_SP1;
    EXPECT_NEAR(dragged, 300, 2);
    expectWindowAround(dragged);
    // The marker stands for the pixel Halbe to the right of its left edge, so that pixel is
    // compared and not x() itself.
    EXPECT_EQ(shape->x() + shape->Halbe, editors::EdittoPos(dragged));
    EXPECT_EQ(edit->x() + edit->width() / 2, shape->x() + shape->width() / 2); // the edit over its marker

    QTest::keyClick(edit, Qt::Key_PageUp);
    // One press of Page Up adds 10 mm to the value reached by the drag, and the window follows it.
    EXPECT_NEAR(SSC1_SP1, dragged + 10, 1e-9);
    expectWindowAround(dragged + 10);
    EXPECT_EQ(writes, 0); // neither the release nor the page key writes

    // Setting the text alone changes nothing yet; Return takes the value over and causes the
    // single write.
    edit->setText(QStringLiteral("320"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(SSC1_SP1, 320);
    expectWindowAround(320);
    EXPECT_EQ(writes, 1);

    // The channel's spin edits follow into the expert form's edits.
    ssc()->channel(1).SpinEdit_Hy->setValue(8);
    // 8 mm are 80 counts of 0.1 mm. Y keeps its place at 320 * 0.95 = 304 and X moves away from
    // it, to 296.
    EXPECT_EQ(hyForm(1)->text(), QStringLiteral("80"));
    EXPECT_DOUBLE_EQ(Hysterese_HA, 8);
    EXPECT_NEAR(Wert_XA, Wert_YA - 8, 1e-9);
    ssc()->channel(1).SpinEdit_OFFDelay->setValue(3);
    EXPECT_EQ(formCtl<QLineEdit>("Edit_SSC1_OffDelay")->text(), QStringLiteral("30"));
    // Still the write of the Return key: the spin edits change the expert form but send nothing,
    // even while online.
    EXPECT_EQ(writes, 1);
    Form1->AbColBitBtn_Online->setChecked(false);
}

} // namespace
