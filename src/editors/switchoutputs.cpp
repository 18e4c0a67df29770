/*
 * Builds the pages of the four switching outputs and keeps their point values, markers, edits,
 * mode boxes and flag bits in step. A changed point goes through Set_Pos, which derives its pixel
 * position, to Handle, which limits the value, adjusts its partners in the near or far triple and
 * repaints. Handle_Windowmode and Handle_nonc carry the window and NO/NC choices on to the flag
 * boxes, the latter also to Wert_OM. The differences between the outputs come from the kOutputs
 * table, whose rows point at the global values. Far points are ignored while the window box is
 * off, so that box must be set before they are placed.
 */
#include "editors/switchoutputs.h"
#include "ui/retranslate.h"
#include "ui/scrollpage.h"
#include "editors/hooks.h"
#include "editors/limits.h"
#include "editors/marker.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/sperren.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace editors {

// What differs between the four outputs.
struct OutputRow {
    int n;
    const char *page; // "D2": names of the page's controls
    char nearLetter, farLetter;
    // Addresses of the global values in the order of SwitchPoint; pointIndex picks the entry, so
    // the enum and every row must keep the same order.
    std::array<double *, kSwitchPoints> values; // X, Y, H, Y', X', H'
    int omCharacter;                            // of Wert_OM, 1-based
    OutputLimitRules limits;
    bool wideCoupling;  // the hysteresis values couple for hovf, vrt+ and q_ta too
    bool writesOnEnter; // Enter in a point edit writes while online
    // D1 and D2 are the switching channels of vrt+ and q_ta, and their range ends at
    // GT for the kibo family.
    const char *channelCombo;   // mode combo of the channel, null for D3 and D4
    const char *channelFlagBox; // bit 0 of the channel flags: set = Öffner
    const char *channelEditor;
    bool channelFlagAllKinds; // D2 keeps the channel bit for every kind
    // Window set-up for the kind "vrt": window bit and NO/NC bit of the flag register.
    const char *vrtWindowBit;
    const char *vrtWindowNoncBit;
    enum class KiboWindow { None, Family, KiboOnly } kiboWindow;
    // When false, turning the window on or off writes the kibo window bit alone and leaves
    // CheckBox_kiboFlags1_0 as it is.
    bool kiboWindowNonc; // the kibo window also keeps the NO/NC bit
    // For hovf a window then checks "Hysterese fix" and greys the box until the window is turned
    // off.
    bool hovfFixesHysteresis;
    // Which output configurations set the page up after a load.
    int setupConfigs;
    bool setupQelOnly;
    bool setupNotChannels;
    // The window box's mouse release.
    bool invertF1_0First;
    enum class ShowHysterese { Never, WhenOn, WhenOff } fensterShowsHysterese;
};

