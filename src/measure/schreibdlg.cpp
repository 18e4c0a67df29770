/*
 * Runs the strip-chart window for live sensor values: each showing sets scale, markers and visible
 * controls by sensor kind, and each measured line is then drawn as a step from the previous value
 * to the new one. DoMeasure is the entry per line; it reads shared globals and feeds trigger,
 * plot, min/max, lamps and an open protocol file. Image_lines and Image_Guete hold the background
 * that a wipe puts back, so they are rebuilt whenever the chart is. FormShow has to run before
 * lines are plotted, because it fixes MaxMWert, the full scale that zooming converts against.
 * Closing ends an open protocol in done, with the destructor as the last resort.
 */
#include "measure/schreibdlg.h"

#include "codecs/format.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "editors/beampanel.h"
#include "editors/state.h"
#include "link/form_comm.h"
#include "link/formgetput.h"
#include "link/helpers.h"
#include "link/state.h"
#include "measure/kind.h"
#include "measure/lamps.h"
#include "measure/measurementpanel.h"
#include "measure/recorderchart.h"
#include "measure/state.h"
#include "measure/timedlg.h"
#include "model/dispatch.h"
#include "model/expert/form1.h"
#include "model/expert/page_vrtplus.h"
#include "model/listsections.h"
#include "model/listtext.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/help.h"
#include "shell/mainwindow.h"
#include "shell/state.h"
#include "ui/retranslate.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/indicators.h"
#include "ui/memo.h"
#include "ui/refresh.h"
#include "ui/statuspanels.h"
#include "ui/wait.h"
#include "version.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

using measure::anyTyp;
using measure::konfig;
using measure::typ;
using measure::vrtPlus;
bool vrtFamily() { return Sensor_Familie == QLatin1String("vrt"); }
bool typcode(const char *c) { return Typcode_vrt == QLatin1String(c); }
// Rounds halves to the even neighbour under the default floating-point rounding mode: 2.5 gives 2
// and 3.5 gives 4. std::round would move some scale ends and pixel rows by one.
int roundEven(double v) { return int(std::nearbyint(v)); }

// Sets two roles because labels draw with WindowText while push buttons draw with ButtonText.
// fontColour reads WindowText back, so a colour set here is also the one used for plotting.
void setFontColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

