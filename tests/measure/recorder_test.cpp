// The recorder: its sweep and trigger arithmetic alone, the window's set-up per sensor
// kind, the pictures it draws into its charts, and the live stream of a simulated
// sensor through the real serial path.
#include "measure/recorderlive.h"

#include "editors/state.h"
#include "measure/measurementpanel.h"
#include "measure/plotsweep.h"
#include "measure/recorderchart.h"
#include "measure/state.h"
#include "model/expert/form1.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/indicators.h"
#include "ui/statuspanels.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <limits>

using measure::PlotStep;
using measure::PlotSweep;
using measure::TriggerEdge;
using measure::TriggerMode;

namespace {

// ---- sweep and trigger, without pixels ----------------------------------------------

TEST(RecorderSweep, StepsInsidePartialAndScrolling)
{
    const struct {
        int addX, counter;
        PlotStep::Kind kind;
        int x0, x1, wipeX;
    } cases[] = {
        {1, 0, PlotStep::Kind::Inside, 0, 1, 1},
        {1, 699, PlotStep::Kind::Inside, 699, 700, 700}, // no partial step with AddX 1
        {1, 700, PlotStep::Kind::Scroll, 698, 699, 699},
        {3, 232, PlotStep::Kind::Inside, 696, 699, 697},
        {3, 233, PlotStep::Kind::Partial, 699, 702, -1},
        {3, 234, PlotStep::Kind::Scroll, 696, 699, 697},
        {5, 139, PlotStep::Kind::Inside, 695, 700, 696},
        // A free run of many hours at the widest step still scrolls.
        {100, std::numeric_limits<int>::max(), PlotStep::Kind::Scroll, 599, 699, 600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.addX) + " x " + std::to_string(c.counter));
        const PlotStep s = PlotSweep::step(c.counter, c.addX, 700);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.x0, c.x0);
        EXPECT_EQ(s.x1, c.x1);
        EXPECT_EQ(s.wipeX, c.wipeX);
    }
}

// Runs lines through the decision as the window does; the counters that were drawn.
std::vector<int> drawnCounters(PlotSweep &sweep, const std::vector<double> &values, int addX, double before)
{
    std::vector<int> drawn;
    double previous = before;
    for (double v : values) {
        sweep.decide(v, previous, addX, 700);
        if (sweep.doPaint)
            drawn.push_back(++sweep.counter);
        previous = v;
    }
    return drawn;
}

TEST(RecorderSweep, TriggerEdges)
{
    const struct {
        TriggerEdge edge;
        double vp, v;
        bool fires;
    } cases[] = {
        {TriggerEdge::Rising, 99.9, 100, true},
        {TriggerEdge::Rising, 100, 101, false}, // the level is not above the value before
        {TriggerEdge::Rising, 101, 99, false},
        {TriggerEdge::Falling, 100.1, 100, true},
        {TriggerEdge::Falling, 100, 99, false},
        {TriggerEdge::Falling, 99, 101, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.vp) + " -> " + std::to_string(c.v));
        PlotSweep sweep;
        sweep.setMode(TriggerMode::Triggered);
        sweep.edge = c.edge;
        sweep.level = 100;
        sweep.decide(c.v, c.vp, 1, 700);
        EXPECT_EQ(sweep.triggered, c.fires);
        EXPECT_EQ(sweep.doPaint, c.fires);
        EXPECT_EQ(sweep.counter, c.fires ? -1 : PlotSweep::kWaiting);
    }
}

TEST(RecorderSweep, TriggeredSweepEndsAndWaitsForTheNextEdge)
{
    PlotSweep sweep;
    sweep.setMode(TriggerMode::Triggered);
    sweep.level = 100;
    std::vector<double> values(200, 150.0);
    values[0] = 120; // fires after 90
    std::vector<int> drawn = drawnCounters(sweep, values, 5, 90);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), 0);
    EXPECT_EQ(drawn.back(), 139); // x 695; 5 x 139 > 690 ends it
    EXPECT_EQ(drawn.size(), 140u);
    EXPECT_EQ(sweep.counter, PlotSweep::kWaiting);
    EXPECT_FALSE(sweep.triggered); // armed again
    // The next rising edge starts the next sweep at the left edge.
    drawn = drawnCounters(sweep, {150, 80, 130, 140}, 5, 150);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
}

TEST(RecorderSweep, SingleShotWaitsForReset)
{
    PlotSweep sweep;
    sweep.setMode(TriggerMode::SingleShot);
    sweep.level = 100;
    std::vector<double> values(200, 150.0);
    std::vector<int> drawn = drawnCounters(sweep, values, 5, 90);
    EXPECT_EQ(drawn.back(), 139);
    // Edges after the shot draw nothing.
    drawn = drawnCounters(sweep, {50, 150, 50, 150}, 5, 150);
    EXPECT_TRUE(drawn.empty());
    sweep.rearm();
    drawn = drawnCounters(sweep, {50, 150, 160}, 5, 150);
    EXPECT_EQ(drawn, (std::vector<int>{0, 1}));
}

TEST(RecorderSweep, FreeRunAndTheLineY)
{
    PlotSweep sweep;
    EXPECT_EQ(drawnCounters(sweep, {1, 2, 3}, 1, 0), (std::vector<int>{0, 1, 2}));
    sweep.startOver();
    EXPECT_EQ(drawnCounters(sweep, {1}, 1, 0), (std::vector<int>{0}));
    // The count stops at its limit instead of running over into negative steps.
    sweep.counter = std::numeric_limits<int>::max();
    sweep.advance();
    EXPECT_EQ(sweep.counter, std::numeric_limits<int>::max());
}

