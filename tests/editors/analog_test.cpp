/*
 * Checks the editors of the analogue output, the switch outputs and the virtual zero point, first
 * as plain functions and then through the main window. The plain tests fill small structs and
 * compare what the limit, slope and picture functions return. The window tests share a fixture
 * that sets the global sensor values, lays out the pages and then works the edits, markers and
 * boxes as a user would. Results are read back from the same globals, from the widgets and from a
 * counting replacement of PutPara. Pages are laid out from the globals, so the sensor kind and the
 * ranges are set before layout is called.
 */
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/outputlayout.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/virtualzero.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/outside.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/betriebsartsheet.h"
#include "shell/sperren.h"
#include "shell/splashform.h"
#include "support/fixtures.h"
#include "ui/controls.h"
#include "ui/statuspanels.h"
#include "markerdrag.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

using editors::AnalogLimits;
using Point = editors::SwitchPoint;

// ---- pure rules ----

TEST(AnalogLimits, NearAndFarLimit)
{
    // The variants are copied from one another, so a change to classic reaches all of them and a
    // change to v3 reaches v3version30, kzr and v5. FS 20 lies before both BZ 50 and KT 150, which
    // leaves BZ and KT to decide the near limit.
    AnalogLimits classic;
    classic.typ = QStringLiteral("qel");
    classic.bz = 50, classic.fs = 20, classic.dr = 2000, classic.kt = 150;
    AnalogLimits v3 = classic;
    v3.typ = QStringLiteral("V3");
    AnalogLimits v3version30 = v3;
    v3version30.vsNummer = 30;
    AnalogLimits kzr = v3;
    kzr.kzr = true;
    kzr.vn5 = 100;
    AnalogLimits kibo = classic;
    kibo.typ = QStringLiteral("kibo");
    kibo.gt = 800;
    AnalogLimits v5 = v3;
    v5.v5 = true;

    struct LoCase {
        const char *what;
        // A reference to one of the locals above, so these must be declared before the table and
        // outlive it.
        const AnalogLimits &l;
        double lo, hi, expected;
    };
    // With BZ 50 the nearest LO is 51, but V3 holds it at KT 150 unless its version is 30. The HI
    // bound shows with 600 against 500, which gives 499. For kzr the zero point 100 plus 990 caps
    // 1500 at 1090.
    const LoCase lo[] = {
        {"classic: beyond the blind zone by 1", classic, 10, 500, 51},
        {"V3: not nearer than KT", v3, 10, 500, 150},
        {"V3 version 30: down to BZ + 1", v3version30, 10, 500, 51},
        {"at most 1 before HI", classic, 600, 500, 499},
        {"kzr: within 990 of the zero point", kzr, 1500, 1900, 1090},
        {"V5: KT when FS lies before it", v5, 100, 500, 150},
    };
    for (const LoCase &c : lo) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(editors::limitLo(c.lo, c.hi, c.l), c.expected);
    }

    struct HiCase {
        const char *what;
        const AnalogLimits &l;
        double hi, lo, mp, expected;
    };
    // An MP of 9998 lies beyond every DR used here, so only the first row is bound by MP. In the
    // second row HI 50 lies before LO 100 and is pushed to 101. The V5 row ends at 1999 where
    // classic may reach DR 2000.
    const HiCase hi[] = {
        {"stops at MP", classic, 700, 100, 600, 600},
        {"at least 1 beyond LO", classic, 50, 100, 9998, 101},
        {"at most DR", classic, 2500, 100, 9998, 2000},
        {"kibo: at most GT", kibo, 1000, 100, 9998, 800},
        {"V5: 1 before DR", v5, 2500, 100, 9998, 1999},
        {"kzr: within 990 of the zero point", kzr, 1500, 100, 9998, 1090},
    };
    for (const HiCase &c : hi) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(editors::limitHi(c.hi, c.lo, c.mp, c.l), c.expected);
    }
}

// The span from 100 to 500 is 400 mm. Over it the voltage runs through 10 V, which gives 10000 /
// 400 = 25 mV/mm, and the current through 16 mA, which gives 16000 / 400 = 40 µA/mm. Falling only
// turns the sign. With LO equal to HI there is no span to divide by, and both texts stay empty.
TEST(AnalogLimits, SlopeLabels)
{
    const editors::SlopeTexts rising = editors::slopeTexts(100, 500, false);
    EXPECT_EQ(rising.u, QStringLiteral("Steigung(U) : 25 mV/mm "));
    EXPECT_EQ(rising.i, QStringLiteral("Steigung(I) : 40 µA/mm"));
    const editors::SlopeTexts falling = editors::slopeTexts(100, 500, true);
    EXPECT_EQ(falling.u, QStringLiteral("Steigung(U) : -25 mV/mm "));
    EXPECT_EQ(falling.i, QStringLiteral("Steigung(I) : -40 µA/mm"));
    const editors::SlopeTexts none = editors::slopeTexts(300, 300, false);
    EXPECT_TRUE(none.u.isEmpty());
    EXPECT_TRUE(none.i.isEmpty());
}