// Curves and marker lines take their colour from their control through this call. Recolouring a
// check box therefore recolours its line from the next drawing on, as CheckBox_VersatzClick does
// with the unfiltered curve.
QColor fontColour(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

// Controls of windows built elsewhere (the expert form, the main window's family
// panels) are read by object name; a control that does not exist yet reads as absent.
QWidget *namedControl(const char *name)
{
    // Form1 is searched before MainDlg, so a name present in both windows resolves to the control
    // in Form1. A window pointer that is still null is passed over, and a null result means that
    // neither window has the name.
    for (QWidget *w : {static_cast<QWidget *>(Form1), static_cast<QWidget *>(MainDlg)})
        if (w)
            if (auto *c = w->findChild<QWidget *>(QLatin1String(name)))
                return c;
    return nullptr;
}

std::optional<QString> controlText(const char *name)
{
    // qobject_cast of a null pointer gives null, so an unknown name falls through all three casts
    // to nullopt, as does a control of some other class.
    QWidget *c = namedControl(name);
    if (auto *e = qobject_cast<QLineEdit *>(c))
        return e->text();
    if (auto *s = qobject_cast<QSpinBox *>(c))
        return QString::number(s->value());
    if (auto *l = qobject_cast<QLabel *>(c))
        return l->text();
    return std::nullopt;
}

// A number in a named control: absent stays absent, a text that is no number reads 0.
std::optional<double> controlNumber(const char *name)
{
    const std::optional<QString> t = controlText(name);
    if (!t)
        return std::nullopt;
    bool ok = false;
    // The locale's reading comes first and the plain C notation only after it fails. In a German
    // locale "12,5" is read as 12.5 at once and "12.5" by the second attempt, while "1.234" is
    // already accepted by the first and means 1234.
    double v = QLocale().toDouble(t->trimmed(), &ok);
    if (!ok)
        v = t->trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

bool controlTicked(const char *name)
{
    // A missing control reads as not ticked, just like one that is there and unticked; callers
    // cannot tell the two apart.
    auto *b = qobject_cast<QAbstractButton *>(namedControl(name));
    return b && b->isChecked();
}

int sscMode()
{
    auto *c = qobject_cast<QComboBox *>(namedControl("ComboBox_SSC_modus"));
    // -1 stands for a missing box as well as for a box without a selection. Because -1 is not 3,
    // CheckBox_SwitchPointsClick then still draws the hysteresis lines of the SSC boxes, while
    // Show_Markierungen hides both SSC panels.
    return c ? c->currentIndex() : -1;
}

const QColor kMaroon(0x80, 0, 0), kGreen(0, 0x80, 0), kNavy(0, 0, 0x80), kFuchsia(0xFF, 0, 0xFF);
const QColor kOrange = ui::bgr(0x0080FF);
const QColor kChartColour = ui::bgr(0xF7E1CE);

enum class Column { Left, Middle, Right };

// The markers offered per kind: the D points by output configuration, the range
// markers by their own rule. ("first" = from the top of its column.)
struct MarkerRow {
    // Part of the object names Panel_ and CheckBox_ plus suffix, and the key for markerBox and
    // markerPanel. kMarkerLines refers to markers by the same spelling, so a change here has to be
    // made there too.
    const char *suffix;
    // Kept untranslated: QT_TRANSLATE_NOOP only marks the text for the translation tools, and
    // buildMarkers passes it through tr when it makes the check box.
    const char *caption;
    QColor colour;
    Column column;
    // A plain function pointer, so the lambdas in the table can capture nothing. They read the
    // globals at the moment of the call, which lets Show_Markierungen follow the parameter set
    // that is loaded then.
    bool (*offered)(); // for the kinds of the ordinary marker set
};

bool pointOffered(std::initializer_list<int> configs) { return konfig(configs); }
// A far point beyond the range is not offered: with Wert_DR at 5000 a value of 5000 passes and
// 5001 does not. The hysteresis rows pass the value of their switch point, not their own, so both
// markers of one far edge appear or vanish together.
bool farOffered(std::initializer_list<int> configs, double value) { return konfig(configs) && value <= Wert_DR; }
bool mpOffered()
{
    // The comparison is strict, unlike the one in farOffered: a Wert_MP equal to Wert_DR is not
    // offered. On top of the output configuration, one of the three sensor kinds has to match.
    return konfig({4, 8, 16}) && Wert_MP < Wert_DR && (IsClassic_qel() || typ("zefa") || typ("hub+"));
}
bool fsOffered()
{
    // The type text is compared byte by byte, so "V2" sorts before "V3" and counts as oldest, and
    // so does an empty type, since it sorts before any other text. The test applies to the qel
    // family alone.
    const bool oldestQel = Sensor_Familie == QLatin1String("qel") && Sensor_Typ.toLatin1() < QByteArray("V3");
    return !vrtFamily() && !oldestQel;
}

// Column order from the top is the order of the rows.
const MarkerRow kMarkerRows[] = {
    {"BZ", QT_TRANSLATE_NOOP("TSchreibDlg", "Blindzone"), kMaroon, Column::Left, [] { return true; }},
    {"FS", QT_TRANSLATE_NOOP("TSchreibDlg", "Vordergrundausblendung"), Qt::black, Column::Left, fsOffered},
    {"HI", QT_TRANSLATE_NOOP("TSchreibDlg", "sensorferne Fenstergrenze"), Qt::red, Column::Left, [] { return konfig({4, 8, 16}); }},
    {"LO", QT_TRANSLATE_NOOP("TSchreibDlg", "sensornahe Fenstergrenze"), Qt::red, Column::Left, [] { return konfig({4, 8, 16}); }},
    {"MP", QT_TRANSLATE_NOOP("TSchreibDlg", "Topmark"), Qt::red, Column::Left, mpOffered},
    {"XD", QT_TRANSLATE_NOOP("TSchreibDlg", "D1 sensorferner Schaltpunkt"), kGreen, Column::Middle, [] { return farOffered({1, 16, 32, 64}, Wert_XD); }},
    {"YD", QT_TRANSLATE_NOOP("TSchreibDlg", "D1 sensorferner Hysteresepunkt"), kGreen, Column::Middle, [] { return farOffered({1, 16, 32, 64}, Wert_XD); }},
    {"YC", QT_TRANSLATE_NOOP("TSchreibDlg", "D1 sensornaher Hysteresepunkt"), kGreen, Column::Middle, [] { return pointOffered({1, 16, 32, 64}); }},
    {"XC", QT_TRANSLATE_NOOP("TSchreibDlg", "D1 sensornaher Schaltpunkt"), kGreen, Column::Middle, [] { return pointOffered({1, 16, 32, 64}); }},
    {"XB", QT_TRANSLATE_NOOP("TSchreibDlg", "D2 sensorferner Schaltpunkt"), Qt::blue, Column::Middle, [] { return farOffered({1, 2, 8, 16, 32, 64}, Wert_XB); }},
    {"YB", QT_TRANSLATE_NOOP("TSchreibDlg", "D2 sensorferner Hysteresepunkt"), Qt::blue, Column::Middle, [] { return farOffered({1, 2, 8, 16, 32, 64}, Wert_XB); }},
    {"YA", QT_TRANSLATE_NOOP("TSchreibDlg", "D2 sensornaher Hysteresepunkt"), Qt::blue, Column::Middle, [] { return pointOffered({1, 2, 8, 16, 32, 64}); }},
    {"XA", QT_TRANSLATE_NOOP("TSchreibDlg", "D2 sensornaher Schaltpunkt"), Qt::blue, Column::Middle, [] { return pointOffered({1, 2, 8, 16, 32, 64}); }},
    {"ASC_sp1", "ASC_sp1", kGreen, Column::Middle, [] { return false; }},
    {"ASC_sp2", "ASC_sp2", kGreen, Column::Middle, [] { return false; }},
    {"SSC_sp1", "SSC_sp1", kGreen, Column::Middle, [] { return false; }},
    {"SSC_sp2", "SSC_sp2", kGreen, Column::Middle, [] { return false; }},
    {"XH", QT_TRANSLATE_NOOP("TSchreibDlg", "D3 sensorferner Schaltpunkt"), kFuchsia, Column::Right, [] { return farOffered({32, 64}, Wert_XH); }},
    {"YH", QT_TRANSLATE_NOOP("TSchreibDlg", "D3 sensorferner Hysteresepunkt"), kFuchsia, Column::Right, [] { return farOffered({32, 64}, Wert_XH); }},
    {"YG", QT_TRANSLATE_NOOP("TSchreibDlg", "D3 sensornaher Hysteresepunkt"), kFuchsia, Column::Right, [] { return pointOffered({32, 64}); }},
    {"XG", QT_TRANSLATE_NOOP("TSchreibDlg", "D3 sensornaher Schaltpunkt"), kFuchsia, Column::Right, [] { return pointOffered({32, 64}); }},
    {"XF", QT_TRANSLATE_NOOP("TSchreibDlg", "D4 sensorferner Schaltpunkt"), kMaroon, Column::Right, [] { return farOffered({32}, Wert_XF); }},
    {"YF", QT_TRANSLATE_NOOP("TSchreibDlg", "D4 sensorferner Hysteresepunkt"), kMaroon, Column::Right, [] { return farOffered({32}, Wert_XF); }},
    {"YE", QT_TRANSLATE_NOOP("TSchreibDlg", "D4 sensornaher Hysteresepunkt"), kMaroon, Column::Right, [] { return pointOffered({32}); }},
    {"XE", QT_TRANSLATE_NOOP("TSchreibDlg", "D4 sensornaher Schaltpunkt"), kMaroon, Column::Right, [] { return pointOffered({32}); }},
};

// The lines in their drawing order: the value, its own box, and the ASC/SSC box that
// draws the same line (with the SSC hysteresis only when the SSC mode is not item 3).
struct MarkerLine {
    // Points at the global itself, so each redraw takes the value held at that moment and nothing
    // here needs refreshing after new parameters arrive.
    const double *value;
    const char *box;
    const char *alias;
    bool aliasNeedsHysteresisMode;
};
// Each box name must exist as a suffix in kMarkerRows, because CheckBox_SwitchPointsClick uses the
// looked-up box without a null test. Later rows are painted over earlier ones where two lines fall
// on the same pixel row.
const MarkerLine kMarkerLines[] = {
    {&Wert_BZ, "BZ", nullptr, false}, {&Wert_FS, "FS", nullptr, false},
    {&Wert_HI, "HI", "ASC_sp2", false}, {&Wert_LO, "LO", "ASC_sp1", false},
    {&Wert_MP, "MP", nullptr, false},
    {&Wert_XA, "XA", "SSC_sp1", false}, {&Wert_YA, "YA", "SSC_sp1", true},
    {&Wert_XB, "XB", "SSC_sp2", false}, {&Wert_YB, "YB", "SSC_sp2", true},
    {&Wert_XC, "XC", nullptr, false}, {&Wert_YC, "YC", nullptr, false},
    {&Wert_XD, "XD", nullptr, false}, {&Wert_YD, "YD", nullptr, false},
    {&Wert_XE, "XE", nullptr, false}, {&Wert_YE, "YE", nullptr, false},
    {&Wert_XF, "XF", nullptr, false}, {&Wert_YF, "YF", nullptr, false},
    {&Wert_XG, "XG", nullptr, false}, {&Wert_YG, "YG", nullptr, false},
    {&Wert_XH, "XH", nullptr, false}, {&Wert_YH, "YH", nullptr, false},
};

// The scale maximum and what else a kind changes; the first matching row applies.
enum KindFlag : unsigned {
    // Single bits, because one row of kScaleRows may combine several. The hiding bits only take
    // controls away, so FormShow has to show the controls and tabs again before setUpKind applies
    // the row.
    HideSensor = 1, HideUnitLabel = 2, HideTrigger = 4, HideMesswerte = 8, ShowMarkings = 16,
    ThresholdCaptions = 32, PefCurves = 64,
};
struct ScaleRow {
    bool (*applies)();
    std::optional<int> (*maximum)(); // none: the scale cannot be computed, the last one stays
    const char *unit;
    unsigned flags;
};
std::optional<int> fixed260() { return 260; }
// The order carries meaning, since setUpKind stops at the first match. The row that tests nothing
// but !vrtFamily() is reached only after vrtPlus(20), vrtPlus(22) and the kinds without vrtPlus()
// were dealt with above it. The last row applies to everything, which guarantees that the search
// finds one.
const ScaleRow kScaleRows[] = {
    {[] { return typ("pef"); }, [] { return std::optional<int>(270); }, "mm", PefCurves},
    {[] { return typ("nyl+"); }, [] { return std::optional<int>(4200); }, "mm", HideSensor | HideUnitLabel | HideTrigger},
    {[] { return vrtPlus(22); }, [] { return std::optional<int>(4095); }, "mm",
     HideSensor | HideUnitLabel | HideTrigger | HideMesswerte},
    {[] { return typ("gavm"); }, fixed260, "", HideMesswerte | HideTrigger | ShowMarkings | HideSensor | ThresholdCaptions},
    {[] { return typ("gavx"); }, [] { return std::optional<int>(120); }, "%",
     HideMesswerte | HideTrigger | ShowMarkings | HideSensor | ThresholdCaptions},
    {[] { return !vrtFamily() && typ("vqe"); }, [] { return std::optional<int>(8000); }, "", HideSensor | HideMesswerte | HideTrigger},
    {[] { return !vrtFamily() && !vrtPlus(); }, [] { return std::optional<int>(roundEven(1.2 * Wert_DR)); }, "mm", 0},
    {[] { return !vrtFamily() && vrtPlus(20); },
     []() -> std::optional<int> {
         // With no Edit_MBE, toInt never runs and ok stays false, so a missing field and a text
         // that is no whole number both give no maximum. A field of 6000 gives 1.05 * 6000 = 6300,
         // which leaves some room above the range end.
         const std::optional<QString> t = controlText("Edit_MBE");
         bool ok = false;
         const int mbe = t ? t->trimmed().toInt(&ok) : 0;
         if (!ok)
             return std::nullopt;
         return roundEven(1.05 * mbe);
     },
     "mm", 0},
    {[] { return !vrtFamily(); },
     []() -> std::optional<int> {
         // Reads the range end with its unit and adds 11.9 percent: a text worth 1000 mm gives
         // 1119. A missing field and a text that cannot be converted both end as nullopt, and
         // setUpKind then keeps the previous maximum.
         const std::optional<QString> t = controlText("Edit_vrtplus_MBE");
         const std::optional<double> p = t ? ParamStrToMm_vrtplus(*t) : std::nullopt;
         if (!p)
             return std::nullopt;
         return roundEven(*p + 0.119 * *p);
     },
     "mm", 0},
    {[] { return typcode("005"); }, fixed260, "", HideMesswerte | HideSensor},
    {[] { return typcode("009"); }, fixed260, "", HideSensor | HideMesswerte | HideTrigger},
    {[] { return typ("gak") || typ("gav"); }, fixed260, "",
     HideMesswerte | HideTrigger | ShowMarkings | HideSensor | ThresholdCaptions},
    {[] { return true; }, [] { return std::optional<int>(roundEven(Wert_DR + 70)); }, "mm", 0},
};

// Update_MinMax reads texts made here back through QLocale, so the format has to stay one that the
// locale can parse; otherwise the min/max update ends early.
QString fixed(double v, int decimals) { return codecs::distanceText(v, decimals); }

} // namespace

// One entry of the marker tab. Visibility belongs to the panel and the tick to the box, and
// drawing looks at the tick alone: a hidden marker that is still ticked gets its line. That is why
// FormShow unticks the boxes, all but CheckBox_snyl, on each showing.
struct TSchreibDlg::Marker {
    QString suffix;
    QWidget *panel;
    QCheckBox *box;
};

// Builds all controls, then connects them. Because most connections come after the initial values,
// the setValue and setChecked calls in between do not reach handlers such as ClearPaintBox_Click,
// which use controls and pixmaps made further down. The marker boxes are connected at the end of
// buildMarkers, once all of them exist.
TSchreibDlg::TSchreibDlg(QWidget *parent)
    : MeasureWindow(tr("Artikelnummer"), 80, 60, parent),
      m_labels(std::make_unique<ui::LatestRefresh>([this] { showLabels(); }))
{
    setObjectName(QStringLiteral("SchreibDlg"));
    ui::keepTranslated(this, [this] { setWindowTitle(QStringLiteral(QB_PRODUCT_NAME " | ") + tr("Messwertschreiber")); });
    setHelpContext(this, 2);
    auto name = [](QObject *o, const char *n) { o->setObjectName(QLatin1String(n)); };
    auto label = [&](const char *n, const QString &text = QString()) {
        auto *l = new QLabel(text, this);
        name(l, n);
        return l;
    };
    auto check = [&](const char *n, const QString &text) {
        auto *c = new QCheckBox(text, this);
        name(c, n);
        return c;
    };
    auto button = [&](const char *n, const QString &text) {
        auto *b = new QPushButton(text, this);
        name(b, n);
        // Push buttons in a QDialog are auto-default, so Return typed into a spin box could press
        // one of them. Switching that off keeps the key with the field.
        b->setAutoDefault(false);
        return b;
    };

    // ---- top bar
    QFont big = font();
    big.setPixelSize(24);
    big.setBold(true);
    Label_Wert = label("Label_Wert");
    Label_Wert->setFont(big);
    Label_Wert->setMinimumWidth(130);
    Label_Wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label_mm1 = label("Label_mm1", QStringLiteral("mm"));
    Label_mm1->setFont(big);
    // Both labels go in at index 0, the unit first, so the value ends up to the left of its unit
    // and both stand ahead of whatever the row already holds.
    lampRow()->insertWidget(0, Label_mm1);
    lampRow()->insertWidget(0, Label_Wert);
    lampRow()->addStretch();
    BitBtn_Proto = button("BitBtn_Proto", tr("&Protokoll"));
    BitBtn_Proto->setToolTip(tr("schreibt Messwerte in eine Textdatei "));
    Sensor = button("Sensor", tr("&Sensor unten"));
    Sensor->setToolTip(tr("Wahl der Sensorposition (Sensor zeigt nach oben/unten)"));
    ClearPaintBox = button("ClearPaintBox", tr("&Lösche"));
    ClearPaintBox->setToolTip(tr("Löschen der aufgezeichneten Messwerte"));
    BitBtn_Close = button("BitBtn_Close", tr("&Abbruch"));
    LbButton1 = button("LbButton1", tr("&Hilfe"));
    for (QPushButton *b : {BitBtn_Proto, Sensor, ClearPaintBox, BitBtn_Close, LbButton1})
        lampRow()->addWidget(b);

    // ---- plot area
    Panel_Mitte = new QWidget(this);
    name(Panel_Mitte, "Panel_Mitte");
    Panel_Graf = new QWidget(Panel_Mitte);
    name(Panel_Graf, "Panel_Graf");
    Gauge1 = new QProgressBar(Panel_Graf);
    name(Gauge1, "Gauge1");
    Gauge1->setOrientation(Qt::Vertical);
    Gauge1->setTextVisible(false);
    Gauge1->setFixedWidth(16);
    // The min/max bar is placed by its top and height inside a column of the chart's height.
    m_minMaxColumn = new QWidget(Panel_Graf);
    m_minMaxColumn->setFixedSize(6, kChartHeight);
    ShapeMinMax = new QFrame(m_minMaxColumn);
    name(ShapeMinMax, "ShapeMinMax");
    ShapeMinMax->setGeometry(0, 0, 6, 0);
    setBackground(ShapeMinMax, Qt::darkGray);
    Shape1 = new QFrame(Panel_Graf);
    name(Shape1, "Shape1");
    Shape1->setFixedWidth(2);
    PaintBox1 = new RecorderChart(kChartWidth, kChartHeight, Panel_Graf);
    name(PaintBox1, "PaintBox1");
    PaintBox1->installEventFilter(this);
    auto *graf = new QHBoxLayout(Panel_Graf);
    graf->setContentsMargins(0, 0, 0, 0);
    graf->setSpacing(2);
    graf->addWidget(Gauge1);
    graf->addWidget(m_minMaxColumn);
    graf->addWidget(Shape1);
    graf->addWidget(PaintBox1);

    ScrollBar_Trigger = new QScrollBar(Qt::Vertical, Panel_Mitte);
    name(ScrollBar_Trigger, "ScrollBar_Trigger");
    ScrollBar_Trigger->setToolTip(tr("Triggerlevel"));
    ScrollBar_Trigger->setPageStep(10);
    ScrollBar_Trigger->setFixedHeight(kChartHeight);
    // The trigger marker and its level move freely beside the chart.
    auto *markerColumn = new QWidget(Panel_Mitte);
    markerColumn->setFixedSize(44, kChartHeight + 16);
    Image1 = new QLabel(QStringLiteral("\u25B6"), markerColumn);
    name(Image1, "Image1");
    Image1->setFixedSize(12, 12);
    Label_trig = new QLabel(markerColumn);
    name(Label_trig, "Label_trig");
    Label_trig->setFixedSize(32, 14);
    Label_trig->move(12, 0);

    LabelMax = label("LabelMax");
    LabelMaxmm = label("LabelMaxmm", QStringLiteral("mm"));
    LabelMin = label("LabelMin", QStringLiteral("0"));
    LabelMinmm = label("LabelMinmm", QStringLiteral("mm"));
    Label_Min = label("Label_Min");
    Label_Max = label("Label_Max");
    Label_mm2 = label("Label_mm2", QStringLiteral("mm"));
    Label_mm3 = label("Label_mm3", QStringLiteral("mm"));
    Panel3 = new QWidget(this);
    name(Panel3, "Panel3");
    auto *p3 = new QHBoxLayout(Panel3);
    p3->setContentsMargins(0, 0, 0, 0);
    p3->addWidget(new QLabel(tr("Min.:"), Panel3));
    p3->addWidget(Label_Min);
    p3->addWidget(Label_mm2);
    p3->addWidget(new QLabel(tr("Max.:"), Panel3));
    p3->addWidget(Label_Max);
    p3->addWidget(Label_mm3);
    Label_Time = label("Label_Time");
    setFontColour(Label_Time, Qt::red);
    Label_Time->hide(); // shown while a protocol runs
    Label_Zoom = label("Label_Zoom");
    Label_Zoom->hide();
    AbLED_Aufwaermen = new LedLamp(this);
    name(AbLED_Aufwaermen, "AbLED_Aufwaermen");
    AbLED_Aufwaermen->setToolTip(tr("Aufwärmphase"));
    CheckBox_3Messwert = check("CheckBox_3Messwert", tr("3.Messwert"));
    setFontColour(CheckBox_3Messwert, Qt::blue);
    CheckBox_3Messwert->hide();
    CheckBox_ungefiltert = check("CheckBox_ungefiltert", tr("ungefiltert"));
    setFontColour(CheckBox_ungefiltert, Qt::red);
    CheckBox_gefiltert = check("CheckBox_gefiltert", tr("gefiltert"));
    setFontColour(CheckBox_gefiltert, kGreen);
    CheckBox_Versatz = check("CheckBox_Versatz", tr("Versatz"));
    CheckBox_ungefiltert->setChecked(true);
    CheckBox_gefiltert->setChecked(true);

    auto *scaleTop = new QHBoxLayout;
    scaleTop->addSpacing(70);
    scaleTop->addWidget(LabelMax);
    scaleTop->addWidget(LabelMaxmm);
    scaleTop->addStretch();
    auto *scaleBottom = new QHBoxLayout;
    scaleBottom->addSpacing(70);
    scaleBottom->addWidget(LabelMin);
    scaleBottom->addWidget(LabelMinmm);
    scaleBottom->addStretch();
    // The marker column reaches 8 pixels above and below the chart, so the marker stays
    // whole at either edge.
    auto *chartRow = new QHBoxLayout;
    chartRow->addWidget(markerColumn, 0, Qt::AlignTop);
    for (QWidget *w : {static_cast<QWidget *>(ScrollBar_Trigger), Panel_Graf}) {
        auto *col = new QVBoxLayout;
        col->addSpacing(8);
        col->addWidget(w);
        col->addStretch();
        chartRow->addLayout(col);
    }
    chartRow->addStretch();
    auto *below = new QHBoxLayout;
    below->addWidget(Panel3);
    below->addWidget(Label_Time);
    below->addWidget(Label_Zoom);
    below->addWidget(AbLED_Aufwaermen);
    below->addStretch();
    for (QWidget *w : {static_cast<QWidget *>(CheckBox_3Messwert), static_cast<QWidget *>(CheckBox_ungefiltert),
                       static_cast<QWidget *>(CheckBox_gefiltert), static_cast<QWidget *>(CheckBox_Versatz)})
        below->addWidget(w);
    auto *mitte = new QVBoxLayout(Panel_Mitte);
    mitte->setContentsMargins(0, 0, 0, 0);
    mitte->addLayout(scaleTop);
    mitte->addLayout(chartRow);
    mitte->addLayout(scaleBottom);
    mitte->addLayout(below);

    // ---- quality strip
    Panel_Guete_Graf = new QWidget(this);
    name(Panel_Guete_Graf, "Panel_Guete_Graf");
    CheckBox_Guete = check("CheckBox_Guete", tr("Signal- stabilität"));
    CheckBox_Ampl = check("CheckBox_Ampl", tr("Signal- level"));
    Label_Guete_Wert = label("Label_Guete_Wert");
    setFontColour(Label_Guete_Wert, Qt::blue);
    Label_Ampl_Wert = label("Label_Ampl_Wert");
    setFontColour(Label_Ampl_Wert, kFuchsia);
    PaintBox_Guete = new RecorderChart(kChartWidth, kStripHeight, Panel_Guete_Graf);
    name(PaintBox_Guete, "PaintBox_Guete");
    auto *guete = new QGridLayout(Panel_Guete_Graf);
    guete->setContentsMargins(0, 0, 0, 0);
    guete->addWidget(CheckBox_Guete, 0, 0);
    guete->addWidget(Label_Guete_Wert, 0, 1);
    guete->addWidget(CheckBox_Ampl, 1, 0);
    guete->addWidget(Label_Ampl_Wert, 1, 1);
    guete->addWidget(PaintBox_Guete, 0, 2, 2, 1);
    CheckBox_Guete->setChecked(true);
    CheckBox_Ampl->setChecked(true);
    Panel_Guete_Graf->hide();

    // ---- lower area
    Panel5 = new QFrame(this);
    name(Panel5, "Panel5");
    Panel5->setFrameShape(QFrame::Panel);
    Panel5->installEventFilter(this);
    Panel_Alert = new QLabel(Panel5);
    name(Panel_Alert, "Panel_Alert");
    CheckBox_Persist = new QCheckBox(tr("Persist"), Panel5);
    name(CheckBox_Persist, "CheckBox_Persist");
    Button_ADDON = new QPushButton(tr("&Trigger"), Panel5);
    name(Button_ADDON, "Button_ADDON");
    Button_ADDON->setAutoDefault(false);
    Button_ADDON->setToolTip(tr("Trigger und Markierungen anzeigen/verbergen"));
    auto *p5 = new QVBoxLayout(Panel5);
    p5->addWidget(Panel_Alert);
    p5->addWidget(CheckBox_Persist);
    p5->addWidget(Button_ADDON);
    p5->addStretch();

    Panel_PageControl_Schreib = new QWidget(this);
    name(Panel_PageControl_Schreib, "Panel_PageControl_Schreib");
    PageControl_Schreib = new QTabWidget(Panel_PageControl_Schreib);
    name(PageControl_Schreib, "PageControl_Schreib");
    (new QVBoxLayout(Panel_PageControl_Schreib))->addWidget(PageControl_Schreib);
    // The four pages are made without a parent; addTab below hands them to the tab widget, which
    // places and owns them from then on.
    TabSheetMarkierungen = new QWidget;
    name(TabSheetMarkierungen, "TabSheetMarkierungen");
    TabSheetTrigger = new QWidget;
    name(TabSheetTrigger, "TabSheetTrigger");
    TabSheetDebug = new QWidget;
    name(TabSheetDebug, "TabSheetDebug");
    TabSheetMesswerte = new QWidget;
    name(TabSheetMesswerte, "TabSheetMesswerte");
    PageControl_Schreib->addTab(TabSheetMarkierungen, tr("Markierungen"));
    PageControl_Schreib->addTab(TabSheetTrigger, tr("Trigger"));
    PageControl_Schreib->addTab(TabSheetDebug, tr("Debug"));
    PageControl_Schreib->addTab(TabSheetMesswerte, tr("Messwerte"));
    Panel_PageControl_Schreib->hide();

    // Trigger tab
    RadioGroup_TR = new QComboBox(TabSheetTrigger);
    name(RadioGroup_TR, "RadioGroup_TR");
    RadioGroup_TR->addItems({QStringLiteral("Free Run"), QStringLiteral("Triggered"), QStringLiteral("Single Shot")});
    RadioGroup_TR->setToolTip(tr("Wahl der Triggerbedingung"));
    RadioGroup_Edge = new RadioGroup(tr("triggern auf"), {tr("steigende Flanke"), tr("fallende Flanke")}, TabSheetTrigger);
    name(RadioGroup_Edge, "RadioGroup_Edge");
    RadioGroup_Edge->setToolTip(tr("triggerung auf steigende/fallende Flanke"));
    RadioGroup_Edge->setItemIndex(0);
    RadioGroup_Edge->hide();
    BitBtn_Reset = new QPushButton(tr("&Reset"), TabSheetTrigger);
    name(BitBtn_Reset, "BitBtn_Reset");
    BitBtn_Reset->setAutoDefault(false);
    BitBtn_Reset->hide();
    CheckBox_TimeMarker = new QCheckBox(tr("Zeitmarkierungen"), TabSheetTrigger);
    name(CheckBox_TimeMarker, "CheckBox_TimeMarker");
    SpinEdit_TimeMarker = new SpinEdit(TabSheetTrigger);
    name(SpinEdit_TimeMarker, "SpinEdit_TimeMarker");
    SpinEdit_TimeMarker->setLimits(1, 999);
    SpinEdit_TimeMarker->setValue(10);
    SpinEdit_TimeMarker->installEventFilter(this); // SpinEdit_TimeMarkerKeyDown
    Label_Zeitmarker2 = new QLabel(QStringLiteral("100 ms"), TabSheetTrigger);
    name(Label_Zeitmarker2, "Label_Zeitmarker2");
    SpinEdit_AddX = new SpinEdit(TabSheetTrigger);
    name(SpinEdit_AddX, "SpinEdit_AddX");
    SpinEdit_AddX->setLimits(1, 100);
    SpinEdit_AddX->setValue(1);
    auto *trig = new QGridLayout(TabSheetTrigger);
    trig->addWidget(RadioGroup_TR, 0, 0);
    trig->addWidget(RadioGroup_Edge, 1, 0, 2, 1);
    trig->addWidget(BitBtn_Reset, 3, 0);
    trig->addWidget(CheckBox_TimeMarker, 0, 1);
    trig->addWidget(new QLabel(tr("alle"), TabSheetTrigger), 1, 1);
    trig->addWidget(SpinEdit_TimeMarker, 1, 2);
    trig->addWidget(new QLabel(tr("Messungen"), TabSheetTrigger), 1, 3);
    trig->addWidget(Label_Zeitmarker2, 2, 2);
    trig->addWidget(new QLabel(tr("Zoom X"), TabSheetTrigger), 3, 1);
    trig->addWidget(SpinEdit_AddX, 3, 2);
    auto *zoomY = new QGroupBox(tr("Zoom Y"), TabSheetTrigger);
    SpinEdit_Zoom_min = new SpinEdit(zoomY);
    name(SpinEdit_Zoom_min, "SpinEdit_Zoom_min");
    SpinEdit_Zoom_min->setValue(0);
    SpinEdit_Zoom_max = new SpinEdit(zoomY);
    name(SpinEdit_Zoom_max, "SpinEdit_Zoom_max");
    SpinEdit_Zoom_max->setValue(100);
    Button_Zoom = new QPushButton(tr("Zoom"), zoomY);
    name(Button_Zoom, "Button_Zoom");
    Button_Zoom->setAutoDefault(false);
    auto *zy = new QGridLayout(zoomY);
    zy->addWidget(new QLabel(tr("Min"), zoomY), 0, 0);
    zy->addWidget(SpinEdit_Zoom_min, 0, 1);
    zy->addWidget(new QLabel(tr("Max"), zoomY), 1, 0);
    zy->addWidget(SpinEdit_Zoom_max, 1, 1);
    zy->addWidget(Button_Zoom, 2, 0, 1, 2);
    trig->addWidget(zoomY, 0, 4, 4, 1);

    // Debug tab
    Memo_gewandelt = new Memo(TabSheetDebug);
    name(Memo_gewandelt, "Memo_gewandelt");
    Memo_noData = new Memo(TabSheetDebug);
    name(Memo_noData, "Memo_noData");
    Button_NoData = new QPushButton(tr("Null"), TabSheetDebug);
    name(Button_NoData, "Button_NoData");
    Button_NoData->setAutoDefault(false);
    SpinEdit_pef = new SpinEdit(TabSheetDebug);
    name(SpinEdit_pef, "SpinEdit_pef");
    // The limits come first because a QSpinBox clamps a new value to its current range: 400 would
    // be cut if the maximum were still smaller.
    SpinEdit_pef->setLimits(0, 10000);
    SpinEdit_pef->setValue(400);
    LbStaticText_Messungen = new QLabel(QStringLiteral("0"), TabSheetDebug);
    name(LbStaticText_Messungen, "LbStaticText_Messungen");
    auto *dbg = new QGridLayout(TabSheetDebug);
    dbg->addWidget(Memo_gewandelt, 0, 0, 3, 1);
    dbg->addWidget(Memo_noData, 0, 1, 3, 1);
    dbg->addWidget(Button_NoData, 0, 2);
    dbg->addWidget(SpinEdit_pef, 1, 2);
    dbg->addWidget(LbStaticText_Messungen, 2, 2);

    // Values tab
    Label_ungefiltert_ = new QLabel(TabSheetMesswerte);
    name(Label_ungefiltert_, "Label_ungefiltert_");
    Label_Temperatur_ = new QLabel(TabSheetMesswerte);
    name(Label_Temperatur_, "Label_Temperatur_");
    Panel_vrtplus = new QWidget(TabSheetMesswerte);
    name(Panel_vrtplus, "Panel_vrtplus");
    Label_TK_Phase = new QLabel(QStringLiteral("---"), Panel_vrtplus);
    name(Label_TK_Phase, "Label_TK_Phase");
    Label_Pin2_Pin4 = new QLabel(QStringLiteral("---"), Panel_vrtplus);
    name(Label_Pin2_Pin4, "Label_Pin2_Pin4");
    auto *vp = new QVBoxLayout(Panel_vrtplus);
    vp->addWidget(Label_TK_Phase);
    vp->addWidget(Label_Pin2_Pin4);
    Panel_Ampl_TAb = new QWidget(TabSheetMesswerte);
    name(Panel_Ampl_TAb, "Panel_Ampl_TAb");
    AbBar_Guete_ = new LevelBar(Qt::Horizontal, Panel_Ampl_TAb);
    name(AbBar_Guete_, "AbBar_Guete_");
    AbBar_Guete_->setRange(0, 660);
    Guete_ = new QProgressBar(Panel_Ampl_TAb);
    name(Guete_, "Guete_");
    Guete_->setRange(0, 660);
    Guete_->setTextVisible(false);
    Label_Guete1_ = new QLabel(Panel_Ampl_TAb);
    name(Label_Guete1_, "Label_Guete1_");
    auto *ampl = new QVBoxLayout(Panel_Ampl_TAb);
    ampl->addWidget(AbBar_Guete_);
    ampl->addWidget(Guete_);
    ampl->addWidget(Label_Guete1_);
    auto *mw = new QGridLayout(TabSheetMesswerte);
    mw->addWidget(new QLabel(tr("ungefiltert"), TabSheetMesswerte), 0, 0);
    mw->addWidget(Label_ungefiltert_, 0, 1);
    mw->addWidget(new QLabel(tr("Temperatur"), TabSheetMesswerte), 1, 0);
    mw->addWidget(Label_Temperatur_, 1, 1);
    mw->addWidget(Panel_vrtplus, 0, 2, 2, 1);
    mw->addWidget(Panel_Ampl_TAb, 0, 3, 2, 1);

    buildMarkers(TabSheetMarkierungen);

    auto *div = new QHBoxLayout;
    div->addWidget(Panel5);
    div->addWidget(Panel_PageControl_Schreib, 1);
    // Relies on MeasureWindow having installed a QVBoxLayout; the static_cast checks nothing.
    // Inserting at 1, 2 and 3 leaves the first item of the base class on top.
    auto *lay = static_cast<QVBoxLayout *>(layout());
    lay->insertWidget(1, Panel_Mitte);
    lay->insertWidget(2, Panel_Guete_Graf);
    lay->insertLayout(3, div);

    // ---- protocol overlay, over the plot area
    Panel_Protokoll = new QFrame(this);
    name(Panel_Protokoll, "Panel_Protokoll");
    Panel_Protokoll->setFrameShape(QFrame::Panel);
    Label12 = new QLabel(tr("Alle grafischen Anzeigen werden während des Protokolls aus Performancegründen deaktiviert."),
                         Panel_Protokoll);
    name(Label12, "Label12");
    Label12->setWordWrap(true);
    Label12->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(Panel_Protokoll))->addWidget(Label12);
    Panel_Protokoll->setAutoFillBackground(true);
    // The overlay is in no layout, so it keeps this geometry and can lie over the plot area.
    // FormShow moves it to the same place and raises it on each showing, since a widget stacked
    // later would otherwise cover it.
    Panel_Protokoll->setGeometry(0, 33, 800, kChartHeight + 60);
    Panel_Protokoll->hide();

    // ---- timers
    Timer_Clear = new QTimer(this);
    name(Timer_Clear, "Timer_Clear");
    Timer_Clear->setInterval(100);
    Timer_Start = new QTimer(this);
    name(Timer_Start, "Timer_Start");
    Timer_Start->setInterval(200);
    Timer_Guete = new QTimer(this);
    name(Timer_Guete, "Timer_Guete");
    Timer_Guete->setInterval(2000);
    m_flushTimer = new QTimer(this);
    m_flushTimer->setInterval(1000);
    // Two clocks for two jobs: the wall clock dates the rows and texts, the tick count measures
    // the duration. Setting the system time during a protocol therefore does not change how long
    // it runs.
    protocolClock = {[] { return QDateTime::currentDateTime(); }, [] { return GetTickCount(); }};

    // ---- handlers
    connect(BitBtn_Close, &QPushButton::clicked, this, &TSchreibDlg::BitBtn_Close_Click);
    connect(LbButton1, &QPushButton::clicked, this, [] { ShowHelpContext(2); });
    connect(ClearPaintBox, &QPushButton::clicked, this, [this] { ClearPaintBox_Click(true); });
    connect(Sensor, &QPushButton::clicked, this, &TSchreibDlg::Sensor_Click);
    connect(Button_ADDON, &QPushButton::clicked, this, &TSchreibDlg::Button_ADDONClick);
    connect(BitBtn_Reset, &QPushButton::clicked, this, &TSchreibDlg::BitBtn_ResetClick);
    connect(Button_NoData, &QPushButton::clicked, Memo_noData->lines(), &Lines::clear);
    connect(RadioGroup_TR, &QComboBox::activated, this, &TSchreibDlg::RadioGroup_TRClick);
    connect(RadioGroup_Edge, &RadioGroup::clicked, this, [this](int i) {
        sweep.edge = i == 1 ? measure::TriggerEdge::Falling : measure::TriggerEdge::Rising;
    });
    connect(ScrollBar_Trigger, &QScrollBar::valueChanged, this, [this] { ScrollBar_TriggerChange(true); });
    connect(SpinEdit_AddX, &QSpinBox::valueChanged, this, [this] { ClearPaintBox_Click(false); });
    connect(SpinEdit_TimeMarker, &QSpinBox::valueChanged, this, &TSchreibDlg::SpinEdit_TimeMarkerChange);
    connect(CheckBox_Versatz, &QCheckBox::toggled, this, &TSchreibDlg::CheckBox_VersatzClick);
    connect(Timer_Start, &QTimer::timeout, this, &TSchreibDlg::Timer_StartTimer);
    connect(Timer_Guete, &QTimer::timeout, this, &TSchreibDlg::Timer_GueteTimer);
    connect(Timer_Clear, &QTimer::timeout, this, &TSchreibDlg::Timer_ClearTimer);
    // Rows wait in the buffer of F until this timer writes them, so a crash loses about the last
    // second of them. A failed write ends the protocol here and not only at the close. The timer
    // is started by startProtocol and stopped when the file is closed.
    connect(m_flushTimer, &QTimer::timeout, this, [this] {
        if (FileIsOpen && !F.flush())
            protocolFailed();
    });
    connect(BitBtn_Proto, &QPushButton::clicked, this, &TSchreibDlg::AbColBitBtn_ProtoClick);
    connect(Button_Zoom, &QPushButton::clicked, this, &TSchreibDlg::Button_ZoomClick);

    // FormCreate
    m_background = palette().color(QPalette::Window);
    setBackground(Panel_Graf, m_background);
    PaintBox1->fill(m_background);
    PaintBox_Guete->fill(m_background);
    ui::setTag(Sensor, 1);
    // The strips are one step of 1 pixel plus Persist wide, the same rule that ClearPaintBox_Click
    // applies later with the real step width.
    Image_lines = QPixmap(1 + Persist, kChartHeight);
    Image_Guete = QPixmap(1 + Persist, kStripHeight);
    Image_lines.fill(m_background);
    Image_Guete.fill(m_background);
}