namespace {

// A mask that Set_Windowmode tests against Ausgangskonfiguration. The value 4 is in none of the
// rows' masks, so that configuration sets up no page after a load.
constexpr int kAll = 1 | 2 | 8 | 16 | 32 | 64;

// In the documented order D2, D1, D4, D3.
const OutputRow kOutputs[] = {
    {2, "D2", 'A', 'B', {&Wert_XA, &Wert_YA, &Hysterese_HA, &Wert_YB, &Wert_XB, &Hysterese_HB}, 4,
     {true, true, false, true, false, true}, true, true,
     "ComboBox_SSC1_Modus", "CheckBox_SSC1_Flags_0", "Set_SSC1_Flags", true,
     "F1_3", "F1_1", OutputRow::KiboWindow::Family, true, true,
     kAll, false, true, false, OutputRow::ShowHysterese::WhenOn},
    {1, "D1", 'C', 'D', {&Wert_XC, &Wert_YC, &Hysterese_HC, &Wert_YD, &Wert_XD, &Hysterese_HD}, 5,
     {false, true, false, true, true, false}, true, true,
     "ComboBox_SSC2_Modus", "CheckBox_SSC2_Flags_0", "Set_SSC2_Flags", false,
     "F1_2", "F1_0", OutputRow::KiboWindow::KiboOnly, false, false,
     1 | 16 | 32 | 64, false, false, true, OutputRow::ShowHysterese::WhenOff},
    {4, "D4", 'E', 'F', {&Wert_XE, &Wert_YE, &Hysterese_HE, &Wert_YF, &Wert_XF, &Hysterese_HF}, 1,
     {false, false, true, false, true, false}, false, false,
     nullptr, nullptr, nullptr, false,
     nullptr, nullptr, OutputRow::KiboWindow::None, false, false,
     32, true, false, false, OutputRow::ShowHysterese::Never},
    {3, "D3", 'G', 'H', {&Wert_XG, &Wert_YG, &Hysterese_HG, &Wert_YH, &Wert_XH, &Hysterese_HH}, 2,
     {false, false, false, false, true, false}, false, false,
     nullptr, nullptr, nullptr, false,
     nullptr, nullptr, OutputRow::KiboWindow::None, false, false,
     32 | 64, true, false, false, OutputRow::ShowHysterese::Never},
};

// The table is not sorted by number, hence the search. A number without a row gets the first one,
// D2.
const OutputRow &rowOf(int n)
{
    for (const OutputRow &r : kOutputs)
        if (r.n == n)
            return r;
    return kOutputs[0];
}

// The main window's texts, in its translation context.
bool typIs(const char *t) { return textIs(Sensor_Typ, t); }
bool channels() { return hasSwitchingChannels(Sensor_Typ); }
bool v5Above58() { return V5_Protokoll && VS_Nummer > 58; }
bool vrt001or002() { return textIs(Sensor_Familie, "vrt") && (textIs(Typcode_vrt, "001") || textIs(Typcode_vrt, "002")); }
// The yq4's one output is D2: window bit F1_2, NO/NC bit F1_0 (its F1_3 is the touch key).
bool yq4() { return textIs(Sensor_Familie, "vrt") && textIs(Typcode_vrt, "004"); }
// The result is null for D3 and D4, so callers test r.vrtWindowBit before they use it.
const char *vrtWindowBit(const OutputRow &r) { return r.n == 2 && yq4() ? "F1_2" : r.vrtWindowBit; }
const char *vrtWindowNoncBit(const OutputRow &r) { return r.n == 2 && yq4() ? "F1_0" : r.vrtWindowNoncBit; }

int pointIndex(SwitchPoint p) { return int(p); }
bool isFar(SwitchPoint p) { return p == SwitchPoint::Y2 || p == SwitchPoint::X2 || p == SwitchPoint::H2; }
bool hasShape(SwitchPoint p) { return p != SwitchPoint::H && p != SwitchPoint::H2; }

const SwitchPoint kAllPoints[] = {SwitchPoint::X, SwitchPoint::Y, SwitchPoint::H,
                                  SwitchPoint::Y2, SwitchPoint::X2, SwitchPoint::H2};

// The far points reuse the kinds Y, X and H with the far letter: on D2, Y2 gives "YB" and H gives
// "HA". The names of edits and shapes are built from this.
QString pointName(const OutputRow &r, SwitchPoint p)
{
    static const char kKinds[] = {'X', 'Y', 'H', 'Y', 'X', 'H'};
    const char letter = isFar(p) ? r.farLetter : r.nearLetter;
    return QString(QLatin1Char(kKinds[pointIndex(p)])) + QLatin1Char(letter);
}

// Gives -1 when the control is missing or is no combo box, which matches none of the items the
// callers compare with.
int mainItem(const char *name)
{
    const auto *c = qobject_cast<QComboBox *>(expert::mainControl(name));
    return c ? c->currentIndex() : -1;
}

QString mmText(double mm) { return expert::fixedText(mm, Nachkommastellen); }

// The NO/NC bit of an output: set for Schließer in window mode and for Öffner
// without; the inverse rule swaps that.
struct NoncBit {
    const char *box = nullptr;
    bool inverse = false;
    bool mirrorsOther = false; // the other page's character of Wert_OM holds the inverse
};

// The type code 004 is tested before the kibo and channel kinds, so its own bit wins on D2. For
// the codes 001 and 002 both D1 and D2 use F1_1, D1 with the inverse rule, so one bit describes
// two opposite outputs. D3 and D4 have no such bit and return a null box.
NoncBit noncBit(int n)
{
    switch (n) {
    case 2:
        if (textIs(Typcode_vrt, "004"))
            return {"F1_0"};
        if (kiboFamily(Sensor_Typ) || channels())
            return {"CheckBox_kiboFlags1_0"};
        return {"F1_1", false, vrt001or002()};
    case 1:
        if (vrt001or002())
            return {"F1_1", true, true};
        return {"F1_0"};
    default:
        return {};
    }
}

// window != inverse is an exclusive or. Schließer with a window gives a set bit, Schließer without
// one a cleared bit, and inverse exchanges the two results.
bool bitFor(bool window, bool schliesser, bool inverse) { return window != inverse ? schliesser : !schliesser; }
// Undoes bitFor: with the same window and inverse it returns the Schließer state the bit was made
// from.
bool schliesserFor(bool window, bool bit, bool inverse) { return window != inverse ? bit : !bit; }

// A change of the check by the user, mouse or keyboard (Qt calls nextCheckState
// only for a finished click, Space or an arrow key), runs onChange with the new
// state, once, and writes the finished change once. A press released elsewhere,
// a click on the checked radio button and setChecked run nothing.
template <class Button>
class UserChangeButton : public Button {
public:
    using Button::Button;
    // beforeChange still sees the old check state and runs even if the click leaves it unchanged;
    // onChange sees the new state. Either may be left empty.
    std::function<void()> beforeChange, onChange;

protected:
    void nextCheckState() override
    {
        // The old state has to be taken before the base class acts, since a click on a checked
        // radio button passes here too and must not count as a change.
        const bool was = this->isChecked();
        expert::runAsOneWrite([&] {
            if (beforeChange)
                beforeChange();
            Button::nextCheckState();
            if (this->isChecked() != was && onChange)
                onChange();
        });
    }
};
using ModeCheckBox = UserChangeButton<QCheckBox>;
using ModeRadioButton = UserChangeButton<QRadioButton>;

// The two rows of edits. keepEditsApart groups edits by their exact y, so those that must not
// overlap have to share one of these values.
constexpr int kPointEditY = 158;
constexpr int kHysteresisEditY = 174;
constexpr int kTopLevel = 35;
constexpr int kArrow = 6;

} // namespace
} // namespace editors

using namespace editors;

SwitchOutputs::SwitchOutputs(OutputPages *pages, QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("outputs"));
    // Indexed by output number less one, not in the order of kOutputs.
    OutputPage *byNumber[] = {pages->TabSheet_D1, pages->TabSheet_D2, pages->TabSheet_D3, pages->TabSheet_D4};
    for (int n = 1; n <= 4; ++n)
        build(n, byNumber[n - 1]);
}

// Numbers outside 1 to 4 are clamped instead of running past the array: 0 gives D1 and 7 gives D4.
SwitchOutputs::Output &SwitchOutputs::output(int n) { return m_outputs[size_t(qBound(1, n, 4) - 1)]; }
const SwitchOutputs::Output &SwitchOutputs::output(int n) const { return m_outputs[size_t(qBound(1, n, 4) - 1)]; }

// The row holds addresses of globals, which is why a const method can hand out a writable
// reference. build must have set the row first.
double &SwitchOutputs::value(int n, Point p) const { return *output(n).row->values[size_t(pointIndex(p))]; }

