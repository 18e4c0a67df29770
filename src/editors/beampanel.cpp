/*
 * Builds the beam strip with its two editable limits, Wert_FS through a marker and Wert_DR through
 * an edit field, and keeps the values that depend on them in step. The global sensor state is
 * gathered into plain input structs, the limit functions in editors judge it, and the results go
 * back to the globals and the widgets. A confirmed DR runs through Handle_DR, which also renews
 * the cycle time, the delay labels and Wert_SD. A finished FS change ends in Check_ST, which
 * bounds the strobe start. Widgets of other forms are found by object name and hooks may be unset,
 * so both are tested before use.
 */
#include "editors/beampanel.h"
#include "ui/retranslate.h"
#include "editors/hooks.h"
#include "editors/limits.h"
#include "editors/marker.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/common.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/sperren.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <cmath>

namespace {

const char *const kFsLock = "Edit_FS";
const char *const kDrLock = "Edit_DR";

// Searches by type and object name on each call. The result is null without the window or a
// matching child, so callers must test it; a renamed widget shows up only as a null here.
template <class T>
T *mainChild(const char *name)
{
    return MainDlg ? MainDlg->findChild<T *>(QLatin1String(name)) : nullptr;
}
template <class T>
T *expertChild(const char *name)
{
    return Form1 ? Form1->findChild<T *>(QLatin1String(name)) : nullptr;
}
bool mainChecked(const char *name)
{
    const auto *b = mainChild<QAbstractButton>(name);
    return b && b->isChecked();
}
// A missing box reads as -1, the same as a QComboBox with no selection.
int mainItem(const char *name)
{
    const auto *c = mainChild<QComboBox>(name);
    return c ? c->currentIndex() : -1;
}

QFrame *bevel(const char *name, int x, QWidget *parent)
{
    auto *b = new QFrame(parent);
    b->setObjectName(QLatin1String(name));
    b->setFrameShape(QFrame::VLine);
    b->setFrameShadow(QFrame::Sunken);
    b->setGeometry(x, 20, 2, 44);
    return b;
}

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QString mmText(double mm) { return expert::fixedText(mm, Nachkommastellen); }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
qint64 roundMm(double v) { return qint64(std::nearbyint(v)); }

} // namespace