TSchreibDlg::~TSchreibDlg()
{
    // The program ends with a protocol open: its close lines still go in.
    if (F.isOpen()) {
        writeCloseLines();
        F.close();
    }
}

// Fills the marker tab in three columns and enters each marker in m_markers, the list that lookup,
// hiding and unticking work on. The master box alle_an stays out of it: CheckBox_AllSPointsClick
// unticks the whole list and would otherwise wipe out the very tick it acts on. The marker panels
// start hidden until Show_Markierungen offers them.
void TSchreibDlg::buildMarkers(QWidget *tab)
{
    auto *columns = new QHBoxLayout(tab);
    QVBoxLayout *cols[3];
    for (auto &c : cols) {
        c = new QVBoxLayout;
        c->setSpacing(0);
        columns->addLayout(c);
    }
    m_leftColumn = cols[0];
    auto add = [&](const QString &suffix, const QString &caption, const QColor &colour, Column column,
                   QCheckBox **member = nullptr, const char *boxName = nullptr) {
        auto *panel = new QWidget(tab);
        panel->setObjectName(QStringLiteral("Panel_") + suffix);
        auto *box = new QCheckBox(caption, panel);
        box->setObjectName(boxName ? QLatin1String(boxName) : QStringLiteral("CheckBox_") + suffix);
        setFontColour(box, colour);
        auto *l = new QHBoxLayout(panel);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(box);
        cols[int(column)]->addWidget(panel);
        panel->hide();
        if (member)
            *member = box;
        return panel;
    };
    add(QStringLiteral("alle_an"), tr("Alle an"), Qt::black, Column::Left, &CheckBox_AllSPoints, "CheckBox_AllSPoints");
    for (const MarkerRow &row : kMarkerRows) {
        QWidget *panel = add(QLatin1String(row.suffix), tr(row.caption), row.colour, row.column);
        // The panel was just made with a single check box in it, so the search without a name
        // cannot find a wrong one.
        m_markers.push_back({QLatin1String(row.suffix), panel, panel->findChild<QCheckBox *>()});
    }
    Panel_leer1 = new QWidget(tab);
    Panel_leer1->setObjectName(QStringLiteral("Panel_leer1"));
    Panel_leer1->setFixedHeight(8);
    m_leftColumn->addWidget(Panel_leer1);
    Panel_spleiss = add(QStringLiteral("spleiss"), tr("obere Schaltschwelle"), kMaroon, Column::Left,
                        &CheckBox_obereSchaltschwelle, "CheckBox_obereSchaltschwelle");
    Panel_qrv = add(QStringLiteral("qrv"), tr("temporäre Schaltschwelle"), kNavy, Column::Left, &Checkbox_tempo,
                    "Checkbox_tempo");
    Panel_snyl = add(QStringLiteral("snyl"), tr("Schaltpunkte"), Qt::black, Column::Left, &CheckBox_snyl, "CheckBox_snyl");
    m_markers.push_back({QStringLiteral("spleiss"), Panel_spleiss, CheckBox_obereSchaltschwelle});
    m_markers.push_back({QStringLiteral("qrv"), Panel_qrv, Checkbox_tempo});
    m_markers.push_back({QStringLiteral("snyl"), Panel_snyl, CheckBox_snyl});
    Panel_qrv_Messen_mit = new QWidget(tab);
    Panel_qrv_Messen_mit->setObjectName(QStringLiteral("Panel_qrv_Messen_mit"));
    auto *qrv = new QVBoxLayout(Panel_qrv_Messen_mit);
    qrv->setContentsMargins(0, 0, 0, 0);
    auto qlabel = [&](const char *n, const QString &text) {
        auto *l = new QLabel(text, Panel_qrv_Messen_mit);
        l->setObjectName(QLatin1String(n));
        qrv->addWidget(l);
        return l;
    };
    Label_qrv_Messen_mit = qlabel("Label_qrv_Messen_mit", tr("Einstellung = Normal"));
    Label_Verstaerkungsfaktor = qlabel("Label_Verstaerkungsfaktor", QString());
    Label_Schaltschwelle = qlabel("Label_Schaltschwelle", QString());
    Label_Sendeimpulse = qlabel("Label_Sendeimpulse", QString());
    m_leftColumn->addWidget(Panel_qrv_Messen_mit);
    Panel_qrv_Messen_mit->hide();
    for (QVBoxLayout *c : cols)
        c->addStretch();

    // toggled also fires when code calls setChecked, and each signal clears and redraws the whole
    // chart. Code that changes several boxes in a row has to block their signals and redraw once
    // itself.
    for (const Marker &m : m_markers)
        connect(m.box, &QCheckBox::toggled, this, &TSchreibDlg::CheckBox_SwitchPointsClick);
    connect(CheckBox_AllSPoints, &QCheckBox::toggled, this, &TSchreibDlg::CheckBox_AllSPointsClick);
}

