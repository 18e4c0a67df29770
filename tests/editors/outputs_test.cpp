/*
 * Drives the pages of the switch outputs D1 to D4 in the shown main window by typing, clicking and
 * dragging, then compares the program's global values, the flag boxes of Form1, the edits and
 * markers, and the number of writes to the sensor. The values are globals shared with the program,
 * so a test puts them in place with setUpOutput, acts on a widget and reads them back through
 * vars. Outputs replaces PutPara by a counter; OutputsOnline switches online programming on after
 * its points are placed, so that the writes counted come from the test's own actions.
 */
#include "editors/outputpages.h"
#include "editors/hooks.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/sperren.h"
#include "support/fixtures.h"
#include "ui/indicators.h"
#include "markerdrag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <optional>

namespace {

using editors::SwitchValues;
using Point = editors::SwitchPoint;

// The points of each output as the test knows them: D1 C/D, D2 A/B, D3 G/H, D4 E/F.
struct OutputVars {
    // The near letter names X, Y and H, the far one Y2, X2 and H2.
    char nearLetter, farLetter;
    // Pointers to the program's own globals, so writing through them changes its state at once. Y2
    // stands before X2 because the far hysteresis point lies nearer to the sensor than the far
    // switch point. All have the same type, so two swapped entries would still compile.
    double *X, *Y, *H, *Y2, *X2, *H2;
};
OutputVars vars(int n)
{
    switch (n) {
    case 1: return {'C', 'D', &Wert_XC, &Wert_YC, &Hysterese_HC, &Wert_YD, &Wert_XD, &Hysterese_HD};
    case 2: return {'A', 'B', &Wert_XA, &Wert_YA, &Hysterese_HA, &Wert_YB, &Wert_XB, &Hysterese_HB};
    case 3: return {'G', 'H', &Wert_XG, &Wert_YG, &Hysterese_HG, &Wert_YH, &Wert_XH, &Hysterese_HH};
    default: return {'E', 'F', &Wert_XE, &Wert_YE, &Hysterese_HE, &Wert_YF, &Wert_XF, &Hysterese_HF};
    }
}

// Writes the globals only; the markers do not follow until place runs.
void setValues(int n, const SwitchValues &s)
{
    const OutputVars v = vars(n);
    *v.X = s.X, *v.Y = s.Y, *v.H = s.H, *v.Y2 = s.Y2, *v.X2 = s.X2, *v.H2 = s.H2;
}

void expectValues(int n, const SwitchValues &s)
{
    const OutputVars v = vars(n);
    EXPECT_DOUBLE_EQ(*v.X, s.X);
    EXPECT_DOUBLE_EQ(*v.Y, s.Y);
    EXPECT_DOUBLE_EQ(*v.H, s.H);
    EXPECT_DOUBLE_EQ(*v.Y2, s.Y2);
    EXPECT_DOUBLE_EQ(*v.X2, s.X2);
    EXPECT_DOUBLE_EQ(*v.H2, s.H2);
}

// Gives the ending shared by the names of a point's widgets: X2 of D2 is XB, found as Edit_XB and
// Shape_XB.
QString pointName(int n, Point p)
{
    const OutputVars v = vars(n);
    switch (p) {
    case Point::X: return QStringLiteral("X") + QLatin1Char(v.nearLetter);
    case Point::Y: return QStringLiteral("Y") + QLatin1Char(v.nearLetter);
    case Point::H: return QStringLiteral("H") + QLatin1Char(v.nearLetter);
    case Point::Y2: return QStringLiteral("Y") + QLatin1Char(v.farLetter);
    case Point::X2: return QStringLiteral("X") + QLatin1Char(v.farLetter);
    case Point::H2: return QStringLiteral("H") + QLatin1Char(v.farLetter);
    }
    return {};
}

void classicQel()
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("qel");
}

void qelV3()
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
}

// The near triple obeys H = Y - X, 220 - 200 = 20. The far points are parked beyond the detect
// range, as with the window off; H2 keeps 20 although they are 1 apart.
const SwitchValues kParked{200, 220, 20, 9998, 9999, 20};