BeamPanel::BeamPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_Beam"));
    setFixedHeight(kHeight);

    // The scale's pixels are fixed (x 181 is the blind zone on the beam too), so
    // the controls have fixed places rather than a layout.
    Panel_Beam_innen = new QFrame(this);
    Panel_Beam_innen->setObjectName(QStringLiteral("Panel_Beam_innen"));
    Panel_Beam_innen->setGeometry(0, 0, 800, kHeight);
    QWidget *in = Panel_Beam_innen;

    // The box covers x 133 to 719 of the panel, so Bevel_FS at 181 stands at x 48 in the box's own
    // coordinates.
    PaintBox_Beam = new PaintBox(QStringLiteral("PaintBox_Beam"), in);
    PaintBox_Beam->setGeometry(133, 22, 587, 40);
    Bevel_0 = bevel("Bevel_0", 133, in);
    Bevel_FS = bevel("Bevel_FS", 181, in);
    Bevel7 = bevel("Bevel7", 719, in);

    Label_bz = label("Label_bz", tr("Blindzone"), in);
    Label_bz->setGeometry(135, 2, 60, 16);
    Label_bz_Wert = label("Label_bz_Wert", QString(), in);
    Label_bz_Wert->setGeometry(197, 2, 70, 16);
    Label11 = label("Label11", tr("Tastweite"), in);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label11->setGeometry(560, 2, 84, 16);
    Edit_DR = new ValueEdit(QStringLiteral("Edit_DR"), 70, in);
    Edit_DR->move(647, 2);
    Label_RR1 = label("Label_RR1", QString(), in);
    Label_RR1->setGeometry(724, 2, 70, 16);
    Label_RR1->setToolTip(tr("Zeit für eine Ultraschallmessung"));

    Shape_FS = new MarkerShape(QStringLiteral("Shape_FS"), 20, 44, in);
    Shape_FS->move(Bevel_FS->x() - Shape_FS->Halbe, 20);
    Panel_FS = new QFrame(in);
    Panel_FS->setObjectName(QStringLiteral("Panel_FS"));
    Panel_FS->setGeometry(Bevel_FS->x(), 66, 170, 36);
    Edit_FS = new ValueEdit(QStringLiteral("Edit_FS"), 69, Panel_FS);
    Edit_FS->move(0, 0);
    Label_FS = label("Label_FS", tr("Vordergrundausblendung"), Panel_FS);
    Label_FS->setGeometry(0, 18, 170, 16);

    // The marker gets pointers to Wert_FS and Pos_FS, not copies, so it and Handle_FS work on the
    // same globals.
    editors::Marker::Setup fs;
    fs.shape = Shape_FS;
    fs.edit = Edit_FS;
    fs.value = &Wert_FS;
    fs.pos = &Pos_FS;
    fs.scale = editors::Marker::Scale::Beam;
    fs.lock = kFsLock;
    fs.writesOnEnter = false;
    fs.travel = editors::Marker::Setup::Travel::StartsAtMarker;
    fs.traveller = Panel_FS;
    fs.apply = [this] { Set_Pos_FS(); };
    fs.place = [this] { Handle_FS(); };
    // Handle_FS only stores its message. It is shown here, once the marker is let go, because a
    // dialog inside Handle_FS would come up during the limiting itself.
    fs.afterRelease = [this] {
        afterFsChange();
        if (!FS_Message.isEmpty())
            ui::showMessage(FS_Message);
    };
    fs.afterExit = [this] { afterFsChange(); };
    markerFS = new editors::Marker(fs, this);

    // The captions' widths follow the language; a value sits right after its caption.
    ui::keepTranslated(this, [this] {
        const auto textWidth = [](const QLabel *l) { return l->fontMetrics().horizontalAdvance(l->text()) + 4; };
        Label_bz->resize(qMax(60, textWidth(Label_bz)), Label_bz->height());
        Label_bz_Wert->move(Label_bz->geometry().right() + 3, Label_bz_Wert->y());
        const int rangeRight = Label11->geometry().right();
        // The right edge stays put and the caption grows to the left, away from Edit_DR.
        // QRect::right() is x + width - 1, hence the + 1: a right edge of 643 and a width of 100
        // give x 544.
        Label11->setGeometry(rangeRight + 1 - qMax(84, textWidth(Label11)), Label11->y(),
                             qMax(84, textWidth(Label11)), Label11->height());
        Label_FS->resize(qMax(170, textWidth(Label_FS)), Label_FS->height());
        // A child is clipped at its parent's edge, so the panel has to grow with the caption.
        Panel_FS->resize(Label_FS->width(), Panel_FS->height());
    });

    ui::onEnter(Edit_DR, [this] { Edit_DREnter(); });
    ui::onExit(Edit_DR, [this] { Edit_DRExit(); });
    // The filter sees a key before the edit does, so Edit_DRKeyDown can take over the entry before
    // Tab moves the focus.
    Edit_DR->installEventFilter(this);
}

void BeamPanel::afterFsChange()
{
    Check_ST();
    if (editors::hooks().startFZAShapes)
        editors::hooks().startFZAShapes();
}

// The blind zone goes in twice: bz is the stored Wert_BZ, formBz is what the expert form's field
// holds now. With unreadable text, or without the form, field or hook, formBz keeps the struct's
// default.
editors::FsInput BeamPanel::fsInput()
{
    editors::FsInput in;
    in.typ = Sensor_Typ;
    in.v5 = V5_Protokoll;
    if (editors::hasSwitchingChannels(Sensor_Typ)) {
        const auto *e = expertChild<QLineEdit>("Edit_vrtplus_BZ");
        if (e && editors::hooks().ParamStrToMm_vrtplus)
            in.formBz = editors::hooks().ParamStrToMm_vrtplus(e->text());
    } else if (Form1) {
        double b = 0;
        if (parseLocaleDouble(Form1->TabSheet_divs->Edit_BZ->text(), &b))
            in.formBz = b;
    }
    const auto *wr1ms = expertChild<QAbstractButton>("CheckBox_zefaFlags091_0");
    in.zefaWr1ms = wr1ms && wr1ms->isChecked();
    in.reichweitentyp = Reichweitentyp;
    in.bz = Wert_BZ;
    in.dr = Wert_DR;
    in.kt = Wert_KT;
    in.config = Ausgangskonfiguration;
    in.xa = Wert_XA;
    in.xc = Wert_XC;
    in.xe = Wert_XE;
    in.xg = Wert_XG;
    in.lo = Wert_LO;
    in.ssc1Modus = mainItem("ComboBox_SSC1_Modus");
    in.ssc2Modus = mainItem("ComboBox_SSC2_Modus");
    in.ssc1Sp1 = SSC1_SP1;
    in.ssc2Sp1 = SSC2_SP1;
    return in;
}

