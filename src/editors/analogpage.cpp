/*
 * Builds and runs the controls of the analog output: the limits LO and HI, the optional end value
 * MP, the slope direction and the drawn characteristic. The values live in globals such as Wert_LO
 * and Pos_LO, which the markers reach through pointers. The Set_Pos methods turn a value into a
 * pixel position and pass on to the Handle methods, which clamp the value, show it and ask for a
 * repaint. Flag boxes of the expert form are changed with online writing switched off, so that one
 * write can follow once the set is complete.
 */
#include "editors/analogpage.h"
#include "editors/hooks.h"
#include "editors/limits.h"
#include "editors/marker.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/page_qel_14.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace editors {

namespace {
bool typIs(const char *t) { return textIs(Sensor_Typ, t); }
// Passes values through unchanged unless the sensor is a kzr model.
double kzrClamp(double v, const AnalogLimits &l) { return l.kzr ? clampToZeroPoint(v, l.vn5) : v; }

// The band's colour between ramp changes (BGR).
constexpr quint32 kBandColour = 16771790;
constexpr int kShapeWidth = 20;
// Parked end values while the limitation is off.
constexpr double kMpOff = 9998;
// Used for the types that zefaOrHub accepts; other types park at kMpOff.
constexpr double kMpOffZefa = 4501;
} // namespace

// The gap that LO keeps from the fs and bz distances: none for the kt kinds, 1 mm for the rest.
double analogTempo(const QString &typ) { return isKtKind(typ) ? 0 : 1; }

// Applies its rules in order, and a later rule overrides an earlier one. For a type with a gap of
// 1, without V5 and kzr, take fs 200, bz 250 and hi 240: a lo of 180 becomes 201, then 251, and
// finally 239, because staying 1 below hi comes after the near limits.
double limitLo(double lo, double hi, const AnalogLimits &l)
{
    const double tempo = analogTempo(l.typ);
    if (lo < l.fs + tempo)
        lo = l.fs + tempo;
    if (isKtKind(l.typ)) {
        // The kt kinds are bounded by kt, except version 30, which is bounded by bz plus 1.
        const double nearest = l.vsNummer == 30 ? l.bz + 1 : l.kt;
        if (lo < nearest)
            lo = nearest;
    } else if (lo < l.bz + tempo) {
        lo = l.bz + tempo;
    }
    if (lo > hi - 1)
        lo = hi - 1;
    // Runs after the comparison with hi, so under V5 the near limit takes precedence over the gap
    // to hi.
    if (l.v5) {
        if (l.fs < l.kt && lo < l.kt)
            lo = l.kt;
        else if (lo < l.fs + 1)
            lo = l.fs + 1;
    }
    return kzrClamp(lo, l);
}

// Sets the minimum gap to lo first and the caps afterwards, so the caps win: with lo 500 and dr
// 450, a hi of 400 is raised to 501 and then cut to 450.
double limitHi(double hi, double lo, double mp, const AnalogLimits &l)
{
    if (hi < lo + 1)
        hi = lo + 1;
    // While the limitation is off, mp holds its large parked value, so this cap does not bite for
    // a hi below it.
    if (hi > mp)
        hi = mp;
    if (hi > l.dr)
        hi = l.dr;
    if ((kiboFamily(l.typ) || hasSwitchingChannels(l.typ)) && hi > l.gt)
        hi = l.gt;
    // V5 keeps hi 1 below the detect range instead of letting it reach the end.
    if (l.v5 && hi > l.dr - 1)
        hi = l.dr - 1;
    return kzrClamp(hi, l);
}

SlopeTexts slopeTexts(double lo, double hi, bool falling)
{
    // Equal limits would divide by zero; the empty texts blank both labels.
    if (hi == lo)
        return {};
    const QString sign = falling ? QStringLiteral("-") : QString();
    // Spreads 10 V or 16 mA over the distance between the limits. The factor 1000 turns them into
    // mV and µA: limits of 200 and 1200 mm give 10 mV/mm and 16 µA/mm.
    auto per = [&](double span) { return QString::number(qint64(std::nearbyint(span * 1000 / (hi - lo)))); };
    return {QCoreApplication::translate("TMainDlg", "Steigung(U) :") + QLatin1Char(' ') + sign + per(10) +
                QStringLiteral(" mV/mm "),
            QCoreApplication::translate("TMainDlg", "Steigung(I) :") + QLatin1Char(' ') + sign + per(16) +
                QStringLiteral(" µA/mm")};
}

} // namespace editors