// The shown main window; PutPara and the touch-key handler are recorded.
class Outputs : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        // Counts the writes instead of sending them. The handlers hold this fixture's address, so
        // TearDown has to take them out again.
        expert::outside().PutPara = [this] { ++writes; };
        expert::outside().Handle_TapSense = [this](QObject *) { ++tapSenseRuns; };
        classicQel();
        // FS lies below BZ and BZ below KT, so a result tells which limit applied: a classic qel
        // stops at 31, a V3 at 80.
        Wert_BZ = 30;
        Wert_DR = 1000;
        Wert_FS = 20;
        Wert_KT = 80;
        MainDlg->show();
        MainDlg->activateWindow();
        // Focus and key events need an active window. A failure ends SetUp before out is set, and
        // GoogleTest then skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
        out = MainDlg->outputs;
    }
    void TearDown() override
    {
        expert::resetOutside();
        FormsTest::TearDown();
    }

    // Finds a widget of the main window by type and object name. A miss is recorded as a failure
    // with the name, and null is returned.
    template <class T = QWidget>
    T *main(const QString &name) const
    {
        T *w = MainDlg->findChild<T *>(name);
        EXPECT_TRUE(w) << name.toStdString();
        return w;
    }
    QCheckBox *formBox(const char *name) const { return Form1->findChild<QCheckBox *>(QLatin1String(name)); }
    QLineEdit *edit(int n, Point p) const { return main<QLineEdit>(QStringLiteral("Edit_") + pointName(n, p)); }
    MarkerShape *shape(int n, Point p) const { return main<MarkerShape>(QStringLiteral("Shape_") + pointName(n, p)); }
    QCheckBox *fenster(int n) const { return main<QCheckBox>(QStringLiteral("CheckBox_D%1Fenster").arg(n)); }
    QCheckBox *hysterese(int n) const { return main<QCheckBox>(QStringLiteral("CheckBox_Hysterese_D%1").arg(n)); }
    QRadioButton *schliesser(int n) const { return main<QRadioButton>(QStringLiteral("RadioButton_D%1Schliesser").arg(n)); }
    QRadioButton *oeffner(int n) const { return main<QRadioButton>(QStringLiteral("RadioButton_D%1Oeffner").arg(n)); }
    OutputPage *page(int n) const
    {
        OutputPages *pages = MainDlg->PageControl_Main;
        OutputPage *byNumber[] = {pages->TabSheet_D1, pages->TabSheet_D2, pages->TabSheet_D3, pages->TabSheet_D4};
        return byNumber[n - 1];
    }

    // The output's page in front, its points set and placed.
    void setUpOutput(int n, const SwitchValues &v, bool fixed, bool window)
    {
        MainDlg->PageControl_Main->setPageVisible(page(n), true);
        MainDlg->PageControl_Main->setCurrentWidget(page(n));
        // The values come before place, which positions the markers by them. setChecked emits
        // toggled but not clicked, so setting the boxes here is not the same as a user's click.
        setValues(n, v);
        fenster(n)->setChecked(window);
        hysterese(n)->setChecked(fixed);
        out->place(n);
        for (Point p : {Point::Y2, Point::X2, Point::H2})
            edit(n, p)->setVisible(window);
    }

    // setText alone does not finish an edit, the Return key does. A failed assertion leaves only
    // this helper, and the calling test goes on.
    void type(QLineEdit *e, const QString &text)
    {
        ASSERT_TRUE(e->isEnabled()) << e->objectName().toStdString();
        e->setText(text);
        QTest::keyClick(e, Qt::Key_Return);
    }

    // A click as the user makes it: on the button's page, in front.
    void click(QAbstractButton *b)
    {
        for (int n = 1; n <= 4; ++n)
            if (page(n)->isAncestorOf(b)) {
                MainDlg->PageControl_Main->setPageVisible(page(n), true);
                MainDlg->PageControl_Main->setCurrentWidget(page(n));
            }
        ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
        // Near the left edge, on the symbol: Qt takes a click only on the symbol and its text, and
        // the middle of a wide button may lie beside them.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
    }

    int writes = 0;
    int tapSenseRuns = 0;
    SwitchOutputs *out = nullptr;
};

// ---- limits ----

TEST_F(Outputs, PointLimitsOnEveryOutput)
{
    // Each row runs on all four outputs, types one value into one edit and expects all six
    // numbers, so a limit that moves a neighbouring point is seen too.
    struct Case {
        const char *what;
        std::function<void()> state;
        bool fixed, window;
        SwitchValues start;
        Point at;
        const char *typed;
        SwitchValues expected;
        std::optional<SwitchValues> onD1D3D4; // where the other outputs differ from D2
        const char *shown = nullptr;
    };
    // With a fixed hysteresis Y follows X, so 990 ends at 979: Y may reach DR - 1 = 999, and 999 -
    // 20 is 979. H typed as 500 is cut to (800 - 100) / 2 = 350. The kzr row types relative to
    // Wert_VN5: 1000 means 1100, is cut to 100 + 990 = 1090 and shows 990. In the last row X 200
    // would need H 360; D2 allows (800 - 200) / 2 = 300 and pulls X to 560 - 300 = 260.
    const Case cases[] = {
        {"V3: a switch point not nearer than KT", [] { qelV3(); Wert_FS = 50; }, true, false, kParked, Point::X, "60",
         {80, 100, 20, 9998, 9999, 20}, {}},
        {"classic: beyond the foreground suppression", [] { Wert_FS = 50; }, true, false, kParked, Point::X, "40",
         {51, 71, 20, 9998, 9999, 20}, {}},
        {"classic: beyond the blind zone", [] {}, true, false, kParked, Point::X, "25",
         {31, 51, 20, 9998, 9999, 20}, {}},
        {"fixed: Y at most 1 mm before the detect range", [] {}, true, false, kParked, Point::X, "990",
         {979, 999, 20, 9998, 9999, 20}, {}},
        {"window: the near hysteresis at most half the window", [] {}, true, true, {100, 120, 20, 780, 800, 20},
         Point::H, "500", {100, 450, 350, 780, 800, 20}, {}},
        {"kzr: within 990 mm of the zero point, shown relative",
         [] { qelV3(); Modellvariante = QStringLiteral("kzr"); Wert_VN5 = 100; Wert_DR = 2000; }, true, false,
         kParked, Point::X, "1000", {1090, 1110, 20, 9998, 9999, 20}, {}, "990"},
        {"V3: a hysteresis of at least 1", [] { qelV3(); }, true, false, kParked, Point::H, "0",
         {200, 201, 1, 9998, 9999, 20}, {}},
        {"classic: a hysteresis of 0 stays", [] {}, true, false, kParked, Point::H, "0",
         {200, 200, 0, 9998, 9999, 20}, {}},
        {"V5 above 58: the far hysteresis follows the near one",
         [] { qelV3(); V5_Protokoll = true; VS_Nummer = 60; }, true, true, {100, 120, 20, 780, 800, 20}, Point::H, "10",
         {100, 110, 10, 790, 800, 10}, {}},
        {"window, free: on D2 alone the near hysteresis keeps to half the window", [] {}, false, true,
         {500, 560, 60, 750, 800, 50}, Point::X, "200", {260, 560, 300, 750, 800, 50},
         SwitchValues{200, 560, 360, 750, 800, 50}},
    };
    for (const Case &c : cases) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(testing::Message() << c.what << ", D" << n);
            // The state functions change globals such as Modellvariante and V5_Protokoll, so each
            // run starts from a reset followed by the values of SetUp.
            resetProgramState();
            classicQel();
            Wert_BZ = 30;
            Wert_DR = 1000;
            Wert_FS = 20;
            Wert_KT = 80;
            c.state();
            setUpOutput(n, c.start, c.fixed, c.window);
            type(edit(n, c.at), QString::fromLatin1(c.typed));
            expectValues(n, n != 2 && c.onD1D3D4 ? *c.onD1D3D4 : c.expected);
            if (c.shown) {
                EXPECT_EQ(edit(n, c.at)->text(), QLatin1String(c.shown));
            }
        }
    }
}

