/*
 * Runs the two switching channels on top of the switch outputs, and the separate nyl113 panel.
 * Tables hold what differs by channel and by mode; the constructor builds the controls and
 * connects the handlers. Choosing a mode runs ModusChange, which sets up the output page and ends
 * in Handle_SP1. There limitSetPoint bounds the shared set point and derives the switch points,
 * which are stored in SwitchOutputs before the positions are set. Hysteresis and offset changes
 * are limited by pure functions first and then refresh the markers.
 */
#include "editors/sscchannels.h"
#include "ui/layering.h"

#include "editors/hooks.h"
#include "editors/limits.h"
#include "editors/marker.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_qelv5.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/sperren.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

namespace editors {

// What differs between the two channels.
struct ChannelRow {
    // The assignment is crosswise: channel 1 drives output 2 and channel 2 drives output 1, so a
    // channel number must not be used as an output number.
    int output;         // the output the channel drives
    const char *prefix; // "SSC1": names of its controls
    // Points at the shared global, so a limit applied in Handle_SP1 also reaches its other
    // readers.
    double *sp;         // SSC1_SP1 / SSC2_SP1
    int hyMaximum;
    const char *lock;   // the lock-table control of its output
    bool writesOnEnter; // Enter in the set-point edit writes while online
    // The expert form's edits (counts and tenths of a second).
    const char *formSp2, *formOnDelay, *formOffDelay;
    // A pointer to a member, not to a widget: it is applied to the form's page at the moment of
    // use, because Form1 may be null.
    QLineEdit *VrtPlusPage::*formHy;
    // The qel V5 delays the spin edits stand for.
    SpinEdit *QelV5Page::*v5On;
    SpinEdit *QelV5Page::*v5Off;
};

namespace {

// Indexed by channel number minus one, so the row order is fixed.
const ChannelRow kChannels[] = {
    {2, "SSC1", &SSC1_SP1, 9990, "Edit_XA", true, "Edit_SSC1_SP2", "Edit_SSC1_OnDelay", "Edit_SSC1_OffDelay",
     &VrtPlusPage::Edit_SSC1_HY, &QelV5Page::SpinEdit_EV_D2, &QelV5Page::SpinEdit_AV_D2},
    {1, "SSC2", &SSC2_SP1, 9900, "Edit_XC", false, "Edit_SSC2_SP2", "Edit_SSC2_OnDelay", "Edit_SSC2_OffDelay",
     &VrtPlusPage::Edit_SSC2_HY, &QelV5Page::SpinEdit_EV_D1, &QelV5Page::SpinEdit_AV_D1},
};

using P = SwitchPoint;
// One bit per switch point, so that a set of edits or shapes fits into one table column.
constexpr unsigned bit(P p) { return 1u << unsigned(p); }
constexpr unsigned kAllEdits = bit(P::X) | bit(P::Y) | bit(P::H) | bit(P::Y2) | bit(P::X2) | bit(P::H2);
// H and H2 are left out. Code that walks all points still has to check each shape for null.
constexpr unsigned kAllShapes = bit(P::X) | bit(P::Y) | bit(P::Y2) | bit(P::X2);
constexpr unsigned kFar = bit(P::Y2) | bit(P::X2) | bit(P::H2);
const P kPoints[] = {P::X, P::Y, P::H, P::Y2, P::X2, P::H2};

// Keep leaves the control as it stands, which is not the same as Off.
enum class Tri { Keep, On, Off };
enum class Cover { None, Page, Antivalent };
// Park puts the far points at 9999 and hides them, FromForm takes them from the expert form and
// shows them, Keep skips setFar altogether.
enum class Far { Keep, Park, FromForm };

// How a mode sets up its output page, after the common start.
struct ModeRow {
    // Compared with the combo box index in modeRow, so the rows may stand in any order.
    SscMode mode;
    bool hFromForm;
    Tri window, fix, setPoint;
    // ModusChange applies the disabling masks before the enabling ones, so a point named in both
    // ends up enabled. The hiding mask comes last and does not affect enabling.
    unsigned disabledEdits, disabledShapes;
    unsigned enabledEdits, enabledShapes;
    unsigned hiddenEdits;
    bool hyGroupHidden, offsetGroupHidden;
    Cover cover;
    Far far;
};

// clang-format off
const ModeRow kModes[] = {
    {SscMode::Aus,           true,  Tri::Off,  Tri::On,   Tri::Off,  bit(P::Y) | bit(P::H), bit(P::Y), 0, 0, 0,
     true,  true,  Cover::Page,       Far::Park},
    {SscMode::Einzelpunkt,   true,  Tri::Off,  Tri::On,   Tri::Off,  bit(P::Y) | bit(P::H), bit(P::Y), 0, 0, 0,
     false, true,  Cover::None,       Far::Park},
    {SscMode::Fenster,       true,  Tri::On,   Tri::On,   Tri::Off,  0, 0, 0, 0, 0,
     false, true,  Cover::None,       Far::FromForm},
    {SscMode::Zweipunkt,     false, Tri::Off,  Tri::Off,  Tri::Off,  bit(P::H), 0, bit(P::Y), bit(P::Y), 0,
     true,  true,  Cover::None,       Far::Park},
    {SscMode::EinzelpOffset, true,  Tri::Off,  Tri::On,   Tri::On,   bit(P::X) | bit(P::Y) | bit(P::H), bit(P::X) | bit(P::Y), 0, 0,
     bit(P::Y) | bit(P::H), false, false, Cover::None, Far::Park},
    {SscMode::FensterOffset, true,  Tri::On,   Tri::On,   Tri::On,   kAllEdits, kAllShapes, 0, 0,
     bit(P::Y) | bit(P::H) | bit(P::Y2) | bit(P::H2), false, false, Cover::None, Far::FromForm},
    {SscMode::Antivalent,    false, Tri::Keep, Tri::Keep, Tri::Keep, 0, 0, 0, 0, 0,
     true,  true,  Cover::Antivalent, Far::Keep},
};
// clang-format on

// The nyl113 panel's groups by mode.
struct Nyl113Row {
    // The one flag for the delays switches both delay groups together.
    bool sp1, sp2, logik, hysterese, delays;
};
// Indexed directly by the combo box position, so rows and entries must keep the same order.
const Nyl113Row kNyl113[] = {
    {false, false, false, false, false}, // "aus"
    {true, false, true, true, true},     // "Einzelpunkt"
    {true, true, true, true, true},      // "Fenster"
    {true, true, true, false, true},     // "Zweipunkt"
};

// Null for an index that no row carries, such as -1 with nothing selected; ModusChange then leaves
// the page as it is.
const ModeRow *modeRow(int index)
{
    for (const ModeRow &r : kModes)
        if (int(r.mode) == index)
            return &r;
    return nullptr;
}

bool channels() { return hasSwitchingChannels(Sensor_Typ); }

// A spin value that may lie beyond an int.
int toInt(double v)
{
    // Converting NaN or a value outside int would be undefined, hence the zero here and the clamp
    // below.
    if (std::isnan(v))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), v, double(std::numeric_limits<int>::max())));
}