// The points in VnInput are offsets from the zero point, so moving the zero point moves them all.
// limitVn returns the nearest allowed position at which the tested points still lie between FS and
// DR.
TEST(VirtualZeroPoint, LimitKeepsEveryPointInRange)
{
    // With x at -50, a zero point of 120 would put the near point at 70, before FS 100. It has to
    // reach 101, hence 151. From 30 the zero point is first raised to 101, which puts the near
    // point at 51, and the same 151 follows.
    editors::VnInput d2;
    d2.fs = 100, d2.kt = 80, d2.dr = 1000, d2.config = 2;
    d2.d[1].x = -50;
    d2.d[1].y = -30;
    EXPECT_DOUBLE_EQ(editors::limitVn(120, d2), 151) << "the near point at FS + 1";
    EXPECT_DOUBLE_EQ(editors::limitVn(30, d2), 151) << "first raised to FS + 1, then the near test";

    // In both limited cases a point 900 beyond the zero point would land at 1200 when 300 is asked
    // for. DR 1000 allows no more than 1000 - 900 = 100. The value 9999 in the first row must not
    // count as a distance, or it would push the result far below that.
    editors::VnInput far = d2;
    far.d[1] = {50, 900, 9999, false};
    EXPECT_DOUBLE_EQ(editors::limitVn(300, far), 100) << "the hysteresis point at DR";
    far.d[1] = {50, 70, 900, true};
    EXPECT_DOUBLE_EQ(editors::limitVn(300, far), 100) << "the far switch point at DR in window mode";
    far.d[1].window = false;
    EXPECT_DOUBLE_EQ(editors::limitVn(300, far), 300) << "without window the far point is parked";

    // In configuration 4 the far limit comes from HI: 500 + 700 would be 1200, so the zero point
    // stops at 1000 - 700 = 300.
    editors::VnInput analog = d2;
    analog.config = 4;
    analog.lo = 50;
    analog.hi = 700;
    EXPECT_DOUBLE_EQ(editors::limitVn(500, analog), 300);

    // Configuration 8 moves D2 off the foreground suppression itself.
    editors::VnInput onFs = d2;
    // 120 - 20 puts the near point exactly on FS 100. Configuration 2 accepts that, configuration
    // 8 asks for one more and gives 121.
    onFs.d[1] = {-20, 0, {}, false};
    EXPECT_DOUBLE_EQ(editors::limitVn(120, onFs), 120);
    onFs.config = 8;
    EXPECT_DOUBLE_EQ(editors::limitVn(120, onFs), 121);

    // A point without a number takes no part.
    editors::VnInput skipped = d2;
    // Without x nothing pushes 120 up, although the remaining -30 would lie at 90, before FS. An
    // empty x must not be read as 0 or as its former -50.
    skipped.d[1].x.reset();
    EXPECT_DOUBLE_EQ(editors::limitVn(120, skipped), 120);
}

