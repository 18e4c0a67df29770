// The kibo group's display filler and window set-up: the decoded set into the main
// window and the expert form, then the main window laid out for the sensor.
#include "codecs/typenumber/kibo_setup.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typenumber/block.h"
#include "codecs/typenumber/kibo.h"
#include "codecs/typenumber/kibo_map.h"
#include "codecs/typenumber/state.h"
#include "codecs/typenumber/windowsetup.h"
#include "codecs/values.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_vrt.h"
#include "model/expert/page_vrtfilter.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/sperren.h"
#include "shell/state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

namespace kibo {

namespace {

// Reads Nachkommastellen on each call, so a changed number of decimals shows up only when the text
// is set again.
QString dist(double mm) { return codecs::distanceText(mm, Nachkommastellen); }
// Fixed at three decimals and independent of Nachkommastellen.
QString fix3(double v) { return expert::fixedText(v, 3); }

// Same order as the registers[] array in VarsToEdits_kibo, which pairs the two by index; swapping
// entries in one of them would put a register into the wrong editor.
const char *const kFlagEditors[] = {"Set_kiboFlags1", "Set_kiboFlags2", "Set_kiboFlags8", "Set_kiboFlagsA"};

// Asks the check box in the form and not the register variable, so the flag editors must have been
// filled before the answer means anything.
bool box(const char *name) { return editors::formChecked(name); }

// ---- the touch key by type number ------------------------------------------------------

struct TouchKey {
    // The two sets share no type number, so the order of the rows does not matter.
    TypeSet types;
    // Only marked for translation here; the text is translated when it is set, in the language
    // active at that moment.
    const char *caption; // TMainDlg context
};
const TouchKey kTouchKeys[] = {
    {typeBit(2) | typeBit(3) | typeBit(5) | typeBit(10), QT_TRANSLATE_NOOP("TMainDlg", "Teach-in")},
    {typeBit(4), QT_TRANSLATE_NOOP("TMainDlg", "Ext.Teach")},
};

// Hides the box first and shows it again on a match, so types without a row, such as 1 and 13, end
// up without it. DoSettings4kibo may hide it once more by sensor name and has to do so after this
// call.
void touchKey()
{
    QCheckBox *tap = MainDlg->tempcomp->CheckBox_TapSense;
    tap->setVisible(false);
    for (const TouchKey &k : kTouchKeys)
        if (writtenFor(k.types, Sensor_Typnummer)) {
            tap->setVisible(true);
            tap->setText(QCoreApplication::translate("TMainDlg", k.caption));
            tap->setToolTip(QCoreApplication::translate("TMainDlg", "Teach-in") + QLatin1Char(' ')
                            + QCoreApplication::translate("TMainDlg", "EIN/AUS"));
            break;
        }
    // Set for a hidden box too, so the lock already applies if the box is shown later.
    tap->setEnabled(codecs::lockAllows("_TapSense"));
}

// The far pair of an output out of window mode: the near pair takes the far points
// (where the writers put the switching and release points), the far pair is parked.
struct Pair {
    // The order is near pair, then far pair, with Y2 ahead of X2. The edits below and values[] in
    // parkPoints follow the same order.
    double *X, *Y, *Y2, *X2;
    const char *edits[4];
};
const Pair kPairs[] = {
    {&Wert_XA, &Wert_YA, &Wert_YB, &Wert_XB, {"Edit_XA", "Edit_YA", "Edit_YB", "Edit_XB"}},
    {&Wert_XC, &Wert_YC, &Wert_YD, &Wert_XD, {"Edit_XC", "Edit_YC", "Edit_YD", "Edit_XD"}},
};
// The two parked values differ by 1, so the hysteresis that hysteresisFromPoints() derives for a
// parked pair is 9999 - 9998 = 1 and not zero or negative.
constexpr double kParkedNear = 9998;
constexpr double kParkedFar = 9999;

// With XA = 100, YA = 110, YB = 200 and XB = 210 the result is XA = 200, YA = 210, YB = 9998 and
// XB = 9999. Run it once per decoded set: a second run would copy the parked values into the near
// pair and lose the real points.
void parkPoints()
{
    // Bit 2 of flag register 1 decides for both outputs.
    if (box("CheckBox_kiboFlags1_2"))
        return;
    // The far points have to be copied before they are overwritten with the parked values.
    for (const Pair &p : kPairs) {
        *p.X = *p.Y2;
        *p.Y = *p.X2;
        *p.Y2 = kParkedNear;
        *p.X2 = kParkedFar;
        // Read after the moves, so the edits show the new values.
        const double *values[] = {p.X, p.Y, p.Y2, p.X2};
        for (int k = 0; k < 4; ++k)
            expert::setMainText(p.edits[k], dist(*values[k]));
    }
}

// fyrf and hovf use the filter boxes of the main window, the other sensors the filter page of the
// expert form. The main window boxes are also what the writers read for relative 52 and 53.
void filterControls()
{
    FilterPanel *f = MainDlg->filter;
    f->Set_ComboBox_Filtertyp();
    if (Sensor_Typ == QLatin1String("fyrf") || Sensor_Typ == QLatin1String("hovf")) {
        // Takes back the showing of this panel that DoSettings4kibo did just before the call.
        expert::setMainVisible("Panel_ADDON_old_Filtersettings", false);
        expert::setMainVisible("Panel_ADDON_qel", true);
        // The writers take a halved on-delay from its (hidden) scroll bar.
        f->Show_DelayTimes();
        typenumber::selectItem(f->ComboBox_Filterparameter, Filterparameter);
        typenumber::selectItem(f->ComboBox_Filtertyp, Filtertyp);
        // Index 0 stands for no filter. An empty selection (index -1) does not count as that and
        // leaves the parameter box visible.
        const bool none = f->ComboBox_Filtertyp->currentIndex() == 0;
        // The box is reset as well as hidden, because the writer takes its item even when it
        // cannot be seen; a leftover parameter would otherwise go to the sensor.
        if (none)
            f->ComboBox_Filterparameter->setCurrentIndex(0);
        f->ComboBox_Filterparameter->setVisible(!none);
        f->Label6->setVisible(!none);
    } else {
        Form1->TabSheet_vrtFilter->Set_old_kibo_Filter(nullptr);
        Form1->TabSheet_vrtFilter->Set_new_kibo_Filter();
    }
}

// The calibration page's spins; a page without them is skipped.
struct CalibrationSpin {
    // Object name looked up at run time, so renaming the widget breaks the link without a compile
    // error.
    const char *name;
    const quint16 *value;
};
const CalibrationSpin kCalibrationSpins[] = {
    {"SpinEdit_kibo_vl", &Wert_VL}, {"SpinEdit_kibo_vh", &Wert_VH},
    {"SpinEdit_kibo_cl", &Wert_CL}, {"SpinEdit_kibo_ch", &Wert_CH},
};

void calibrationSpins()
{
    // findChild() gives null for a page without this spin box, and the null is passed on.
    for (const CalibrationSpin &s : kCalibrationSpins)
        typenumber::setSpinValue(Form1->findChild<QSpinBox *>(QLatin1String(s.name)), *s.value);
}

// Works on the points as parkPoints() left them, so it must run second. With XA = 200 and YA =
// 210, HA becomes 10. For hovf this replaces the HA and HB taken from relative 40.
void hysteresisFromPoints()
{
    Hysterese_HA = Wert_YA - Wert_XA;
    Hysterese_HB = Wert_XB - Wert_YB;
    Hysterese_HC = Wert_YC - Wert_XC;
    Hysterese_HD = Wert_XD - Wert_YD;
    for (const codecs::MainDistanceEdit &d : codecs::hysteresisEdits().first(4))
        expert::setMainText(d.edit, dist(*d.value));
}

} // namespace

} // namespace kibo