// The program-set guard: a spin edit a codec has just set skips its handler once.
bool programSet(QObject *spin)
{
    // Tag 1 marks a change made by the program. It is spent here, so the guard covers one change
    // and the next one counts as the user's.
    if (ui::tag(spin) != 1)
        return false;
    ui::setTag(spin, 0);
    return true;
}

// A limited spin value: true when the new value was set, whose change runs the
// handler again (a value the spin clamps back to the old one runs nothing).
bool setLimited(SpinEdit *spin, int value)
{
    // Clamped to the spin's own range first. Otherwise a limit below the minimum would differ from
    // the current value every time, and the caller would return although no nested run had
    // finished its work.
    const int v = qBound(spin->minimum(), value, spin->maximum());
    if (v == spin->value())
        return false;
    // Emits valueChanged at once, so the caller's handler runs nested with the new value before
    // this returns.
    spin->setValue(v);
    return true;
}

// The spin comes back through the pointer argument. Its limits are set before the callers connect
// any handler, so setting them triggers nothing.
QGroupBox *spinGroup(QWidget *area, const QString &group, const QString &title, const QString &spinName,
                     SpinEdit **spin, int minimum, int maximum)
{
    auto *g = ui::named<QGroupBox>(group, area);
    g->setTitle(title);
    *spin = ui::named<SpinEdit>(spinName, g);
    (*spin)->setLimits(minimum, maximum);
    (new QVBoxLayout(g))->addWidget(*spin);
    ui::addToArea(area, g);
    return g;
}

// A count text of the expert form in millimetres; nullopt when it does not convert.
std::optional<double> mmOf(const QLineEdit *edit)
{
    // A missing edit or conversion hook counts like unreadable text; the callers then keep the
    // values they had.
    const auto &convert = hooks().ParamStrToMm_vrtplus;
    if (!edit || !convert)
        return std::nullopt;
    return convert(edit->text());
}

// Climbs the parents because a tab page's direct parent is the tab widget's inner stack, not
// OutputPages itself. Null when the page lies in no such control.
OutputPages *pagesOf(QWidget *page)
{
    for (QWidget *w = page; w; w = w->parentWidget())
        if (auto *pages = qobject_cast<OutputPages *>(w))
            return pages;
    return nullptr;
}

} // namespace