// Each case starts from a base kind, applies one change and compares two names: the picture of the
// sensor and the picture for its page.
TEST(SensorPicture, ChosenByKind)
{
    // Takes plain C strings so that the table stays short. The fields not set here keep the
    // defaults of SensorKind.
    auto kind = [](const char *familie, const char *typ) {
        editors::SensorKind k;
        k.familie = QLatin1String(familie);
        k.typ = QLatin1String(typ);
        return k;
    };
    editors::SensorKind kzr = kind("qel", "V3");
    kzr.modell = QStringLiteral("kzr");
    editors::SensorKind vrtPlus = kind("vrt", "vrt+");
    editors::SensorKind nylplus = kind("qel", "nyl+");
    editors::SensorKind yqs = kind("vrt", "vrt");
    yqs.typcode = QStringLiteral("002");

    struct Case {
        const char *what;
        editors::SensorKind k;
        std::function<void(editors::SensorKind &)> change;
        const char *sensor;
        // Left out in the rows where no page picture is expected. Only the nyl+ rows name one.
        const char *page = "";
    };
    const Case cases[] = {
        {"kzr, range class 4", kzr, [](auto &k) { k.reichweitentyp = 4; }, "qel600"},
        {"kzr, range class 5", kzr, [](auto &k) { k.reichweitentyp = 5; }, "Sensor_default"},
        {"kzr, range class 6", kzr, [](auto &k) { k.reichweitentyp = 6; }, "Sensor_default"},
        {"qel-M, range class 3", kzr, [](auto &k) { k.modell = QStringLiteral("qel-M"), k.reichweitentyp = 3; },
         "qel_340"},
        {"pym on V5", kzr, [](auto &k) { k.pym = true, k.v5 = true, k.reichweitentyp = 4; }, "pym_plus"},
        {"vrt+ type 21", vrtPlus, [](auto &k) { k.typnummer = 21; }, "rwm"},
        {"vrt+ other type", vrtPlus, [](auto &k) { k.typnummer = 99; }, "vrt_kurz"},
        {"yqs", yqs, [](auto &) {}, "yqs"},
        {"nyl+ wide", nylplus, [](auto &k) { k.snyl60 = true; }, "Sensor_default", "snyl_60"},
        {"nyl+", nylplus, [](auto &) {}, "Sensor_default", "snyl_30"},
        {"zefa", kind("qel", "zefa"), [](auto &) {}, "zefa"},
        {"unknown", kind("qel", "abc"), [](auto &) {}, "Sensor_default"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The table is const and the change writes into its argument, so it works on a copy.
        editors::SensorKind k = c.k;
        c.change(k);
        const editors::SensorPictures p = editors::sensorPictures(k);
        EXPECT_EQ(p.sensor, QLatin1String(c.sensor));
        EXPECT_EQ(p.page, QLatin1String(c.page));
    }
}

class Pictures : public StateTest {};

// Compares the list of names the program can ask for with a fixed one, then loads each name. A new
// picture name therefore needs an entry here as well as a picture that can be loaded.
TEST_F(Pictures, EveryNameTheProgramUsesIsInTheLibrary)
{
    const QStringList expected = {
        QStringLiteral("Sensor_default"), QStringLiteral("qel600"),  QStringLiteral("qel340"),
        QStringLiteral("qel130"),         QStringLiteral("qel_600"), QStringLiteral("qel_340"),
        QStringLiteral("qel_130"),        QStringLiteral("pym"),     QStringLiteral("pym_plus"),
        QStringLiteral("vrt_kurz"),       QStringLiteral("yqs"),     QStringLiteral("ssi"),
        QStringLiteral("fyr"),            QStringLiteral("kibo"),    QStringLiteral("rwm"),
        QStringLiteral("hov"),            QStringLiteral("zefa"),    QStringLiteral("nyl"),
        QStringLiteral("nyl_sheet"),      QStringLiteral("snyl_60"), QStringLiteral("snyl_30")};
    // Both lists are sorted because the order does not matter. They stay lists rather than sets,
    // so a name that turns up twice still fails the comparison.
    QStringList used = editors::sensorPictureNames();
    std::sort(used.begin(), used.end());
    QStringList sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(used, sortedExpected);
    QLabel label;
    for (const QString &name : expected) {
        SCOPED_TRACE(name.toStdString());
        // Cleared before each load, otherwise the pixmap of the previous name would satisfy the
        // null check below.
        label.clear();
        EXPECT_EQ(TSplashForm::lade_bmp(name, &label), TSplashForm::BmpResult::Loaded);
        EXPECT_FALSE(label.pixmap().isNull());
    }
}

// ---- the main window ----

class AnalogWindow : public FormsTest {
protected:
    // The base class comes first because MainDlg is used here. PutPara is replaced by a function
    // that counts its calls and notes the end value at that moment, so a test can tell both how
    // often a write happened and whether the state was complete by then.
    void SetUp() override
    {
        FormsTest::SetUp();
        expert::outside().PutPara = [this] {
            ++writes;
            writtenMp << Wert_MP;
        };
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("qel");
        Wert_BZ = 30;
        Wert_DR = 2000;
        Wert_FS = 20;
        Wert_KT = 80;
        Wert_LO = 100;
        Wert_HI = 500;
        // 9998 means no end value is set. Switching the limit off puts a classic qel back to this
        // number.
        Wert_MP = 9998;
        // Outputs without window keep their far points parked.
        for (double *far : {&Wert_XB, &Wert_XD, &Wert_XF, &Wert_XH})
            *far = 9999;
        for (double *far : {&Wert_YB, &Wert_YD, &Wert_YF, &Wert_YH})
            *far = 9998;
        MainDlg->show();
        MainDlg->activateWindow();
        // Focus and key events need the active window, so the test stops here if the window does
        // not get there.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
        pages = MainDlg->PageControl_Main;
        analog = MainDlg->analog;
        outputs = MainDlg->outputs;
        zero = MainDlg->zero;
    }
    // The replaced PutPara holds a pointer to this fixture, so it is reset before the rest is
    // taken down.
    void TearDown() override
    {
        expert::resetOutside();
        FormsTest::TearDown();
    }

    // Lays out the pages anew for the given configuration, using whatever the globals hold at that
    // moment. A kind, typecode or range meant to shape the pages has to be set before this call.
    void layout(int config)
    {
        Ausgangskonfiguration = quint8(config);
        editors::Handle_IU_D1_D2();
    }

    // Returns object names in tab order and leaves out hidden tabs, so an expected list checks
    // both visibility and order.
    QStringList visibleTabs() const
    {
        QStringList tabs;
        for (int i = 0; i < pages->count(); ++i)
            if (pages->isTabVisible(i))
                tabs << pages->widget(i)->objectName();
        return tabs;
    }
    QString caption(QWidget *page) const { return pages->tabText(pages->indexOf(page)); }

    // setText alone does not finish an entry. The Return key does, which makes the editor take the
    // value over into the globals.
    void type(QLineEdit *e, const QString &text)
    {
        e->setFocus();
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // The counter is zeroed after the switch, so a write caused by going online itself is not
    // counted. writtenMp is not cleared; a test that needs it empty does that itself.
    void setOnline(bool on)
    {
        Form1->AbColBitBtn_Online->setChecked(on);
        writes = 0;
    }

    int writes = 0;
    QList<double> writtenMp; // the end value at each write
    // These point at parts of MainDlg, which owns them. They are valid only after SetUp.
    OutputPages *pages = nullptr;
    AnalogPage *analog = nullptr;
    SwitchOutputs *outputs = nullptr;
    VirtualZero *zero = nullptr;
};

// Configurations are matched as whole values, not as a set of bits: 3 shows no tab at all instead
// of those of 1 and 2. Three or four switch outputs narrow the tabs from 54 to 22.
TEST_F(AnalogWindow, PagesByOutputConfiguration)
{
    struct Case {
        int config;
        QStringList tabs;
        QStringList captions; // of the tabs, in their order
        const char *active;
        int tabWidth;
    };
    // Put on the D1 tab before each layout, to show which configurations write its caption.
    // Configuration 16 shows the tab but leaves the caption alone, the others that show it set D1.
    const QString kept = QStringLiteral("kept");
    const Case cases[] = {
        {1, {"TabSheet_D1", "TabSheet_D2"}, {"D1", "D2"}, "TabSheet_D1", 54},
        {2, {"TabSheet_D2"}, {"D"}, "TabSheet_D2", 54},
        {4, {"TabSheet_IU"}, {"IU"}, "TabSheet_IU", 54},
        {8, {"TabSheet_D2", "TabSheet_IU"}, {"D", "IU"}, "TabSheet_D2", 54},
        {16, {"TabSheet_D1", "TabSheet_D2", "TabSheet_IU"}, {"kept", "D2", "IU"}, "TabSheet_D1", 54},
        {32, {"TabSheet_D1", "TabSheet_D2", "TabSheet_D3", "TabSheet_D4"}, {"D1", "D2", "D3", "D4"}, "TabSheet_D1",
         22},
        {64, {"TabSheet_D1", "TabSheet_D2", "TabSheet_D3"}, {"D1", "D2", "D3"}, "TabSheet_D1", 22},
        {3, {}, {}, nullptr, 54},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        pages->setTabText(pages->indexOf(pages->TabSheet_D1), kept);
        layout(c.config);
        EXPECT_EQ(visibleTabs(), c.tabs);
        QStringList captions;
        for (const QString &tab : visibleTabs())
            captions << caption(MainDlg->findChild<QWidget *>(tab));
        EXPECT_EQ(captions, c.captions);
        // Configuration 3 has no visible page, so there is no current one to compare.
        if (c.active) {
            EXPECT_EQ(pages->currentWidget()->objectName(), QLatin1String(c.active));
        }
        EXPECT_EQ(pages->tabWidth(), c.tabWidth);
        EXPECT_EQ(MainDlg->beam->maximumHeight(), 115);
    }
}

// Laid out with configuration 16, which would otherwise show D1, D2 and IU. For these kinds a
// single page takes their place and becomes the current one, and the height left to the beam
// depends on which page it is.
TEST_F(AnalogWindow, FamilyPagesReplaceTheOutputTabs)
{
    struct Case {
        const char *familie, *typ, *typcode;
        int typnummer;
        // A pointer to member names the page in the table, and the object is supplied in the loop.
        QWidget *OutputPages::*page;
        int beamHeight;
    };
    const Case cases[] = {
        {"vrt", "vrt", "003", 0, &OutputPages::TabSheet_SSI, 115},
        {"vrt", "vrt", "005", 0, &OutputPages::TabSheet_nyl, 30},
        {"qel", "nyl+", "", 0, &OutputPages::TabSheet_nylplus, 30},
        {"vrt", "vrt+", "", 22, &OutputPages::TabSheet_nyl113, 30},
        {"qel", "gavm", "", 0, &OutputPages::TabSheet_gavm, 30},
        {"qel", "gavx", "", 0, &OutputPages::TabSheet_gavX, 30},
        {"vrt", "vrt", "009", 0, &OutputPages::TabSheet_qrv, 115},
        {"vrt", "vrt", "012", 0, &OutputPages::TabSheet_gak, 30},
        {"qel", "pef", "", 0, &OutputPages::TabSheet_pef, 115},
        {"qel", "vqe", "", 0, &OutputPages::TabSheet_qrvplus, 115},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typ + std::string(" ") + c.typcode);
        // Every row sets all four globals, so a type number or typecode of one row does not reach
        // the next.
        Sensor_Familie = QLatin1String(c.familie);
        Sensor_Typ = QLatin1String(c.typ);
        Typcode_vrt = QLatin1String(c.typcode);
        Sensor_Typnummer = quint16(c.typnummer);
        layout(16);
        QWidget *page = pages->*c.page;
        EXPECT_EQ(visibleTabs(), QStringList{page->objectName()});
        EXPECT_EQ(pages->currentWidget(), page);
        EXPECT_EQ(MainDlg->beam->maximumHeight(), c.beamHeight);
    }
    // The web-edge pages get their pictures.
    EXPECT_FALSE(pages->Image_nylplus->pixmap().isNull());
    EXPECT_FALSE(pages->Image_nylplus_sheet->pixmap().isNull());
}

// With the flag off, D1 is shown and IU hidden; with it on, the other way round. D2 stays current
// in both cases, unlike the plain configuration 16, which starts on D1.
TEST_F(AnalogWindow, VrtPlusSevenHidesTheAnalogOrTheFirstOutputByItsFlags)
{
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("vrt+");
    Sensor_Typnummer = 7;
    layout(16);
    EXPECT_EQ(visibleTabs(), (QStringList{QStringLiteral("TabSheet_D1"), QStringLiteral("TabSheet_D2"),
                                          QStringLiteral("TabSheet_Festzielausblendung")}));
    EXPECT_EQ(pages->currentWidget(), pages->TabSheet_D2);
    EXPECT_FALSE(outputs->output(2).Fenster->isVisibleTo(pages->TabSheet_D2)) << "vrt+ sets its channels instead";

    QCheckBox *asc = Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_ASC1_Flags_0"));
    // findChild returns null for a name it does not find, and the next line would then dereference
    // it.
    ASSERT_TRUE(asc);
    asc->setChecked(true);
    // The flag is taken into account when the pages are laid out, so the layout is repeated after
    // the change.
    layout(16);
    EXPECT_EQ(visibleTabs(), (QStringList{QStringLiteral("TabSheet_D2"), QStringLiteral("TabSheet_IU"),
                                          QStringLiteral("TabSheet_Festzielausblendung")}));
    EXPECT_EQ(pages->currentWidget(), pages->TabSheet_D2);
}

// A new DR rebuilds the pages, and the rebuild must not undo what the user or a lock has set: the
// current page, the locked D2 controls and the buttons disabled below.
TEST_F(AnalogWindow, DetectRangeEntryKeepsThePageAndTheLocks)
{
    Wert_DR = 800;
    layout(16);
    EXPECT_EQ(MainDlg->betriebsart->Image_Sensor->pixmap().isNull(), false);
    pages->setCurrentWidget(pages->TabSheet_IU);
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(false);
    Wert_XA = 300, Wert_YA = 320, Hysterese_HA = 20;

    // Disabled for other reasons than a lock: before any read nothing may be written.
    const char *const disabled[] = {"BitBtn_PutPara", "BitBtn_Save", "BitBtn_Temp"};
    for (const char *name : disabled)
        MainDlg->findChild<QWidget *>(QLatin1String(name))->setEnabled(false);

    type(MainDlg->beam->Edit_DR, QStringLiteral("900"));
    EXPECT_DOUBLE_EQ(Wert_DR, 900);
    EXPECT_EQ(pages->currentWidget(), pages->TabSheet_IU);
    for (const char *name : disabled) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MainDlg->findChild<QWidget *>(QLatin1String(name))->isEnabled());
    }
    const SwitchOutputs::Output &d2 = outputs->output(2);
    EXPECT_FALSE(d2.shape[size_t(Point::X)]->isEnabled());
    EXPECT_FALSE(d2.edit[size_t(Point::X)]->isEnabled());
    // D1 has no lock here. Its marker stays enabled, which shows that the lock of D2 did not
    // spread.
    EXPECT_TRUE(outputs->output(1).shape[size_t(Point::X)]->isEnabled());
    pages->setCurrentWidget(pages->TabSheet_D2);
    // Checked before the drag too, so that a change made by the entry or the page switch is not
    // blamed on the drag.
    EXPECT_DOUBLE_EQ(Wert_XA, 300);
    drag(d2.shape[size_t(Point::X)], 500);
    EXPECT_DOUBLE_EQ(Wert_XA, 300);
}