// Gives null for a suffix that no marker has. The master box is named separately because it is not
// in m_markers.
QCheckBox *TSchreibDlg::markerBox(const QString &suffix) const
{
    for (const Marker &m : m_markers)
        if (m.suffix == suffix)
            return m.box;
    return suffix == QLatin1String("alle_an") ? CheckBox_AllSPoints : nullptr;
}

QWidget *TSchreibDlg::markerPanel(const QString &suffix) const
{
    for (const Marker &m : m_markers)
        if (m.suffix == suffix)
            return m.panel;
    return suffix == QLatin1String("alle_an") ? CheckBox_AllSPoints->parentWidget() : nullptr;
}

// ---- lifecycle -------------------------------------------------------------------

void TSchreibDlg::showEvent(QShowEvent *e)
{
    FormShow();
    MeasureWindow::showEvent(e);
}

void TSchreibDlg::hideEvent(QHideEvent *e)
{
    FormHide();
    MeasureWindow::hideEvent(e);
}

bool TSchreibDlg::event(QEvent *e)
{
    // An activation can come many times during one showing; each queues a call, and FormActivate
    // itself turns away the ones that are not wanted. With this as context object, a queued call
    // is dropped if the dialog is destroyed first.
    if (e->type() == QEvent::WindowActivate) {
        // Not inside the activation itself: the start commands wait.
        QTimer::singleShot(0, this, &TSchreibDlg::FormActivate);
    }
    return MeasureWindow::event(e);
}

void TSchreibDlg::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        BitBtn_Close_Click();
        return;
    }
    MeasureWindow::keyPressEvent(e);
}

// Receives the mouse and key events of three child widgets that are not subclassed for it. The
// click on Panel5 and Return in the spin box are consumed, so Return does not travel on to the
// dialog. The chart's mouse events are handled and then still passed to the base class.
bool TSchreibDlg::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Panel5 && e->type() == QEvent::MouseButtonRelease) {
        Panel5Click();
        return true;
    }
    if (watched == SpinEdit_TimeMarker && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CheckBox_TimeMarker->setFocus();
            return true;
        }
    }
    if (watched == PaintBox1) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease
            || e->type() == QEvent::MouseMove) {
            auto *m = static_cast<QMouseEvent *>(e);
            const QPoint pos = m->position().toPoint();
            if (e->type() == QEvent::MouseButtonPress)
                PaintBox1MouseDown(m->button(), pos);
            else if (e->type() == QEvent::MouseMove)
                PaintBox1MouseMove(pos);
            else
                PaintBox1MouseUp(m->button(), pos);
        }
    }
    return MeasureWindow::eventFilter(watched, e);
}

// Prepares the window for the sensor selected now. The order of the steps matters: everything is
// shown first, then hidden by kind, then setUpKind fixes scale and trigger range, and only after
// that may sensor position, clearing and markers work with them.
void TSchreibDlg::FormShow()
{
    // 1.
    Timer_Guete->start();
    if (Form_Comm)
        Form_Comm->SetBaudrate(38400);
    if (MainDlg) {
        MainDlg->measurement->Timer_Refresh->start();
        MainDlg->BitBtn_Open->setEnabled(false);
        MainDlg->BitBtn_DF->setEnabled(false);
    }
    // 2.
    Label_mm1->show();
    if (MainDlg)
        setWindowIcon(MainDlg->windowIcon());
    resize(800, 700);
    Panel_Protokoll->move(0, 33);
    Panel_Protokoll->raise();
    if (MainDlg)
        MainDlg->MemoCOMM->lines()->clear();
    sweep.zeitmarker = 0;
    SpinEdit_TimeMarkerChange();
    // 3.
    PageControl_Schreib->setTabVisible(PageControl_Schreib->indexOf(TabSheetMesswerte), true);
    PageControl_Schreib->setTabVisible(PageControl_Schreib->indexOf(TabSheetTrigger), true);
    PageControl_Schreib->setTabVisible(PageControl_Schreib->indexOf(TabSheetDebug), Debugmodus);
    // The first showing opens on the marker tab; later ones do not switch pages, so the user's
    // last choice can stay in front.
    if (m_firstShowing)
        PageControl_Schreib->setCurrentWidget(TabSheetMarkierungen);
    m_firstShowing = false;
    // 4.
    int messdatensatz = -1;
    if (Form1)
        messdatensatz = Form1->TabSheet_vrtplus->ComboBox_LCtrl_1_Messdatensatz->currentIndex();
    AbLED_Aufwaermen->setVisible(typ("V3") || V5_Protokoll || anyTyp({"zefa", "kibo", "fyr"})
                                 || (Sensor_Bezeichnung == QLatin1String("vrt+")
                                     && (messdatensatz == 15 || messdatensatz == 16)));
    // 5.
    if (Fensterfarbe.isValid()) {
        setBackground(this, Fensterfarbe);
        setBackground(Shape1, Fensterfarbe);
    }
    // 6.
    for (QWidget *w : {static_cast<QWidget *>(Sensor), static_cast<QWidget *>(Gauge1), static_cast<QWidget *>(Shape1),
                       static_cast<QWidget *>(LabelMax), static_cast<QWidget *>(LabelMaxmm),
                       static_cast<QWidget *>(LabelMin), static_cast<QWidget *>(LabelMinmm),
                       static_cast<QWidget *>(Button_ADDON), Panel3})
        w->show();
    m_lampsShown = true;
    CheckBox_Persist->hide();
    {
        const QSignalBlocker block(SpinEdit_AddX); // the chart is cleared below anyway
        SpinEdit_AddX->setValue(1);
    }
    // Pen widths in pixels: schmal for the unfiltered curve, breit for the filtered one. They are
    // set back on each showing because the pef branch below widens schmal to 3.
    schmal = 1;
    breit = 3;
    // 7.
    const bool curves = (vrtFamily() || anyTyp({"V3", "nyl+", "hub+", "fyr", "zefa", "kibo", "welo", "fyrf", "hovf",
                                                "vrt+", "q_ta"}))
        && !anyTyp({"qrv", "gak", "gav", "gavm", "gavx", "vqe"});
    // A type on the excluding list stays without the curve boxes even if it belongs to the vrt
    // family, which the first half of the condition admits. pef gets the boxes through the second
    // term and loses CheckBox_Versatz again just below.
    for (QCheckBox *c : {CheckBox_gefiltert, CheckBox_ungefiltert, CheckBox_Versatz})
        c->setVisible(curves || typ("pef"));
    if (typ("pef")) {
        CheckBox_Versatz->hide();
        for (QWidget *w : {static_cast<QWidget *>(Sensor), static_cast<QWidget *>(Gauge1),
                           static_cast<QWidget *>(Shape1), static_cast<QWidget *>(LabelMax),
                           static_cast<QWidget *>(LabelMin), static_cast<QWidget *>(LabelMaxmm),
                           static_cast<QWidget *>(LabelMinmm), Panel3})
            w->hide();
        m_lampsShown = false;
        CheckBox_Persist->show();
        const QSignalBlocker block(SpinEdit_AddX);
        SpinEdit_AddX->setValue(20);
        schmal = 3;
        breit = 3;
    }
    // 8.
    if (typ("nyl+")) {
        LabelMaxmm->hide();
        LabelMinmm->hide();
        // The sensor button is hidden for this kind in setUpKind, so the user cannot choose a
        // position and it is fixed here. Step 18 flips the tag twice, so 0 is still 0 afterwards,
        // which means sensor at the bottom.
        ui::setTag(Sensor, 0);
    } else if (vrtPlus(22)) {
        for (QWidget *w : {static_cast<QWidget *>(CheckBox_gefiltert), static_cast<QWidget *>(CheckBox_ungefiltert),
                           static_cast<QWidget *>(CheckBox_Versatz), static_cast<QWidget *>(LabelMaxmm),
                           static_cast<QWidget *>(LabelMinmm)})
            w->hide();
        ui::setTag(Sensor, 0);
    }
    // 9.
    Panel_Guete_Graf->setVisible(Sensor_Bezeichnung == QLatin1String("vrt+")
                                 && (Sensor_Typnummer == 7 || Sensor_Typnummer == 21));
    // 10.
    for (int i = 0; i < 6; ++i)
        StatusBar1->setText(i, i < 3 && MainDlg ? MainDlg->StatusBar1->label(i)->text() : QString());
    // 11.
    m_background = kChartColour;
    setBackground(Panel_Graf, m_background);
    // 12.
    if (const QScreen *screen = this->screen(); screen && screen->geometry().height() == 600)
        move(screen->geometry().x() + (screen->geometry().width() - width()) / 2, screen->geometry().y());
    // 13.
    Panel_Alert->setText(tr("Bitte warten ..."));
    Panel_Alert->show();
    // Makes the next line count as the first one: DoMeasure then uses it as its own predecessor,
    // and Update_MinMax sets both labels to its value.
    Schreib_Firsttime = false;
    PaintBox1->setCursor(Qt::CrossCursor);
    machZoom = true;
    // Hidden until step 17, so the changes of range, unit and captions in between are not seen
    // half done.
    Panel_Mitte->hide();
    CheckBox_ungefiltert->setText(tr("ungefiltert"));
    CheckBox_gefiltert->setText(tr("gefiltert"));
    Panel_vrtplus->setVisible(Sensor_Bezeichnung == QLatin1String("vrt+"));
    Panel_Ampl_TAb->setVisible(V5_Protokoll);
    // 14., 15.
    setUpKind();
    // 16.
    chooseLamps(m_lampsShown);
    // 17.
    Panel_Mitte->show();
    // 18.
    if (typ("gavx") || (vrtFamily() && (typcode("009") || typcode("011") || typcode("012"))))
        ui::setTag(Sensor, 1);
    else
        ui::setTag(Sensor, ui::tag(Sensor) ^ 1);
    // Sensor_Click flips the tag once more, so the flip just before it cancels out and the
    // position of the last showing stays. Going through the click also renews button text, gauge
    // colours and scale labels. For the kinds forced to 1 above, the click turns the tag to 0,
    // sensor at the bottom.
    Sensor_Click();
    // 19.
    BitBtn_MinMaxClick();
    update();
    ClearPaintBox_Click(false);
    RadioGroup_TRClick();
    // Show_Markierungen does not take away what an earlier sensor kind was offered, so all panels
    // are hidden first.
    Hide_Markierungen();
    Show_Markierungen();
    stop_messen = false;
    {
        // One redraw for the whole untick.
        const QSignalBlocker block(CheckBox_AllSPoints);
        CheckBox_AllSPoints->setChecked(false);
        // Called by hand because the blocked box sends no signal. This also covers a master box
        // that was already unticked, where toggled would not fire at all although single marker
        // boxes may still be ticked.
        CheckBox_AllSPointsClick();
    }
    m_labels->cancel(); // values from before this showing stay away
    Label_Wert->clear();
    ui::startTimer(Timer_Start, 200);
}