void SwitchOutputs::build(int n, OutputPage *page)
{
    // The row is stored first because the callbacks and the closing call of
    // CheckBox_HystereseClick read it. That call also needs the edits and shapes, so it can only
    // come last.
    Output &o = output(n);
    const OutputRow &r = rowOf(n);
    o.row = &r;
    o.page = page;
    o.pen = Qt::blue;
    const QString D = QLatin1String(r.page);

    page->paintBox->onPaint = [this, n](QPainter &p) { Draw(n, p); };

    // The mode column.
    o.modeColumn = ui::named<QTabWidget>(QStringLiteral("PageControl_%1").arg(D), page);
    o.modeColumn->setGeometry(0, 0, OutputPage::kInnerLeft - 2, OutputPage::kInnerHeight);
    // Both tabs within the column's width, in every language.
    o.modeColumn->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    o.TabSheet_Modus = ui::named<QWidget>(QStringLiteral("TabSheet_%1A").arg(D), nullptr);
    o.TabSheet_EVAV = ui::named<QWidget>(QStringLiteral("TabSheet_%1B").arg(D), nullptr);
    // The column is as narrow and low as the scale leaves it: a channel's mode, hysteresis
    // and offset under the output's boxes scroll rather than squeeze.
    o.modeColumn->addTab(new ui::ScrollPage(o.TabSheet_Modus), QCoreApplication::translate("TMainDlg", "Modus"));
    o.modeColumn->addTab(o.TabSheet_EVAV, QCoreApplication::translate("TMainDlg", "EV / AV"));
    auto *lay = new QVBoxLayout(o.TabSheet_Modus);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->setSpacing(2);

    auto *fenster = ui::named<ModeCheckBox>(QStringLiteral("CheckBox_%1Fenster").arg(D), o.TabSheet_Modus);
    fenster->setText(QCoreApplication::translate("TMainDlg", "Fensterbetrieb"));
    fenster->setToolTip(QCoreApplication::translate("TMainDlg", "Fensterbetrieb wählen"));
    fenster->onChange = [this, n] { CheckBox_FensterMouseUp(n); };
    if (n == 2)
        fenster->beforeChange = [this] { CheckBox_D2FensterMouseDown(); };
    o.Fenster = fenster;
    o.Hysterese = ui::named<QCheckBox>(QStringLiteral("CheckBox_Hysterese_%1").arg(D), o.TabSheet_Modus);
    o.Hysterese->setText(QCoreApplication::translate("TMainDlg", "Hysterese fix"));
    // Set before toggled is connected: on D2 the signal would otherwise run
    // CheckBox_HystereseClick while the edits and shapes do not exist yet.
    o.Hysterese->setChecked(n == 2);
    connect(o.Hysterese, &QCheckBox::toggled, this, [this, n] { CheckBox_HystereseClick(n); });

    auto *schliesser = ui::named<ModeRadioButton>(QStringLiteral("RadioButton_%1Schliesser").arg(D), o.TabSheet_Modus);
    schliesser->setText(QCoreApplication::translate("TMainDlg", "Schließer"));
    schliesser->setToolTip(QCoreApplication::translate("TMainDlg", "Schaltausgang hat Schließerfunktion"));
    // Both radio buttons have the same parent, so Qt keeps them exclusive. The state is set before
    // the connection below and therefore runs no handler.
    schliesser->setChecked(true);
    auto *oeffner = ui::named<ModeRadioButton>(QStringLiteral("RadioButton_%1Oeffner").arg(D), o.TabSheet_Modus);
    oeffner->setText(QCoreApplication::translate("TMainDlg", "Öffner"));
    oeffner->setToolTip(QCoreApplication::translate("TMainDlg", "Schaltausgang hat Öffnerfunktion"));
    o.Schliesser = schliesser;
    o.Oeffner = oeffner;
    for (ModeRadioButton *b : {schliesser, oeffner}) {
        // onChange answers the user alone and may write to the sensor. toggled also follows
        // setChecked, and since only the button going on passes, a swap of the pair runs
        // RadioButtonClick once and not twice.
        b->onChange = [this, n, b] { RadioButtonMouseUp(n, b); };
        connect(b, &QRadioButton::toggled, this, [this, n](bool on) {
            if (on)
                RadioButtonClick(n);
        });
    }
    for (QWidget *w : std::initializer_list<QWidget *>{o.Fenster, o.Hysterese, o.Schliesser, o.Oeffner})
        lay->addWidget(w);
    if (n == 2) {
        CheckBox_Mute = ui::named<QCheckBox>(QStringLiteral("CheckBox_Mute"), o.TabSheet_Modus);
        // The column is narrow: a short caption, the full name leads the hint.
        CheckBox_Mute->setText(QCoreApplication::translate("TMainDlg", "Empf.-Hyst. D2"));
        ui::keepTranslated(CheckBox_Mute, [this] {
            CheckBox_Mute->setToolTip(
                QCoreApplication::translate("TMainDlg", "Empfindlichkeitshysterese für D2") + QLatin1Char('\n')
                + QCoreApplication::translate("TMainDlg", "Absenkung der Verstärkung im Bereich einer Reflexschranke bzw. Erhöhung der "
                                                          "Verstärkung im Zweipunkt/- und Einzelpunktbetrieb, wenn Schaltausgang "
                                                          "D2/SSC1 geschaltet ist."));
        });
        CheckBox_Mute->setVisible(false);
        connect(CheckBox_Mute, &QCheckBox::toggled, this, &SwitchOutputs::CheckBox_MuteClick);
        lay->addWidget(CheckBox_Mute);
    }
    lay->addStretch(1);

    // The points: shapes on the inner panel, edits on the page below the levels.
    static const char *const kHints[] = {
        QT_TRANSLATE_NOOP("TMainDlg", "sensornaher Schaltpunkt"),   QT_TRANSLATE_NOOP("TMainDlg", "sensornaher Hysteresepunkt"),
        QT_TRANSLATE_NOOP("TMainDlg", "sensornahe Hysterese"),      QT_TRANSLATE_NOOP("TMainDlg", "sensorferner Hysteresepunkt"),
        QT_TRANSLATE_NOOP("TMainDlg", "sensorferner Schaltpunkt"),  QT_TRANSLATE_NOOP("TMainDlg", "sensorferne Hysterese"),
    };
    for (SwitchPoint p : kAllPoints) {
        const size_t i = size_t(pointIndex(p));
        const QString name = pointName(r, p);
        o.editName[i] = QStringLiteral("Edit_%1").arg(name).toLatin1();
        ValueEdit *edit = new ValueEdit(QLatin1String(o.editName[i]), ValueEdit::kWidth, page);
        edit->move(OutputPage::kInnerLeft, hasShape(p) ? kPointEditY : kHysteresisEditY);
        edit->setToolTip(QCoreApplication::translate("TMainDlg", kHints[i]));
        o.edit[i] = edit;

        Marker::Setup s;
        s.edit = edit;
        s.value = r.values[i];
        // The marker works on the addresses of the value and of this output's Pos entry, so the
        // Output must stay where it is for as long as the marker exists.
        s.pos = &o.Pos[i];
        s.lock = o.editName[i].constData();
        s.writesOnEnter = r.writesOnEnter;
        if (hasShape(p)) {
            o.shape[i] = new MarkerShape(QStringLiteral("Shape_%1").arg(name), 19, OutputPage::kInnerHeight,
                                         page->panelInnen);
            s.shape = o.shape[i];
            // The edits of X and Y' lie to the left of their markers and those of Y and X' to the
            // right, so the two edits of a pair spread away from each other.
            s.travel = (p == SwitchPoint::X || p == SwitchPoint::Y2) ? Marker::Setup::Travel::EndsAtMarker
                                                                     : Marker::Setup::Travel::StartsAtMarker;
            // Positions count from the left edge of the inner panel, but the edits are children of
            // the page; the panel's x converts between them.
            s.travelOffset = page->panelInnen->x();
            s.shownOffset = [] { return kzrModel() ? Wert_VN5 : 0.0; };
            // apply derives the pixel position from the value again before the limits run, while
            // place goes straight to Handle and runs the limits alone.
            s.apply = [this, n, p] { Set_Pos(n, p); };
            s.place = [this, n, p] { Handle(n, p); };
            // With "Hysterese fix" the user moves the switch points and types the hysteresis.
            if (p == SwitchPoint::Y || p == SwitchPoint::Y2)
                s.draggable = [this, n] { return !output(n).Hysterese->isChecked(); };
        } else {
            // Passing its own edit along is what allows Handle to couple the near and far
            // hysteresis. Without a shape there is nothing to drag, so place and apply are the
            // same.
            s.apply = [this, n, p, edit] { Set_Pos(n, p, edit); };
            s.place = s.apply;
        }
        o.marker[i] = new Marker(s, this);
    }
    // The two hysteresis slots have no shape and are skipped.
    for (MarkerShape *shape : o.shape)
        if (shape)
            shape->raise();
    setFarVisible(o, false);
    CheckBox_HystereseClick(n);
}