using namespace editors;

// Works on a page that OutputPages already owns, so the pages have to exist before this object is
// made.
AnalogPage::AnalogPage(OutputPages *pages, QObject *parent) : QObject(parent), page(pages->TabSheet_IU)
{
    setObjectName(QStringLiteral("analog"));
    build();
}

void AnalogPage::build()
{
    // The paint box calls back into this object on each repaint, so drawing uses the values
    // current at that moment.
    page->paintBox->onPaint = [this](QPainter &p) { Draw_IU(p); };

    Panel_IU = new QWidget(page);
    Panel_IU->setObjectName(QStringLiteral("Panel_IU"));
    Panel_IU->setGeometry(0, 0, OutputPage::kInnerLeft - 2, OutputPage::kInnerHeight);
    auto *lay = new QVBoxLayout(Panel_IU);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(1);
    RadioGroup_IU = new RadioGroup(QCoreApplication::translate("TMainDlg", "Ausgangstyp"),
                                   {QCoreApplication::translate("TMainDlg", "automatisch"), QCoreApplication::translate("TMainDlg", "Spannung"), QCoreApplication::translate("TMainDlg", "Strom")}, Panel_IU);
    RadioGroup_IU->setObjectName(QStringLiteral("RadioGroup_IU"));
    connect(RadioGroup_IU, &RadioGroup::clicked, this, &AnalogPage::RadioGroup_IUClick);
    lay->addWidget(RadioGroup_IU);

    auto *characteristic = new QGroupBox(QCoreApplication::translate("TMainDlg", "Charakteristik"), Panel_IU);
    characteristic->setObjectName(QStringLiteral("GroupBox_Charakteristik"));
    auto *cl = new QVBoxLayout(characteristic);
    cl->setContentsMargins(2, 2, 2, 2);
    cl->setSpacing(0);
    RadioButton_steigend = new QRadioButton(QCoreApplication::translate("TMainDlg", "steigend"), characteristic);
    RadioButton_steigend->setObjectName(QStringLiteral("RadioButton_steigend"));
    RadioButton_steigend->setChecked(true);
    RadioButton_fallend = new QRadioButton(QCoreApplication::translate("TMainDlg", "fallend"), characteristic);
    RadioButton_fallend->setObjectName(QStringLiteral("RadioButton_fallend"));
    cl->addWidget(RadioButton_steigend);
    cl->addWidget(RadioButton_fallend);
    lay->addWidget(characteristic);
    // Connected to clicked and not toggled, so code that sets the buttons does not start a write;
    // such code calls Handle_steigendfallend itself.
    for (QRadioButton *b : {RadioButton_steigend, RadioButton_fallend})
        connect(b, &QRadioButton::clicked, this, [this, b] { RadioButton_steigendMouseUp(b); });

    CheckBox_MP = new QCheckBox(QCoreApplication::translate("TMainDlg", "Endwertbegrenzung"), Panel_IU);
    CheckBox_MP->setObjectName(QStringLiteral("CheckBox_MP"));
    CheckBox_MP->setToolTip(QCoreApplication::translate("TMainDlg", "Setzt Endwert auf Anfangswert"));
    // toggled also fires when code changes the box, which keeps edit, marker and parked value in
    // step. The write below hangs on clicked, which a user action emits after toggled, so it sends
    // the finished state.
    connect(CheckBox_MP, &QCheckBox::toggled, this, &AnalogPage::CheckBox_MPClick);
    connect(CheckBox_MP, &QCheckBox::clicked, this, [] { writeIfOnline(); });
    lay->addWidget(CheckBox_MP);
    lay->addStretch(1);

    Label_SteigungU = new QLabel(page->panelInnen);
    Label_SteigungU->setObjectName(QStringLiteral("Label_SteigungU"));
    Label_SteigungU->setGeometry(OutputPage::kBzWidth + 4, OutputPage::kInnerHeight / 2 - 16, 200, 16);
    Label_SteigungI = new QLabel(page->panelInnen);
    Label_SteigungI->setObjectName(QStringLiteral("Label_SteigungI"));
    Label_SteigungI->setGeometry(OutputPage::kBzWidth + 4, OutputPage::kInnerHeight / 2, 200, 16);

    // One row per marker. The controls are held as pointers to the member pointers because they do
    // not exist yet; the loop below creates them and stores them through these addresses.
    struct MarkerRow {
        const char *name;
        const char *lock; // its edit: locked with the analog output
        const char *hint;
        double *value;
        int *pos;
        MarkerShape **shape;
        ValueEdit **edit;
        Marker **marker;
        Marker::Setup::Travel travel;
        bool relative; // shown relative to the zero point of the kzr model
        void (AnalogPage::*apply)();
        void (AnalogPage::*place)();
        QColor colour;
    };
    const MarkerRow rows[] = {
        {"LO", "Edit_LO", QT_TRANSLATE_NOOP("TMainDlg", "sensornahe Grenze"), &Wert_LO, &Pos_LO, &Shape_LO, &Edit_LO, &markerLO,
         Marker::Setup::Travel::EndsAtMarker, true, &AnalogPage::Set_Pos_LO, &AnalogPage::Handle_LO, Qt::black},
        {"HI", "Edit_HI", QT_TRANSLATE_NOOP("TMainDlg", "sensorferne Grenze"), &Wert_HI, &Pos_HI, &Shape_HI, &Edit_HI, &markerHI,
         Marker::Setup::Travel::StartsAtMarker, true, &AnalogPage::Set_Pos_HI, &AnalogPage::Handle_HI, Qt::green},
        {"MP", "Edit_MP", QT_TRANSLATE_NOOP("TMainDlg", "Endwert = Anfangswert"), &Wert_MP, &Pos_MP, &Shape_MP, &Edit_MP,
         &markerMP, Marker::Setup::Travel::StartsAtMarker, false, &AnalogPage::Set_Pos_MP, &AnalogPage::Handle_MP,
         Qt::green},
    };
    for (const MarkerRow &r : rows) {
        const QString name = QLatin1String(r.name);
        *r.edit = new ValueEdit(QStringLiteral("Edit_") + name, ValueEdit::kWidth, page);
        (*r.edit)->setToolTip(QCoreApplication::translate("TMainDlg", r.hint));
        *r.shape = new MarkerShape(QStringLiteral("Shape_") + name, kShapeWidth, OutputPage::kInnerHeight / 2,
                                   page->panelInnen);
        (*r.shape)->colour = r.colour;

        Marker::Setup s;
        s.shape = *r.shape;
        s.edit = *r.edit;
        s.value = r.value;
        s.pos = r.pos;
        s.lock = r.lock;
        s.travel = r.travel;
        // The edits are children of the page but the shapes of its inner panel, so the two
        // coordinate systems differ by the panel's x.
        s.travelOffset = page->panelInnen->x();
        // A function rather than a number, so the offset follows a later change of model or zero
        // point.
        if (r.relative)
            s.shownOffset = [] { return kzrModel() ? Wert_VN5 : 0.0; };
        // The member pointer is captured by value because the rows are gone once build() returns.
        s.apply = [this, f = r.apply] { (this->*f)(); };
        s.place = [this, f = r.place] { (this->*f)(); };
        // The end value moves only while its limitation is on.
        if (r.shape == &Shape_MP)
            s.draggable = [this] { return !Shape_MP->isHidden(); };
        *r.marker = new Marker(s, this);
    }
    // Matches the limitation box, which starts unchecked; setting the state here does not depend
    // on a toggle signal.
    Edit_MP->setVisible(false);
    Shape_MP->setVisible(false);
    // Lifts the edits above their sibling widgets on the page, so the panels do not cover them.
    for (QWidget *w : {static_cast<QWidget *>(Edit_LO), static_cast<QWidget *>(Edit_HI), static_cast<QWidget *>(Edit_MP)})
        w->raise();
    // Rising at the start: LO below, HI above.
    Edit_LO->move(Edit_LO->x(), boxHeight() - editHeight());
    Shape_LO->move(Shape_LO->x(), boxHeight() / 2);
    Edit_HI->move(Edit_HI->x(), 0);
    Shape_HI->move(Shape_HI->x(), 0);
    Shape_MP->move(Shape_MP->x(), boxHeight() / 4);
}