TEST(RecorderSweep, TimeMarksOnlyWhileScrolling)
{
    PlotSweep sweep;
    std::vector<int> marks;
    for (int line = 0; line < 760; ++line) {
        ++sweep.counter;
        if (sweep.timeMark(true, 10, 1, 700))
            marks.push_back(sweep.counter);
    }
    // Counter 699 is the last step inside the chart: the mark due there is dropped.
    EXPECT_EQ(marks, (std::vector<int>{709, 719, 729, 739, 749, 759}));
}

TEST(RecorderSweep, ChartRows)
{
    const struct {
        double v;
        int minmm, maxmm;
        bool sensorTop;
        int y;
    } cases[] = {
        {0, 0, 600, false, 351},   // Minmm at the bottom edge with the sensor below
        {600, 0, 600, false, 0},
        {0, 0, 600, true, 0},
        {600, 0, 600, true, 351},
        {300, 0, 600, true, 176},  // 175.5 goes to the even neighbour
        {288, 0, 600, false, 183},
        {5, 0, 0, true, 1755},     // an empty scale counts as one unit wide
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(measure::chartY(c.v, c.minmm, c.maxmm, 351, c.sensorTop), c.y);
    }
    EXPECT_EQ(measure::stripY(66, 62), -1);
    EXPECT_EQ(measure::stripY(0, 62), 61);
}

// ---- the window -------------------------------------------------------------------------

const QColor kGreen(0, 0x80, 0);
const QColor kBackground(0xCE, 0xE1, 0xF7);

QImage chart() { return SchreibDlg->PaintBox1->image().toImage(); }

// Rows of column x that show colour c.
std::vector<int> rowsOf(const QImage &img, int x, const QColor &c)
{
    std::vector<int> rows;
    for (int y = 0; y < img.height(); ++y)
        if (img.pixelColor(x, y) == c)
            rows.push_back(y);
    return rows;
}

class Recorder : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        Sensor_Familie = QStringLiteral("qel");
        Sensor_Typ = QStringLiteral("V3");
        Ausgangskonfiguration = 8;
        Wert_DR = 500;
    }

    void TearDown() override
    {
        SchreibDlg->Timer_Start->stop();
        SchreibDlg->Timer_Guete->stop();
        FormsTest::TearDown();
    }

    // One line with filtered value f and unfiltered value u.
    static void line(double f, double u)
    {
        Messwert = f;
        Messwert_ungefiltert = u;
        SchreibDlg->DoMeasure();
    }
    static void setSensorTop(bool top)
    {
        if ((ui::tag(SchreibDlg->Sensor) == 1) != top)
            SchreibDlg->Sensor_Click();
    }
};