TEST_F(Outputs, FreeSwitchPointDraggedPastItsHysteresisPointStopsOneMillimetreBefore)
{
    // BZ 100 to DR 636 is 536 mm on as many pixels, so the drag can aim at 520 exactly.
    Wert_BZ = 100;
    Wert_DR = 636; // 1 mm per pixel
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        setUpOutput(n, {400, 500, 100, 9998, 9999, 20}, false, false);
        // 520 lies past Y at 500. X stops at 499 and H becomes 500 - 499 = 1.
        drag(shape(n, Point::X), 520);
        EXPECT_DOUBLE_EQ(*vars(n).X, 499);
        EXPECT_DOUBLE_EQ(*vars(n).H, 1);
        EXPECT_EQ(edit(n, Point::H)->text(), QStringLiteral("1"));
    }
}

// ---- window mode ----

TEST_F(Outputs, WindowSetUpAtTheEndOfTheRange)
{
    struct Case {
        const char *what;
        const char *typ;
        bool fixed;
        double standard, dr, fs;
        SwitchValues start, expected;
    };
    // The far switch point goes to the end of the range less 1, here 999, and Y2 one standard
    // hysteresis before it, 994. In the third row Y at 996 would lie behind Y2, so it goes to 944,
    // 50 before Y2, and X to 944 - 5 = 939. In the fourth row both sides shrink to 2.5, giving 225
    // + 2.5 and 249 - 2.5. The hovf row ends at 499, from GT and not from DR 700.
    const Case cases[] = {
        {"fixed: Y follows the standard hysteresis", "qel", true, 5, 1000, 200, {280, 300, 20, 9998, 9999, 20},
         {280, 285, 5, 994, 999, 5}},
        {"free: the points stay", "qel", false, 5, 1000, 200, {280, 300, 20, 9998, 9999, 20},
         {280, 300, 20, 994, 999, 5}},
        {"Y in the way moves in front of the window", "qel", true, 5, 1000, 200, {976, 996, 20, 9998, 9999, 20},
         {939, 944, 5, 994, 999, 5}},
        {"no room for the standard hysteresis", "qel", true, 20, 250, 220, {225, 230, 5, 9998, 9999, 20},
         {225, 227.5, 2.5, 246.5, 249, 2.5}},
        {"hovf: the window ends at GT 500", "hovf", true, 5, 700, 50, {280, 300, 20, 9998, 9999, 20},
         {280, 285, 5, 494, 499, 5}},
    };
    Wert_GT = 500;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Sensor_Typ = QLatin1String(c.typ);
        Hysterese_Standard = c.standard;
        Wert_DR = c.dr;
        Wert_FS = c.fs;
        // Switches the window off again after a row that left it on, so that the click below turns
        // it on.
        setUpOutput(2, c.start, c.fixed, false);
        click(fenster(2));
        EXPECT_TRUE(fenster(2)->isChecked());
        expectValues(2, c.expected);
        EXPECT_TRUE(edit(2, Point::X2)->isVisible());
        EXPECT_TRUE(shape(2, Point::Y2)->isVisible());
        // hovf holds "Hysterese fix" while the window is on.
        EXPECT_EQ(hysterese(2)->isEnabled(), Sensor_Typ != QLatin1String("hovf"));
    }
    click(fenster(2));
    EXPECT_TRUE(hysterese(2)->isEnabled());
    EXPECT_EQ(writes, 0); // online programming is off
}