// ---- drawing ----

void SwitchOutputs::Draw(int n, QPainter &p)
{
    // The colour comes from o.pen: blue after Redraw, the panel's background after Erase, which
    // makes the curve invisible.
    Output &o = output(n);
    const PaintBox *box = o.page->paintBox;
    if (hooks().Draw_Verstaerkungsband)
        hooks().Draw_Verstaerkungsband(p, box);
    p.setBrush(o.pen);
    const int limitX = o.page->panelDR->x() - 1;
    p.setPen(Qt::white);
    p.drawLine(limitX, 0, limitX, box->height());
    p.setPen(o.pen);

    bool oeffner = o.Oeffner->isChecked();
    // D1 and D2 take the window from item 2 of their channel combo here, D3 and D4 from their box.
    // A missing combo reads as -1 and so as no window.
    const bool asWindow = o.row->channelCombo ? mainItem(o.row->channelCombo) == 2 : o.Fenster->isChecked();
    const int typnummer = Sensor_Typnummer;
    // Only the local flag is turned, so the curve is drawn the other way up while the radio
    // buttons and the bits stay as they are.
    if (typIs("vrt+") && (typnummer == 6 || typnummer == 7 || typnummer == 10 || typnummer == 21) && asWindow)
        oeffner = !oeffner;

    // A box 200 high puts the levels at 35 and 160, the middle a at 97 and the arrow tips at 85
    // and 109. Öffner exchanges the levels and the tips, which mirrors the curve vertically.
    const int top = kTopLevel;
    const int bottom = box->height() - 40;
    const int a = (top + bottom) / 2;
    const int s = kArrow;
    const int L1 = oeffner ? bottom : top;
    const int L2 = oeffner ? top : bottom;
    const int b = oeffner ? a + 2 * s : a - 2 * s;
    const int c = oeffner ? a - 2 * s : a + 2 * s;
    const int X = o.Pos[size_t(pointIndex(Point::X))];
    const int Y = o.Pos[size_t(pointIndex(Point::Y))];
    const int Y2 = o.Pos[size_t(pointIndex(Point::Y2))];
    const int X2 = o.Pos[size_t(pointIndex(Point::X2))];
    const int right = box->width() - 1;
    const bool window = o.Fenster->isChecked();

    // L1 runs from the near edge to Y and L2 starts at X already; the stretch where both are drawn
    // is the near hysteresis loop. With a window L2 ends at X' and L1 resumes at Y', which forms
    // the far loop in the same way.
    p.drawLine(o.page->panelBZ->width(), L1, Y, L1);
    p.drawLine(Y, L1, Y, L2);
    p.drawLine(X, L1, X, L2);
    if (window) {
        p.drawLine(X, L2, X2, L2);
        p.drawLine(X2, L2, X2, L1);
        p.drawLine(Y2, L1, right, L1);
        p.drawLine(Y2, L1, Y2, L2);
    } else {
        p.drawLine(X, L2, right, L2);
    }
    auto arrow = [&p](QPoint p1, QPoint p2, QPoint p3) {
        const QPoint corners[] = {p1, p2, p3};
        p.drawPolygon(corners, 3);
    };
    // Each arrow sits at mid-height on the outer side of its loop: left of X and Y', right of Y
    // and X'. The arrows of a loop point in opposite directions, one for each way of switching.
    arrow({X, a}, {X - s, a}, {X, b});
    arrow({Y, a}, {Y + s, a}, {Y, c});
    if (window) {
        arrow({Y2, a}, {Y2 - s, a}, {Y2, c});
        arrow({X2, a}, {X2 + s, a}, {X2, b});
    }
}

void SwitchOutputs::Erase(int n)
{
    // The repaint is only scheduled by update(), so when Redraw follows before control returns to
    // the event loop the curve is simply painted in blue at its new place.
    Output &o = output(n);
    o.pen = o.page->panelInnen->palette().color(QPalette::Window);
    o.page->paintBox->update();
}

void SwitchOutputs::Redraw(int n)
{
    Output &o = output(n);
    // Handle_Windowmode greys this box on D2 for hovf with a window, so for that kind a repaint
    // must not enable it again.
    if (n == 2 && !typIs("hovf"))
        o.Hysterese->setEnabled(true);
    o.pen = Qt::blue;
    o.page->paintBox->update();
}

// ---- points ----

SwitchValues SwitchOutputs::values(const Output &o) const
{
    // A copy in the field order of SwitchValues. Handle computes its limits from this snapshot, so
    // its own writes to the globals do not shift them halfway.
    const auto &v = o.row->values;
    return {*v[0], *v[1], *v[2], *v[3], *v[4], *v[5]};
}