// Turns the first matching row of kScaleRows into scale, unit, captions and hidden controls.
// MaxMWert is the full scale of the sensor; Maxmm and Minmm are the section shown at the moment,
// which starts out as the full scale and is narrowed by zooming.
void TSchreibDlg::setUpKind()
{
    const ScaleRow *row = nullptr;
    for (const ScaleRow &r : kScaleRows)
        if (r.applies()) {
            row = &r;
            break;
        }
    // A range text that does not convert leaves the scale of the last showing.
    if (const std::optional<int> m = row->maximum())
        MaxMWert = *m;
    // Without a parameter set the range is 0; an empty scale has nothing to divide by.
    MaxMWert = std::max(MaxMWert, 1);
    const QString unit = QLatin1String(row->unit);
    if (row->flags & PefCurves) {
        Wert_FS = SpinEdit_pef->value();
        CheckBox_ungefiltert->setText(tr("Reflektor"));
        CheckBox_gefiltert->setText(tr("Zylinder"));
        Checkbox_tempo->hide();
        const QSignalBlocker block(SpinEdit_AddX);
        // Replaces the step width of 20 that FormShow gave pef shortly before. The blocker keeps
        // the change from clearing the chart at once, since FormShow clears it anyway at its end.
        SpinEdit_AddX->setValue(Persist);
    }
    if (row->flags & HideSensor)
        Sensor->hide();
    if (row->flags & HideUnitLabel)
        Label_mm1->hide();
    if (row->flags & HideTrigger)
        PageControl_Schreib->setTabVisible(PageControl_Schreib->indexOf(TabSheetTrigger), false);
    if (row->flags & HideMesswerte)
        PageControl_Schreib->setTabVisible(PageControl_Schreib->indexOf(TabSheetMesswerte), false);
    if (row->flags & ShowMarkings)
        Panel_PageControl_Schreib->show();
    if (row->flags & ThresholdCaptions)
        setThresholdCaptions();

    for (QLabel *l : {Label_mm1, Label_mm2, Label_mm3, LabelMaxmm, LabelMinmm})
        l->setText(unit);
    Maxmm = MaxMWert;
    Minmm = 0;
    LabelMin->setText(QStringLiteral("0"));
    LabelMax->setText(QString::number(Maxmm));
    Zoom_aus();
    Gauge1->setRange(Minmm, Maxmm);
    // As a moved bar: the new position sets the trigger level.
    ScrollBar_Trigger->setRange(0, roundEven(Wert_DR));
    // The signal is left unblocked on purpose of the next step: the bar's position becomes the
    // trigger level. With Wert_DR 5000 and MaxMWert 6000 the bar goes to 3000, which is level 3000
    // with the sensor at the top and 5000 - 3000 = 2000 with it at the bottom.
    ScrollBar_Trigger->setValue(MaxMWert / 2);
    ScrollBar_TriggerChange(false);
}

// Writes the current thresholds into the captions of Checkbox_tempo and
// CheckBox_obereSchaltschwelle. A control that does not exist is no error: gavm then shows an
// empty value, and gavx shows zero with one decimal.
void TSchreibDlg::setThresholdCaptions()
{
    const QString schwelle = tr("Schaltschwelle = %s");
    auto caption = [&](const QString &prefix, const QString &value) {
        return prefix + QString(schwelle).replace(QLatin1String("%s"), value);
    };
    const QLocale loc;
    auto number = [&](const char *name) { return loc.toString(controlNumber(name).value_or(0), 'f', 1); };
    if (typ("gavm")) {
        const QString r2 = controlText("MaskEdit_Rezeptspeicher2").value_or(QString());
        if (Schaltschwellen_Modus == 1) {
            Checkbox_tempo->setText(caption(tr("untere "), controlText("MaskEdit_Rezeptspeicher3").value_or(QString())));
            CheckBox_obereSchaltschwelle->setText(caption(tr("obere "), r2));
            Checkbox_tempo->setVisible(Form_gavm && Form_gavm->SpleissLimitBot == 1);
        } else {
            CheckBox_obereSchaltschwelle->setText(caption(QString(), r2));
            Checkbox_tempo->hide();
        }
    } else if (typ("gavx")) {
        Checkbox_tempo->setText(tr("SSC1: Grenzen") + QStringLiteral(": ") + number("Edit__gavx_SSC1_SP1")
                                + QStringLiteral(" / ") + number("Edit__gavx_SSC1_SP2"));
        if (Ausgangskonfiguration == 1) {
            CheckBox_obereSchaltschwelle->show();
            CheckBox_obereSchaltschwelle->setText(tr("SSC2: Grenzen") + QStringLiteral(": ") + number("Edit__gavx_SSC2_SP1")
                                                  + QStringLiteral(" / ") + number("Edit__gavx_SSC2_SP2"));
        } else {
            CheckBox_obereSchaltschwelle->hide();
            CheckBox_obereSchaltschwelle->setText(QString());
        }
    } else if (typ("gak") || typ("gav")) {
        const QString b53 = QString::number(Parameter_Abbild[53]);
        Checkbox_tempo->setText(caption(QString(), b53));
        const bool f87 = controlTicked("F8gak_7"), f21 = controlTicked("F2gak_1"), f20 = controlTicked("F2gak_0");
        // Two thresholds apply when neither F8gak_7 nor F2gak_1 is ticked, or when F2gak_1 is
        // ticked without F2gak_0. Otherwise the single caption set above stays. Show_Markierungen
        // uses the same condition for gav to offer the second panel, so the two have to be changed
        // together.
        if ((!f87 && !f21) || (!f20 && f21)) {
            Checkbox_tempo->setText(caption(tr("untere "), b53));
            CheckBox_obereSchaltschwelle->setText(caption(tr("obere "), QString::number(Parameter_Abbild[54])));
            Checkbox_tempo->setVisible(controlTicked("CheckBox_untererGW"));
        }
    }
}

// Sends the start command of the sensor kind at 2400 baud and then sets the line to 38400. It does
// nothing while the window is hidden, while an earlier call is still running, without Form_Comm or
// while FormGetPut is open. Other events can be handled during the waits, so the window and the
// line are tested again after each of them before they are used.
void TSchreibDlg::FormActivate()
{
    if (!isVisible() || m_activating || !Form_Comm)
        return;
    if (FormGetPut && FormGetPut->isVisible())
        return;
    // A re-activation during the commands' own waits sends nothing more.
    m_activating = true;
    const QPointer<TSchreibDlg> self(this);
    // Closed, or a transfer begun, during a wait: no command goes out any more.
    auto wanted = [&] { return self && Form_Comm && self->isVisible() && !(FormGetPut && FormGetPut->isVisible()); };
    auto startCommand = [&](const QByteArray &command, int times) {
        Form_Comm->SetBaudrate(2400);
        Wait_ms(200);
        if (!wanted())
            return;
        for (int i = 0; i < times; ++i)
            Form_Comm->CommWrite(command);
        Wait_ms(200);
        if (self && Form_Comm)
            Form_Comm->SetBaudrate(Baudrate);
    };
    if (vrtFamily())
        startCommand(QByteArrayLiteral("255\r"), 2);
    if (wanted()) {
        if (typ("pef"))
            startCommand(QByteArrayLiteral("mes\r"), 1);
        else if (IsClassic_qel())
            startCommand(QByteArrayLiteral("QU\r"), 2);
    }
    if (!self || !Form_Comm)
        return;
    m_activating = false;
    Form_Comm->SetBaudrate(38400);
    Panel_Alert->hide();
    setBackground(this, palette().color(QPalette::Button));
}

void TSchreibDlg::BitBtn_Close_Click()
{
    close(); // done() ends an open protocol, for every way of closing
}

// Gives the main window back the two buttons that FormShow disabled, and resets Messwert so that
// the value of this session does not linger in the shared global.
void TSchreibDlg::FormClose()
{
    Messwert = 0.0;
    if (MainDlg) {
        MainDlg->MemoCOMM->lines()->clear();
        MainDlg->BitBtn_Open->setEnabled(true);
        MainDlg->BitBtn_DF->setEnabled(true);
    }
}

void TSchreibDlg::FormHide()
{
    Timer_Guete->stop();
    // A start timer left running would clear the reply log of whatever runs next.
    Timer_Start->stop();
    Timer_Clear->stop();
    if (MainDlg)
        MainDlg->MemoCOMM->lines()->clear();
}

void TSchreibDlg::done(int r)
{
    Protokoll_Ende(); // every way of closing ends an open protocol
    FormClose();
    MeasureWindow::done(r);
}

// Runs once, 200 ms after the showing, and drops the replies that came in until then. For pef the
// tag is set to 1 first, so that the click turns it to 0 and the sensor ends up at the bottom
// whatever position was set before.
void TSchreibDlg::Timer_StartTimer()
{
    Timer_Start->stop();
    if (MainDlg)
        MainDlg->MemoCOMM->lines()->clear();
    if (typ("pef")) {
        ui::setTag(Sensor, 1);
        Sensor_Click();
    }
}

// The level bar keeps no peak pointers that would need resetting.
void TSchreibDlg::Timer_GueteTimer() {}

void TSchreibDlg::Timer_ClearTimer()
{
    // A QTimer repeats by default; stopping it makes this one clearing per start. Several requests
    // that arrive before it fires end in a single redraw.
    Timer_Clear->stop();
    ClearPaintBox_Click(false);
}

// isHidden asks the panel's own flag, so the toggle works the same whether or not the dialog
// itself is on screen.
void TSchreibDlg::Button_ADDONClick() { Panel_PageControl_Schreib->setVisible(Panel_PageControl_Schreib->isHidden()); }

// Freezes and releases the display. With tag 1, shown in red, DoMeasure leaves minimum and maximum
// alone and DoPaintClick draws nothing, while value labels, lamps and an open protocol carry on.
void TSchreibDlg::Panel5Click()
{
    if (ui::tag(Panel5) == 0) {
        ui::setTag(Panel5, 1);
        setBackground(Panel5, Qt::red);
    } else {
        ui::setTag(Panel5, 0);
        setBackground(Panel5, Fensterfarbe.isValid() ? Fensterfarbe : palette().color(QPalette::Window));
    }
}

void TSchreibDlg::setGaugeColours(const QColor &background, const QColor &bar)
{
    // Styles differ in which role they use for the empty part of a progress bar, so Base and
    // Window both get the background colour; Highlight is the filled part.
    QPalette p = Gauge1->palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Window, background);
    p.setColor(QPalette::Highlight, bar);
    Gauge1->setPalette(p);
}

// Flips the sensor position and renews everything that depends on the direction of the scale. The
// gauge fills from the bottom in either case: with the sensor at the top, showLabels mirrors the
// value and the two colours are exchanged, so that the blue part still stands for the distance.
// The chart is cleared because the curves on it were drawn in the other direction.
void TSchreibDlg::Sensor_Click()
{
    if (ui::tag(Sensor) == 1) {
        ui::setTag(Sensor, 0);
        Sensor->setText(tr("&Sensor unten"));
        setGaugeColours(palette().color(QPalette::Button), Qt::blue);
    } else {
        ui::setTag(Sensor, 1);
        Sensor->setText(tr("&Sensor oben"));
        // The blue background left above the bar shows the distance from the sensor.
        setGaugeColours(Qt::blue, palette().color(QPalette::Button));
    }
    showScaleLabels();
    ScrollBar_TriggerChange(false);
    BitBtn_MinMaxClick();
    ClearPaintBox_Click(false);
}

// Rounds to the given number of decimals, halves to the even digit: 2.25 with one decimal becomes
// 22.5, then 22, then 2.2.
double TSchreibDlg::RundeAufStelle(int stellen, double zahl)
{
    const double f = std::pow(10.0, stellen);
    return std::nearbyint(zahl * f) / f;
}

// ---- zoom ------------------------------------------------------------------------------

int TSchreibDlg::scalePixels(int y) const { return sensorTop() ? y : kChartHeight - y; }

// With the sensor at the top the scale runs downwards, so the upper label takes Minmm and the
// lower one Maxmm, against their names.
void TSchreibDlg::showScaleLabels()
{
    // LabelMax sits at the top edge, LabelMin at the bottom edge.
    LabelMin->setText(QString::number(sensorTop() ? Maxmm : Minmm));
    LabelMax->setText(QString::number(sensorTop() ? Minmm : Maxmm));
}

// Carries a new Minmm and Maxmm, which the caller has to set first, into gauge, trigger bar and
// zoom fields. The trigger level moves to the middle of the section, 2000 for 1000 to 3000. The
// chart is cleared 100 ms later through Timer_Clear, since what it shows belongs to the old scale.
void TSchreibDlg::applyScale()
{
    Gauge1->setRange(Minmm, Maxmm);
    ScrollBar_Trigger->setRange(Minmm, Maxmm);
    {
        const QSignalBlocker blockMin(SpinEdit_Zoom_min), blockMax(SpinEdit_Zoom_max);
        SpinEdit_Zoom_min->setValue(Minmm);
        SpinEdit_Zoom_max->setValue(Maxmm);
    }
    sweep.level = Minmm + (Maxmm - Minmm) / 2;
    ScrollBar_TriggerChange(false);
    ui::startTimer(Timer_Clear, 100);
}