// Two conditions have to hold together. The box must be ticked, which means unlocked, and the kind
// must allow the entry; vrt+ and q_ta keep the edit disabled even when unlocked.
TEST_F(AnalogWindow, DetectRangeEditFollowsItsLockAndTheChannelKinds)
{
    struct Case {
        const char *typ;
        bool unlocked, enabled;
    };
    const Case cases[] = {{"qel", true, true}, {"qel", false, false}, {"vrt+", true, false}, {"q_ta", true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typ) + (c.unlocked ? "" : " locked"));
        Sensor_Typ = QLatin1String(c.typ);
        Sperren->box(QStringLiteral("_Tastweite"))->setChecked(c.unlocked);
        layout(16);
        EXPECT_EQ(MainDlg->beam->Edit_DR->isEnabled(), c.enabled);
    }
}

// Online, the limit box and a drag of MP beyond DR each write once, the finished state.
TEST_F(AnalogWindow, EndValueLimitWritesOnceWithTheEndValueInPlace)
{
    Wert_DR = 566; // 1 mm per pixel
    layout(4);
    setOnline(true);
    // Clicked near the left edge, where the indicator sits. The middle of a wide box can lie
    // outside the area that reacts to the mouse.
    QTest::mouseClick(analog->CheckBox_MP, Qt::LeftButton, {}, QPoint(4, analog->CheckBox_MP->height() / 2));
    ASSERT_TRUE(analog->CheckBox_MP->isChecked());
    // The list compares doubles exactly, so the expected value is written as the calculation, a
    // twentieth off DR (537.7), and not as a rounded number.
    EXPECT_EQ(writtenMp, QList<double>{566 - 566 / 20.0});

    writtenMp.clear();
    // The answer is queued before the drag because the message appears during it. The drag to 600
    // passes DR 566, which unticks the box and puts MP back to 9998.
    dialogs.answer(ui::Answer::Ok); // the touch key is back
    drag(analog->Shape_MP, 600);
    EXPECT_FALSE(analog->CheckBox_MP->isChecked());
    EXPECT_EQ(writtenMp, QList<double>{9998});
}