TEST_F(Recorder, SetUpPerKind)
{
    // The range edits of the main window (vrt+ type 20) and of the expert form.
    auto *mbe = new QLineEdit(MainDlg);
    mbe->setObjectName(QStringLiteral("Edit_MBE"));
    auto *vrtplusMbe = new QLineEdit(Form1);
    vrtplusMbe->setObjectName(QStringLiteral("Edit_vrtplus_MBE"));
    const struct {
        const char *name;
        const char *familie, *typ, *typcode;
        int typnummer, konfig;
        double dr;
        const char *mbe; // Edit_MBE and Edit_vrtplus_MBE
        int max;
        const char *unit;
        const char *lamps[4]; // "" hidden
        bool sensorButton, triggerTab, markings, sensorTop;
    } cases[] = {
        {"qel DR 500", "qel", "V3", "", 0, 8, 500, "", 600, "mm", {"D1", "D2", "", ""}, true, true, false, true},
        {"vrt DR 500", "vrt", "", "003", 0, 2, 500, "", 570, "mm", {"D1", "D2", "", ""}, true, true, false, true},
        {"vrt 001 config 4", "vrt", "", "001", 0, 4, 500, "", 570, "mm", {"D1", "D2", "", ""}, true, true, false, true},
        {"vrt 001 config 2", "vrt", "", "001", 0, 2, 500, "", 570, "mm", {"", "D", "", ""}, true, true, false, true},
        {"gavx", "qel", "gavx", "", 0, 2, 500, "", 120, "%", {"", "", "", ""}, false, false, true, false},
        {"nyl+", "qel", "nyl+", "", 0, 4, 500, "", 4200, "mm", {"+", "0", "-", ""}, false, false, false, false},
        {"vrt 009", "vrt", "", "009", 0, 0, 500, "", 260, "", {"", "", "", ""}, false, false, false, false},
        {"vrt+ 20", "qel", "vrt+", "", 20, 8, 500, "1000", 1050, "mm", {"D1", "D2", "", ""}, true, true, false, true},
        // A range that does not convert keeps the scale of the showing before.
        {"vrt+ 20 no number", "qel", "vrt+", "", 20, 8, 500, "x", 1050, "mm", {"D1", "D2", "", ""}, true, true, false, true},
        // 10000 counts of 0.1 mm: 1000 + 119.
        {"vrt+ 21", "qel", "vrt+", "", 21, 8, 500, "10000", 1119, "mm", {"D1", "D2", "", ""}, true, true, false, true},
        {"vrt+ 21 no number", "qel", "vrt+", "", 21, 8, 500, "x", 1119, "mm", {"D1", "D2", "", ""}, true, true, false, true},
        {"no parameter set", "qel", "V3", "", 0, 8, 0, "", 1, "mm", {"D1", "D2", "", ""}, true, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setSensorIdentity(c.familie, c.typ, c.typcode, c.typnummer);
        Ausgangskonfiguration = quint8(c.konfig);
        Wert_DR = c.dr;
        mbe->setText(QLatin1String(c.mbe));
        vrtplusMbe->setText(QLatin1String(c.mbe));
        ui::setTag(SchreibDlg->Sensor, 1);
        SchreibDlg->Panel_PageControl_Schreib->hide();
        SchreibDlg->FormShow();
        EXPECT_EQ(SchreibDlg->MaxMWert, c.max);
        EXPECT_EQ(SchreibDlg->Maxmm, c.max);
        EXPECT_EQ(SchreibDlg->Minmm, 0);
        EXPECT_EQ(SchreibDlg->Label_mm2->text(), QLatin1String(c.unit));
        EXPECT_EQ(SchreibDlg->LabelMinmm->text(), QLatin1String(c.unit));
        LedLamp *lamps[] = {SchreibDlg->LUMI1, SchreibDlg->LUMI2, SchreibDlg->LUMI3, SchreibDlg->LUMI4};
        for (int i = 0; i < 4; ++i) {
            const bool shown = *c.lamps[i] != 0;
            EXPECT_EQ(!lamps[i]->isHidden(), shown) << i;
            if (shown) {
                EXPECT_EQ(SchreibDlg->Label_LUMI[size_t(i)]->text(), QLatin1String(c.lamps[i])) << i;
            }
        }
        EXPECT_EQ(!SchreibDlg->Sensor->isHidden(), c.sensorButton);
        QTabWidget *tabs = SchreibDlg->PageControl_Schreib;
        EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(SchreibDlg->TabSheetTrigger)), c.triggerTab);
        EXPECT_EQ(!SchreibDlg->Panel_PageControl_Schreib->isHidden(), c.markings);
        EXPECT_EQ(ui::tag(SchreibDlg->Sensor) == 1, c.sensorTop);
        EXPECT_EQ(SchreibDlg->LabelMax->text(), QString::number(c.sensorTop ? 0 : c.max));
    }
}

// The bar's position set by a showing is taken as a moved bar: the trigger level is
// half the scale maximum, and a triggered sweep fires there.
TEST_F(Recorder, AShowingPutsTheTriggerLevelWhereItSetsTheBar)
{
    SchreibDlg->FormShow(); // 0..600, bar 0..500, sensor at the top
    EXPECT_EQ(SchreibDlg->sweep.level, 300);
    EXPECT_EQ(SchreibDlg->ScrollBar_Trigger->value(), 300);
    EXPECT_EQ(SchreibDlg->Label_trig->text(), QStringLiteral("300"));
    SchreibDlg->RadioGroup_TR->setCurrentIndex(1);
    SchreibDlg->RadioGroup_TRClick();
    line(250, 250);
    EXPECT_EQ(SchreibDlg->sweep.counter, PlotSweep::kWaiting);
    line(350, 350);
    EXPECT_EQ(SchreibDlg->sweep.counter, 0);
    SchreibDlg->RadioGroup_TR->setCurrentIndex(0);
}

// Closed within its start delay, the recorder leaves no timer behind that would clear
// the main window's reply log later.
TEST_F(Recorder, ClosingStopsItsTimers)
{
    SchreibDlg->show();
    ASSERT_TRUE(SchreibDlg->Timer_Start->isActive());
    SchreibDlg->Timer_Clear->start();
    SchreibDlg->close();
    for (QTimer *t : {SchreibDlg->Timer_Start, SchreibDlg->Timer_Clear, SchreibDlg->Timer_Guete})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
}

TEST_F(Recorder, OrientationOfTheOtherKindsSurvivesAShowing)
{
    SchreibDlg->FormShow();
    setSensorTop(false);
    SchreibDlg->FormShow();
    EXPECT_EQ(ui::tag(SchreibDlg->Sensor), 0);
    EXPECT_EQ(SchreibDlg->Sensor->text(), QStringLiteral("&Sensor unten"));
    EXPECT_EQ(SchreibDlg->Gauge1->palette().color(QPalette::Highlight), QColor(Qt::blue));
    Messwert = 200;
    SchreibDlg->DoMeasure();
    SchreibDlg->flushLabels();
    EXPECT_EQ(SchreibDlg->Gauge1->value(), 200); // the bar rises from the sensor below
    setSensorTop(true);
    SchreibDlg->FormShow();
    EXPECT_EQ(ui::tag(SchreibDlg->Sensor), 1);
}