editors::DrInput BeamPanel::drInput()
{
    editors::DrInput in;
    in.familie = Sensor_Familie;
    in.typ = Sensor_Typ;
    in.vsNummer = VS_Nummer;
    in.v5 = V5_Protokoll;
    in.reichweitentyp = Reichweitentyp;
    in.tyHps = Wert_TY_hps;
    in.bz = Wert_BZ;
    in.gt = Wert_GT;
    in.config = Ausgangskonfiguration;
    // Each group holds the window check box and the two values of that output. The letters do not
    // follow the output numbers (D1 takes XD and YC, D2 takes XB and YA), so take care when
    // reordering.
    in.d1 = {mainChecked("CheckBox_D1Fenster"), Wert_XD, Wert_YC};
    in.d2 = {mainChecked("CheckBox_D2Fenster"), Wert_XB, Wert_YA};
    in.d3 = {mainChecked("CheckBox_D3Fenster"), Wert_XH, Wert_YG};
    in.d4 = {mainChecked("CheckBox_D4Fenster"), Wert_XF, Wert_YE};
    in.mpOn = mainChecked("CheckBox_MP");
    in.mp = Wert_MP;
    in.hi = Wert_HI;
    in.classicQel = IsClassic_qel();
    return in;
}

void BeamPanel::Set_Pos_FS()
{
    Pos_FS = editors::EdittoPos_FS(Wert_FS);
    Handle_FS();
}

// limitFs may change Wert_FS, so the marker is shown only after the limited value is stored.
// fsInput() reads the globals at this moment; Wert_BZ, Wert_DR and the switching points must be
// current before the call.
void BeamPanel::Handle_FS()
{
    const editors::FsResult r = editors::limitFs(Wert_FS, fsInput());
    Wert_FS = r.fs;
    tempo = r.tempo;
    FS_Message = r.message;

    markerFS->showAt(Wert_FS);
    if (MainDlg && MainDlg->PageControl_Main->TabSheet_Festzielausblendung->isVisible() &&
        editors::hooks().Draw_FZA)
        editors::hooks().Draw_FZA();
}

// The entry is read from the text of Edit_DR, so a caller that has a new value must put it into
// the field first. Unreadable text falls back on DR_temp, the value held before the entry.
void BeamPanel::Handle_DR()
{
    double entry = 0;
    if (!parseLocaleDouble(Edit_DR->text(), &entry))
        entry = DR_temp;
    const editors::DrOutcome o = editors::checkDr(entry, DR_temp, drInput());
    for (const QString &m : o.messages)
        ui::information(m);
    Wert_DR = o.value;

    // The cycle time first, so that the delay labels below show the new one.
    DR_temp = Wert_DR;
    Edit_DR->setText(mmText(Wert_DR));
    Berechne_Zykluszeit();
    if (Wert_EM == 3) {
        if (editors::hooks().Show_MWTime)
            editors::hooks().Show_MWTime();
    } else if (Wert_EM == 2) {
        // Dividing by 1000 brings Zykluszeit to milliseconds. The product is taken in double, so
        // the fraction survives until the rounding: a holding value of 3 and a Zykluszeit of 2500
        // give 7.5, shown as 8.
        expert::setMainText("Label_OffDelayTime", QStringLiteral(" %1 ms ").arg(roundMm(Haltezeit_groesser * double(Zykluszeit) / 1000)));
        expert::setMainText("Label_OnDelayTime", QStringLiteral(" %1 ms ").arg(roundMm(Haltezeit_kleiner * double(Zykluszeit) / 1000)));
    }
    // Wert_SD follows DR in whole millimetres. The text is made from an integer because
    // QString::number would write a large double with an exponent.
    Wert_SD = double(roundMm(Wert_DR));
    if (Form1)
        Form1->TabSheet_qel_14->Edit_SD->setText(QString::number(qint64(Wert_SD)));

    // The pages are rebuilt; with this Sender the user stays on the page he was on.
    expert::call(expert::outside().Handle_IU_D1_D2, Edit_DR);
    Edit_DR->selectAll();
}