// Follows the end value from switching on, where DR 2000 less 100 gives 1900, through its bound on
// HI to switching off by an entry beyond DR.
TEST_F(AnalogWindow, EndValueLimit)
{
    layout(4);
    EXPECT_TRUE(analog->Shape_MP->isHidden());
    analog->CheckBox_MP->setChecked(true);
    EXPECT_DOUBLE_EQ(Wert_MP, 1900) << "DR less a twentieth";
    EXPECT_FALSE(analog->Shape_MP->isHidden());
    EXPECT_EQ(analog->Edit_MP->text(), QStringLiteral("1900"));

    // HI stops at MP.
    type(analog->Edit_MP, QStringLiteral("600"));
    type(analog->Edit_HI, QStringLiteral("700"));
    EXPECT_DOUBLE_EQ(Wert_HI, 600);

    struct Case {
        const char *typ;
        double mp, xa;
    };
    // On switching off, qel returns to 9998 and keeps its XA of 250. For zefa and hub+ both MP and
    // XA become 4501.
    const Case cases[] = {{"qel", 9998, 250}, {"zefa", 4501, 4501}, {"hub+", 4501, 4501}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typ);
        Sensor_Typ = QLatin1String(c.typ);
        Wert_XA = 250;
        // Ticked again in every turn, since the entry of 2500 at the end of the previous one
        // unticked it.
        analog->CheckBox_MP->setChecked(true);
        // A classic qel gets its touch key back and says so.
        if (Sensor_Typ == QLatin1String("qel"))
            dialogs.answer(ui::Answer::Ok);
        type(analog->Edit_MP, QStringLiteral("2500"));
        EXPECT_FALSE(analog->CheckBox_MP->isChecked());
        EXPECT_DOUBLE_EQ(Wert_MP, c.mp);
        EXPECT_DOUBLE_EQ(Wert_XA, c.xa);
        EXPECT_TRUE(analog->Shape_MP->isHidden());
        EXPECT_TRUE(analog->Edit_MP->isHidden());
    }
}