TEST_F(Recorder, PefShowsItsOwnCurvesAndTurnsToSensorBelow)
{
    Sensor_Typ = QStringLiteral("pef");
    ui::setTag(SchreibDlg->Sensor, 1);
    SchreibDlg->FormShow();
    EXPECT_EQ(SchreibDlg->MaxMWert, 270);
    EXPECT_EQ(Wert_FS, 400.0); // from the debug field
    EXPECT_EQ(SchreibDlg->SpinEdit_AddX->value(), 20);
    EXPECT_EQ(SchreibDlg->CheckBox_ungefiltert->text(), QStringLiteral("Reflektor"));
    EXPECT_FALSE(SchreibDlg->CheckBox_Persist->isHidden());
    EXPECT_TRUE(SchreibDlg->LUMI1->isHidden());
    EXPECT_EQ(ui::tag(SchreibDlg->Sensor), 1);
    ASSERT_TRUE(SchreibDlg->Timer_Start->isActive());
    SchreibDlg->Timer_StartTimer();
    EXPECT_FALSE(SchreibDlg->Timer_Start->isActive());
    EXPECT_EQ(ui::tag(SchreibDlg->Sensor), 0);
}

TEST_F(Recorder, TheLineYRestartsTheSweepAndIsOtherwiseIgnored)
{
    SchreibDlg->FormShow();
    for (int i = 0; i < 5; ++i)
        line(200, 200);
    EXPECT_EQ(SchreibDlg->sweep.counter, 4);
    MainDlg->MemoCOMM->lines()->add(QStringLiteral("y"));
    line(300, 300);
    EXPECT_EQ(SchreibDlg->sweep.counter, -1);
    EXPECT_EQ(SchreibDlg->WertOld, 200.0);
    MainDlg->MemoCOMM->lines()->add(QStringLiteral("0300"));
    line(300, 300);
    EXPECT_EQ(SchreibDlg->sweep.counter, 0);
}

TEST_F(Recorder, NothingWhileStoppedOrTheTimeDialogShows)
{
    SchreibDlg->FormShow();
    line(200, 200);
    SchreibDlg->stop_messen = true;
    line(300, 300);
    SchreibDlg->stop_messen = false;
    TimeDlg->show();
    line(300, 300);
    TimeDlg->hide();
    EXPECT_EQ(SchreibDlg->sweep.counter, 0);
    EXPECT_EQ(SchreibDlg->WertOld, 200.0);
}

TEST_F(Recorder, CurvesLieWhereTheValuesSay)
{
    SchreibDlg->FormShow(); // 0..600
    ASSERT_EQ(SchreibDlg->MaxMWert, 600);
    SchreibDlg->CheckBox_ungefiltert->setChecked(false);
    const struct {
        const char *name;
        bool sensorTop, versatz;
        double value;
        int row; // centre row of the thick filtered curve
    } cases[] = {
        {"Minmm at the bottom", false, false, 0, 351},
        {"Maxmm at the top", false, false, 600, 0},
        {"Minmm at the top", true, false, 0, 0},
        {"middle", false, false, 300, 175},
        {"Versatz draws 12 units lower", false, true, 300, 183},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setSensorTop(c.sensorTop);
        SchreibDlg->CheckBox_Versatz->setChecked(c.versatz);
        SchreibDlg->ClearPaintBox_Click();
        for (int i = 0; i < 20; ++i)
            line(c.value, c.value);
        const std::vector<int> rows = rowsOf(chart(), 10, kGreen);
        ASSERT_FALSE(rows.empty());
        EXPECT_GE(rows.front(), c.row - 2);
        EXPECT_LE(rows.back(), c.row + 2);
        EXPECT_LE(rows.size(), 3u);
        // Ahead of the sweep the background strip has wiped the chart.
        EXPECT_TRUE(rowsOf(chart(), 25, kGreen).empty());
    }
    SchreibDlg->CheckBox_Versatz->setChecked(false);
}

TEST_F(Recorder, ValuesOfTheNoEchoKindAreNotPlotted)
{
    SchreibDlg->FormShow();
    SchreibDlg->CheckBox_ungefiltert->setChecked(false);
    for (double v : {300.0, 9999.0, 300.0, 300.0})
        line(v, v);
    // The steps into and out of 9999 are skipped, the one after them is drawn.
    const QImage img = chart();
    EXPECT_TRUE(rowsOf(img, 2, kGreen).empty());
    EXPECT_FALSE(rowsOf(img, 3, kGreen).empty());
}

TEST_F(Recorder, APausedPlotDrawsNothingWhileTheSweepRunsOn)
{
    SchreibDlg->FormShow();
    SchreibDlg->CheckBox_ungefiltert->setChecked(false);
    QTest::mouseClick(SchreibDlg->Panel5, Qt::LeftButton);
    ASSERT_EQ(ui::tag(SchreibDlg->Panel5), 1);
    for (int i = 0; i < 10; ++i)
        line(300, 300);
    EXPECT_EQ(SchreibDlg->sweep.counter, 9);
    EXPECT_TRUE(rowsOf(chart(), 5, kGreen).empty());
    QTest::mouseClick(SchreibDlg->Panel5, Qt::LeftButton);
    ASSERT_EQ(ui::tag(SchreibDlg->Panel5), 0);
    line(300, 300);
    EXPECT_FALSE(rowsOf(chart(), 10, kGreen).empty());
}

TEST_F(Recorder, TimeMarksAppearOnlyOnceTheChartScrolls)
{
    SchreibDlg->FormShow();
    SchreibDlg->CheckBox_TimeMarker->setChecked(true);
    SchreibDlg->SpinEdit_TimeMarker->setValue(10);
    auto whiteColumns = [] {
        const QImage img = chart();
        std::vector<int> xs;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, 20) == Qt::white)
                xs.push_back(x);
        return xs;
    };
    for (int i = 0; i < 700; ++i)
        line(300, 300);
    EXPECT_TRUE(whiteColumns().empty());
    for (int i = 0; i < 15; ++i)
        line(300, 300);
    // Drawn at the right edge on line 710, then scrolled five steps to the left.
    EXPECT_EQ(whiteColumns(), (std::vector<int>{693}));
}