int AnalogPage::editHeight() const { return Edit_LO->height(); }
int AnalogPage::boxHeight() const { return page->paintBox->height(); }

// Collects the globals into one structure, which lets limitLo and limitHi work on their arguments.
// It is filled anew at each call, so a change of sensor or distance takes effect at the next
// clamp.
AnalogLimits AnalogPage::limits()
{
    AnalogLimits l;
    l.typ = Sensor_Typ;
    l.vsNummer = VS_Nummer;
    l.v5 = V5_Protokoll;
    l.kzr = kzrModel();
    editorstate::takeLimitDistances(l);
    return l;
}

// ---- output type ----

void AnalogPage::RadioGroup_IUClick()
{
    const int item = RadioGroup_IU->itemIndex();
    if (!typIs("V3")) {
        // Outside V3 one box says that the type is fixed and the other that it is current.
        // Choosing automatic leaves the second box as it was.
        setFormBox("CheckBox_IUFix", item != 0);
        if (item != 0)
            setFormBox("CheckBox_IUSelect", item == 2);
        return;
    }
    if (!Form1)
        return;
    // The flag handlers write while online programming is on; the type alone never writes.
    withOnlineOff([item] {
        if (item >= 0 && item <= 2) {
            // For V3 automatic gives bit 5 off and bit 6 on, voltage gives both on, and current
            // gives bit 5 on and bit 6 off.
            setFormBox("CheckBox_qel_FR1_5", item != 0);
            setFormBox("CheckBox_qel_FR1_6", item != 2);
        }
        // Starts after both boxes are set, so neither handler meets a half-changed pair.
        if (expert::FlagByteEditor *fr1 = Form1->flagEditor("Set_qel_FR1"))
            for (const char *bit : {"CheckBox_qel_FR1_5", "CheckBox_qel_FR1_6"})
                if (QCheckBox *b = formBox(bit))
                    fr1->run(b);
    });
}