// If the channel combo is missing, mainItem gives -1 and the near points of vrt+ on D1 and D2
// count as fixed.
bool SwitchOutputs::fixed(const Output &o, Point p) const
{
    // vrt+ sets its near points on the switching channel: free in "Zweipunkt" alone.
    if (o.row->channelCombo && typIs("vrt+") && (p == Point::X || p == Point::Y))
        return mainItem(o.row->channelCombo) != 3;
    return o.Hysterese->isChecked();
}

// Tells whether a typed hysteresis is copied to the other triple. V5 sensors above 58 and the kzr
// models couple on all four outputs, other sensors on D1 and D2 alone, for hovf and the kinds with
// switching channels.
bool SwitchOutputs::coupled(const Output &o) const
{
    if (v5Above58() || kzrModel())
        return true;
    return o.row->wideCoupling && (typIs("hovf") || channels());
}

// Reads the pixel positions of both points of the pair, so these must be up to date. Pos then
// holds the edit's left edge: points at 100 and 160 with an edit 40 wide give 110.
void SwitchOutputs::showHysteresis(Output &o, Point h)
{
    const bool near = h == Point::H;
    const size_t i = size_t(pointIndex(h));
    const int from = o.Pos[size_t(pointIndex(near ? Point::X : Point::Y2))];
    const int to = o.Pos[size_t(pointIndex(near ? Point::Y : Point::X2))];
    ValueEdit *edit = o.edit[i];
    edit->setText(mmText(*o.row->values[i]));
    o.Pos[i] = from + (to - from) / 2 - edit->width() / 2;
    edit->move(o.Pos[i] + o.page->panelInnen->x(), edit->y());
}

void SwitchOutputs::Handle(int n, Point p, QObject *Edit)
{
    // The recursion is bounded: a switch point or a hysteresis leads on to its hysteresis point,
    // and that branch calls no further point. With a fixed hysteresis a moved switch point takes
    // its partner along at the distance H; in free mode H is worked out anew from the two points.
    Output &o = output(n);
    SwitchLimits l = switchLimitsFor(Sensor_Typ, kzrModel());
    // switchLimitsFor leaves the distances at 0, so they have to be taken over before any limit is
    // computed.
    editorstate::takeLimitDistances(l);
    const OutputLimitRules &r = o.row->limits;
    const bool window = o.Fenster->isChecked();
    const SwitchValues v = values(o);

    // The near triple (X, Y = X + H) and the far one (X', Y' = X' - H') follow the
    // same rules, mirrored.
    struct Triple {
        Point sw, hp, hy, otherHy;
        double sign;
    };
    // The sign lets one set of formulas serve both triples. With X' = 500 and H' = 20 the far
    // hysteresis point is 500 - 20 = 480, and back again -(480 - 500) = 20.
    const Triple t = isFar(p) ? Triple{Point::X2, Point::Y2, Point::H2, Point::H, -1}
                              : Triple{Point::X, Point::Y, Point::H, Point::H2, 1};
    auto at = [&o](Point q) -> double & { return *o.row->values[size_t(pointIndex(q))]; };
    auto hysteresisFollows = [&] {
        at(t.hy) = t.sign * (at(t.hp) - at(t.sw));
        showHysteresis(o, t.hy);
    };
    const bool fix = fixed(o, p);

    if (p == t.sw) {
        at(p) = t.sign > 0 ? limitX(v, l, r, fix, window) : limitX2(v, l, r, fix);
        o.marker[size_t(pointIndex(p))]->showAt(at(p));
        if (fix) {
            // The partner's value and position are set first, then its own limits are run on them.
            // H keeps its value here even if those limits move the partner.
            at(t.hp) = at(t.sw) + t.sign * at(t.hy);
            o.Pos[size_t(pointIndex(t.hp))] = EdittoPos(at(t.hp));
            Handle(n, t.hp);
            showHysteresis(o, t.hy);
        } else {
            hysteresisFollows();
        }
    } else if (p == t.hp) {
        at(p) = t.sign > 0 ? limitY(v, l, r, fix) : limitY2(v, l, r);
        o.marker[size_t(pointIndex(p))]->showAt(at(p));
        if (!fix)
            hysteresisFollows();
    } else {
        at(p) = t.sign > 0 ? limitH(v, l, window) : limitH2(v, l, window);
        // Set_Pos may limit the hysteresis point further, so H is then read back from the points.
        // With X = 100, H = 50 and an upper limit of 140 for Y, Y ends at 140 and H at 40.
        at(t.hp) = at(t.sw) + t.sign * at(t.hy);
        Set_Pos(n, t.hp);
        hysteresisFollows();
        // Only a change the user made in this very edit couples the two hysteresis values.
        if (Edit && Edit == o.edit[size_t(pointIndex(p))] && coupled(o)) {
            // The call for the other hysteresis passes the edit of this one. It does not match
            // there, so the coupling cannot bounce back. Without a window the far value is still
            // copied, but Set_Pos then returns at once.
            at(t.otherHy) = at(p);
            Set_Pos(n, t.otherHy, Edit);
        }
        o.edit[size_t(pointIndex(p))]->selectAll();
    }
    Redraw(n);
    keepEditsApart(o);
}

// Where a point's edit stands when nothing crowds it: beside its marker, the
// hysteresis centred between its two points.
int SwitchOutputs::homeOf(const Output &o, size_t i) const
{
    // For a hysteresis Pos is already the edit's left edge; for the other points it is the
    // marker's place. With Pos 100, offset 60 and width 40 the edit of X stands at 120 and that of
    // Y at 160.
    const ValueEdit *edit = o.edit[i];
    if (!o.marker[i] || !o.shape[i])
        return o.Pos[i] + o.page->panelInnen->x();
    const Marker::Setup &s = o.marker[i]->setup();
    switch (s.travel) {
    case Marker::Setup::Travel::EndsAtMarker: return o.Pos[i] + s.travelOffset - edit->width();
    case Marker::Setup::Travel::StartsAtMarker: return o.Pos[i] + s.travelOffset;
    default: return edit->x();
    }
}