// Limits the set point first and derives the switch points from the result, so the two agree.
// Modes without an offset only have the set point limited; near and far tell the caller which
// points were computed.
SetPointResult limitSetPoint(const SetPointInput &in)
{
    SetPointResult r;
    double sp = in.sp;
    // A set point before fs jumps to fs + m, not to fs: with fs 200 and m 1, 150 becomes 201,
    // while 200 itself stays.
    if (sp < in.fs)
        sp = in.fs + in.m;
    // The lower bound is applied before the upper one, so dr wins if kt is larger.
    sp = qMax(sp, in.kt);
    sp = qMin(sp, in.dr);
    const double f = in.offset / 100;
    if (in.mode == SscMode::EinzelpOffset) {
        // Y must not pass gt. With f 0.1, h 50 and gt 5000, a set point of 5000 would put Y at
        // 5550, so it becomes 4950 / 1.1 = 4500, with X at 4950 and Y at 5000.
        if (sp + sp * f + in.h > in.gt)
            sp = (in.gt - in.h) / (1 + f);
        // Lowering the set point for gt may have taken it below fs; fs has the last word.
        sp = qMax(sp, in.fs);
        r.near = true;
        r.points.X = sp + sp * f;
        r.points.Y = r.points.X + in.h;
    } else if (in.mode == SscMode::FensterOffset) {
        // The same upper bound as in the single-point mode, already solved for sp.
        if ((in.gt - in.h) / (1 + f) <= sp)
            sp = (in.gt - in.h) / (1 + f);
        // When X would reach fs, sp is solved back from X = fs: with fs 200, h 25 and a divisor of
        // 0.9, 225 / 0.9 = 250, which puts Y at 225 and X at 200. This comes after the upper
        // bound, so the lower one wins when both cannot hold.
        if (sp - in.h - sp * f <= in.fs)
            sp = (in.fs + in.h) / ((100 - in.offset) / 100);
        // The window lies around the set point: with sp 1000, f 0.1 and 25 for both h and h2, Y is
        // 900, X 875, Y2 1100 and X2 1125.
        r.near = r.far = true;
        r.points.Y = sp - sp * f;
        r.points.X = r.points.Y - in.h;
        r.points.Y2 = sp + sp * f;
        r.points.X2 = r.points.Y2 + in.h2;
    }
    r.sp = sp;
    return r;
}

// Bounds the value by the mode, not yet by the whole range of the spin: a narrow range can still
// give less than the minimum, which setLimited then clamps.
int limitHysteresis(const HysteresisInput &in)
{
    double hy = in.hy;
    // The span from fs to gt is the ceiling in every mode, cut to whole millimetres.
    if (hy >= in.gt - in.fs)
        hy = std::trunc(in.gt - in.fs);
    switch (in.mode) {
    case SscMode::Fenster: {
        // Each side gets at most half the window: with x 1000 and x2 1101 the half is 50.5, so 60
        // becomes 50, since nearbyint takes halves to the even number.
        const double half = (in.x2 - in.x) / 2;
        if (half <= hy)
            hy = std::nearbyint(half);
        break;
    }
    case SscMode::EinzelpOffset:
        // Stops 1 mm short of dr: with x 4950 and dr 5000, 60 becomes 49.
        if (hy + in.x >= in.dr)
            hy = std::nearbyint(in.dr - in.x - 1);
        break;
    case SscMode::FensterOffset: {
        // Where steps of 1 mm down would stop (or the spin's minimum), set at once.
        const double bound = (in.gt - in.fs - in.offset * 2 * in.sp / 100) / 2;
        // With gt 5000, fs 200, offset 10 and sp 2000, the window takes 400 of 4800 and 2200
        // remain for each side, so 2500 becomes 2200.
        if (hy > bound)
            hy = qMax(std::floor(bound), double(in.minimum));
        break;
    }
    default: break;
    }
    return toInt(hy);
}

// Bounds the offset by a percentage worked out from the range; an offset below it, or in a mode
// without offset, comes back unchanged. In the single-point mode 500 mm of room above a set point
// of 5000 allow 10 %, so 12 becomes 10.
int limitOffset(int offset, SscMode mode, double gt, double fs, double hy, double sp)
{
    double a = 0;
    if (mode == SscMode::EinzelpOffset) {
        // A set point of 0 gives no limit; the set point's own limits follow anyway.
        if (sp == 0)
            return offset;
        a = (gt - hy / 10 - sp) / sp * 100;
    } else if (mode == SscMode::FensterOffset) {
        // Measured against the middle between fs and gt, so the set point plays no part in this
        // mode.
        a = ((gt - fs) - 2 * hy / 10) / 2 / (fs + (gt - fs) / 2) * 100;
    } else {
        return offset;
    }
    // A division by zero gives infinity or NaN, which counts as no limit.
    if (!std::isfinite(a) || offset < a)
        return offset;
    // Cut, not rounded: a bound of 10.7 gives 10, since 11 would pass it.
    return toInt(std::trunc(a));
}

} // namespace editors

using namespace editors;

SscChannels::SscChannels(SwitchOutputs *outputs, QObject *parent) : QObject(parent), m_outputs(outputs)
{
    setObjectName(QStringLiteral("ssc"));
    for (int c : {1, 2})
        build(c, outputs);
    channel(2).SpinEdit_Offset->setToolTip(QCoreApplication::translate("TMainDlg", "Schaltpunktversatz in mm"));
    // The nyl113 page is reached through the tab control that holds output 2; without one, the
    // panel is not built.
    if (OutputPages *pages = pagesOf(outputs->output(2).page))
        buildNyl113(pages->TabSheet_nyl113);
}

// Numbers other than 1 and 2 go to the nearer channel, so 0 gives channel 1 and the index stays
// within the two entries.
SscChannels::Channel &SscChannels::channel(int c) { return m_channels[size_t(qBound(1, c, 2) - 1)]; }
const SscChannels::Channel &SscChannels::channel(int c) const { return m_channels[size_t(qBound(1, c, 2) - 1)]; }

// With nothing selected the index is -1, which the clamp turns into mode 0.
SscMode SscChannels::mode(int c) const { return SscMode(qBound(0, channel(c).ComboBox_Modus->currentIndex(), 6)); }