TEST_F(Recorder, EnterInTheTimeMarkCountGoesOnToItsCheckBox)
{
    SchreibDlg->show();
    SchreibDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(SchreibDlg));
    SchreibDlg->Panel_PageControl_Schreib->show();
    SchreibDlg->PageControl_Schreib->setCurrentWidget(SchreibDlg->TabSheetTrigger);
    SchreibDlg->SpinEdit_TimeMarker->setFocus();
    ASSERT_TRUE(SchreibDlg->SpinEdit_TimeMarker->hasFocus());
    QTest::keyClick(SchreibDlg->SpinEdit_TimeMarker, Qt::Key_Return);
    EXPECT_TRUE(SchreibDlg->CheckBox_TimeMarker->hasFocus());
    EXPECT_TRUE(SchreibDlg->isVisible()); // the key does not reach the dialog's default button
    SchreibDlg->close();
}

TEST_F(Recorder, SwitchPointMarkersLieAtTheirValues)
{
    // The nyl+ window of the expert form: centre 2000, width 101.
    for (auto [n, v] : {std::pair{"SpinEdit_Fenstermitte", 2000}, {"SpinEdit_Fensterbreite", 101}}) {
        auto *s = new QSpinBox(Form1);
        s->setObjectName(QLatin1String(n));
        s->setRange(0, 10000);
        s->setValue(v);
    }
    Sensor_Typ = QStringLiteral("nyl+");
    SchreibDlg->FormShow(); // 0..4200, sensor at the bottom
    ASSERT_FALSE(SchreibDlg->Panel_snyl->isHidden());
    SchreibDlg->CheckBox_snyl->setChecked(true);
    // 1950 and 2050 at 351 - 1950 x 351 / 4200 = 188.04 and 179.68.
    const std::vector<int> rows{180, 188};
    EXPECT_EQ(rowsOf(chart(), 0, Qt::black), rows);
    EXPECT_EQ(rowsOf(chart(), 699, Qt::black), rows);
    EXPECT_EQ(rowsOf(SchreibDlg->Image_lines.toImage(), 0, Qt::black), rows);
    // The sweep wipes ahead of itself with the strip: the lines stay.
    for (int i = 0; i < 30; ++i)
        line(1000, 1000);
    EXPECT_EQ(rowsOf(chart(), 25, Qt::black), rows);
    SchreibDlg->CheckBox_snyl->setChecked(false);
    EXPECT_TRUE(rowsOf(chart(), 0, Qt::black).empty());
}

// Thresholds of the label and splice kinds come from controls of other windows, found
// by name; a text that is no number gives the line at 0, a missing control no line.
TEST_F(Recorder, ThresholdMarkersReadTheirSourcesByName)
{
    const QColor navy(0, 0, 0x80);
    const struct {
        const char *name;
        const char *typ;
        const char *schaltschwelle; // the main window's text (qrv)
        bool gavxEdits;             // Edit__gavx_SSC1_SP1/SP2 exist, holding 30 and 60
        std::vector<int> rows;
    } cases[] = {
        {"qrv", "qrv", "120", false, {70}},          // 120 x 351 / 600 from the top
        {"qrv, no number", "qrv", "abc", false, {0}},
        {"gak, the expert form's spin edit at 120", "gak", "", false, {70}},
        {"gavx", "gavx", "", true, {176, 263}},      // 0..120, sensor below
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.gavxEdits) {
            for (auto [n, v] : {std::pair{"Edit__gavx_SSC1_SP1", "30"}, {"Edit__gavx_SSC1_SP2", "60"}}) {
                auto *e = new QLineEdit(QLatin1String(v), MainDlg);
                e->setObjectName(QLatin1String(n));
            }
        }
        if (auto *s = Form1->findChild<QSpinBox *>(QStringLiteral("SpinEdit_Schaltschwelle")))
            s->setValue(120);
        Sensor_Typ = QLatin1String(c.typ);
        MainDlg->Schaltschwelle = QLatin1String(c.schaltschwelle);
        ui::setTag(SchreibDlg->Sensor, 1);
        SchreibDlg->FormShow();
        ASSERT_FALSE(SchreibDlg->Panel_qrv->isHidden());
        SchreibDlg->Checkbox_tempo->setChecked(true);
        EXPECT_EQ(rowsOf(chart(), 350, navy), c.rows);
    }
}