// Close points would put their edits over each other: on each row the edits stand in
// the points' order (X, Y, Y', X'), apart just enough, within the page, as near their
// markers as that allows.
void SwitchOutputs::keepEditsApart(Output &o)
{
    // Works in two passes per row: from the left each edit is pushed clear of the one before it,
    // then from the right everything is pushed back inside the page. Edits 40 wide with homes at
    // 100 and 120 go to 100 and 142; with a page width of 180 the second pass makes that 98 and
    // 140.
    constexpr int kGap = 2;
    std::map<int, std::vector<std::pair<int, ValueEdit *>>> rows;
    // The index order of the points gives the left-to-right order within a row. Unlike isVisible,
    // isHidden asks about the edit itself, so a page behind another tab is still arranged, while
    // far edits without a window take no room.
    for (size_t i = 0; i < o.edit.size(); ++i)
        if (ValueEdit *e = o.edit[i]; e && !e->isHidden())
            rows[e->y()].push_back({homeOf(o, i), e});
    // A page that has no width yet sets no right-hand limit.
    const int right = o.page->width() > 0 ? o.page->width() : std::numeric_limits<int>::max();
    for (auto &[y, row] : rows) {
        std::vector<int> x(row.size());
        // Half the smallest int leaves room to add the gap without overflow, and the first edit
        // keeps its home position.
        int end = std::numeric_limits<int>::min() / 2;
        for (size_t k = 0; k < row.size(); ++k) {
            x[k] = std::max(row[k].first, end + kGap);
            end = x[k] + row[k].second->width();
        }
        int limit = right;
        for (size_t k = row.size(); k-- > 0;) {
            if (x[k] + row[k].second->width() > limit)
                x[k] = limit - row[k].second->width();
            limit = x[k] - kGap;
        }
        for (size_t k = 0; k < row.size(); ++k)
            if (row[k].second->x() != x[k])
                row[k].second->move(x[k], y);
    }
}

void SwitchOutputs::Set_Pos(int n, Point p, QObject *Edit)
{
    Output &o = output(n);
    // Without a window the far values are parked beyond the range. Running the limits on them
    // would pull them back in and make them look like a real window.
    if (isFar(p) && !o.Fenster->isChecked())
        return;
    Erase(n);
    // A hysteresis has no position of its own on the scale; showHysteresis derives it from the two
    // points.
    if (hasShape(p))
        o.Pos[size_t(pointIndex(p))] = EdittoPos(value(n, p));
    Handle(n, p, Edit);
}

void SwitchOutputs::place(int n)
{
    // No edit is passed, so a typed-in coupling of the hysteresis values cannot happen here. The
    // enabled states are settled last, after the points.
    for (Point p : kAllPoints)
        Set_Pos(n, p);
    output(n).page->paintBox->update();
    CheckBox_HystereseClick(n);
}

// ---- window mode ----

void SwitchOutputs::setFarVisible(Output &o, bool visible)
{
    // The far hysteresis has an edit but no shape, hence the test in the loop.
    for (Point p : {Point::Y2, Point::X2, Point::H2}) {
        const size_t i = size_t(pointIndex(p));
        o.edit[i]->setVisible(visible);
        if (o.shape[i])
            o.shape[i]->setVisible(visible);
    }
}

void SwitchOutputs::Handle_Windowmode(int n, QObject *Sender)
{
    // Sender is either the window box or one of the flag boxes that mirror it; a sender that is no
    // button changes nothing.
    Output &o = output(n);
    const OutputRow &r = *o.row;
    const auto *box = qobject_cast<QAbstractButton *>(Sender);
    if (!box)
        return;
    const bool on = box->isChecked();
    // setChecked does not run onChange, so taking over the state does not start this method a
    // second time.
    if (box != o.Fenster)
        o.Fenster->setChecked(on);
    const bool schliesser = o.Schliesser->isChecked();
    // The yq4 keeps its type byte in Sensor_Typ: its bits follow whatever the kind.
    // The yqs pair keeps its bits with D2 (F1_3, F1_1); D1 follows D2 through the page exits,
    // and its F1_2 and F1_0 are the barrier mode and a status bit there.
    const bool vrtBits = (typIs("vrt") && !(r.n == 1 && vrt001or002())) || (r.n == 2 && yq4());
    // A flag box that sent the change already holds the new state and is not written back; the
    // NO/NC bit is left alone with it.
    if (r.vrtWindowBit && vrtBits && Sender != formBox(vrtWindowBit(r))) {
        setFormBox(vrtWindowBit(r), on);
        // What the NO/NC bit means depends on the window mode, so it is recomputed from the new
        // state: with Schließer it is set when the window goes on and cleared when it goes off.
        setFormBox(vrtWindowNoncBit(r), bitFor(on, schliesser, false));
    }
    // D2 reacts for the whole kibo family, D1 for kibo itself; D3 and D4 have no kibo window.
    const bool kiboWindow = r.kiboWindow == OutputRow::KiboWindow::Family ? kiboFamily(Sensor_Typ)
                            : r.kiboWindow == OutputRow::KiboWindow::KiboOnly ? typIs("kibo")
                                                                               : false;
    if (kiboWindow && Sender != formBox("CheckBox_kiboFlags1_2")) {
        setFormBox("CheckBox_kiboFlags1_2", on);
        if (r.kiboWindowNonc)
            setFormBox("CheckBox_kiboFlags1_0", bitFor(on, schliesser, false));
    }
    Erase(n);
    const bool channelOutput = r.channelCombo != nullptr;
    const bool gtGap = channelOutput && (typIs("hovf") || typIs("welo") || typIs("fyrf"));
    // The gap between the triples is a twentieth of the range, 50 for a range of 1000.
    const double g = (gtGap ? Wert_GT : Wert_DR) / 20;
    CheckBox_HystereseClick(n);

    if (on) {
        Handle_TapSense_Fenster(true);
        // X' at or beyond the end of the range means that no window has been set up. A window that
        // lies within the range keeps its points.
        if (value(n, Point::X2) >= Wert_DR) {
            const double R = channelOutput && kiboFamily(Sensor_Typ) ? Wert_GT : Wert_DR;
            const SwitchValues w = windowSetup(values(o), R, g, Wert_FS, Hysterese_Standard);
            // In the order of SwitchPoint. All six values are stored before the first Set_Pos
            // below, because each limit looks at the other points.
            const double set[] = {w.X, w.Y, w.H, w.Y2, w.X2, w.H2};
            for (Point p : kAllPoints)
                value(n, p) = set[pointIndex(p)];
        }
        // The far edits must be shown before the points are placed, or keepEditsApart would leave
        // them out. The hysteresis calls pass their own edit, so coupled outputs bring both values
        // to the same figure.
        setFarVisible(o, true);
        for (Point p : kAllPoints)
            Set_Pos(n, p, hasShape(p) ? nullptr : o.edit[size_t(pointIndex(p))]);
    } else {
        Handle_TapSense_Fenster(false);
        // Far points already parked beyond the range are left as they are.
        if (value(n, Point::Y2) <= Wert_DR) {
            if (channelOutput && channels()) {
                // With switching channels the window is ended through the channel's combo and its
                // handler instead of parking the points here.
                expert::selectMainItem(r.channelCombo, 1);
                if (hooks().Handle_SSC_Modus_vrtplus)
                    hooks().Handle_SSC_Modus_vrtplus();
            } else {
                // Parking X' beyond the range is how the lack of a window is remembered:
                // Set_Windowmode reads it from X' where no flag bit tells, and turning the box on
                // again sets up new points. The texts are set directly because Set_Pos ignores far
                // points while the box is off.
                const bool zefa = zefaOrHub(Sensor_Typ);
                value(n, Point::Y2) = zefa ? 4501 : 9998;
                value(n, Point::X2) = zefa ? 4501 : 9999;
                o.edit[size_t(pointIndex(Point::Y2))]->setText(mmText(value(n, Point::Y2)));
                o.edit[size_t(pointIndex(Point::X2))]->setText(mmText(value(n, Point::X2)));
            }
        }
        setFarVisible(o, false);
    }
    Redraw(n);
    // Has to follow Redraw, which can enable the box on D2. Checking the box runs
    // CheckBox_HystereseClick through toggled, which greys the edits that no longer apply.
    if (r.hovfFixesHysteresis) {
        if (typIs("hovf") && on) {
            o.Hysterese->setChecked(true);
            o.Hysterese->setEnabled(false);
        } else {
            o.Hysterese->setEnabled(true);
        }
    }
}