// Copies the decoded variables into the widgets, and derives a few settings from the flag boxes on
// the way. The flag editors therefore have to be filled before the first box() question. Signals
// of three kibo edits stay blocked until the function returns.
void VarsToEdits_kibo()
{
    using namespace kibo;
    // Without both windows nothing is filled and no derived variable is set.
    if (!Form1 || !MainDlg)
        return;
    DivsPage *d = Form1->TabSheet_divs;
    KiboPage *k = Form1->TabSheet_kibo;
    // Lasts only for an opened file; for a connected sensor the edit is overwritten with
    // FAN1_Nummer further down.
    Form1->Edit_FAN1->setText(FAN1_Text);
    const codecs::MainDistanceEdit points[] = {
        {"Edit_XA", &Wert_XA}, {"Edit_YA", &Wert_YA}, {"Edit_XB", &Wert_XB}, {"Edit_YB", &Wert_YB}};
    for (const auto &p : points)
        expert::setMainText(p.edit, dist(*p.value));
    for (const codecs::MainDistanceEdit &h : codecs::hysteresisEdits().first(4))
        expert::setMainText(h.edit, dist(*h.value));
    // The page's edits copy their whole millimetres into the variables: filled with
    // the shown decimals they would move the distances read.
    const QSignalBlocker quietHy(k->Edit_kibo_HY), quietKt(k->Edit_kibo_KT), quietGt(k->Edit_kibo_GT);
    k->Edit_kibo_HY->setText(dist(Wert_HY));
    Hysterese_Standard = Wert_HY;
    d->Edit_TR->setText(QString::number(Wert_TR));
    d->Edit_BZ->setText(fix3(Wert_BZ));
    expert::setMainText("Edit_DR", dist(Wert_DR));
    d->Edit_RR->setText(fix3(Wert_RR));
    Form1->TabSheet_vrt->Edit_RM->setText(QString::number(Wert_RM));
    d->Edit_HU->setText(QString::number(Haltezeit_groesser));
    // The expert form's Edit_HD is the on-delay; the main window's the hysteresis HD.
    d->Edit_HD->setText(QString::number(Haltezeit_kleiner));
    d->Edit_MD->setText(fix3(Wert_MD));
    d->Edit_SI->setText(QString::number(Wert_SI));
    // Runs the other way, from edit to variable, so Edit_VS must already hold the version when
    // this function is called.
    Softwarestand_Text = Form1->Edit_VS->text();
    d->Edit_AT->setText(QString::number(Wert_AT));
    expert::setMainText("Label_TB", QString::number(Wert_TB));
    codecs::noUnitPairOrPoint();
    // The editors take the registers; a box's update never asks for a write.
    const quint8 registers[] = {Flags_F1, Flags_F2, Flags_F8, Flags_FA};
    // An editor that is not found is skipped and the remaining registers are still filled.
    for (int n = 0; n < 4; ++n)
        if (expert::FlagByteEditor *e = Form1->flagEditor(kFlagEditors[n]))
            e->fill(registers[n]);
    // FS has no address of its own in the block tables and follows BZ. The edit copies the text of
    // Edit_BZ, so that one has to be set first.
    Wert_FS = Wert_BZ;
    expert::setMainText("Edit_FS", d->Edit_BZ->text());
    // 4 is the analog configuration, chosen by bit 2 of flag register 2; DoSettings4kibo tests for
    // the same 4.
    Ausgangskonfiguration = box("CheckBox_kiboFlags2_2") ? 4 : 2;
    codecs::selectOutputItem(Ausgangskonfiguration);
    if (Ausgangskonfiguration == 4) {
        Form1->TabSheet_vrt->Edit_NT->setText(dist(Wert_NT));
        expert::setMainText("Edit_LO", dist(Wert_LO));
        expert::setMainText("Edit_HI", dist(Wert_HI));
    }
    Form1->Edit_OT->setText(QString::number(Ausgangskonfiguration));
    // One flag bit supplies both last digits, so OM is either "00000" or "00011".
    const QChar nc = box("CheckBox_kiboFlags1_0") ? QLatin1Char('1') : QLatin1Char('0');
    Wert_OM = QStringLiteral("000") + nc + nc;
    Form1->Edit_OM->setText(Wert_OM);
    Form1->TabSheet_vrt->Edit_MS->setText(QString::number(Wert_MS));
    Form1->MSChange();
    Wert_TC = box("CheckBox_kiboFlags2_1") ? 1 : 0;
    d->Edit_TC->setText(QString::number(Wert_TC));
    Wert_AI = box("CheckBox_kiboFlags2_5") ? 1 : 0;
    Form1->TabSheet_qel_14->Edit_AI->setText(QString::number(Wert_AI));
    k->Edit_kibo_KT->setText(dist(Wert_KT));
    k->Edit_kibo_LT->setText(QString::number(Wert_LT));
    k->Edit_kibo_GT->setText(dist(Wert_GT));
    // The same bit has opposite meanings in and out of window mode, so the caption is chosen by
    // bit 2 each time the set is shown.
    if (expert::FlagByteEditor *e = Form1->flagEditor("Set_kiboFlags1"); e && e->box(0))
        e->box(0)->setText(box("CheckBox_kiboFlags1_2")
                               ? QCoreApplication::translate("TForm1", "Schaltausgang 1: 0: Öffner / 1: Schließer")
                               : QCoreApplication::translate("TForm1", "Schaltausgang 1: 0: Schließer / 1: Öffner"));
    // Only a fyrf or hovf block holds an AST before its layout; a welo or kibo block
    // holds switch points there, whatever its type byte says.
    if (Sensor_Typ == QLatin1String("fyrf") || Sensor_Typ == QLatin1String("hovf"))
        k->Edit_AST_hov->setText(typenumber::latin1Text(kAstFirst, kAstLength));
    if (!aus_Datei) {
        // The cast makes the number signed, as Take::Signed does: 4294967295 shows as -1.
        Form1->Edit_serial->setText(QString::number(qint32(typenumber::imageValue(112, 4))));
        Form1->Edit_FAN1->setText(QString::number(FAN1_Nummer));
        Form1->Edit_FAN2->setText(QString::number(FAN2_Nummer));
        showCalibration();
    }
    // Matches the UnderDefault rows of the parameter layout: the compensation values are taken
    // from a file only while defaults are written, so they are shown under the same condition.
    if (!aus_Datei || Modus_Wort.intern() == ModusWort::Intern::Default)
        showCompensation();
}