TEST_F(Recorder, MarkersOfferedPerOutputConfiguration)
{
    Wert_XB = 400, Wert_XD = 600; // D1's far point beyond the range of 500
    const struct {
        int konfig;
        const char *shown;
    } cases[] = {
        {1, "alle_an BZ FS YC XC XB YB YA XA"},
        {8, "alle_an BZ FS HI LO XB YB YA XA"},
        {32, "alle_an BZ FS YC XC XB YB YA XA XH YH YG XG XF YF YE XE"},
    };
    const char *all[] = {"alle_an", "BZ", "FS", "HI", "LO", "MP", "XA", "YA", "XB", "YB", "XC", "YC", "XD", "YD",
                         "XE", "YE", "XF", "YF", "XG", "YG", "XH", "YH"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.konfig);
        Ausgangskonfiguration = quint8(c.konfig);
        SchreibDlg->FormShow();
        const QStringList shown = QString::fromLatin1(c.shown).split(QLatin1Char(' '));
        for (const char *s : all) {
            const QString suffix = QLatin1String(s);
            EXPECT_EQ(!SchreibDlg->markerPanel(suffix)->isHidden(), shown.contains(suffix)) << s;
        }
    }
    // "Alle an" ticks what is offered, and every showing starts without markers.
    SchreibDlg->CheckBox_AllSPoints->setChecked(true);
    EXPECT_TRUE(SchreibDlg->markerBox(QStringLiteral("XE"))->isChecked());
    EXPECT_FALSE(SchreibDlg->markerBox(QStringLiteral("HI"))->isChecked());
    SchreibDlg->FormShow();
    EXPECT_FALSE(SchreibDlg->markerBox(QStringLiteral("XE"))->isChecked());
    EXPECT_FALSE(SchreibDlg->CheckBox_AllSPoints->isChecked());
}

// ---- zoom and min/max display ------------------------------------------------------------

// Scale 0..600 on 351 rows: a band dragged from row 117 to row 234 is 200..400 in either
// orientation (sensor at the bottom: 234 and 117 rows from the bottom, no swap); a click
// into the zoomed chart switches the zoom off.
TEST_F(Recorder, MouseZoom)
{
    const struct {
        bool sensorTop;
        const char *dragging;
        const char *labelTop, *labelBottom;
    } cases[] = {
        {true, "Zoom 200 mm ... 400 mm", "200", "400"},
        {false, "Zoom 400 mm ... 200 mm", "400", "200"},
    };
    RecorderChart *box = SchreibDlg->PaintBox1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sensorTop);
        setSensorTop(c.sensorTop);
        SchreibDlg->FormShow();
        ASSERT_EQ(SchreibDlg->MaxMWert, 600);
        ASSERT_EQ(ui::tag(SchreibDlg->Sensor) == 1, c.sensorTop);
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(100, 117));
        QTest::mouseMove(box, QPoint(300, 234));
        EXPECT_EQ(SchreibDlg->Label_Zoom->text(), QLatin1String(c.dragging));
        EXPECT_FALSE(SchreibDlg->Label_Zoom->isHidden());
        EXPECT_EQ(box->band(), QRect(QPoint(100, 117), QPoint(300, 234)));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(300, 234));
        EXPECT_TRUE(box->band().isNull());
        EXPECT_EQ(SchreibDlg->Minmm, 200);
        EXPECT_EQ(SchreibDlg->Maxmm, 400);
        EXPECT_FALSE(SchreibDlg->machZoom);
        EXPECT_EQ(SchreibDlg->LabelMax->text(), QLatin1String(c.labelTop));
        EXPECT_EQ(SchreibDlg->LabelMin->text(), QLatin1String(c.labelBottom));
        EXPECT_EQ(SchreibDlg->Gauge1->minimum(), 200);
        EXPECT_EQ(SchreibDlg->Gauge1->maximum(), 400);
        EXPECT_EQ(SchreibDlg->sweep.level, 300);
        EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);
        // Values now lie on the zoomed scale.
        SchreibDlg->CheckBox_ungefiltert->setChecked(false);
        for (int i = 0; i < 10; ++i)
            line(300, 300);
        const std::vector<int> rows = rowsOf(chart(), 5, kGreen);
        ASSERT_FALSE(rows.empty());
        EXPECT_NEAR(rows[rows.size() / 2], 175, 2);

        dialogs.answer(ui::Answer::Ok);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(50, 50));
        EXPECT_EQ(dialogs.messages().value(0),
                  QStringLiteral("Zoom wird ausgeschaltet\rdanach können Sie neuen Zoom wählen"));
        dialogs.clearShown();
        EXPECT_EQ(SchreibDlg->Minmm, 0);
        EXPECT_EQ(SchreibDlg->Maxmm, 600);
        EXPECT_TRUE(SchreibDlg->machZoom);
        EXPECT_TRUE(SchreibDlg->Label_Zoom->isHidden());
        EXPECT_EQ(box->cursor().shape(), Qt::CrossCursor);
        SchreibDlg->CheckBox_ungefiltert->setChecked(true);
    }
    // A band of one row is no zoom.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 100));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(10, 101));
    EXPECT_EQ(SchreibDlg->Maxmm, 600);
    EXPECT_TRUE(SchreibDlg->machZoom);
}

// The window goes while a band is being dragged, so no release ever comes: showing it
// again forgets the drag, and the chart draws again.
TEST_F(Recorder, ShowingAgainForgetsADragCutShort)
{
    RecorderChart *box = SchreibDlg->PaintBox1;
    SchreibDlg->FormShow();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(100, 117));
    QTest::mouseMove(box, QPoint(300, 234));
    ASSERT_FALSE(box->band().isNull());
    SchreibDlg->FormShow();
    EXPECT_TRUE(box->band().isNull());
    EXPECT_TRUE(SchreibDlg->Label_Zoom->isHidden());
    SchreibDlg->CheckBox_ungefiltert->setChecked(false);
    for (int i = 0; i < 10; ++i)
        line(300, 300);
    EXPECT_FALSE(rowsOf(chart(), 5, kGreen).empty());
    SchreibDlg->CheckBox_ungefiltert->setChecked(true);
}