// At 200 mm a quarter of the span from 100 to 500 is covered. Rising, that gives 2.5 V and 4 + 4 =
// 8 mA; falling, 7.5 V and 20 - 4 = 16 mA. With HI at 300 it is half the span, 5 V and 12 mA in
// either direction.
TEST_F(AnalogWindow, RisingAndFallingReachTheFlagsTheLabelsAndTheReadout)
{
    layout(4);
    EXPECT_EQ(analog->Label_SteigungU->text(), QStringLiteral("Steigung(U) : 25 mV/mm "));
    auto readout = [] {
        QCoreApplication::sendPostedEvents(); // the readout follows when the loop runs
        return QStringList{MainDlg->StatusBar1->text(4), MainDlg->StatusBar1->text(5)};
    };
    MainDlg->LEDS(200);
    EXPECT_EQ(readout(), (QStringList{QStringLiteral("2,5 V"), QStringLiteral("8,0 mA")}));

    setOnline(true);
    QTest::mouseClick(analog->RadioButton_fallend, Qt::LeftButton, {}, QPoint(4, analog->RadioButton_fallend->height() / 2));
    // One click has to reach several places, namely Wert_AI, the expert page, a flag box, the
    // labels and the edits, yet it must cause a single write.
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Wert_AI, 1);
    EXPECT_EQ(Form1->TabSheet_qel_14->Edit_AI->text(), QStringLiteral("1"));
    EXPECT_TRUE(Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_kiboFlags2_5"))->isChecked());
    EXPECT_EQ(analog->Label_SteigungI->text(), QStringLiteral("Steigung(I) : -40 µA/mm"));
    // Falling puts the edit of LO at the top and that of HI at the bottom of the paint box.
    EXPECT_EQ(analog->Edit_LO->y(), 0);
    EXPECT_EQ(analog->Edit_HI->y(), analog->page->paintBox->height() - analog->Edit_HI->height());
    MainDlg->LEDS(200);
    EXPECT_EQ(readout(), (QStringList{QStringLiteral("7,5 V"), QStringLiteral("16,0 mA")}));

    // A new HI moves the readout with it.
    type(analog->Edit_HI, QStringLiteral("300"));
    MainDlg->LEDS(200);
    EXPECT_EQ(readout(), (QStringList{QStringLiteral("5,0 V"), QStringLiteral("12,0 mA")}));
}