// The way back from the V3 bits to the list item. Bit 5 decides first, and with it off bit 6 is
// ignored. A missing box counts as unchecked, so without the bit 5 box the group shows automatic.
void AnalogPage::Set_RadioGroup_IU()
{
    const QCheckBox *fr1_5 = formBox("CheckBox_qel_FR1_5");
    const QCheckBox *fr1_6 = formBox("CheckBox_qel_FR1_6");
    if (!fr1_5 || !fr1_5->isChecked())
        RadioGroup_IU->setItemIndex(0);
    else if (fr1_6 && fr1_6->isChecked())
        RadioGroup_IU->setItemIndex(1);
    else
        RadioGroup_IU->setItemIndex(2);
}

// ---- characteristic ----

void AnalogPage::Berechne_Steigung()
{
    const SlopeTexts t = slopeTexts(Wert_LO, Wert_HI, RadioButton_fallend->isChecked());
    Label_SteigungU->setText(t.u);
    Label_SteigungI->setText(t.i);
}

// Draws a level line up to LO, the ramp to HI and then the course beyond it, which depends on the
// end-value limitation. It reads values and controls without changing them, so it may run at any
// time.
void AnalogPage::Draw_IU(QPainter &p)
{
    const PaintBox *box = page->paintBox;
    // The band goes first so that the lines lie on top of it.
    if (hooks().Draw_Verstaerkungsband)
        hooks().Draw_Verstaerkungsband(p, box);
    const int H = box->height();
    const int W = box->width();
    const int h = editHeight();
    p.setPen(Qt::white);
    const int rangeEnd = page->panelDR->x() - 1;
    p.drawLine(rangeEnd, 0, rangeEnd, H);
    p.setPen(Qt::blue);

    const bool falling = RadioButton_fallend->isChecked();
    // Pixel rows grow downwards, so the low level has the larger y. With a box height of 200 and
    // an edit height of 20, a rising slope runs from 170 up to 30.
    const int yS = falling ? h + 10 : H - h - 10;
    const int yE = falling ? H - h - 10 : h + 10;
    p.drawLine(page->panelBZ->width(), yS, Pos_LO, yS);
    p.drawLine(Pos_LO, yS, Pos_HI, yE);
    if (!CheckBox_MP->isChecked()) {
        p.drawLine(Pos_HI, yE, W, yE);
    } else if (zefaOrHub(Sensor_Typ)) {
        // zefa and hub+ drop to their lowest level beyond the end value.
        const int low = H - h - 3;
        p.drawLine(Pos_HI, yE, Pos_MP, yE);
        p.drawLine(Pos_MP, yE, Pos_MP, low);
        p.drawLine(Pos_MP, low, W, low);
    } else {
        // The other types return beyond MP to the level they had before LO.
        p.drawLine(Pos_HI, yE, Pos_MP, yE);
        p.drawLine(Pos_MP, yE, Pos_MP, yS);
        p.drawLine(Pos_MP, yS, W, yS);
    }
}