TEST_F(Recorder, TypedZoom)
{
    const struct {
        int min, max;
        const char *message; // "" none
        int minmm, maxmm;
    } cases[] = {
        {100, 250, "", 100, 250},
        {300, 300, "Minimum > Maximum, setzte maximalen Zoombereich", 0, 600},
        {400, 100, "Minimum > Maximum, setzte maximalen Zoombereich", 0, 600},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.min);
        SchreibDlg->FormShow();
        SchreibDlg->SpinEdit_Zoom_min->setValue(c.min);
        SchreibDlg->SpinEdit_Zoom_max->setValue(c.max);
        if (*c.message)
            dialogs.answer(ui::Answer::Ok);
        SchreibDlg->Button_Zoom->click();
        EXPECT_EQ(dialogs.messages(), *c.message ? QStringList{QLatin1String(c.message)} : QStringList());
        dialogs.clearShown();
        EXPECT_EQ(SchreibDlg->Minmm, c.minmm);
        EXPECT_EQ(SchreibDlg->Maxmm, c.maxmm);
        EXPECT_EQ(SchreibDlg->SpinEdit_Zoom_min->value(), c.minmm);
        EXPECT_EQ(SchreibDlg->SpinEdit_Zoom_max->value(), c.maxmm);
        EXPECT_TRUE(SchreibDlg->machZoom); // a band may still be dragged
    }
    // While a mouse zoom is active the button switches it off.
    QTest::mousePress(SchreibDlg->PaintBox1, Qt::LeftButton, {}, QPoint(10, 0));
    QTest::mouseRelease(SchreibDlg->PaintBox1, Qt::LeftButton, {}, QPoint(10, 175));
    ASSERT_FALSE(SchreibDlg->machZoom);
    SchreibDlg->Button_Zoom->click();
    EXPECT_TRUE(SchreibDlg->machZoom);
    EXPECT_EQ(SchreibDlg->Maxmm, 600);
}

// The lowest and highest values shown, compared as shown; the bar between them, its end
// at the scale's edge for a value beyond the scale.
TEST_F(Recorder, MinMaxDisplay)
{
    Nachkommastellen = 1;
    const struct {
        bool sensorTop;
        int top, height;      // after 100 and 400 on 0..600
        int topAbove, bottomAbove; // after 700
    } cases[] = {
        {true, 58, 176, 58, 351},
        {false, 117, 176, 0, 293},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sensorTop);
        setSensorTop(c.sensorTop);
        Messwert = 0;
        SchreibDlg->FormShow();
        line(300, 300); // the first line after a showing sets both
        EXPECT_EQ(SchreibDlg->Label_Min->text(), QStringLiteral("300,0"));
        EXPECT_EQ(SchreibDlg->Label_Max->text(), QStringLiteral("300,0"));
        line(299.96, 0); // shown as 300,0: no new lowest value
        EXPECT_EQ(SchreibDlg->Label_Min->text(), QStringLiteral("300,0"));
        line(299.94, 0);
        EXPECT_EQ(SchreibDlg->Label_Min->text(), QStringLiteral("299,9"));
        line(100, 0);
        line(400, 0);
        EXPECT_EQ(SchreibDlg->Label_Min->text(), QStringLiteral("100,0"));
        EXPECT_EQ(SchreibDlg->Label_Max->text(), QStringLiteral("400,0"));
        EXPECT_EQ(SchreibDlg->ShapeMinMax->y(), c.top);
        EXPECT_EQ(SchreibDlg->ShapeMinMax->height(), c.height);
        line(700, 0);
        EXPECT_EQ(SchreibDlg->Label_Max->text(), QStringLiteral("700,0"));
        EXPECT_EQ(SchreibDlg->ShapeMinMax->y(), c.topAbove);
        EXPECT_EQ(SchreibDlg->ShapeMinMax->y() + SchreibDlg->ShapeMinMax->height(), c.bottomAbove);
        // "&Lösche" starts again at the current value.
        SchreibDlg->ClearPaintBox->click();
        EXPECT_EQ(SchreibDlg->Label_Min->text(), QStringLiteral("700,0"));
        EXPECT_EQ(SchreibDlg->ShapeMinMax->height(), 0);
    }
}

// A scale maximum of 0 (no parameter set yet): the zoom and the min/max bar divide by
// nothing and stay inside the chart.
TEST_F(Recorder, AnEmptyScaleNeverDivides)
{
    SchreibDlg->FormShow();
    SchreibDlg->MaxMWert = 0;
    SchreibDlg->Zoom_aus();
    EXPECT_EQ(SchreibDlg->Max, 351);
    EXPECT_EQ(SchreibDlg->Maxmm, 0);
    line(5, 5);
    line(-5, -5);
    EXPECT_GE(SchreibDlg->ShapeMinMax->y(), 0);
    EXPECT_LE(SchreibDlg->ShapeMinMax->y() + SchreibDlg->ShapeMinMax->height(), 351);
    QTest::mousePress(SchreibDlg->PaintBox1, Qt::LeftButton, {}, QPoint(10, 50));
    QTest::mouseMove(SchreibDlg->PaintBox1, QPoint(10, 200));
    EXPECT_EQ(SchreibDlg->Label_Zoom->text(), QStringLiteral("Zoom 0 mm ... 0 mm"));
    QTest::mouseRelease(SchreibDlg->PaintBox1, Qt::LeftButton, {}, QPoint(10, 200));
    EXPECT_EQ(SchreibDlg->Minmm, 0);
    EXPECT_EQ(SchreibDlg->Maxmm, 0);
}