// Fits the strobe start to the current Wert_FS and Wert_DR and writes it to Wert_ST, the expert
// spin box and the main one. The type q_ta has its own pair of spin boxes and its own hook; vrt+
// is left alone, as is everything while ST_Flag is unset.
void BeamPanel::Check_ST()
{
    const bool qta = Sensor_Typ == QLatin1String("q_ta");
    if (Sensor_Typ == QLatin1String("vrt+") || !ST_Flag)
        return;
    auto *main = mainChild<QSpinBox>(qta ? "SpinEdit_qelta_StrobeWay" : "SpinEdit_StrobeWay");
    auto *expertSpin = expertChild<QSpinBox>(qta ? "SpinEdit_qelta_Strobetime" : "SpinEdit_Strobetime");
    // Without the main window's spin edit the stored strobe start is the one to keep in bounds.
    const int spinMm = main ? main->value() : int(roundMm(Wert_ST / 5.822));
    // When the stored start is used, a Wert_ST of 1000 enters here as 1000 / 5.822 = 171.8,
    // rounded to 172.
    const editors::StrobeStart s = editors::strobeStart(spinMm, Wert_FS, Wert_DR);
    Wert_ST = s.st;
    if (expertSpin)
        expertSpin->setValue(Wert_ST);
    if (main) {
        // New bounds can move the value too; its change handler skips both.
        ui::setTag(main, 1);
        if (auto *limited = qobject_cast<SpinEdit *>(main))
            limited->setLimits(s.lower, s.upper);
        else
            main->setRange(s.lower, s.upper);
        // The bounds must be set before the value, since a QSpinBox clamps setValue to the range
        // in force.
        main->setValue(s.shown);
        // Without this reset the change handler would go on skipping, and the user's own changes
        // would be lost on it.
        ui::setTag(main, 0);
    }
    const auto &hook = qta ? editors::hooks().Handle_Value_Hold_qelta : editors::hooks().Handle_Value_Hold;
    if (hook)
        hook();
}

// Zykluszeit is renewed for each sensor type, but with vrt+ the label keeps its text.
void BeamPanel::Berechne_Zykluszeit()
{
    Zykluszeit = editors::zykluszeit(Sensor_Familie, Sensor_Typ, Wert_RR, Wert_DR);
    if (Sensor_Typ != QLatin1String("vrt+"))
        Label_RR1->setText(editors::zykluszeitText(Zykluszeit));
}

// DR_temp is the fallback for an unreadable entry and the mark by which Edit_DRExit knows that
// nothing was confirmed.
void BeamPanel::Edit_DREnter()
{
    DR_temp = Wert_DR;
    Edit_DR->selectAll();
}

// Confirms the entry on Return, Enter or Tab. True means the key is used up; false passes it on to
// the edit, so ordinary typing goes through untouched.
bool BeamPanel::Edit_DRKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
        return false;
    // While the lock refuses input Tab is used up as well, so the focus stays in the field.
    if (!sperren::inputAllowed(kDrLock))
        return true;
    double typed = 0;
    if (!parseLocaleDouble(Edit_DR->text(), &typed)) {
        ui::showMessage(tr("Bitte postitive Zahlen eingeben"));
        Edit_DR->setText(mmText(DR_temp));
        Edit_DR->selectAll();
        // Return and Enter end here, while Tab goes on and moves the focus even after a rejected
        // entry.
        return key != Qt::Key_Tab;
    }
    Handle_DR();
    if (editors::hasSwitchingChannels(Sensor_Typ)) {
        // This comes after Handle_DR so that the expert field receives the checked Wert_DR, not
        // the typed number.
        auto *e = expertChild<QLineEdit>("Edit_vrtplus_DR");
        if (e && editors::hooks().MmToWordStr_vrtplus)
            e->setText(editors::hooks().MmToWordStr_vrtplus(Wert_DR));
    }
    return key != Qt::Key_Tab;
}

// Handle_DR sets DR_temp to the new Wert_DR, so the two are equal here with or without a confirmed
// entry, and the text returns to the stored value. They differ only if Wert_DR was changed
// elsewhere since the field was entered; the text is then left as it is.
void BeamPanel::Edit_DRExit()
{
    // An entry that was not confirmed is dropped.
    if (Wert_DR == DR_temp)
        Edit_DR->setText(mmText(Wert_DR));
}

bool BeamPanel::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == Edit_DR) {
        if (e->type() == QEvent::KeyPress)
            return Edit_DRKeyDown(static_cast<QKeyEvent *>(e)->key());
        // The release is used up after selecting, so a click or a drag in the field ends with the
        // whole number selected, ready to be overtyped.
        if (e->type() == QEvent::MouseButtonRelease) {
            Edit_DR->selectAll();
            return true;
        }
    }
    return QFrame::eventFilter(watched, e);
}