// Fills one channel from its table row: groups on the mode and delay tabs, marker and edit on the
// inner panel, then the cover and the marker logic. The connections come last, so no setting made
// here reaches a handler.
void SscChannels::build(int c, SwitchOutputs *outputs)
{
    Channel &ch = channel(c);
    const ChannelRow &r = kChannels[c - 1];
    ch.row = &r;
    ch.output = r.output;
    SwitchOutputs::Output &o = outputs->output(r.output);
    const QString S = QLatin1String(r.prefix);
    QWidget *modePage = o.TabSheet_Modus;

    ch.GroupBox_Modus = ui::named<QGroupBox>(QStringLiteral("GroupBox_%1_Modus").arg(S), modePage);
    ch.GroupBox_Modus->setTitle(QCoreApplication::translate("TMainDlg", "Modus"));
    ch.ComboBox_Modus = ui::named<QComboBox>(QStringLiteral("ComboBox_%1_Modus").arg(S), ch.GroupBox_Modus);
    // An entry's position is the number that modeRow and mode() compare with SscMode, so entries
    // must not be reordered or left out.
    ch.ComboBox_Modus->addItems({QCoreApplication::translate("TMainDlg", "aus"),
                                 QCoreApplication::translate("TMainDlg", "Einzelpunkt"),
                                 QCoreApplication::translate("TMainDlg", "Fenster"),
                                 QCoreApplication::translate("TMainDlg", "Zweipunkt"),
                                 QCoreApplication::translate("TMainDlg", "Einzelp.+ Offset"),
                                 QCoreApplication::translate("TMainDlg", "Fenster ± Offset")});
    (new QVBoxLayout(ch.GroupBox_Modus))->addWidget(ch.ComboBox_Modus);
    ui::addToArea(modePage, ch.GroupBox_Modus);
    ch.GroupBox_Hy = spinGroup(modePage, QStringLiteral("GroupBox_%1_Hy").arg(S),
                               QCoreApplication::translate("TMainDlg", "Hysterese in mm"),
                               QStringLiteral("SpinEdit_%1_Hy").arg(S), &ch.SpinEdit_Hy, 1, r.hyMaximum);
    ch.GroupBox_Offset = spinGroup(modePage, QStringLiteral("GroupBox_%1_Offset").arg(S),
                                   QCoreApplication::translate("TMainDlg", "Offset in %"),
                                   QStringLiteral("SpinEdit_%1_Offset").arg(S), &ch.SpinEdit_Offset, 2, 20);
    for (QGroupBox *g : {ch.GroupBox_Modus, ch.GroupBox_Hy, ch.GroupBox_Offset})
        g->setVisible(false);
    // The column is narrow: short titles, the full name as the hint.
    ch.GroupBox_OnDelay = spinGroup(o.TabSheet_EVAV, QStringLiteral("GroupBox_%1_OnDelay").arg(S),
                                    QCoreApplication::translate("TMainDlg", "Einschaltverz."),
                                    QStringLiteral("SpinEdit_%1_OnDelay").arg(S), &ch.SpinEdit_OnDelay, 0, 25);
    ch.GroupBox_OnDelay->setToolTip(QCoreApplication::translate("TMainDlg", "Einschaltverzögerung"));
    ch.GroupBox_OFFDelay = spinGroup(o.TabSheet_EVAV, QStringLiteral("GroupBox_%1_OFFDelay").arg(S),
                                     QCoreApplication::translate("TMainDlg", "Ausschaltverz."),
                                     QStringLiteral("SpinEdit_%1_OFFDelay").arg(S), &ch.SpinEdit_OFFDelay, 0, 25);
    ch.GroupBox_OFFDelay->setToolTip(QCoreApplication::translate("TMainDlg", "Ausschaltverzögerung"));

    // The set point on the inner panel, the edit above its marker.
    QWidget *inner = o.page->panelInnen;
    ch.Shape_SP1 = new MarkerShape(QStringLiteral("Shape_%1_SP1").arg(S), 20, OutputPage::kInnerHeight, inner);
    ch.Shape_SP1->fixHalfWidth();
    ch.Edit_SP1 = new ValueEdit(QStringLiteral("Edit_%1_SP1").arg(S), ValueEdit::kWidth, inner);
    ch.Edit_SP1->move(0, 2);
    ch.Edit_SP1->setToolTip(S + QStringLiteral(".SP1"));
    ch.Shape_SP1->setVisible(false);
    ch.Edit_SP1->setVisible(false);

    // Named after the output, so channel 1 has Panel_D2_disabled. It is a child of the page, not
    // of the inner panel, so that ModusChange can stretch it over the whole page.
    ch.Panel_disabled = ui::named<QLabel>(QStringLiteral("Panel_%1_disabled").arg(QStringLiteral("D%1").arg(r.output)), o.page);
    ch.Panel_disabled->setText(QCoreApplication::translate("TMainDlg", "Disabled"));
    ch.Panel_disabled->setAlignment(Qt::AlignCenter);
    ch.Panel_disabled->setAutoFillBackground(true);
    ch.Panel_disabled->setFrameShape(QFrame::Panel);
    ch.Panel_disabled->setGeometry(inner->geometry());
    ch.Panel_disabled->setVisible(false);
    ui::markCover(ch.Panel_disabled);

    // The marker works through pointers to the global set point and into this channel, so the
    // channel must keep its place in memory as long as the marker lives.
    Marker::Setup s;
    s.shape = ch.Shape_SP1;
    s.edit = ch.Edit_SP1;
    s.value = r.sp;
    s.pos = &ch.Pos_SP1;
    s.lock = r.lock;
    s.writesOnEnter = r.writesOnEnter;
    s.writesOnRelease = false;
    s.travel = Marker::Setup::Travel::CentredOver;
    // apply passes the sensor and mode check of Set_Pos_SP1, while place runs Handle_SP1 in any
    // mode.
    s.apply = [this, c] { Set_Pos_SP1(c); };
    s.place = [this, c] { Handle_SP1(c); };
    ch.marker = new Marker(s, this);

    // activated reports only the user's choice, so code that sets the index has to call
    // ModusChange itself. The spins' valueChanged also reports changes made by code, hence the tag
    // guard in their handlers.
    connect(ch.ComboBox_Modus, &QComboBox::activated, this, [this, c] { ModusChange(c); });
    connect(ch.SpinEdit_Hy, &SpinEdit::valueChanged, this, [this, c] { SpinEdit_HyChange(c); });
    connect(ch.SpinEdit_Offset, &SpinEdit::valueChanged, this, [this, c] { SpinEdit_OffsetChange(c); });
    connect(ch.SpinEdit_OnDelay, &SpinEdit::valueChanged, this, [this, c] { SpinEdit_OnDelayChange(c); });
    connect(ch.SpinEdit_OFFDelay, &SpinEdit::valueChanged, this, [this, c] { SpinEdit_OFFDelayChange(c); });
}