// Lays out the main window for the sensor and expects VarsToEdits_kibo to have run, since it uses
// Edit_OM, Ausgangskonfiguration and the flag boxes. It also changes variables: the points are
// parked and the hystereses recalculated.
void DoSettings4kibo()
{
    using namespace kibo;
    if (!Form1 || !MainDlg)
        return;
    typenumber::keepingLocks([] {
        TMainDlg *m = MainDlg;
        BeamPanel *b = m->beam;
        typenumber::buttonsAndLocks();
        m->BitBtn_Print->setEnabled(true);
        Default_wird_geladen = false;
        b->Label_bz->setVisible(true);
        b->Label_bz_Wert->setVisible(true);
        // nearbyint() rounds halves to even by default, so 2.5 shows as 2 mm; Wert_BZ itself keeps
        // its decimals.
        b->Label_bz_Wert->setText(QString::number(qint64(std::nearbyint(Wert_BZ))) + QStringLiteral(" mm"));
        // The casts give the list a single element type; a braced list of different widget
        // pointers would not compile here.
        for (QWidget *w : {static_cast<QWidget *>(b->Label_FS), static_cast<QWidget *>(b->Edit_FS),
                           static_cast<QWidget *>(b->Shape_FS)})
            w->setVisible(false);
        for (QWidget *w : {static_cast<QWidget *>(b->Bevel_FS), static_cast<QWidget *>(b->Label11),
                           static_cast<QWidget *>(b->Edit_DR)})
            w->setVisible(true);
        b->Berechne_Zykluszeit();
        Form1->AbColBitBtn_Online->setVisible(false);
        m->Button_ADDON->setVisible(true);
        m->analog->RadioGroup_IU->setVisible(false);
        m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
        touchKey();
        AddonSwitches *s = m->addon->switches;
        s->CheckBox_noise_supression->setVisible(false);
        s->CheckBox_DN->setVisible(false);
        s->CheckBox_DN->setEnabled(codecs::lockAllows("_Paircopy"));
        // Both window boxes are cleared before the window-mode handler is called with the box of
        // flag bit 2, so a state left by the previous sensor does not carry over.
        m->outputs->output(2).Fenster->setChecked(false);
        m->outputs->output(1).Fenster->setChecked(false);
        m->analog->CheckBox_MP->setVisible(false);
        m->analog->CheckBox_MP->setChecked(false);
        if (Ausgangskonfiguration == 4)
            codecs::showAnalogSlope();
        const QString om = Form1->Edit_OM->text();
        // The length is tested first because at(1) is out of range for a shorter text. A single
        // "0" becomes "00"; the five digits set by VarsToEdits_kibo pass unchanged.
        if (om.size() < 2 || (om.at(1) != QLatin1Char('0') && om.at(1) != QLatin1Char('1')))
            Form1->Edit_OM->setText(om + QLatin1Char('0'));
        const QString dn = Form1->TabSheet_qel_14->Edit_DN->text();
        // A text that is empty or starts with another character leaves the box as it was.
        if (dn.startsWith(QLatin1Char('0')))
            s->CheckBox_DN->setChecked(false);
        else if (dn.startsWith(QLatin1Char('1')) || dn.startsWith(QLatin1Char('2')))
            s->CheckBox_DN->setChecked(true);
        QCheckBox *tap = m->tempcomp->CheckBox_TapSense;
        // Inverted: a set bit 3 means the touch key is off.
        tap->setChecked(!box("CheckBox_kiboFlags1_3"));
        // A kibo sensor never shows the touch key.
        if (Sensor_Typ != QLatin1String("fyrf") && Sensor_Typ != QLatin1String("welo")
            && Sensor_Typ != QLatin1String("hovf"))
            tap->setVisible(false);
        parkPoints();
        hysteresisFromPoints();
        const expert::OutsideHooks &h = expert::outside();
        auto *flags1 = Form1->flagEditor("Set_kiboFlags1");
        auto *flags2 = Form1->flagEditor("Set_kiboFlags2");
        // The handlers get the editor's own box, or null when the editor does not exist.
        expert::call(h.Handle_D2Windowmode, flags1 ? flags1->box(2) : nullptr);
        expert::call(h.Handle_D2nonc, flags1 ? flags1->box(0) : nullptr);
        expert::call(h.Handle_TempComp, flags2 ? flags2->box(1) : nullptr);
        FilterPanel *f = m->filter;
        for (QWidget *w : {static_cast<QWidget *>(f->Label_EV1), static_cast<QWidget *>(f->Label_EV2),
                           static_cast<QWidget *>(f->ComboBox_Einschaltverzoegerung)})
            w->setVisible(false);
        expert::setMainVisible("Panel_Stromsparmodus", false);
        if (Sperren)
            Sperren->Do_Sperren();
        for (const char *panel : {"Panel_Empfindlichkeit", "Panel_Display", "Panel_Sync_Multiplex"})
            expert::setMainVisible(panel, false);
        expert::setMainVisible("Panel_Filter", true);
        // Shown for the whole group first; filterControls() hides it again for fyrf and hovf, so
        // the two lines must keep this order.
        expert::setMainVisible("Panel_ADDON_old_Filtersettings", true);
        filterControls();
        calibrationSpins();
        Form1->Label_gelSensor->setText(Sensor_Typ);
        codecs::hideDelayTabs();
        m->startScreen->setVisible(false);
    });
}