void SwitchOutputs::applyV5Rule(Output &o)
{
    if (!v5Above58())
        return;
    if (o.Fenster->isChecked()) {
        // If this changes the check, toggled runs CheckBox_HystereseClick and through it this
        // method once more; the box is then checked already, so it ends there.
        o.Hysterese->setChecked(true);
        o.Hysterese->setVisible(false);
    } else {
        o.Hysterese->setVisible(true);
    }
}

void SwitchOutputs::CheckBox_HystereseClick(int n)
{
    Output &o = output(n);
    // On D1 and D2 of a kind with switching channels the enabled states are not decided by this
    // box.
    if (o.row->channelCombo && channels())
        return;
    auto at = [&o](Point p) { return size_t(pointIndex(p)); };
    // The lock box of the output decides, as for every marker of it.
    const bool allowed = sperren::inputAllowed(o.editName[at(Point::H)].constData());
    // All four edits are enabled first and the derived ones disabled again below. While the lock
    // forbids input nothing is enabled, but the disabling still takes place.
    if (allowed)
        for (Point p : {Point::H, Point::Y, Point::H2, Point::Y2})
            o.edit[at(p)]->setEnabled(true);
    const bool window = o.Fenster->isChecked();
    // The greyed edit is the one that follows from the others: with a fixed hysteresis Y results
    // from X and H, in free mode H results from X and Y. The far triple is touched only with a
    // window.
    if (o.Hysterese->isChecked()) {
        o.shape[at(Point::Y)]->setEnabled(false);
        o.edit[at(Point::Y)]->setEnabled(false);
        if (window) {
            o.edit[at(Point::Y2)]->setEnabled(false);
            o.shape[at(Point::Y2)]->setEnabled(false);
        }
    } else {
        o.shape[at(Point::Y)]->setEnabled(allowed);
        o.edit[at(Point::H)]->setEnabled(false);
        if (window) {
            o.edit[at(Point::H2)]->setEnabled(false);
            o.shape[at(Point::Y2)]->setEnabled(allowed);
        }
    }
    // applyV5Rule comes second, so for V5 sensors above 58 it decides whether the box is shown.
    o.Hysterese->setVisible(!kzrModel());
    applyV5Rule(o);
}

void SwitchOutputs::CheckBox_FensterMouseUp(int n)
{
    Output &o = output(n);
    const OutputRow &r = *o.row;
    // The same NO/NC choice needs the opposite bit once the window mode changes. This runs before
    // Handle_Windowmode, so where that method also writes F1_0, its computed value stands.
    if (r.invertF1_0First && textIs(Sensor_Familie, "vrt"))
        setFormBox("F1_0", !formChecked("F1_0"));
    Handle_Windowmode(n, o.Fenster);
    const bool on = o.Fenster->isChecked();
    // D2 shows the box again when the window goes on, D1 when it goes off, D3 and D4 leave it.
    // applyV5Rule follows because it may have to hide the box once more.
    if ((r.fensterShowsHysterese == OutputRow::ShowHysterese::WhenOn && on)
        || (r.fensterShowsHysterese == OutputRow::ShowHysterese::WhenOff && !on))
        o.Hysterese->setVisible(true);
    applyV5Rule(o);
}

void SwitchOutputs::CheckBox_D2FensterMouseDown()
{
    // Runs before the check changes, so a checked box means that the window is about to end, and
    // the text chosen is the one for operation without a window.
    if (!typIs("welo"))
        return;
    if (QCheckBox *b = formBox("CheckBox_kiboFlags1_0"))
        b->setText(output(2).Fenster->isChecked()
                       ? QCoreApplication::translate("TForm1", "Schaltausgang 1: 0: Schließer / 1: Öffner")
                       : QCoreApplication::translate("TForm1", "Schaltausgang 1: 0: Öffner / 1: Schließer"));
}