// ---- mode ----

void SscChannels::setFar(Channel &ch, bool window)
{
    const int n = ch.output;
    SwitchOutputs::Output &o = m_outputs->output(n);
    if (window) {
        if (const std::optional<double> x2 = mmOf(formEdit(ch.row->formSp2))) {
            // Y2 lies one hysteresis before X2: 3000 with an H of 50 gives 2950. H must be current
            // by now, so ModusChange loads it first. Unreadable text leaves both points as they
            // were, yet they are still shown below.
            m_outputs->value(n, P::X2) = *x2;
            m_outputs->value(n, P::Y2) = *x2 - m_outputs->value(n, P::H);
        }
    } else {
        // Both far points take the same parking value, so nothing of an earlier window remains in
        // them.
        m_outputs->value(n, P::X2) = 9999;
        m_outputs->value(n, P::Y2) = 9999;
    }
    for (P p : {P::Y2, P::X2, P::H2}) {
        o.edit[size_t(p)]->setVisible(window);
        if (o.shape[size_t(p)])
            o.shape[size_t(p)]->setVisible(window);
    }
}

// Only takes away: points that the lock table allows keep the state the mode gave them. It
// therefore has to run after all enabling.
void SscChannels::reapplyLocks(const Channel &ch)
{
    SwitchOutputs::Output &o = m_outputs->output(ch.output);
    for (P p : kPoints) {
        if (sperren::inputAllowed(o.editName[size_t(p)].constData()))
            continue;
        o.edit[size_t(p)]->setEnabled(false);
        if (o.shape[size_t(p)])
            o.shape[size_t(p)]->setEnabled(false);
    }
}