// Starts a zoom band. While MouseIsDown is set DoMeasure draws no steps, so the picture stands
// still under the band. Max_ takes the starting end in scale pixels whichever way the drag will
// go; the release sorts the two ends.
void TSchreibDlg::PaintBox1MouseDown(Qt::MouseButton button, const QPoint &pos)
{
    if (button != Qt::LeftButton || !machZoom)
        return;
    Label_Zoom->setText(QStringLiteral("Zoom"));
    Label_Zoom->show();
    MouseIsDown = true;
    Max_ = scalePixels(pos.y());
    StartX1 = StartX2 = pos.x();
    StartY1 = StartY2 = pos.y();
}

void TSchreibDlg::PaintBox1MouseMove(const QPoint &pos)
{
    if (!MouseIsDown)
        return;
    // Qt keeps sending moves to the pressed widget when the pointer leaves it, so the moving end
    // is held between 0 and kChartHeight.
    Min_ = std::clamp(scalePixels(pos.y()), 0, kChartHeight);
    StartX2 = pos.x();
    StartY2 = pos.y();
    PaintBox1->setBand(QRect(QPoint(StartX1, StartY1), QPoint(StartX2, StartY2)).normalized());
    // Always against the full scale, whatever the chart shows now.
    Label_Zoom->setText(QStringLiteral("Zoom %1 mm ... %2 mm")
                            .arg(roundEven(double(Max_) * MaxMWert / kChartHeight))
                            .arg(roundEven(double(Min_) * MaxMWert / kChartHeight)));
}

void TSchreibDlg::PaintBox1MouseUp(Qt::MouseButton button, const QPoint &pos)
{
    if (button == Qt::RightButton)
        return;
    PaintBox1->setBand(QRect());
    // Taken by a left release while a dragged zoom is active, and by the release of any button
    // other than left or right. Both lead back to the full scale.
    if (!machZoom || button != Qt::LeftButton) {
        MouseIsDown = false;
        ui::showMessage(tr("Zoom wird ausgeschaltet") + QLatin1Char('\r') + tr("danach können Sie neuen Zoom wählen"));
        Zoom_aus();
    } else {
        machZoom = false;
        MouseIsDown = false;
        Min_ = std::clamp(scalePixels(pos.y()), 0, kChartHeight);
        Max = Max_;
        Min = Min_;
        // Converts against the full scale: with MaxMWert 6000, ends at a quarter and at half of
        // the chart's height give 1500 and 3000. After Button_ZoomClick a section may already be
        // on screen while a band can still be dragged, and that band too is converted against
        // 6000, not against the section.
        Maxmm = roundEven(double(Max) * MaxMWert / kChartHeight);
        Minmm = roundEven(double(Min) * MaxMWert / kChartHeight);
        // Max and Min keep the order of the drag; only the millimetre limits are exchanged, so
        // that Minmm is not above Maxmm for the code that follows.
        if (Max < Min)
            std::swap(Maxmm, Minmm);
        PaintBox1->setCursor(Qt::ArrowCursor);
        // Ends at most one pixel apart are a click and not a band, so the full scale comes back.
        // On a small scale even a wider band can round to two equal limits, which is why later
        // code treats a span of 0 as 1.
        if (std::abs(Max - Min) > 1)
            Zoom_ein();
        else
            Zoom_aus();
    }
    BitBtn_MinMaxClick();
}

// After a dragged zoom the button switches the zoom off. Otherwise it takes the two fields as the
// new section, provided that the minimum is really below the maximum; equal values are refused
// like exchanged ones, with a message and the full scale.
void TSchreibDlg::Button_ZoomClick()
{
    if (!machZoom) {
        Zoom_aus();
        return;
    }
    if (SpinEdit_Zoom_min->value() < SpinEdit_Zoom_max->value()) {
        Maxmm = SpinEdit_Zoom_max->value();
        Minmm = SpinEdit_Zoom_min->value();
        PaintBox1->setCursor(Qt::ArrowCursor);
        Zoom_ein(); // machZoom stays: a band may still be dragged
        BitBtn_MinMaxClick();
        return;
    }
    ui::showMessage(tr("Minimum > Maximum, setzte maximalen Zoombereich"));
    Zoom_aus();
}

// Goes back to the full scale and ends any drag; setUpKind uses it for the start of each showing
// as well. The limits must be set before showScaleLabels and applyScale, which only read them.
// With machZoom true the next drag is accepted again.
void TSchreibDlg::Zoom_aus()
{
    // A drag whose release never came (the window went) must not keep the plot paused.
    MouseIsDown = false;
    PaintBox1->setBand(QRect());
    Label_Zoom->hide();
    Maxmm = MaxMWert;
    Minmm = 0;
    // The full band is the chart's height; computed without the scale, so that a scale
    // maximum of 0 never divides.
    Max = kChartHeight;
    Min = 0;
    showScaleLabels();
    machZoom = true;
    applyScale();
    PaintBox1->setCursor(Qt::CrossCursor);
}

void TSchreibDlg::Zoom_ein()
{
    showScaleLabels();
    applyScale();
    Label_Zoom->setText(QStringLiteral("Zoom"));
    Label_Zoom->show();
}

// ---- min/max display -------------------------------------------------------------------

void TSchreibDlg::BitBtn_MinMaxClick()
{
    // Starts minimum and maximum afresh at the current value. Both labels have to hold a number
    // afterwards, because Update_MinMax keeps the extremes in the label texts and gives up when it
    // cannot read one.
    const QString v = fixed(Messwert, Nachkommastellen);
    Label_Min->setText(v);
    Label_Max->setText(v);
    ShapeMinMax->resize(ShapeMinMax->width(), 0);
}

// Places the bar between the two extremes. On a scale of 0 to 6000, values of 1500 and 3000 give a
// = a quarter and b = half of the height; the top is then a with the sensor at the top, or height
// minus b, which is half, with it at the bottom. hi is clamped to at least lo, so the bar's height
// is never negative.
void TSchreibDlg::showMinMaxBar(double minv, double maxv)
{
    // Values beyond the scale put the bar's end at the scale's edge.
    const double lo = std::clamp(minv, double(Minmm), double(std::max(Minmm, Maxmm)));
    const double hi = std::clamp(maxv, lo, double(std::max(Minmm, Maxmm)));
    const double d = Maxmm == Minmm ? 1 : Maxmm - Minmm;
    // Both ends rounded on their own, so that an end at the scale's edge meets it exactly.
    const int a = roundEven((lo - Minmm) * kChartHeight / d), b = roundEven((hi - Minmm) * kChartHeight / d);
    const int top = sensorTop() ? a : kChartHeight - b;
    ShapeMinMax->setGeometry(0, top, ShapeMinMax->width(), b - a);
}

// Keeps the running extremes in Label_Min and Label_Max themselves. With one decimal shown, a
// value of 9.96 reads as 10.0 and does not lower a minimum of 10.0. Once a limit does move, the
// bar uses the exact value and not the rounded text.
void TSchreibDlg::Update_MinMax()
{
    const QLocale locale;
    bool okMin = false, okMax = false;
    double minv = locale.toDouble(Label_Min->text(), &okMin);
    double maxv = locale.toDouble(Label_Max->text(), &okMax);
    if (!okMin || !okMax)
        return; // a label that holds no number ends the update
    const double v = Messwert;
    const QString text = fixed(v, Nachkommastellen);
    // The shown, rounded values are compared: a change beyond the shown decimals is none.
    const double shown = locale.toDouble(text);
    if (shown < minv) {
        Label_Min->setText(text);
        minv = v;
    }
    if (shown > maxv) {
        Label_Max->setText(text);
        maxv = v;
    }
    showMinMaxBar(minv, maxv);
    // DoMeasure calls this method before it sets Schreib_Firsttime, so the first line after a
    // showing overwrites both labels with its own value. If the flag were set earlier, extremes
    // from before that line would stay.
    if (!Schreib_Firsttime) {
        Label_Min->setText(text);
        Label_Max->setText(text);
    }
    if (vrtPlus(22)) {
        bool whole = false;
        // For this kind a minimum of 0 counts as not yet set, and both labels start again at the
        // current value. whole tells a real 0 from a text that is no whole number, for which toInt
        // returns 0 too.
        if (Label_Min->text().toInt(&whole) == 0 && whole) {
            Label_Min->setText(text);
            Label_Max->setText(text);
        }
    }
}

// ---- protocol file -------------------------------------------------------------------

void TSchreibDlg::AbColBitBtn_ProtoClick()
{
    // The tag is 1 from the moment startProtocol has a file name until protocolButtonIdle resets
    // it, which also happens when the protocol ends by its duration or by a failed write. The
    // button then starts a new protocol without a click to stop the old one.
    if (ui::tag(BitBtn_Proto) == 0)
        startProtocol();
    else
        stopProtocol();
}

// Switches the main window's refresh timer off while a protocol runs. m_watchdogHeld remembers
// that state, so that Protokoll_Ende can turn the timer on again when the recorder closes.
void TSchreibDlg::watchdog(bool on)
{
    m_watchdogHeld = !on;
    if (!MainDlg)
        return;
    if (on)
        ui::startTimer(MainDlg->measurement->Timer_Refresh, 1500);
    else
        MainDlg->measurement->Timer_Refresh->stop();
}

void TSchreibDlg::protocolButtonIdle()
{
    ui::setTag(BitBtn_Proto, 0);
    ui::setButtonColour(BitBtn_Proto, Protokoll_Color);
    Label_Time->hide();
}

// Builds the list anew and leaves it in the shared Memo_Druck; without ParamList both are empty.
// The result is a value of its own, so startProtocol can take lines from it without shortening
// Memo_Druck.
QStringList TSchreibDlg::Get_Parameterliste()
{
    Memo_Druck.clear();
    if (ParamList) {
        ParamList->create_list();
        Memo_Druck = ParamList->Memo_Params->lines()->list();
    }
    return Memo_Druck;
}

// Depends on FileIsOpen, so it has to be called again after each change of that flag; otherwise
// the overlay and the thinned stream would outlast the protocol. Without TimeDlg the first cycle
// item is assumed.
void TSchreibDlg::Set_Protokollmodus()
{
    const int cycleIndex = TimeDlg ? TimeDlg->RadioGroup_Protokollzyklus->itemIndex() : 0;
    const measure::ProtocolMode mode = measure::protocolMode(schneller_Messwertstrom, FileIsOpen, cycleIndex);
    Panel_Protokoll->setVisible(mode.overlay);
    Messwert_Teiler = mode.teiler;
}