// Choosing the output type only changes the flag boxes on the form. The sensor stays online and
// nothing is written, although other changes made online do write.
TEST_F(AnalogWindow, OutputTypeOnV3NeverWritesByItself)
{
    Sensor_Typ = QStringLiteral("V3");
    layout(4);
    setOnline(true);
    QAbstractButton *strom = analog->RadioGroup_IU->button(2);
    QTest::mouseClick(strom, Qt::LeftButton, {}, QPoint(4, strom->height() / 2));
    EXPECT_EQ(analog->RadioGroup_IU->itemIndex(), 2);
    EXPECT_TRUE(Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_qel_FR1_5"))->isChecked());
    EXPECT_FALSE(Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_qel_FR1_6"))->isChecked());
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(Form1->AbColBitBtn_Online->isChecked());

    // Setting the group anew must not lose the choice just made.
    analog->Set_RadioGroup_IU();
    EXPECT_EQ(analog->RadioGroup_IU->itemIndex(), 2);
}

TEST_F(AnalogWindow, MarkersWriteOnReleaseAndObeyTheLock)
{
    Wert_DR = 566; // 1 mm per pixel
    layout(4);
    // Ticked before going online, so the change of MP does not count as a write. MP then is 537.7,
    // far enough out not to stop HI at 400.
    analog->CheckBox_MP->setChecked(true);
    setOnline(true);
    drag(analog->Shape_HI, 400);
    EXPECT_DOUBLE_EQ(Wert_HI, 400);
    EXPECT_EQ(writes, 1);

    Sperren->box(QStringLiteral("CheckBox_IU"))->setChecked(false);
    // Taken after the permitted drag. The three locked drags must leave these values and the count
    // of one write as they are.
    const double before[] = {Wert_LO, Wert_HI, Wert_MP};
    for (MarkerShape *s : {analog->Shape_LO, analog->Shape_HI, analog->Shape_MP}) {
        SCOPED_TRACE(s->objectName().toStdString());
        EXPECT_FALSE(s->isEnabled());
        drag(s, 300);
    }
    EXPECT_DOUBLE_EQ(Wert_LO, before[0]);
    EXPECT_DOUBLE_EQ(Wert_HI, before[1]);
    EXPECT_DOUBLE_EQ(Wert_MP, before[2]);
    EXPECT_EQ(writes, 1);
}

// ---- virtual zero point ----

class ZeroPoint : public AnalogWindow {
protected:
    // The base class sets up a qel first and this replaces its values, so the order matters. The
    // globals hold distances from the sensor while the edits show them from the zero point: XA 150
    // less VN5 200 is shown as -50.
    void SetUp() override
    {
        AnalogWindow::SetUp();
        Sensor_Typ = QStringLiteral("V3");
        Modellvariante = QStringLiteral("kzr");
        Wert_BZ = 30;
        Wert_DR = 1000;
        Wert_FS = 100;
        Wert_KT = 80;
        Wert_VN5 = 200;
        // D2 near point shown as -50, hysteresis point as -30.
        Wert_XA = 150, Wert_YA = 170, Hysterese_HA = 20;
        Wert_XB = 9999, Wert_YB = 9998, Hysterese_HB = 20;
        layout(2);
    }
    // The zero point has one edit on each of several pages. Returning all of them lets a test
    // check that they agree.
    QStringList vnTexts() const
    {
        QStringList t;
        for (ValueEdit *e : zero->Edit_VN)
            t << e->text();
        return t;
    }
};

// The near point keeps its offset of -50 and moves along. Both targets, 120 and 30, would put it
// before FS 100, so the zero point ends at 151 and XA at 101. The marker on another page follows
// as well.
TEST_F(ZeroPoint, DragKeepsTheNearPointBeyondTheForegroundSuppression)
{
    EXPECT_TRUE(zero->Shape_VN[1]->isVisibleTo(pages->TabSheet_D2));
    EXPECT_EQ(outputs->output(2).edit[size_t(Point::X)]->text(), QStringLiteral("-50"));
    setOnline(true);
    for (double to : {120.0, 30.0}) {
        SCOPED_TRACE(to);
        drag(zero->Shape_VN[1], to);
        EXPECT_DOUBLE_EQ(Wert_VN5, 151);
        EXPECT_DOUBLE_EQ(Wert_XA, 101);
        EXPECT_EQ(vnTexts(), QStringList(5, QStringLiteral("151")));
        EXPECT_EQ(zero->Shape_VN[4]->x(), editors::EdittoPos(151) - zero->Shape_VN[4]->Halbe);
    }
    // One write for each release, also for the second drag, which ends at the same 151.
    EXPECT_EQ(writes, 2);
}

// With text that is no number XA cannot be moved along, so it stays at 150 and its edit is filled
// again from there: 150 - 300 = -150. YA does move, by the same 100 as the zero point, from 170 to
// 270.
TEST_F(ZeroPoint, APointWithoutANumberIsSkippedAndTheOthersFollow)
{
    outputs->output(2).Hysterese->setChecked(false);
    ValueEdit *xa = outputs->output(2).edit[size_t(Point::X)];
    xa->setText(QStringLiteral("abc"));
    type(zero->Edit_VN[1], QStringLiteral("300"));
    EXPECT_DOUBLE_EQ(Wert_VN5, 300);
    EXPECT_DOUBLE_EQ(Wert_XA, 150) << "kept where it was";
    EXPECT_DOUBLE_EQ(Wert_YA, 270) << "moved with the zero point";
    EXPECT_EQ(xa->text(), QStringLiteral("-150"));
    EXPECT_EQ(vnTexts(), QStringList(5, QStringLiteral("300")));
}

// The lock of the output covers the zero point marker on its page. Neither VN5 nor the switch
// point that would move with it changes.
TEST_F(ZeroPoint, LockedOutputLocksTheZeroPoint)
{
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(false);
    drag(zero->Shape_VN[1], 300);
    EXPECT_DOUBLE_EQ(Wert_VN5, 200);
    EXPECT_DOUBLE_EQ(Wert_XA, 150);

    // Other kinds have no zero point.
    Modellvariante = QStringLiteral("qel+");
    layout(2);
    EXPECT_FALSE(zero->Shape_VN[1]->isVisibleTo(pages->TabSheet_D2));
}

// Leaving the page of one output copies its points, hysteresis and window to the other and turns
// the contact round, so Schliesser on D1 becomes Oeffner on D2. The C and D values of D1 go to the
// A and B values of D2.
TEST_F(AnalogWindow, MirroredOutputsOfTheYqs)
{
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("002");
    Wert_DR = 1000;
    layout(1);
    ASSERT_EQ(pages->currentWidget(), pages->TabSheet_D1);
    SwitchOutputs::Output &d1 = outputs->output(1);
    d1.Schliesser->setChecked(true);
    d1.Fenster->setChecked(true);
    Wert_XC = 200, Wert_YC = 230, Hysterese_HC = 30;
    Wert_XD = 700, Wert_YD = 680, Hysterese_HD = 20;
    // The values were written straight into the globals, so the page is told about them before it
    // is left.
    outputs->place(1);

    pages->setCurrentWidget(pages->TabSheet_D2);
    const SwitchOutputs::Output &d2 = outputs->output(2);
    EXPECT_TRUE(d2.Oeffner->isChecked());
    EXPECT_TRUE(d2.Fenster->isChecked());
    EXPECT_DOUBLE_EQ(Wert_XA, 200);
    EXPECT_DOUBLE_EQ(Wert_YA, 230);
    EXPECT_DOUBLE_EQ(Wert_XB, 700);
    EXPECT_DOUBLE_EQ(Wert_YB, 680);
    EXPECT_DOUBLE_EQ(Hysterese_HA, 30);
    EXPECT_DOUBLE_EQ(Hysterese_HB, 20);
    EXPECT_TRUE(d2.edit[size_t(Point::X2)]->isVisibleTo(pages->TabSheet_D2));

    // Back the other way; other kinds keep their outputs apart.
    Wert_XA = 250;
    outputs->Set_Pos(2, Point::X);
    pages->setCurrentWidget(pages->TabSheet_D1);
    EXPECT_DOUBLE_EQ(Wert_XC, 250);
    EXPECT_TRUE(d1.Schliesser->isChecked());
    // With another typecode the same page change copies nothing: XC is now 210, but XA keeps its
    // 250.
    Typcode_vrt = QStringLiteral("000");
    Wert_XC = 210;
    pages->setCurrentWidget(pages->TabSheet_D2);
    EXPECT_DOUBLE_EQ(Wert_XA, 250);
}

// A new detect range rebuilds the pages: that leaves no page, nothing is mirrored.
TEST_F(AnalogWindow, DetectRangeEntryKeepsTheYqsD2Edits)
{
    // Configuration 1 selects D1 when it is laid out. If the rebuild after the new DR counted as a
    // page change on the way there and back, the 260 typed for D2 would reach XC, or the 200 of D1
    // would replace it. Both values are therefore checked at the end.
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("002");
    Wert_DR = 500;
    Wert_XC = 200, Wert_YC = 230, Hysterese_HC = 30;
    layout(1);
    pages->setCurrentWidget(pages->TabSheet_D2);
    type(outputs->output(2).edit[size_t(Point::X)], QStringLiteral("260"));
    type(MainDlg->beam->Edit_DR, QStringLiteral("450"));
    EXPECT_DOUBLE_EQ(Wert_DR, 450);
    EXPECT_EQ(pages->currentWidget(), pages->TabSheet_D2);
    EXPECT_DOUBLE_EQ(Wert_XA, 260);
    EXPECT_DOUBLE_EQ(Wert_XC, 200);
}

} // namespace