// Works in layers: a common start resets the page, the mode's row departs from it, the locks go on
// top, and Handle_SP1 then places the points. Without the reset a mode would inherit hidden or
// disabled edits from the one before.
void SscChannels::ModusChange(int c)
{
    Channel &ch = channel(c);
    const ModeRow *row = modeRow(ch.ComboBox_Modus->currentIndex());
    if (!row)
        return;
    const int n = ch.output;
    SwitchOutputs::Output &o = m_outputs->output(n);
    auto setEdits = [&o](unsigned mask, auto fn) {
        for (P p : kPoints)
            if (mask & bit(p))
                fn(o.edit[size_t(p)]);
    };
    // Points without a marker are passed over, even when the mask names them.
    auto setShapes = [&o](unsigned mask, bool on) {
        for (P p : kPoints)
            if ((mask & bit(p)) && o.shape[size_t(p)])
                o.shape[size_t(p)]->setEnabled(on);
    };

    // Common to every mode.
    setEdits(bit(P::X) | bit(P::X2), [](QWidget *w) { w->setEnabled(true); });
    setShapes(bit(P::X) | bit(P::X2), true);
    setEdits(bit(P::Y) | bit(P::H) | bit(P::Y2) | bit(P::H2), [](QWidget *w) { w->setEnabled(false); });
    setShapes(bit(P::Y) | bit(P::Y2), false);
    ch.Panel_disabled->setText(QCoreApplication::translate("TMainDlg", "Disabled"));
    ch.Panel_disabled->setVisible(false);
    setEdits(kAllEdits, [](QWidget *w) { w->setVisible(true); });
    ch.GroupBox_Hy->setVisible(true);
    ch.GroupBox_Offset->setVisible(true);

    if (row->hFromForm) {
        const QLineEdit *hy = Form1 ? Form1->TabSheet_vrtplus->*(ch.row->formHy) : nullptr;
        // Loaded before setFar, which reckons Y2 from H. H and H2 start out equal; if the text
        // does not convert, both keep their values.
        if (const std::optional<double> h = mmOf(hy))
            m_outputs->value(n, P::H) = m_outputs->value(n, P::H2) = *h;
    }
    if (row->window != Tri::Keep)
        o.Fenster->setChecked(row->window == Tri::On);
    if (row->fix != Tri::Keep)
        o.Hysterese->setChecked(row->fix == Tri::On);
    if (row->setPoint != Tri::Keep) {
        // refreshAfterSpin later looks at this state to tell whether the set point or the switch
        // points lead.
        ch.Shape_SP1->setVisible(row->setPoint == Tri::On);
        ch.Edit_SP1->setVisible(row->setPoint == Tri::On);
    }
    // The far points first: the mode's own column hides some of the far edits again.
    if (row->far != Far::Keep)
        setFar(ch, row->far == Far::FromForm);
    setEdits(row->disabledEdits, [](QWidget *w) { w->setEnabled(false); });
    setShapes(row->disabledShapes, false);
    setEdits(row->enabledEdits, [](QWidget *w) { w->setEnabled(true); });
    setShapes(row->enabledShapes, true);
    setEdits(row->hiddenEdits, [](QWidget *w) { w->setVisible(false); });
    if (row->hyGroupHidden)
        ch.GroupBox_Hy->setVisible(false);
    if (row->offsetGroupHidden)
        ch.GroupBox_Offset->setVisible(false);
    switch (row->cover) {
    case Cover::Page:
        // Takes the whole page instead of the inner panel's place given in build.
        ch.Panel_disabled->setGeometry(o.page->rect());
        ch.Panel_disabled->setVisible(true);
        ch.Panel_disabled->raise();
        break;
    case Cover::Antivalent:
        ch.Panel_disabled->setText(
            QCoreApplication::translate("TMainDlg", "D1-SSC2 wird antivalent zu D2-SSC1 geschaltet"));
        ch.Panel_disabled->setVisible(true);
        ch.Panel_disabled->raise();
        break;
    case Cover::None: break;
    }
    // The enabling above must not open a locked output.
    reapplyLocks(ch);
    Handle_SP1(c);
}

// ---- set point ----

void SscChannels::Handle_SP1(int c)
{
    Channel &ch = channel(c);
    const int n = ch.output;
    SwitchOutputs::Output &o = m_outputs->output(n);
    SetPointInput in;
    // The set point comes from the global and the limits from the current sensor values, so a
    // later call applies new limits to the old set point.
    in.sp = *ch.row->sp;
    in.mode = mode(c);
    in.offset = ch.SpinEdit_Offset->value();
    in.fs = Wert_FS;
    in.kt = Wert_KT;
    in.dr = Wert_DR;
    in.gt = Wert_GT;
    in.m = switchLimitsFor(Sensor_Typ, kzrModel()).m;
    in.h = m_outputs->value(n, P::H);
    in.h2 = m_outputs->value(n, P::H2);
    const SetPointResult r = limitSetPoint(in);
    *ch.row->sp = r.sp;
    // Points are written only in the offset modes, where they follow from the set point; elsewhere
    // X, Y, X2 and Y2 keep their own values.
    if (r.near) {
        m_outputs->value(n, P::X) = r.points.X;
        m_outputs->value(n, P::Y) = r.points.Y;
    }
    if (r.far) {
        m_outputs->value(n, P::Y2) = r.points.Y2;
        m_outputs->value(n, P::X2) = r.points.X2;
    }
    // Runs after all values are stored, so that each position is set with the complete new set in
    // place.
    for (P p : kPoints)
        m_outputs->Set_Pos(n, p, (p == P::H || p == P::H2) ? o.edit[size_t(p)] : nullptr);
    ch.marker->showAt(r.sp);
}

// Only the two offset modes have a separate set point; in other modes, or for a sensor without
// switching channels, the call changes nothing.
void SscChannels::Set_Pos_SP1(int c)
{
    const SscMode m = mode(c);
    if (!channels() || (m != SscMode::EinzelpOffset && m != SscMode::FensterOffset))
        return;
    Channel &ch = channel(c);
    ch.Pos_SP1 = EdittoPos(*ch.row->sp);
    Handle_SP1(c);
}

// Takes the set point back from the centre of its marker: x 138 and width 20 give pixel 148. The
// value thereby falls on the pixel steps of the scale before Handle_SP1 limits it.
void SscChannels::Shape_SP1_Refresh(int c)
{
    Channel &ch = channel(c);
    ch.Pos_SP1 = ch.Shape_SP1->x() + ch.Shape_SP1->width() / 2;
    *ch.row->sp = PostoEdit(ch.Pos_SP1);
    Handle_SP1(c);
}

// The same reading for one point of an output; the first argument is an output number, not a
// channel. A point without a marker has no position to read and is left alone.
void SscChannels::Shape_Refresh(int output, Point p)
{
    SwitchOutputs::Output &o = m_outputs->output(output);
    const MarkerShape *shape = o.shape[size_t(p)];
    if (!shape)
        return;
    o.Pos[size_t(p)] = shape->x() + shape->width() / 2;
    m_outputs->value(output, p) = PostoEdit(o.Pos[size_t(p)]);
    m_outputs->Handle(output, p);
}