// Asks for the file, then for cycle and duration, and writes the head of the protocol. stop_messen
// makes DoMeasure ignore lines from here on, also while the dialogs are open, so each way out of
// the method has to clear it again or the recorder would stand still.
void TSchreibDlg::startProtocol()
{
    stop_messen = true;
    const auto resume = [this] {
        stop_messen = false;
        ui::startTimer(Timer_Clear, 100);
    };
    QString path = ui::saveFileName(QString(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                    tr("Text (*.TXT)"));
    if (path.isEmpty()) {
        resume();
        return;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    // Tested on the final name: the ending may only just have been added, and then the file dialog
    // has not asked about this file.
    if (QFileInfo::exists(path)
        && ui::messageBox(ui::MsgKind::Warning,
                          // The program's one wording of the question, as the parameter-file save asks it.
                          QCoreApplication::translate("TMainDlg", "Wollen Sie die Datei %1 überschreiben?")
                              .arg(QFileInfo(path).fileName()),
                          ui::Buttons::YesNo)
               != ui::Answer::Yes) {
        stop_messen = false;
        return;
    }
    ui::setTag(BitBtn_Proto, 1);
    // The colour has to be read before the button turns red; protocolButtonIdle puts the stored
    // one back.
    Protokoll_Color = ui::buttonColour(BitBtn_Proto);
    ui::setButtonColour(BitBtn_Proto, ui::ButtonColour::Red);
    // Counts as cancelled until something run inside the time dialog clears the flag. Closing the
    // dialog in some other way, or having no dialog at all, therefore starts no protocol.
    Protokoll_abgebrochen = true;
    if (TimeDlg)
        ui::execModal(TimeDlg);
    if (Protokoll_abgebrochen) {
        protocolButtonIdle();
        watchdog(true);
        resume();
        return;
    }
    watchdog(false);
    if (!F.create(path)) {
        protocolFailed();
        resume();
        return;
    }
    FileIsOpen = true;
    Set_Protokollmodus();
    mwzaehler = 1;
    // The file's own texts are its format: the same in every language of the program.
    F.write(QStringLiteral("Meßwert-Protokollierung"));
    QStringList list = Get_Parameterliste();
    // A list of a refused set says so above its opening rule, and so does the head.
    if (!list.isEmpty() && list.first() == listtext::staleSetNotice())
        F.write(list.takeFirst());
    // mid(1) leaves out the list's opening rule. The notice above must be taken off first, or it
    // would be the line dropped and the rule would stay. An empty list simply gives no lines.
    for (const QString &line : list.mid(1))
        F.write(line);
    F.write(listtext::separator());
    Mytime = protocolClock.ticks();
    // Fixed once for the whole file, so that the header and each row keep the same columns even if
    // the sensor globals change during the protocol.
    m_columns = measure::columnSet(Sensor_Typ, Sensor_Typnummer);
    const QDateTime now = protocolClock.now();
    // The cycle starts at the same instant that the start line below prints, so the first interval
    // is counted from the time that can be read in the file.
    cycle.start(now);
    F.write(QStringLiteral("Start der Messwertaufnahme: ") + measure::longTimeText(now.time()));
    F.write(measure::columnHeader(m_columns, measure::distanceUnit(Sensor_Familie, Sensor_Typ, Typcode_vrt, Sensor_Typnummer)));
    // The head is on disk before the first row: a crash never loses it.
    if (!F.flush()) {
        protocolFailed();
        resume();
        return;
    }
    ui::startTimer(m_flushTimer, 1000);
    Label_Time->show();
    resume();
}

// Marks a protocol that was cut off by closing the window or the program. The other endings
// differ: the button leaves only a separator, and the elapsed duration writes its own end line
// before one.
void TSchreibDlg::writeCloseLines()
{
    F.write(QStringLiteral("---"));
    F.write(QStringLiteral("End: ") + measure::dateTimeText(protocolClock.now()));
}

void TSchreibDlg::reportUnwritable(const QString &why)
{
    ui::error(tr("Die Protokolldatei %1 konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(F.path()))
              + QLatin1Char('\n') + why);
}

// Gives up the protocol after a failed write. The reason is read before F.close, which may replace
// the error text. The message comes last, when flags, button and overlay are already consistent,
// because lines may arrive while it is on screen.
void TSchreibDlg::protocolFailed()
{
    const QString why = F.errorString();
    F.close();
    m_flushTimer->stop();
    FileIsOpen = false;
    protocolButtonIdle();
    watchdog(true);
    Set_Protokollmodus();
    stop_messen = false;
    reportUnwritable(why);
}

// Closing writes the last buffered lines, so it can be the first call to fail. Its own error text
// is preferred, and the earlier one is used when it leaves none. Button, overlay and watchdog are
// left to the callers, which treat them differently.
bool TSchreibDlg::closeProtocolFile()
{
    m_flushTimer->stop();
    FileIsOpen = false;
    const QString why = F.errorString();
    if (F.close())
        return true;
    reportUnwritable(F.errorString().isEmpty() ? why : F.errorString());
    return false;
}

void TSchreibDlg::stopProtocol()
{
    if (FileIsOpen) {
        F.write(listtext::separator());
        closeProtocolFile();
        watchdog(true);
        Set_Protokollmodus();
    }
    protocolButtonIdle();
    stop_messen = false;
    ui::startTimer(Timer_Clear, 100);
}

// Runs at each close, with or without a protocol. Without an open file it only resets the button,
// hides the countdown and, where needed, gives the watchdog back.
void TSchreibDlg::Protokoll_Ende()
{
    Label_Time->hide();
    protocolButtonIdle();
    if (FileIsOpen) {
        writeCloseLines();
        closeProtocolFile();
        Set_Protokollmodus(); // no overlay or decimation of the protocol outlives it
    }
    // Closed, the recorder no longer watches the stream: the main window's watchdog does,
    // also after a protocol that ended by its duration and left it off.
    if (m_watchdogHeld)
        watchdog(true);
}

// Does the protocol's work for one line: a row if one is due, then the countdown. The duration is
// checked only here and not by a timer, so a protocol ends with the first line after its time;
// while no lines come in, the file stays open.
void TSchreibDlg::Protokoll_Schritt()
{
    if (!FileIsOpen)
        return;
    const QDateTime now = protocolClock.now();
    // Set A shows the recorder's TK phase; set C the warm-up text, which the display step
    // does not write while the overlay is shown.
    const QString phase = m_columns == measure::ColumnSet::VrtPlusQuality ? Label_TK_Phase->text()
                          : protocolOverlayShown()                         ? QString()
                                                                           : Aufwaermtext;
    const measure::RowValues v{.zaehler = mwzaehler,
                               .ungefiltert = Messwert_ungefiltert,
                               .gefiltert = Messwert,
                               .temperatur = Messwert_Temperatur,
                               .amplitude = Messwert_Amplitude,
                               .guete = Messwert_Guete,
                               .vorzeichen = Messwert_Vorzeichen,
                               .aufheizphase = phase,
                               .now = now,
                               .rohdaten = MainDlg ? MainDlg->MemoCOMM->lines()->last() : QString()};
    const int cycleIndex = TimeDlg ? TimeDlg->RadioGroup_Protokollzyklus->itemIndex() : 0;
    // due moves its reference on whenever it says yes, so it may be asked only once per line.
    // mwzaehler goes up with each row written, not with each line received, so the numbers in the
    // file have no gaps.
    if (cycle.due(cycleIndex, now)) {
        F.write(measure::rowText(m_columns, v));
        ++mwzaehler;
    }
    const qint64 total = TimeDlg ? TimeDlg->durationSeconds() : 0;
    // Unsigned 32-bit subtraction stays right when the tick count wraps to 0: a start at
    // 4294967000 and a reading of 1000 give 1296 ms, which is 1 second after the whole division.
    const qint64 elapsed = quint32(protocolClock.ticks() - Mytime) / 1000;
    Label_Time->setText(QString::number(total - elapsed) + QLatin1Char(' ') + tr("Sekunden"));
    if (elapsed >= total)
        endByDuration(now);
}

void TSchreibDlg::endByDuration(const QDateTime &now)
{
    // Cleared before the end line is written, so that a line handled during the steps below cannot
    // add another row after it.
    FileIsOpen = false;
    Label_Time->hide();
    F.write(QStringLiteral("Ende der Messwertaufnahme: ") + measure::longTimeText(now.time()));
    F.write(listtext::separator());
    closeProtocolFile();
    if (MainDlg)
        MainDlg->MemoCOMM->lines()->clear();
    Hide_Markierungen();
    Show_Markierungen();
    protocolButtonIdle();
    Set_Protokollmodus();
    // The watchdog stays off while the recorder stays open; its close turns it on.
}

// Asks the panel's own flag and not whether it can be seen, so the answer also holds while the
// dialog itself is not on screen.
bool TSchreibDlg::protocolOverlayShown() const { return !Panel_Protokoll->isHidden(); }

// ---- per line ------------------------------------------------------------------------

bool TSchreibDlg::sensorTop() const { return ui::tag(Sensor) == 1; }

int TSchreibDlg::yChart(double v) const { return measure::chartY(v, Minmm, Maxmm, kChartHeight, sensorTop()); }

// Handles one received line, whose values stand in the Messwert globals. Trigger and plot need the
// values of the line before in WertOld to Wert5Old, so these are replaced only after both have
// run. While the time dialog is open or stop_messen is set, a line is dropped entirely, for the
// protocol too.
void TSchreibDlg::DoMeasure()
{
    if ((TimeDlg && TimeDlg->isVisible()) || stop_messen)
        return;
    // A line that is just "y" brings no value here: it starts the sweep over, and nothing is
    // drawn, shown or written for it.
    if (MainDlg && MainDlg->MemoCOMM->lines()->last() == QLatin1String("y")) {
        sweep.startOver();
        return;
    }
    // A null character would otherwise get into the temperature label and the protocol row; a
    // blank keeps the width.
    if (Messwert_Vorzeichen == QChar(0))
        Messwert_Vorzeichen = QLatin1Char(' ');
    if (Debugmodus) {
        // Only while the debug tab can show it; a capped log, not one that grows for hours.
        Lines *log = Memo_gewandelt->lines();
        if (log->count() >= 1000)
            log->del(0);
        log->add(fixed(Messwert, Nachkommastellen) + QLatin1Char(' ') + fixed(Messwert_ungefiltert, Nachkommastellen)
                 + QLatin1Char(' ') + fixed(Messwert_Temperatur, Nachkommastellen) + QLatin1Char(' ')
                 + fixed(Messwert_Amplitude, Nachkommastellen) + QLatin1Char(' ') + QString::number(Messwert_Guete));
    }
    // With the overlay shown this is all that happens per line. Labels, lamps, extremes and the
    // previous values stand still, and Aufwaermtext is not renewed, which is why Protokoll_Schritt
    // leaves that text empty.
    if (protocolOverlayShown()) {
        if (FileIsOpen)
            Protokoll_Schritt();
        return;
    }
    switch (Aufwaermphase) {
    case 1:
        AbLED_Aufwaermen->setOn(false);
        Aufwaermtext = QStringLiteral("warm");
        break;
    case 0:
        AbLED_Aufwaermen->setOn(true);
        Aufwaermtext = QStringLiteral("cold");
        break;
    default:
        AbLED_Aufwaermen->setOn(false);
        Aufwaermtext = QStringLiteral("-");
        break;
    }
    // A copy, because the labels may be written later than this line. They then show values that
    // belong together, even if the globals have moved on.
    m_shown = {Messwert, Messwert_ungefiltert, Messwert_Temperatur, Messwert_Amplitude, Messwert_Guete,
               Messwert_Vorzeichen, Nachkommastellen};
    m_labels->request();
    if (ui::tag(Panel5) != 1)
        Update_MinMax();
    // The first line becomes its own predecessor, so the curve starts level at its value and not
    // with a slope from a value of an earlier showing.
    if (!Schreib_Firsttime) {
        Schreib_Firsttime = true;
        WertOld = Messwert;
        Wert2Old = Messwert_ungefiltert;
    }
    TriggerClick();
    if (sweep.doPaint) {
        sweep.advance();
        // A value of 9999 or more is not drawn, and neither is the step after it, which would
        // start from that value. The sweep has already advanced, so the gap keeps its width on the
        // time axis.
        if (Messwert < 9999 && WertOld < 9999 && !MouseIsDown)
            DoPaintClick();
    }
    WertOld = Messwert;
    Wert2Old = Messwert_ungefiltert;
    Wert3Old = Messwert_Temperatur;
    Wert4Old = Messwert_Amplitude;
    Wert5Old = Messwert_Guete;
    LEDS(Messwert); // the lamps follow every line: their switch bands depend on the sequence
    if (FileIsOpen)
        Protokoll_Schritt();
}

void TSchreibDlg::showNoValue()
{
    // A label refresh still waiting would put the old value back after the clearing, so it is
    // cancelled first.
    m_labels->cancel();
    Label_Wert->clear();
    MeasureWindow::showNoValue();
}

void TSchreibDlg::flushLabels() { m_labels->flush(); }

// Writes the labels from the copy in m_shown, not from the globals. A temperature of exactly -273
// appears as dashes without a sign.
void TSchreibDlg::showLabels()
{
    const Shown &s = m_shown;
    Label_Wert->setText(fixed(s.wert, s.decimals));
    Label_ungefiltert_->setText(fixed(s.ungefiltert, s.decimals));
    Label_Temperatur_->setText(s.temperatur == -273 ? QStringLiteral("---")
                                                    : s.vorzeichen + QLocale().toString(s.temperatur, 'f', 1));
    AbBar_Guete_->setValue(s.amplitude);
    // QProgressBar ignores a value outside its range and would keep the old bar, so the value is
    // clamped to the range first.
    Guete_->setValue(std::clamp(roundEven(s.amplitude), Guete_->minimum(), Guete_->maximum()));
    Label_Guete1_->setText(fixed(s.amplitude, s.decimals));
    const int mn = Gauge1->minimum(), mx = Gauge1->maximum();
    const double v = s.wert;
    // With the sensor at the top the bar is mirrored: in a section of 0 to 6000 a value of 1500
    // gives 4500. A value below the section then fills the bar and one above it empties it; with
    // the sensor at the bottom it is the other way round. Each branch yields a value inside the
    // range, as QProgressBar demands.
    int progress;
    if (sensorTop())
        progress = v < mn ? mx : v <= mx ? mn + mx - roundEven(v) : mn;
    else
        progress = v < mn ? mn : v <= mx ? roundEven(v) : mx;
    Gauge1->setValue(progress);
    Label_Guete_Wert->setText(QString::number(roundEven(s.guete / 9.0)));
    Label_Ampl_Wert->setText(QString::number(roundEven(s.amplitude / 9.0)));
}

void TSchreibDlg::TriggerClick()
{
    sweep.decide(Messwert, WertOld, SpinEdit_AddX->value(), kChartWidth);
}

// Draws one step into the backing pixmaps. First the background is put back ahead of the curve or
// the picture is scrolled, then the segments are drawn, then the touched columns are reported for
// repainting. Wiping after drawing would erase the new segment. While Panel5 is frozen nothing is
// drawn.
void TSchreibDlg::DoPaintClick()
{
    if (ui::tag(Panel5) == 1)
        return;
    const int addX = SpinEdit_AddX->value();
    const int W = kChartWidth;
    const bool strip = !Panel_Guete_Graf->isHidden();
    // The mark goes into the last pixel column before the step is carried out, so a scroll below
    // moves it to the left together with the curves.
    if (sweep.timeMark(CheckBox_TimeMarker->isChecked(), SpinEdit_TimeMarker->value(), addX, W)) {
        for (RecorderChart *chart : {PaintBox1, PaintBox_Guete}) {
            QPainter p(&chart->image());
            p.setPen(QPen(Qt::white, 1));
            p.drawLine(W - 1, chart->height(), W - 1, 0);
        }
    }

    double f = Messwert, f0 = WertOld;
    // Sets the filtered curve 2 percent of the full scale lower, 120 for a MaxMWert of 6000, so
    // that it does not hide the unfiltered one. Both ends move by the same amount or the segments
    // would not join. Messwert itself is unchanged, so labels and protocol keep the true value.
    if (CheckBox_Versatz->isChecked()) {
        f -= 0.02 * MaxMWert;
        f0 -= 0.02 * MaxMWert;
    }
    const measure::PlotStep s = measure::PlotSweep::step(sweep.counter, addX, W);
    if (s.kind == measure::PlotStep::Kind::Scroll) {
        PaintBox1->scrollLeft(addX);
        PaintBox1->copyStrip(Image_lines, s.wipeX);
        PaintBox_Guete->scrollLeft(addX);
        PaintBox_Guete->copyStrip(Image_Guete, s.wipeX);
    } else if (s.kind == measure::PlotStep::Kind::Inside) {
        // With CheckBox_Persist ticked the curves of earlier sweeps stay beneath the new ones. The
        // quality strip is wiped in either case.
        if (!CheckBox_Persist->isChecked())
            PaintBox1->copyStrip(Image_lines, s.wipeX);
        PaintBox_Guete->copyStrip(Image_Guete, s.wipeX);
    }
    // A partial step is drawn level at its new value, so y0 is not used for it.
    const bool flat = s.kind == measure::PlotStep::Kind::Partial;
    auto segment = [&](QPainter &p, const QColor &colour, int width, int y0, int y1) {
        // Flat ends: a step covers its own columns only, as the wipe ahead of it expects.
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(s.x0, flat ? y1 : y0, s.x1, y1);
    };
    {
        QPainter p(&PaintBox1->image());
        if (CheckBox_ungefiltert->isChecked())
            segment(p, fontColour(CheckBox_ungefiltert), schmal, yChart(Wert2Old), yChart(Messwert_ungefiltert));
        if (CheckBox_gefiltert->isChecked())
            segment(p, fontColour(CheckBox_gefiltert), breit, yChart(f0), yChart(f));
        // For pef the temperature and amplitude globals are plotted as two more curves on the same
        // distance scale. The box that switches them on stays hidden until the first step of kind
        // Inside.
        if (typ("pef")) {
            if (s.kind == measure::PlotStep::Kind::Inside)
                CheckBox_3Messwert->show();
            if (CheckBox_3Messwert->isChecked()) {
                segment(p, Qt::blue, schmal, yChart(Wert3Old), yChart(Messwert_Temperatur));
                segment(p, Qt::yellow, schmal, yChart(Wert4Old), yChart(Messwert_Amplitude));
            }
        }
    }
    if (strip) {
        QPainter p(&PaintBox_Guete->image());
        if (CheckBox_Ampl->isChecked())
            segment(p, fontColour(Label_Ampl_Wert), breit, measure::stripY(Wert4Old, kStripHeight),
                    measure::stripY(Messwert_Amplitude, kStripHeight));
        if (CheckBox_Guete->isChecked())
            segment(p, fontColour(Label_Guete_Wert), breit, measure::stripY(Wert5Old, kStripHeight),
                    measure::stripY(Messwert_Guete, kStripHeight));
        PaintBox_Guete->changed(s.x0, s.x1 + Persist);
    }
    // Image_lines is Persist pixels wider than a step, so a wipe reaches that far beyond the new
    // segment and the repainted area has to reach as far. A negative wipeX means that nothing was
    // wiped.
    PaintBox1->changed(s.x0, s.x1 + (s.wipeX >= 0 ? Persist : 0));
}

// Empties both charts and starts the sweep again. Only the user's own click also resets minimum
// and maximum; clearings after a new scale, step width or trigger mode keep them. The background
// strips are as wide as one step plus Persist, so a new value in SpinEdit_AddX has to pass through
// here before the next step is drawn.
void TSchreibDlg::ClearPaintBox_Click(bool byUser)
{
    LbStaticText_Messungen->setText(QStringLiteral("0"));
    sweep.restart();
    const int w = SpinEdit_AddX->value() + Persist;
    Image_lines = QPixmap(w, kChartHeight);
    Image_Guete = QPixmap(w, kStripHeight);
    Image_lines.fill(m_background);
    Image_Guete.fill(m_background);
    PaintBox1->fill(m_background);
    PaintBox_Guete->fill(m_background);
    CheckBox_SwitchPointsClick();
    if (byUser)
        BitBtn_MinMaxClick();
}

void TSchreibDlg::RadioGroup_TRClick()
{
    Label_trig->hide();
    ScrollBar_Trigger->hide();
    Image1->hide();
    const int i = RadioGroup_TR->currentIndex();
    // Each index other than 1 and 2 gives FreeRun, also -1 for a box without a selection.
    const measure::TriggerMode mode = i == 1   ? measure::TriggerMode::Triggered
                                      : i == 2 ? measure::TriggerMode::SingleShot
                                               : measure::TriggerMode::FreeRun;
    sweep.setMode(mode);
    if (mode == measure::TriggerMode::FreeRun) {
        RadioGroup_Edge->hide();
        BitBtn_Reset->hide();
    } else {
        for (QWidget *w : {static_cast<QWidget *>(Label_trig), static_cast<QWidget *>(ScrollBar_Trigger),
                           static_cast<QWidget *>(Image1), static_cast<QWidget *>(RadioGroup_Edge)})
            w->show();
        if (mode == measure::TriggerMode::SingleShot)
            BitBtn_Reset->show();
    }
    ClearPaintBox_Click(false);
}

void TSchreibDlg::BitBtn_ResetClick()
{
    sweep.rearm();
    ClearPaintBox_Click(false);
}

// Keeps trigger level, bar and marker in step: with fromBar the bar sets the level, without it the
// level sets the bar. A vertical scroll bar has its minimum at the top, so with the sensor at the
// bottom the value is mirrored: in a range of 0 to 5000 a bar at 3000 means level 2000.
void TSchreibDlg::ScrollBar_TriggerChange(bool fromBar)
{
    const int lo = ScrollBar_Trigger->minimum(), hi = ScrollBar_Trigger->maximum();
    {
        // Without the blocker setValue would call this method again through valueChanged, with
        // fromBar set.
        const QSignalBlocker block(ScrollBar_Trigger);
        if (sensorTop()) {
            if (fromBar)
                sweep.level = ScrollBar_Trigger->value();
            else
                ScrollBar_Trigger->setValue(sweep.level);
        } else {
            if (fromBar)
                sweep.level = lo + hi - ScrollBar_Trigger->value();
            else
                ScrollBar_Trigger->setValue(hi + lo - sweep.level);
        }
    }
    const int range = Maxmm == Minmm ? 1 : Maxmm - Minmm;
    // The marker is placed on the shown scale and not on the bar's range: level 2000 on a scale of
    // 0 to 6000 lies a third of the height away from the sensor's end of the chart.
    const int y = roundEven(double(sweep.level - lo) * kChartHeight / range);
    const int top = sensorTop() ? y : kChartHeight - y;
    // The chart begins 8 pixels below the top of the marker column. For top 0 the 12 pixel high
    // marker goes to 0 + 8 - 6 = 2, which puts its middle on the chart's first row.
    Image1->move(0, top + 8 - Image1->height() / 2);
    Label_trig->move(Image1->width(), Image1->y() + Image1->height() / 2 - Label_trig->height() / 2);
    Label_trig->setText(QString::number(sweep.level));
}

void TSchreibDlg::SpinEdit_TimeMarkerChange()
{
    const int cycle = MainDlg ? MainDlg->beam->Zykluszeit : 0;
    // Zykluszeit is divided by 1000 to give milliseconds: 10 measurements with a value of 2000
    // show "= 20 ms". Without the main window the text shows 0.
    Label_Zeitmarker2->setText(QStringLiteral("= %1 ms").arg(roundEven(SpinEdit_TimeMarker->value() * double(cycle) / 1000)));
}

void TSchreibDlg::CheckBox_VersatzClick()
{
    setFontColour(CheckBox_ungefiltert, CheckBox_Versatz->isChecked() ? kOrange : QColor(Qt::red));
}

// ---- markers -------------------------------------------------------------------------

void TSchreibDlg::drawMarker(int v, const QColor &colour)
{
    // Maps the value as the curves are mapped: 1500 on a scale of 0 to 6000 is a quarter of the
    // height, counted from the sensor's side. With a span of 0 the division is left out. A value
    // outside the shown section gives a row outside the pixmap, which QPainter clips, so a marker
    // beyond the zoom does not appear.
    double y = double(v - Minmm) * kChartHeight;
    if (Maxmm != Minmm)
        y /= Maxmm - Minmm;
    if (!sensorTop())
        y = kChartHeight - y;
    const int row = roundEven(y);
    const QPen pen(colour, 1);
    {
        QPainter p(&PaintBox1->image());
        p.setPen(pen);
        p.drawLine(0, row, kChartWidth, row);
    }
    // The line also goes into the background strip. Each wipe copies that strip over the chart, so
    // without it the marker would disappear wherever the curve has passed.
    QPainter p(&Image_lines);
    p.setPen(pen);
    p.drawLine(0, row, Image_lines.width(), row);
}

// Redraws the empty chart with a line for each ticked marker. The curves are lost in this, so the
// sweep starts again too. The pixmaps are filled anew before the first line is drawn, because
// lines of boxes that are now unticked would otherwise remain.
void TSchreibDlg::CheckBox_SwitchPointsClick()
{
    sweep.restart();
    const int w = SpinEdit_AddX->value() + Persist;
    Image_lines = QPixmap(w, kChartHeight);
    Image_Guete = QPixmap(w, kStripHeight);
    for (QPixmap *p : {&Image_lines, &Image_Guete})
        p->fill(m_background);
    PaintBox1->fill(m_background);
    PaintBox_Guete->fill(m_background);

    const bool hysteresisMode = sscMode() != 3;
    for (const MarkerLine &line : kMarkerLines) {
        QCheckBox *own = markerBox(QLatin1String(line.box));
        QCheckBox *alias = line.alias ? markerBox(QLatin1String(line.alias)) : nullptr;
        // YA and YB follow the SSC boxes only while the mode is not 3, but their own boxes draw
        // them in any mode. If own box and alias are both ticked, the line is drawn once, in the
        // colour of the own box.
        const bool byAlias = alias && alias->isChecked() && (!line.aliasNeedsHysteresisMode || hysteresisMode);
        if (own->isChecked() || byAlias)
            drawMarker(roundEven(*line.value), fontColour(own->isChecked() ? own : alias));
    }
    auto numberLine = [&](const char *name, const QColor &colour) {
        // A control that does not exist draws nothing, while one whose text is no number reads as
        // 0 and puts its line at 0.
        if (const std::optional<double> v = controlNumber(name))
            drawMarker(roundEven(*v), colour);
    };
    if (Checkbox_tempo->isChecked()) {
        const QColor c = fontColour(Checkbox_tempo);
        if (typ("qrv")) {
            bool ok = false;
            const int v = MainDlg ? MainDlg->Schaltschwelle.trimmed().toInt(&ok) : 0;
            drawMarker(ok ? v : 0, c);
        } else if (typ("gak") || typ("gav")) {
            numberLine("SpinEdit_Schaltschwelle", c);
        } else if (typ("gavx")) {
            numberLine("Edit__gavx_SSC1_SP1", c);
            numberLine("Edit__gavx_SSC1_SP2", c);
        } else if (typ("gavm")) {
            numberLine("MaskEdit_Rezeptspeicher3", c);
        }
    }
    if (CheckBox_obereSchaltschwelle->isChecked()) {
        const QColor c = fontColour(CheckBox_obereSchaltschwelle);
        if (typ("gavx")) {
            numberLine("Edit__gavx_SSC2_SP1", c);
            numberLine("Edit__gavx_SSC2_SP2", c);
        } else if (typ("gavm")) {
            numberLine("MaskEdit_Rezeptspeicher2", c);
        } else if (typ("gak") || typ("gav")) {
            drawMarker(Parameter_Abbild[54], c);
        }
    }
    if (CheckBox_snyl->isChecked()) {
        // The two lines are the edges of a window given by its centre and width: centre 2000 and
        // width 500 give 1750 and 2250. If either control is absent, neither line is drawn.
        const std::optional<double> c = controlNumber("SpinEdit_Fenstermitte");
        const std::optional<double> w = controlNumber("SpinEdit_Fensterbreite");
        if (c && w) {
            drawMarker(roundEven(*c - *w / 2), Qt::black);
            drawMarker(roundEven(*c + *w / 2), Qt::black);
        }
    }
    PaintBox1->update();
    PaintBox_Guete->update();
}

// Unticks the markers first, including ones whose panel is hidden, so that no line is left from
// markers no longer offered, and then ticks the offered ones if the master box is set.
// CheckBox_snyl keeps its tick when the master box is cleared.
void TSchreibDlg::CheckBox_AllSPointsClick()
{
    {
        // One redraw for all boxes, by the clear below.
        std::vector<std::unique_ptr<QSignalBlocker>> blocks;
        for (const Marker &m : m_markers)
            blocks.push_back(std::make_unique<QSignalBlocker>(m.box));
        for (const Marker &m : m_markers)
            if (m.box != CheckBox_snyl)
                m.box->setChecked(false);
        // isHidden is true only for a panel that was itself hidden. isVisible would also be false
        // for offered panels while another tab is in front or the dialog is not yet shown, and
        // their boxes would be left out.
        if (CheckBox_AllSPoints->isChecked())
            for (const Marker &m : m_markers)
                if (!m.panel->isHidden())
                    m.box->setChecked(true);
    }
    ClearPaintBox_Click(false);
}

void TSchreibDlg::Hide_Markierungen()
{
    CheckBox_AllSPoints->parentWidget()->hide();
    for (const Marker &m : m_markers)
        m.panel->hide();
    Panel_qrv_Messen_mit->hide();
}

// Shows the panels that fit the sensor kind; Hide_Markierungen has to run before it. Ordinary
// kinds go by the offered rule of each row and are the only ones to get the master box. nyl+,
// vrtPlus(22) and the threshold kinds each have a fixed set of their own.
void TSchreibDlg::Show_Markierungen()
{
    Panel_leer1->show();
    const bool thresholds = anyTyp({"qrv", "gak", "gav", "gavm", "gavx"});
    if (!thresholds && !typ("nyl+") && !vrtPlus(22)) {
        for (const MarkerRow &row : kMarkerRows)
            if (row.offered())
                markerPanel(QLatin1String(row.suffix))->show();
        CheckBox_AllSPoints->parentWidget()->show();
        return;
    }
    if (typ("nyl+")) {
        Panel_snyl->show();
        return;
    }
    if (vrtPlus(22)) {
        const int mode = sscMode();
        // Mode 1 offers one SSC point, modes 2 and 3 offer both. Mode 0, and -1 for a missing or
        // empty selection box, offer none.
        markerPanel(QStringLiteral("SSC_sp1"))->setVisible(mode >= 1 && mode <= 3);
        markerPanel(QStringLiteral("SSC_sp2"))->setVisible(mode == 2 || mode == 3);
        markerPanel(QStringLiteral("ASC_sp1"))->show();
        markerPanel(QStringLiteral("ASC_sp2"))->show();
        return;
    }
    if (typ("qrv"))
        Panel_qrv_Messen_mit->show();
    Panel_qrv->show();
    // These are the ticks that setThresholdCaptions reads too. If the controls do not exist, all
    // three read as not ticked, and then spleiss becomes true for gak and gav.
    const bool f87 = controlTicked("F8gak_7"), f21 = controlTicked("F2gak_1"), f20 = controlTicked("F2gak_0");
    // spleiss decides whether the second threshold panel is shown at all; second decides only the
    // order, with Panel_spleiss below Panel_qrv when it is true.
    bool spleiss = false, second = true;
    if (typ("gak")) {
        spleiss = !f87;
    } else if (typ("gav")) {
        spleiss = (!f87 && !f21) || (!f20 && f21);
    } else if (typ("gavm")) {
        spleiss = true;
        second = Schaltschwellen_Modus == 1;
    } else if (typ("gavx")) {
        spleiss = true;
        second = Schaltschwellen_Modus == 2;
    }
    Panel_spleiss->setVisible(spleiss);
    // The column stacks from the top: the threshold panels lead it, in their order.
    m_leftColumn->removeWidget(Panel_qrv);
    m_leftColumn->removeWidget(Panel_spleiss);
    // Both inserts use index 0, so the panel inserted last ends up on top. removeWidget above
    // takes the panels out of the layout only; they stay children of the tab and keep their
    // visibility.
    m_leftColumn->insertWidget(0, second ? Panel_spleiss : Panel_qrv);
    m_leftColumn->insertWidget(0, second ? Panel_qrv : Panel_spleiss);
}