// update() only requests a repaint, and Qt merges requests, so a handler that erases and redraws
// normally causes one paint.
void AnalogPage::Erase_IU() { page->paintBox->update(); }

void AnalogPage::Redraw_IU() { page->paintBox->update(); }

// Puts the MP edit near the level drawn beyond the end value. With a box height of 200 and an edit
// height of 20, an active limitation places it at 180 for a rising slope and at 0 for a falling
// one, or at 140 for a falling slope on zefa and hub+.
void AnalogPage::placeMpEdit()
{
    const int H = boxHeight();
    const int h = editHeight();
    const bool zefa = zefaOrHub(Sensor_Typ);
    const bool falling = RadioButton_fallend->isChecked();
    int top = 0;
    if (CheckBox_MP->isChecked())
        top = falling ? (zefa ? H - 3 * h : 0) : H - h;
    else
        top = falling ? H - h : (zefa ? H - 3 * h : 0);
    Edit_MP->move(Edit_MP->x(), top);
}

// Brings everything that depends on the slope direction in line with the radio buttons: slope
// texts, flag boxes, Wert_AI with its edit, and the places of the markers. It starts no write
// itself, so set-up code can call it as well.
void AnalogPage::Handle_steigendfallend()
{
    Erase_IU();
    Berechne_Steigung();
    const bool falling = RadioButton_fallend->isChecked();
    const int H = boxHeight();
    const int h = editHeight();
    // The caller writes the finished set.
    withOnlineOff([falling] {
        setFormBox("F1_0", falling);
        setFormBox("CheckBox_kiboFlags2_5", falling);
    });
    // RadioButton_steigendMouseUp compares the buttons with this value to detect a real change, so
    // it must be updated along with them.
    Wert_AI = falling ? 1 : 0;
    if (Form1)
        Form1->TabSheet_qel_14->Edit_AI->setText(QString::number(Wert_AI));
    // LO and HI swap heights, so that each edit stays at the level its limit has on the curve.
    Edit_LO->move(Edit_LO->x(), falling ? 0 : H - h);
    Shape_LO->move(Shape_LO->x(), falling ? 0 : H / 2);
    Edit_HI->move(Edit_HI->x(), falling ? H - h : 0);
    Shape_HI->move(Shape_HI->x(), falling ? H / 2 : 0);
    if (CheckBox_MP->isChecked())
        placeMpEdit();
    Redraw_IU();
}

void AnalogPage::RadioButton_steigendMouseUp(QObject *Sender)
{
    // A click on the checked button changes nothing and writes nothing.
    if (Wert_AI == (RadioButton_fallend->isChecked() ? 1 : 0))
        return;
    // Bundles the changes and the closing write, so that a click leads to one write with the
    // complete set.
    expert::runAsOneWrite([this, Sender] {
        Handle_steigendfallend();
        if (Sender == RadioButton_steigend || Sender == RadioButton_fallend)
            writeIfOnline();
    });
}