// ---- spin edits ----

void SscChannels::refreshAfterSpin(int c, bool fromShapes)
{
    Channel &ch = channel(c);
    // isHidden asks for the marker's own state. isVisible would also be false while another tab is
    // in front, and the refresh would be missed.
    if (!ch.Shape_SP1->isHidden()) {
        // The switch points follow from the set point here, so X and X2 need no refresh of their
        // own.
        Shape_SP1_Refresh(c);
        return;
    }
    const SwitchOutputs::Output &o = m_outputs->output(ch.output);
    for (P p : {P::X, P::X2}) {
        if (o.shape[size_t(p)]->isHidden())
            continue;
        // An offset change reads the values back from the markers; a hysteresis change works on
        // the stored values, which keeps them off the pixel steps.
        if (fromShapes)
            Shape_Refresh(ch.output, p);
        else
            m_outputs->Handle(ch.output, p);
    }
}

// Limits the new hysteresis, writes it to the expert form and refreshes the points. The form text
// matters later too, because ModusChange reads it back as H.
void SscChannels::SpinEdit_HyChange(int c)
{
    Channel &ch = channel(c);
    SpinEdit *spin = ch.SpinEdit_Hy;
    if (programSet(spin))
        return;
    HysteresisInput in;
    in.hy = spin->value();
    in.minimum = spin->minimum();
    in.mode = mode(c);
    in.gt = Wert_GT;
    in.fs = Wert_FS;
    in.dr = Wert_DR;
    in.x = m_outputs->value(ch.output, P::X);
    in.x2 = m_outputs->value(ch.output, P::X2);
    in.offset = ch.SpinEdit_Offset->value();
    in.sp = *ch.row->sp;
    if (setLimited(spin, limitHysteresis(in)))
        return; // the limited value has run this handler to its end
    QLineEdit *hy = Form1 ? Form1->TabSheet_vrtplus->*(ch.row->formHy) : nullptr;
    if (hy) {
        // The form counts 1 per millimetre with the box checked and 10 otherwise, so 25 mm is
        // written as 25 or 250. The product is taken in 64 bits and cannot overflow.
        const int perMm = formChecked("CheckBox_Messung_Flags_1") ? 1 : 10;
        hy->setText(QString::number(qint64(spin->value()) * perMm));
    }
    refreshAfterSpin(c, false);
}

// Like the hysteresis handler, but no field of the expert form is written; only the points follow.
void SscChannels::SpinEdit_OffsetChange(int c)
{
    Channel &ch = channel(c);
    SpinEdit *spin = ch.SpinEdit_Offset;
    if (programSet(spin))
        return;
    const int o = limitOffset(spin->value(), mode(c), Wert_GT, Wert_FS, ch.SpinEdit_Hy->value(), *ch.row->sp);
    if (setLimited(spin, o))
        return;
    refreshAfterSpin(c, true);
}

// Serves both delays. With V5_Protokoll the value itself goes to the qel V5 page; otherwise the
// expert form gets tenths of a second, so 3 is written as 30.
void SscChannels::setDelay(int c, bool on)
{
    Channel &ch = channel(c);
    SpinEdit *spin = on ? ch.SpinEdit_OnDelay : ch.SpinEdit_OFFDelay;
    // Spent on every path: a tag left at 1 would swallow the user's next change.
    const bool guarded = programSet(spin);
    if (V5_Protokoll) {
        // A value beyond the new maximum is clamped, which runs this handler again.
        spin->setMaximum(20);
        // Reached for program-set values as well, unlike the form text further down.
        if (Form1)
            (Form1->TabSheet_qelV5->*(on ? ch.row->v5On : ch.row->v5Off))->setValue(spin->value());
        return;
    }
    // Put back before the guard returns, so that a program-set value also ends the V5 limit of 20.
    spin->setMaximum(25);
    if (guarded)
        return;
    if (QLineEdit *e = formEdit(on ? ch.row->formOnDelay : ch.row->formOffDelay))
        e->setText(QString::number(spin->value() * 10));
}

void SscChannels::SpinEdit_OnDelayChange(int c) { setDelay(c, true); }
void SscChannels::SpinEdit_OFFDelayChange(int c) { setDelay(c, false); }

// ---- nyl113 ----