// The edits follow their markers; a narrow window would put them over each other, so
// on each row they stand apart in the points' order, within the page.
TEST_F(Outputs, EditsOfCloseWindowPointsStandApartInOrder)
{
    struct Case {
        const char *what;
        SwitchValues v;
        bool crowded;
    };
    const Case cases[] = {
        {"wide window: every edit beside its marker", {200, 210, 10, 790, 800, 10}, false},
        {"narrow window", {500, 510, 10, 890, 900, 10}, true},
        {"window at the end of the range", {960, 965, 5, 990, 995, 5}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setUpOutput(2, c.v, false, true);
        const OutputPage *p = page(2);
        for (const std::vector<Point> &row : {std::vector<Point>{Point::X, Point::Y, Point::Y2, Point::X2},
                                               std::vector<Point>{Point::H, Point::H2}}) {
            for (size_t k = 0; k < row.size(); ++k) {
                const QLineEdit *e = edit(2, row[k]);
                EXPECT_GE(e->x(), 0);
                EXPECT_LE(e->x() + e->width(), p->width());
                if (k > 0) {
                    // right() is the last pixel inside the edit, so strictly less lets two edits
                    // touch but not overlap.
                    EXPECT_LT(edit(2, row[k - 1])->geometry().right(), e->x()) << pointName(2, row[k]).toStdString();
                }
            }
        }
        if (!c.crowded) {
            // X's edit ends at its marker, Y's starts at it.
            const MarkerShape *x = shape(2, Point::X), *y = shape(2, Point::Y);
            // Adding 1 turns the last pixel into the edge. The marker's position counts within
            // panelInnen, so the panel's x is added to compare it with the edit on the page.
            EXPECT_NEAR(edit(2, Point::X)->geometry().right() + 1, x->x() + x->width() / 2 + p->panelInnen->x(), 2);
            EXPECT_NEAR(edit(2, Point::Y)->x(), y->x() + y->width() / 2 + p->panelInnen->x(), 2);
        }
    }
}

TEST_F(Outputs, WindowOffParksTheFarPointsByFamily)
{
    struct Case {
        const char *typ;
        int n;
        SwitchValues start;
        double Y2, X2;
    };
    // qel parks at 9998 and 9999, zefa puts both far points on 4501. In the last row they already
    // lie beyond DR 1000 and keep their values.
    const Case cases[] = {
        {"qel", 2, {100, 120, 20, 780, 800, 20}, 9998, 9999},
        {"qel", 3, {100, 120, 20, 780, 800, 20}, 9998, 9999},
        {"zefa", 2, {100, 120, 20, 780, 800, 20}, 4501, 4501},
        {"zefa", 4, {100, 120, 20, 780, 800, 20}, 4501, 4501},
        {"qel", 1, {100, 120, 20, 1500, 1600, 20}, 1500, 1600}, // already beyond the range
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.typ << " D" << c.n << " Y' " << c.start.Y2);
        Sensor_Typ = QLatin1String(c.typ);
        setUpOutput(c.n, c.start, true, true);
        setValues(c.n, c.start); // as loaded, also beyond the range
        // A classic qel gets its touch key back and says so.
        if (Sensor_Typ == QLatin1String("qel"))
            dialogs.answer(ui::Answer::Ok);
        click(fenster(c.n));
        EXPECT_FALSE(fenster(c.n)->isChecked());
        EXPECT_DOUBLE_EQ(*vars(c.n).Y2, c.Y2);
        EXPECT_DOUBLE_EQ(*vars(c.n).X2, c.X2);
        EXPECT_DOUBLE_EQ(*vars(c.n).X, 100); // the near triple stays
        EXPECT_FALSE(edit(c.n, Point::X2)->isVisible());
        EXPECT_FALSE(shape(c.n, Point::X2)->isVisible());
        if (c.start.Y2 < Wert_DR) {
            EXPECT_EQ(edit(c.n, Point::X2)->text(), QString::number(c.X2));
        }
    }

    // vrt+: the channel goes back to "Einzelpunkt", whose logic takes over.
    auto *combo = new QComboBox(MainDlg);
    // The program finds the channel's combo by this name. MainDlg is its parent and deletes it.
    combo->setObjectName(QStringLiteral("ComboBox_SSC1_Modus"));
    combo->addItems({QStringLiteral("aus"), QStringLiteral("Einzelpunkt"), QStringLiteral("Fenster")});
    combo->setCurrentIndex(2);
    int channelRuns = 0;
    // Takes the place of the channel logic and only counts. The page leaves the far points of vrt+
    // to that logic, so XB is still 800 at the end.
    editors::hooks().Handle_SSC_Modus_vrtplus = [&] { ++channelRuns; };
    Sensor_Typ = QStringLiteral("vrt+");
    Wert_GT = 900;
    setUpOutput(2, {100, 120, 20, 780, 800, 20}, true, true);
    click(fenster(2));
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(channelRuns, 1);
    EXPECT_DOUBLE_EQ(Wert_XB, 800);
}