// Switches the end-value limitation by the box. It also runs when code changes the box, for
// instance when Handle_MP finds the value beyond the detect range.
void AnalogPage::CheckBox_MPClick()
{
    const bool on = CheckBox_MP->isChecked();
    // Written with MP in place: by the click's own write, or at the end of a drag or entry.
    withOnlineOff([on] { setFormBox("CheckBox_zefaFlags065_3", on); });
    Erase_IU();
    // One twentieth of the detect range is the distance a newly enabled end value keeps from its
    // end.
    const double d = Wert_DR / 20;
    SwitchOutputs *outputs = MainDlg ? MainDlg->outputs : nullptr;
    if (on) {
        if (IsClassic_qel() && outputs)
            outputs->Handle_TapSense_Fenster(true);
        // Replaces a value beyond the range, such as a parked one: with a range of 6000, a parked
        // 9998 becomes 5700.
        if (Wert_MP > Wert_DR)
            Wert_MP = Wert_DR - d;
        placeMpEdit();
        Edit_MP->setVisible(true);
        // Must come before Set_Pos_MP, which returns at once while the shape is hidden and would
        // leave the value unclamped and the marker unplaced.
        Shape_MP->setVisible(true);
        Set_Pos_MP();
    } else {
        if (IsClassic_qel() && outputs)
            outputs->Handle_TapSense_Fenster(false);
        placeMpEdit();
        // Parks the value so that it no longer caps HI. Here Wert_XA has to follow, because
        // Set_Pos_MP keeps the two equal for these types.
        if (zefaOrHub(Sensor_Typ)) {
            Wert_MP = kMpOffZefa;
            Wert_XA = kMpOffZefa;
        } else {
            Wert_MP = kMpOff;
        }
        Edit_MP->setText(expert::fixedText(Wert_MP, Nachkommastellen));
        Edit_MP->setVisible(false);
        Shape_MP->setVisible(false);
    }
    Redraw_IU();
}

// ---- limits and placing ----

void AnalogPage::Handle_LO()
{
    tempo = analogTempo(Sensor_Typ);
    // Clamps against the present HI, so when both limits change, the order of the two handlers
    // affects the result.
    Wert_LO = limitLo(Wert_LO, Wert_HI, limits());
    markerLO->showAt(Wert_LO);
    Berechne_Steigung();
    Redraw_IU();
}

void AnalogPage::Handle_HI()
{
    // Bounded by LO from below and MP from above, so both must be current when this runs.
    Wert_HI = limitHi(Wert_HI, Wert_LO, Wert_MP, limits());
    markerHI->showAt(Wert_HI);
    Berechne_Steigung();
    Redraw_IU();
}

void AnalogPage::Handle_MP()
{
    // Keeps MP at least 1 above HI. If HI already stands at the end of the detect range, this
    // lifts MP past it and the next check switches the limitation off.
    if (Wert_MP < Wert_HI + 1)
        Wert_MP = Wert_HI + 1;
    // Beyond the detect range the limitation is switched off (its handler parks MP).
    if (Wert_MP > Wert_DR)
        CheckBox_MP->setChecked(false);
    // After a switch-off Wert_MP already holds the parked value, since the box's handler has run
    // inside setChecked.
    markerMP->showAt(Wert_MP);
    Redraw_IU();
}

// Works out the position from the value as given and then lets Handle_LO clamp the value and show
// the marker.
void AnalogPage::Set_Pos_LO()
{
    Erase_IU();
    Pos_LO = EdittoPos(Wert_LO);
    Handle_LO();
}

void AnalogPage::Set_Pos_HI()
{
    Erase_IU();
    Pos_HI = EdittoPos(Wert_HI);
    Handle_HI();
}

void AnalogPage::Set_Pos_MP()
{
    // isHidden() reflects the explicit hide and not whether the page is on screen, so an active
    // end value is also placed while another tab is in front.
    if (Shape_MP->isHidden())
        return;
    Erase_IU();
    Pos_MP = EdittoPos(Wert_MP);
    Handle_MP();
    // Taken after Handle_MP, so Wert_XA gets the clamped or parked value and not the raw entry.
    if (zefaOrHub(Sensor_Typ))
        Wert_XA = Wert_MP;
}

// Ends a colour phase of the band: restores the resting colour and repaints the analog page and
// the four switching output pages, which need not be in front for this.
void AnalogPage::Timer_StrobecolorTimer()
{
    if (!MainDlg)
        return;
    // Stopping the timer here makes it fire once per start.
    MainDlg->Timer_Strobecolor->stop();
    MainDlg->ColorDialog1->setCurrentColor(ui::bgr(kBandColour));
    page->paintBox->update();
    for (int n = 1; n <= 4; ++n)
        MainDlg->outputs->output(n).page->paintBox->update();
}