void SscChannels::buildNyl113(QWidget *page)
{
    // Short columns of two: the page is as low as the output pages.
    auto *panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("Panel_nyl113_switching"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto column = [panel, row] {
        auto *c = new QWidget(panel);
        auto *l = new QVBoxLayout(c);
        l->setContentsMargins(0, 0, 0, 0);
        l->addStretch(1);
        row->addWidget(c);
        return c;
    };
    // From left to right the columns hold mode and logic, the two switch points, the hysteresis
    // and the two delays.
    QWidget *first = column(), *second = column(), *third = column(), *fourth = column();
    GroupBox_nyl113_modus = ui::named<QGroupBox>(QStringLiteral("GroupBox_nyl113_modus"), first);
    GroupBox_nyl113_modus->setTitle(QCoreApplication::translate("TMainDlg", "Modus"));
    ComboBox_SSC_modus = ui::named<QComboBox>(QStringLiteral("ComboBox_SSC_modus"), GroupBox_nyl113_modus);
    ComboBox_SSC_modus->addItems({QCoreApplication::translate("TMainDlg", "aus"),
                                  QCoreApplication::translate("TMainDlg", "Einzelpunkt"),
                                  QCoreApplication::translate("TMainDlg", "Fenster"),
                                  QCoreApplication::translate("TMainDlg", "Zweipunkt")});
    // Setting the index emits no activated signal, so the groups follow only when
    // ComboBox_SSC_modusChange is called.
    ComboBox_SSC_modus->setCurrentIndex(3);
    (new QVBoxLayout(GroupBox_nyl113_modus))->addWidget(ComboBox_SSC_modus);
    ui::addToArea(first, GroupBox_nyl113_modus);
    GroupBox_SSC_SP1 = spinGroup(second, QStringLiteral("GroupBox_SSC_SP1"), QCoreApplication::translate("TMainDlg", "Schaltpunkt 1"),
                                 QStringLiteral("SpinEdit_SSC_sp1"), &SpinEdit_SSC_sp1, 0, 4095);
    GroupBox_SSC_SP2 = spinGroup(second, QStringLiteral("GroupBox_SSC_SP2"), QCoreApplication::translate("TMainDlg", "Schaltpunkt 2"),
                                 QStringLiteral("SpinEdit_SSC_sp2"), &SpinEdit_SSC_sp2, 0, 4095);
    RadioGroup_Logik = new RadioGroup(QCoreApplication::translate("TMainDlg", "Logik"),
                                      {QCoreApplication::translate("TMainDlg", "Schließer"),
                                       QCoreApplication::translate("TMainDlg", "Öffner")},
                                      first);
    RadioGroup_Logik->setObjectName(QStringLiteral("RadioGroup_Logik"));
    ui::addToArea(first, RadioGroup_Logik);
    GroupBox_SSC_hysterese = spinGroup(third, QStringLiteral("GroupBox_SSC_hysterese"),
                                       QCoreApplication::translate("TMainDlg", "Hysterese"),
                                       QStringLiteral("SpinEdit_SSC_hysterese"), &SpinEdit_SSC_hysterese, 0, 4095);
    // Seconds of a delay the block holds in tenths in one byte.
    GroupBox_Einschaltverzug = spinGroup(fourth, QStringLiteral("GroupBox_Einschaltverzug"),
                                         QCoreApplication::translate("TMainDlg", "Einschaltverzögerung"),
                                         QStringLiteral("SpinEdit_onDelay"), &SpinEdit_onDelay, 0, 25);
    GroupBox_Ausschaltverzug = spinGroup(fourth, QStringLiteral("GroupBox_Ausschaltverzug"),
                                         QCoreApplication::translate("TMainDlg", "Ausschaltverzögerung"),
                                         QStringLiteral("SpinEdit_offDelay"), &SpinEdit_offDelay, 0, 25);
    ui::addToArea(page, panel);

    // Qt runs slots in the order they were connected. These handlers must come before the writers
    // below, or a write would still find the old Wert_XA and Wert_YA.
    connect(ComboBox_SSC_modus, &QComboBox::activated, this, &SscChannels::ComboBox_SSC_modusChange);
    connect(SpinEdit_SSC_sp1, &SpinEdit::valueChanged, this, &SscChannels::SpinEdit_SSC_sp1Change);
    connect(SpinEdit_SSC_sp2, &SpinEdit::valueChanged, this, &SscChannels::SpinEdit_SSC_sp2Change);
    // Every setting of the panel is written at once while online programming is on
    // (after its own handler; never while a codec fills the window).
    for (SpinEdit *s : {SpinEdit_SSC_sp1, SpinEdit_SSC_sp2, SpinEdit_SSC_hysterese, SpinEdit_onDelay, SpinEdit_offDelay})
        connect(s, &SpinEdit::valueChanged, this, [] { editors::writeIfOnline(); });
    connect(RadioGroup_Logik, &RadioGroup::clicked, this, [] { editors::writeIfOnline(); });
    connect(ComboBox_SSC_modus, &QComboBox::activated, this, [] { editors::writeIfOnline(); });
}

// Shows the groups the chosen mode uses; the spins in hidden groups keep their values. An index
// outside the table leaves the groups as they are.
void SscChannels::ComboBox_SSC_modusChange()
{
    const int index = ComboBox_SSC_modus->currentIndex();
    if (index < 0 || index >= int(std::size(kNyl113)))
        return;
    const Nyl113Row &r = kNyl113[index];
    GroupBox_SSC_SP1->setVisible(r.sp1);
    GroupBox_SSC_SP2->setVisible(r.sp2);
    RadioGroup_Logik->setVisible(r.logik);
    GroupBox_SSC_hysterese->setVisible(r.hysterese);
    GroupBox_Einschaltverzug->setVisible(r.delays);
    GroupBox_Ausschaltverzug->setVisible(r.delays);
}

// Stored as the spin gives it; the spin's range of 0 to 4095 is the only limit applied here, and
// the same holds for the second point.
void SscChannels::SpinEdit_SSC_sp1Change() { Wert_XA = SpinEdit_SSC_sp1->value(); }
void SscChannels::SpinEdit_SSC_sp2Change() { Wert_YA = SpinEdit_SSC_sp2->value(); }