void SwitchOutputs::Set_Windowmode(int n)
{
    // Takes the page's state from the loaded values and flags. Setting the window box from code
    // runs no onChange, so the window bits are not written back while they are being read.
    Output &o = output(n);
    const OutputRow &r = *o.row;
    if (!(Ausgangskonfiguration & r.setupConfigs))
        return;
    if (r.setupQelOnly && !textIs(Sensor_Familie, "qel"))
        return;
    if (r.setupNotChannels && channels())
        return;
    const bool vrtColumn = textIs(Sensor_Familie, "vrt") && r.vrtWindowBit;
    bool window = false;
    // For the type codes 001 and 002 either window bit is enough. Outputs without such a bit, and
    // other families, have a window when X' lies within the range.
    if (vrtColumn)
        window = vrt001or002() ? formChecked("F1_2") || formChecked("F1_3") : formChecked(vrtWindowBit(r));
    else
        window = value(n, Point::X2) <= Wert_DR;
    o.Fenster->setChecked(window);
    // Without a window the far controls are hidden on every output: they would show parked values.
    setFarVisible(o, window);
    // A text too short for this output yields a null character, which is neither 0 nor 1, and the
    // radio buttons keep their state.
    const QChar c = Wert_OM.size() >= r.omCharacter ? Wert_OM.at(r.omCharacter - 1) : QChar();
    if (c == QLatin1Char('0') || c == QLatin1Char('1')) {
        // For the vrt family with a window the character counts the other way round: 1 is
        // Schließer there, while 0 is Schließer in the remaining cases.
        const bool schliesser = (vrtColumn && window) ? c == QLatin1Char('1') : c == QLatin1Char('0');
        (schliesser ? o.Schliesser : o.Oeffner)->setChecked(true);
    }
    o.page->paintBox->update();
}

// ---- NO/NC ----

void SwitchOutputs::Handle_nonc(int n, QObject *Sender)
{
    Output &o = output(n);
    const NoncBit bit = noncBit(n);
    const bool window = o.Fenster->isChecked();
    // Without a sender, or on an output without a NO/NC bit, only the character in Wert_OM is
    // brought up to date.
    if (Sender && bit.box) {
        if (Sender == o.Schliesser || Sender == o.Oeffner) {
            // The checked button counts, not the one that sent.
            setFormBox(bit.box, bitFor(window, o.Schliesser->isChecked(), bit.inverse));
        } else if (QCheckBox *b = formBox(bit.box); b && Sender == b) {
            // The reverse direction: the flag box changed, so the radio button that matches it in
            // the present window mode is checked.
            const bool schliesser = schliesserFor(window, b->isChecked(), bit.inverse);
            (schliesser ? o.Schliesser : o.Oeffner)->setChecked(true);
        }
    }
    Erase(n);
    // A short or empty OM text is taken as Schließer on every output it lacks.
    Wert_OM = Form1 ? Form1->Edit_OM->text().left(5) : Wert_OM.left(5);
    // Padding to five characters makes the writes by index below valid for every output. On D2,
    // "01" becomes "01000" and with Öffner "01010".
    Wert_OM = Wert_OM.leftJustified(5, QLatin1Char('0'));
    const int own = o.row->omCharacter;
    const QChar mine = o.Schliesser->isChecked() ? QLatin1Char('0') : QLatin1Char('1');
    Wert_OM[own - 1] = mine;
    // D2 owns character 4 and D1 character 5; Schließer on one puts 0 in its own place and 1 in
    // the other's.
    if (bit.mirrorsOther) {
        const int other = n == 2 ? 5 : 4;
        Wert_OM[other - 1] = mine == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
    }
    if (Form1)
        Form1->Edit_OM->setText(Wert_OM);
    Redraw(n);
}

void SwitchOutputs::RadioButtonMouseUp(int n, QObject *Sender)
{
    // The bits and the text must be complete before the write, so the order matters.
    Handle_nonc(n, Sender);
    writeIfOnline();
}

void SwitchOutputs::RadioButtonClick(int n)
{
    // D3 and D4 have no channel flag and leave here. D1 goes on only for kinds with switching
    // channels, D2 for every kind.
    const OutputRow &r = *output(n).row;
    if (!r.channelFlagBox || (!r.channelFlagAllKinds && !channels()))
        return;
    QCheckBox *box = formBox(r.channelFlagBox);
    if (!box)
        return;
    const bool oeffner = output(n).Oeffner->isChecked();
    // A change of the box runs its editor; an unchanged one is run once all the same.
    if (box->isChecked() != oeffner)
        box->setChecked(oeffner);
    else if (expert::FlagByteEditor *editor = Form1->flagEditor(r.channelEditor))
        editor->run(box);
}

void SwitchOutputs::CheckBox_MuteClick()
{
    auto *edit = Form1 ? Form1->findChild<QLineEdit *>(QStringLiteral("Edit_strobe_flags")) : nullptr;
    if (!edit)
        return;
    bool ok = false;
    const int flags = edit->text().trimmed().toInt(&ok);
    // Text that is no number stays as it is.
    if (!ok)
        return;
    // 191 is 255 less 64, so it clears the one bit and keeps the other seven of the byte: 5
    // becomes 69 when checked and 5 again when unchecked.
    edit->setText(QString::number(CheckBox_Mute->isChecked() ? flags | 64 : flags & 191));
}

void SwitchOutputs::Handle_TapSense_Fenster(bool Fenster)
{
    if (!textIs(Sensor_Familie, "qel"))
        return;
    if (isKtKind(Sensor_Typ))
        return;
    auto *tap = qobject_cast<QAbstractButton *>(expert::mainControl("CheckBox_TapSense"));
    if (!tap)
        return;
    // The box is disabled even when it is not checked, so that TapSense cannot be turned on during
    // window mode. The earlier state is not remembered: when the window ends and input is allowed,
    // TapSense is turned on in any case.
    if (Fenster) {
        tap->setEnabled(false);
        if (tap->isChecked()) {
            tap->setChecked(false);
            expert::call(expert::outside().Handle_TapSense, tap);
            ui::information(QCoreApplication::translate("TMainDlg", "TapSense deaktiviert") + QLatin1Char('\r')
                            + (Ausgangskonfiguration == 4 ? QCoreApplication::translate("TMainDlg", "wegen Topmark") : QCoreApplication::translate("TMainDlg", "wegen Fensterbetrieb")));
        }
    } else if (sperren::inputAllowed("CheckBox_TapSense")) {
        tap->setEnabled(true);
        tap->setChecked(true);
        expert::call(expert::outside().Handle_TapSense, tap);
        ui::information(QCoreApplication::translate("TMainDlg", "TapSense wurde wieder aktiviert"));
    }
}