TEST_F(Outputs, WindowModeTurnsTheTouchKeyOffAndBackOn)
{
    auto *tap = new QCheckBox(MainDlg);
    tap->setObjectName(QStringLiteral("CheckBox_TapSense"));
    struct Case {
        int config;
        const char *reason;
    };
    const Case cases[] = {{4, "wegen Topmark"}, {2, "wegen Fensterbetrieb"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        Ausgangskonfiguration = quint8(c.config);
        tap->setChecked(true);
        // Cleared after setChecked, which may run the handler itself, so that the 1 and 2 below
        // count the two clicks.
        tapSenseRuns = 0;
        dialogs.clearShown();
        setUpOutput(2, kParked, true, false);
        // The answer has to be waiting before the click, because the message comes up while the
        // click is handled.
        dialogs.answer(ui::Answer::Ok);
        click(fenster(2));
        EXPECT_FALSE(tap->isChecked());
        EXPECT_FALSE(tap->isEnabled());
        EXPECT_EQ(tapSenseRuns, 1);
        EXPECT_EQ(dialogs.messages(), QStringList{QStringLiteral("TapSense deaktiviert\r") + QLatin1String(c.reason)});

        dialogs.answer(ui::Answer::Ok);
        click(fenster(2));
        EXPECT_TRUE(tap->isChecked());
        EXPECT_TRUE(tap->isEnabled());
        EXPECT_EQ(tapSenseRuns, 2);
        EXPECT_EQ(dialogs.messages().last(), QStringLiteral("TapSense wurde wieder aktiviert"));
    }

    // The V3 kinds keep their touch key.
    qelV3();
    // The key is still on from the last row, so it can be seen to stay on. No answer is queued, as
    // no message may come.
    dialogs.clearShown();
    setUpOutput(2, kParked, true, false);
    click(fenster(2));
    EXPECT_TRUE(tap->isChecked());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// ---- NO/NC ----

TEST_F(Outputs, WindowNoncAndFlagBitsKeptInStep)
{
    int noncRuns = 0, windowRuns = 0;
    // Read before they are replaced, since the counting wrappers pass each call on to them.
    const auto realNonc = expert::outside().Handle_D2nonc;
    const auto realWindow = expert::outside().Handle_D2Windowmode;
    expert::outside().Handle_D2nonc = [&](QObject *s) { ++noncRuns; realNonc(s); };
    expert::outside().Handle_D2Windowmode = [&](QObject *s) { ++windowRuns; realWindow(s); };
    for (int n : {1, 2})
        setUpOutput(n, kParked, true, false);

    // qel V3: F1_1 for D2, F1_0 for D1; set for Öffner without window.
    qelV3();
    // Wert_OM has one character per output, '1' for Öffner. D1 has the last of the five, D2 the
    // one before it.
    Form1->Edit_OM->setText(QStringLiteral("00000"));
    click(oeffner(2));
    EXPECT_TRUE(formBox("F1_1")->isChecked());
    EXPECT_EQ(Wert_OM, QStringLiteral("00010"));
    click(oeffner(1));
    EXPECT_TRUE(formBox("F1_0")->isChecked());
    EXPECT_EQ(Form1->Edit_OM->text(), QStringLiteral("00011"));
    // With the window on, the bit is set for Schließer.
    setUpOutput(2, {100, 120, 20, 780, 800, 20}, true, true);
    // F1_1 is set when Öffner and the window differ: Öffner without a window, or Schließer with
    // one. The character in Wert_OM does not depend on the window here, so D2 falls back to '0'
    // while D1 keeps its '1'.
    click(schliesser(2));
    EXPECT_TRUE(formBox("F1_1")->isChecked());
    EXPECT_EQ(Wert_OM, QStringLiteral("00001"));
    // The other way: a click on the bit sets the buttons, once, and nothing calls back.
    formBox("F1_1")->click();
    // The click cleared the bit, and with the window on a cleared bit means Öffner.
    EXPECT_TRUE(oeffner(2)->isChecked());
    EXPECT_EQ(Wert_OM, QStringLiteral("00011"));
    // The one run comes from the click on the bit; the button clicks on D2 changed the same box
    // without coming back through the handler.
    EXPECT_EQ(noncRuns, 1);
    EXPECT_EQ(windowRuns, 0);

    // The kibo family: flag register 1 keeps the window and the NO/NC bit of D2.
    Sensor_Typ = QStringLiteral("kibo");
    Sensor_Familie = QStringLiteral("qel");
    Wert_GT = 800;
    setUpOutput(2, kParked, true, false);
    click(schliesser(2));
    click(fenster(2));
    EXPECT_TRUE(formBox("CheckBox_kiboFlags1_2")->isChecked());
    EXPECT_TRUE(formBox("CheckBox_kiboFlags1_0")->isChecked());
    click(oeffner(2));
    EXPECT_FALSE(formBox("CheckBox_kiboFlags1_0")->isChecked());
    EXPECT_EQ(Wert_OM.at(3), QLatin1Char('1'));
    // setChecked emits no clicked, so the handler is called by hand with the box as its sender.
    formBox("CheckBox_kiboFlags1_0")->setChecked(true);
    expert::outside().Handle_D2nonc(formBox("CheckBox_kiboFlags1_0"));
    EXPECT_TRUE(schliesser(2)->isChecked());
    EXPECT_EQ(Wert_OM.at(3), QLatin1Char('0'));
    // The window from the flag box: the page follows.
    formBox("CheckBox_kiboFlags1_2")->setChecked(false);
    expert::outside().Handle_D2Windowmode(formBox("CheckBox_kiboFlags1_2"));
    EXPECT_FALSE(fenster(2)->isChecked());
    EXPECT_DOUBLE_EQ(Wert_XB, 9999);

    // vrt 001: one output on both pages; D1 keeps F1_1 by the inverse rule.
    Sensor_Familie = QStringLiteral("vrt");
    Sensor_Typ = QStringLiteral("vrt");
    Typcode_vrt = QStringLiteral("001");
    for (int n : {1, 2})
        setUpOutput(n, kParked, true, false);
    // Öffner first, so that the click on Schließer is a real change; a button already checked runs
    // nothing.
    click(oeffner(2));
    click(schliesser(2));
    // D1 and D2 stand opposite each other: with D2 on Schließer the pair reads 01, with D1 on
    // Schließer 10.
    EXPECT_EQ(Wert_OM.mid(3), QStringLiteral("01"));
    EXPECT_FALSE(formBox("F1_1")->isChecked());
    click(schliesser(1));
    EXPECT_EQ(Wert_OM.mid(3), QStringLiteral("10"));
    EXPECT_TRUE(formBox("F1_1")->isChecked()); // window off: set for Schließer
    formBox("F1_1")->setChecked(false);
    expert::outside().Handle_D1nonc(formBox("F1_1"));
    EXPECT_TRUE(oeffner(1)->isChecked());
    // The kind vrt: the window box keeps F1_3 and the NO/NC bit F1_1.
    click(fenster(2));
    EXPECT_TRUE(formBox("F1_3")->isChecked());
    EXPECT_EQ(formBox("F1_1")->isChecked(), schliesser(2)->isChecked());
}

TEST_F(Outputs, OmTextTooShortIsPaddedBeforeTheOutputsCharacter)
{
    // The 1 stays in front, zeros fill up to index 3, the place of D2, and one more follows for
    // D1.
    Form1->Edit_OM->setText(QStringLiteral("1"));
    setUpOutput(2, kParked, true, false);
    click(oeffner(2));
    EXPECT_EQ(Wert_OM, QStringLiteral("10010"));
    EXPECT_EQ(Form1->Edit_OM->text(), QStringLiteral("10010"));
}

TEST_F(Outputs, SetUpAfterALoad)
{
    struct Case {
        const char *what;
        std::function<void()> state;
        int n;
        double X2;
        bool window, oeffner;
    };
    // For qel the far switch point decides: 9999 beyond the range means no window, 800 inside it
    // means a window. D4 reads the first character of Wert_OM, D2 the fourth. For vrt 000 F1_3
    // decides, so 9999 still gives a window.
    const Case cases[] = {
        {"qel, far point parked", [] { Wert_OM = QStringLiteral("00010"); }, 2, 9999, false, true},
        {"qel, far point inside the range", [] { Wert_OM = QStringLiteral("00000"); }, 2, 800, true, false},
        {"qel D4 with four outputs", [] { Wert_OM = QStringLiteral("10000"); Ausgangskonfiguration = 32; }, 4, 800,
         true, true},
        {"vrt 000: window from F1_3, '0' means Öffner in a window",
         [] {
             Sensor_Familie = QStringLiteral("vrt");
             Typcode_vrt = QStringLiteral("000");
             Wert_OM = QStringLiteral("00000");
             Form1->findChild<QCheckBox *>(QStringLiteral("F1_3"))->setChecked(true);
         },
         2, 9999, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Ausgangskonfiguration = 2;
        c.state();
        const SwitchValues loaded{100, 120, 20, c.X2 - 20, c.X2, 20};
        // The page starts in the opposite mode, and the opposite radio button is checked below, so
        // a call that did nothing would fail.
        setUpOutput(c.n, loaded, true, !c.window);
        // Set again so that Set_Windowmode reads the values as loaded, whatever the page made of
        // them.
        setValues(c.n, loaded);
        (c.oeffner ? schliesser(c.n) : oeffner(c.n))->setChecked(true);
        out->Set_Windowmode(c.n);
        EXPECT_EQ(fenster(c.n)->isChecked(), c.window);
        EXPECT_EQ(edit(c.n, Point::X2)->isVisible(), c.window);
        EXPECT_EQ(oeffner(c.n)->isChecked(), c.oeffner);
    }
    // An output the configuration does not have is left alone.
    Ausgangskonfiguration = 4;
    fenster(2)->setChecked(true);
    out->Set_Windowmode(2);
    EXPECT_TRUE(fenster(2)->isChecked());
}

TEST_F(Outputs, SensitivityHysteresisIsBitSixOfTheStrobeFlags)
{
    auto *flags = new QLineEdit(Form1);
    flags->setObjectName(QStringLiteral("Edit_strobe_flags"));
    struct Case {
        const char *before;
        bool checked;
        const char *after;
    };
    // The text is decimal and the bit counts 64: 13 + 64 = 77. 300 exceeds a byte and is cut to
    // 300 - 256 = 44, where the bit is already clear. Text that is no number stays.
    const Case cases[] = {{"13", true, "77"}, {"77", false, "13"}, {"300", false, "44"}, {"abc", true, "abc"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        // First the opposite state, so that the second setChecked is a change and emits toggled.
        // The text is set in between, because the first change may alter it.
        out->CheckBox_Mute->setChecked(!c.checked);
        flags->setText(QLatin1String(c.before));
        out->CheckBox_Mute->setChecked(c.checked);
        EXPECT_EQ(flags->text(), QLatin1String(c.after));
    }
}

// ---- the page as the user works it, online ----

class OutputsOnline : public Outputs {
protected:
    void SetUp() override
    {
        Outputs::SetUp();
        qelV3();
        Ausgangskonfiguration = 32;
        Wert_BZ = 100;
        Wert_DR = 636; // 1 mm per pixel
        Wert_FS = 120;
        Wert_KT = 150;
        Form1->Edit_OM->setText(QStringLiteral("00000"));
        for (int n = 1; n <= 4; ++n)
            setUpOutput(n, {300, 320, 20, 9998, 9999, 20}, true, false);
        // The loop ends with D4 in front; the tests start on D2.
        setUpOutput(2, {300, 320, 20, 9998, 9999, 20}, true, false);
        Form1->AbColBitBtn_Online->setChecked(true);
        // Whatever the setup wrote does not count.
        writes = 0;
    }

    QColor pixel(const QImage &img, int x, int y) const { return img.pixelColor(x, y); }
};

TEST_F(OutputsOnline, EachFinishedChangeWritesOnce)
{
    click(oeffner(2));
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(oeffner(2)->isChecked());

    type(edit(2, Point::X), QStringLiteral("310"));
    EXPECT_EQ(writes, 2);
    EXPECT_DOUBLE_EQ(Wert_XA, 310);

    setUpOutput(3, {300, 320, 20, 9998, 9999, 20}, true, false);
    type(edit(3, Point::X), QStringLiteral("310"));
    EXPECT_DOUBLE_EQ(Wert_XG, 310);
    EXPECT_EQ(writes, 2); // D3 and D4 edits never write by themselves

    setUpOutput(2, {300, 320, 20, 9998, 9999, 20}, true, false);
    // Press, move and release together give one write. H is fixed, so Y follows to 350 + 20.
    drag(shape(2, Point::X), 350);
    EXPECT_DOUBLE_EQ(Wert_XA, 350);
    EXPECT_DOUBLE_EQ(Wert_YA, 370);
    EXPECT_EQ(writes, 3);

    // Arrow keys move without writing.
    QTest::keyClick(edit(2, Point::X), Qt::Key_Up);
    EXPECT_DOUBLE_EQ(Wert_XA, 351);
    EXPECT_EQ(writes, 3);

    // kibo: the window and the NO/NC bit of flag register 1 reach the sensor in one write.
    Sensor_Typ = QStringLiteral("kibo");
    Wert_GT = 600;
    click(fenster(2));
    EXPECT_TRUE(Form1->findChild<QCheckBox *>(QStringLiteral("CheckBox_kiboFlags1_2"))->isChecked());
    EXPECT_EQ(writes, 4);
}

TEST_F(OutputsOnline, LockedOutputNeitherMovesNorUnlocksItsHysteresisPoint)
{
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(false);
    drag(shape(2, Point::X), 400);
    EXPECT_DOUBLE_EQ(Wert_XA, 300);
    EXPECT_EQ(writes, 0);

    // Free mode would hand Y to the user, but the lock has to win.
    hysterese(2)->setChecked(false);
    EXPECT_FALSE(shape(2, Point::Y)->isEnabled());
    drag(shape(2, Point::Y), 400);
    EXPECT_DOUBLE_EQ(Wert_YA, 320);
    EXPECT_EQ(writes, 0);

    // Unlocked, the free points are the user's again and H follows them.
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(true);
    EXPECT_TRUE(shape(2, Point::Y)->isEnabled());
    EXPECT_TRUE(edit(2, Point::Y)->isEnabled());
    EXPECT_FALSE(edit(2, Point::H)->isEnabled());

    // Fixed: after a lock and unlock Y still follows X and H is typed.
    hysterese(2)->setChecked(true);
    // Unlocking has to restore what the fixed mode allows, not enable the whole output.
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(false);
    Sperren->box(QStringLiteral("CheckBox_D2"))->setChecked(true);
    EXPECT_FALSE(edit(2, Point::Y)->isEnabled());
    EXPECT_FALSE(shape(2, Point::Y)->isEnabled());
    EXPECT_TRUE(edit(2, Point::H)->isEnabled());
    EXPECT_EQ(writes, 0);
}

TEST_F(OutputsOnline, OnlyARealChangeOfTheModeRunsItsHandlersMouseOrKeyboard)
{
    auto *f1_1 = formBox("F1_1");
    // Qt emits clicked only when the button is released over the widget, so this press must have
    // no effect.
    auto releaseBeside = [](QAbstractButton *b) {
        QTest::mousePress(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
        QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(b->width() + 20, b->height() / 2));
    };
    // The focus may arrive late, so it is awaited before the key is sent.
    auto key = [](QAbstractButton *b, Qt::Key k) {
        b->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(b->hasFocus(), 5000);
        QTest::keyClick(b, k);
    };
    struct Case {
        const char *what;
        std::function<void()> act;
        bool oeffner;
        int writes;
    };
    // The rows build on each other: the arrow rows go to Öffner and back, and the Space row needs
    // Schließer checked to be a change.
    const Case cases[] = {
        {"press on Öffner, released beside it", [&] { releaseBeside(oeffner(2)); }, false, 0},
        {"click on the checked Schließer", [&] { click(schliesser(2)); }, false, 0},
        {"arrow key down to Öffner", [&] { key(schliesser(2), Qt::Key_Down); }, true, 1},
        {"arrow key up to Schließer", [&] { key(oeffner(2), Qt::Key_Up); }, false, 1},
        {"Space on Öffner", [&] { key(oeffner(2), Qt::Key_Space); }, true, 1},
    };
    click(schliesser(2)); // the page in front
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writes = 0;
        c.act();
        EXPECT_EQ(oeffner(2)->isChecked(), c.oeffner);
        EXPECT_NE(schliesser(2)->isChecked(), c.oeffner);
        // Window off: the NO/NC bit is set for Öffner.
        EXPECT_EQ(f1_1->isChecked(), c.oeffner);
        EXPECT_EQ(Form1->Edit_OM->text().at(3), c.oeffner ? QLatin1Char('1') : QLatin1Char('0'));
        EXPECT_EQ(writes, c.writes);
    }

    // vrt+: a key changes the channel's flag bit and the NO/NC bit, in one write.
    Sensor_Typ = QStringLiteral("vrt+");
    // Back to Schließer first, as the last row left Öffner checked. The counter is cleared
    // afterwards, so the next key is measured alone.
    key(oeffner(2), Qt::Key_Up);
    writes = 0;
    key(schliesser(2), Qt::Key_Down);
    EXPECT_TRUE(formBox("CheckBox_SSC1_Flags_0")->isChecked());
    EXPECT_TRUE(formBox("CheckBox_kiboFlags1_0")->isChecked());
    EXPECT_EQ(writes, 1);

    // The window box: a press released beside it changes nothing (the classic
    // kinds would turn the touch key back on); Space sets the window up.
    classicQel();
    auto *tap = new QCheckBox(MainDlg);
    tap->setObjectName(QStringLiteral("CheckBox_TapSense"));
    dialogs.clearShown();
    releaseBeside(fenster(2));
    EXPECT_FALSE(fenster(2)->isChecked());
    EXPECT_FALSE(tap->isChecked());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_DOUBLE_EQ(Wert_XB, 9999);
    key(fenster(2), Qt::Key_Space);
    EXPECT_TRUE(fenster(2)->isChecked());
    EXPECT_DOUBLE_EQ(Wert_XB, Wert_DR - 1);
    EXPECT_TRUE(edit(2, Point::X2)->isVisible());
}

TEST_F(OutputsOnline, DrawnLevelsAndLampFollowSchliesserAndOeffner)
{
    const int x = editors::EdittoPos(300), y = editors::EdittoPos(320);
    // With this scale a position is the millimetres less 52. The fixed columns 100 and 500 read
    // below rely on it: one lies before both points, the other beyond them.
    ASSERT_EQ(x, 248);
    ASSERT_EQ(y, 268);
    auto blue = [](const QColor &c) { return c.rgb() == QColor(Qt::blue).rgb(); };
    auto levels = [&] {
        QApplication::processEvents();
        const QImage img = page(2)->paintBox->grab().toImage();
        struct Levels {
            // Top is the high level at row 35, bottom the low one at row 151. atX and atY sample
            // row 60 between them, where blue can only be the vertical line of a point.
            bool nearTop, nearBottom, farTop, farBottom, atX, atY;
        };
        return Levels{blue(pixel(img, 100, 35)), blue(pixel(img, 100, 151)), blue(pixel(img, 500, 35)),
                      blue(pixel(img, 500, 151)), blue(pixel(img, x, 60)), blue(pixel(img, y, 60))};
    };
    // Schließer: high before the hysteresis point, low beyond the switch point.
    auto l = levels();
    EXPECT_TRUE(l.nearTop && !l.nearBottom && !l.farTop && l.farBottom);
    EXPECT_TRUE(l.atX && l.atY);
    // Three pixels further must not be blue, otherwise a filled area would pass as a line.
    EXPECT_FALSE(blue(pixel(page(2)->paintBox->grab().toImage(), x + 3, 60)));

    const double inBand = 400;
    MainDlg->LEDS(inBand);
    // Which state is right is not judged here; Öffner has to invert it for the same value.
    const bool litNo = MainDlg->LUMI2->isOn();

    click(oeffner(2));
    l = levels();
    EXPECT_TRUE(!l.nearTop && l.nearBottom && l.farTop && !l.farBottom);
    EXPECT_TRUE(l.atX && l.atY);
    // The value is passed again so that the lamp is worked out with the new mode.
    MainDlg->LEDS(inBand);
    EXPECT_NE(MainDlg->LUMI2->isOn(), litNo);
}

} // namespace