// ---- with the simulated sensor -----------------------------------------------------------

TEST_F(RecorderLive, StartsTheOlderKindsStreaming)
{
    sensor->personality().echoUnknown = false;
    sensor->addFault(sim::Fault::silent());
    Baudrate = 9600;
    const StreamStart cases[] = {
        {"vrt", "vrt", "", false, "255\r255\r", 2},
        {"classic qel", "qel", "", false, "QU\rQU\r", 2},
        {"pef", "qel", "pef", false, "mes\r", 1},
        {"qel V3 streams by itself", "qel", "V3", false, "", 0},
        {"vrt while a transfer runs", "vrt", "", true, "", 0},
    };
    for (const StreamStart &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(openStreamingWindow(SchreibDlg, SchreibDlg->Panel_Alert, c));
        EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
        FormGetPut->hide();
        SchreibDlg->close();
        EXPECT_TRUE(MainDlg->BitBtn_Open->isEnabled());
        EXPECT_EQ(Messwert, 0.0);
    }
}

// Back from another window (a message box, the protocol dialog), the recorder starts
// the stream again.
TEST_F(RecorderLive, ActivatedAgainSendsTheStartCommandAgain)
{
    sensor->personality().echoUnknown = false;
    sensor->addFault(sim::Fault::silent());
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ.clear(); // a classic qel
    drain();
    SchreibDlg->show();
    SchreibDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(SchreibDlg));
    ASSERT_TRUE(eventually([] { return SchreibDlg->Panel_Alert->isHidden(); }));
    EXPECT_EQ(drain(), QByteArray("QU\rQU\r"));
    MainDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainDlg));
    SchreibDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(SchreibDlg));
    ASSERT_TRUE(eventually([&] { return sensor->receivedBytes() == QByteArray("QU\rQU\r"); }));
    ASSERT_TRUE(eventually([] { return Form_Comm->GetBaudrate() == 38400; }));
    SchreibDlg->close();
}

// Closed while the start command waits for the slow rate, the recorder sends nothing
// and leaves the line at the measuring rate.
TEST_F(RecorderLive, ClosedDuringTheStartWaitSendsNothing)
{
    sensor->personality().echoUnknown = false;
    sensor->addFault(sim::Fault::silent());
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ.clear(); // a classic qel
    SchreibDlg->show();
    SchreibDlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(SchreibDlg));
    ASSERT_TRUE(eventually([] { return SchreibDlg->Panel_Alert->isHidden(); }));
    drain();
    // Runs at the first events the command's wait lets through.
    QTimer::singleShot(0, SchreibDlg, [] { SchreibDlg->close(); });
    SchreibDlg->FormActivate();
    EXPECT_FALSE(SchreibDlg->isVisible());
    EXPECT_EQ(drain(), QByteArray());
    EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
}

// A qelV3 sensor read and then streaming 1000 mm: the recorder chosen in the display
// choice draws the filtered curve at the row of 1000 on its scale.
TEST_F(RecorderLive, DrawsTheStreamOfASimulatedSensor)
{
    QTemporaryDir tmp;
    ASSERT_NO_FATAL_FAILURE(readAndStreamThousand(tmp));
    ASSERT_NEAR(Wert_DR, 3500.17, 0.01);

    MessaskDlg->show();
    QTest::keyClick(MessaskDlg, Qt::Key_M);
    ASSERT_TRUE(SchreibDlg->isVisible());
    EXPECT_EQ(SchreibDlg->MaxMWert, 4200); // 1.2 x 3500.17
    EXPECT_EQ(ui::tag(SchreibDlg->Sensor), 1);
    // 1000 x 351 / 4200 = 83.57 from the top: the thick curve covers rows 83..85.
    auto curveAt1000 = [] {
        const QImage shown = SchreibDlg->PaintBox1->grab().toImage();
        int curve = 0, elsewhere = 0;
        for (int x = 0; x < shown.width(); ++x)
            for (int y = 0; y < shown.height(); ++y)
                if (shown.pixelColor(x, y) == kGreen)
                    ++(y >= 83 && y <= 85 ? curve : elsewhere);
        return curve >= 10 && elsewhere == 0;
    };
    ASSERT_TRUE(eventually(curveAt1000, 8000));
    ASSERT_TRUE(eventually([] { return SchreibDlg->Label_Wert->text() == QStringLiteral("1000"); }, 3000));
    EXPECT_EQ(SchreibDlg->Gauge1->value(), 4200 - 1000); // the bar hangs from the sensor at the top
    EXPECT_EQ(SchreibDlg->StatusBar1->label(1)->text(), MainDlg->StatusBar1->label(1)->text());
    EXPECT_EQ(Form_Comm->GetBaudrate(), 38400);
    sensor->stopMeasurements();
    SchreibDlg->close();
    EXPECT_TRUE(MainDlg->BitBtn_Open->isEnabled());
    EXPECT_TRUE(MainDlg->BitBtn_DF->isEnabled());
}

} // namespace
