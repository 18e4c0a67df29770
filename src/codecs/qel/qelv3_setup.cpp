/*
 * Fits the main window and the expert form to the parameter set held in the global state, for two
 * model groups that share one long set-up. The set-up runs its steps in a fixed order, since later
 * ones read boxes that earlier ones filled and override what earlier ones showed. Small tables
 * keyed by model name, firmware number and output configuration decide which panels appear. The
 * synchronisation and power-saving functions read the flag boxes of the expert form, so the bit
 * strings have to be spread over those boxes first. The choice handler goes the other way, from
 * the combo box back into the boxes.
 */
#include "codecs/qel/qelv3_setup.h"
#include "codecs/qel/qelv3.h"
#include "codecs/qelsetup.h"
#include "codecs/sensitivity.h"

#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/virtualzero.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/dispatch.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_qelv5.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/sperren.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

using codecs::lockAllows;
using codecs::syncFlagEditor;

enum class Model { V3, Kzr };

bool is(const QString &s, const char *t) { return s == QLatin1String(t); }

QelAddonPanel *addon() { return MainDlg->addon->qel; }
SensitivityPanel *sensitivity() { return MainDlg->addon->qel->sensitivity; }

QCheckBox *formBox(const char *name) { return editors::formBox(name); }
bool formChecked(const char *name) { return editors::formChecked(name); }

// ---- the flag editors synchronised from their bit strings -----------------

const char *const kFlagEditorsV3[] = {"Set_qel_FR1", "Set_qel_FR2", "Set_qel_FR3", "Set_qel_FR4",
                                      "Set_qel_FR5", "Set_qel_FR6", "Set_DP"};

// ---- captions and panels by model ----------------------------------------------------------------

struct ModelLook {
    const char *model;
    bool tapSenseExtTeach; // "Ext.Teach" with its hint instead of "TapSense"
    bool powerSaving;      // Panel_Stromsparmodus shown
};
// The first row whose name equals Modellvariante applies, and a name without a row leads to the
// unsupported-model message. A qel-M, for example, gets the Ext.Teach caption and no power-saving
// panel.
const ModelLook kModelLooks[] = {
    {"qel+", false, true},
    {"qel-M", true, false},
    {"qel-R1", false, false},
    {"qel+DDD", false, false},
    {"qel-SyncLeader", false, false},
};

void unsupportedModel()
{
    // The name goes in after translation, so a translated text has to keep the %s placeholder.
    ui::showMessage(QCoreApplication::translate("TMainDlg", "Der angeschlossene Sensor wird von dieser") + QLatin1Char('\r')
                    + QCoreApplication::translate("TMainDlg", "%s Softwareversion nicht unterstützt.")
                          .replace(QLatin1String("%s"), QStringLiteral("Quillbridge")));
}

void tapSenseCaption()
{
    MainDlg->tempcomp->CheckBox_TapSense->setText(QCoreApplication::translate("TMainDlg", "TapSense"));
}

void applyModelLook()
{
    for (const ModelLook &m : kModelLooks) {
        if (!is(Modellvariante, m.model))
            continue;
        // Only a starting state: Set_Stromsparmodus_qelV3 runs later in the set-up and shows the
        // panel again where displayRule allows it.
        addon()->Panel_Display->setVisible(false);
        QCheckBox *tap = MainDlg->tempcomp->CheckBox_TapSense;
        if (m.tapSenseExtTeach) {
            tap->setText(QCoreApplication::translate("TMainDlg", "Ext.Teach"));
            tap->setToolTip(QCoreApplication::translate("TMainDlg", "Bei deaktiviertem ext. Teach, ist die Synchronisation aktiv."));
        } else {
            tapSenseCaption();
        }
        addon()->Panel_Stromsparmodus->setVisible(m.powerSaving);
        return;
    }
    unsupportedModel();
}

// ---- the output delays into the main window ----------------------------------

struct DelayCopy {
    const char *mainSpin;
    SpinEdit *QelV5Page::*formSpin;
};
// The main-window boxes are looked up by name, the form's by member pointer. The numbers do not
// run in parallel: the SSC2 boxes take the D1 delays and the SSC1 boxes the D2 delays.
const DelayCopy kDelayCopies[] = {
    {"SpinEdit_SSC2_OnDelay", &QelV5Page::SpinEdit_EV_D1}, {"SpinEdit_SSC2_OFFDelay", &QelV5Page::SpinEdit_AV_D1},
    {"SpinEdit_SSC1_OnDelay", &QelV5Page::SpinEdit_EV_D2}, {"SpinEdit_SSC1_OFFDelay", &QelV5Page::SpinEdit_AV_D2},
    {"SpinEdit_EV_D3", &QelV5Page::SpinEdit_EV_D3},        {"SpinEdit_AV_D3", &QelV5Page::SpinEdit_AV_D3},
    {"SpinEdit_EV_D4", &QelV5Page::SpinEdit_EV_D4},        {"SpinEdit_AV_D4", &QelV5Page::SpinEdit_AV_D4},
};

// ---- synchronisation panel: visibility by model --------------------------------------

enum class V5 { Any, Yes, No };
// A rule applies when the model name matches, the V5 condition holds and, if smallConfigsOnly is
// set, the output configuration is a small one. A rule that does not apply leaves the panel as it
// was.
struct SyncRule {
    const char *model;
    V5 v5;
    bool smallConfigsOnly; // only with configuration 1, 2, 4 or 8
    bool shown;
    bool hideActive; // CheckBox_SyncMux_active hidden
};
// The two qel-M rows exclude each other through V5_Protokoll, so at most one row applies to a set
// and the order of rows does not matter. A second row for a model needs a condition that keeps it
// apart in the same way.
const SyncRule kSyncRules[] = {
    {"qel+", V5::Any, false, true, false},          {"qel-M", V5::No, false, false, false},
    {"qel-M", V5::Yes, false, true, true},          {"qel-R1", V5::Any, true, true, false},
    {"qel+DDD", V5::Any, false, false, false},      {"qel-SyncLeader", V5::Any, false, false, false},
    {"kzr", V5::Any, true, true, false},
};

bool smallConfig() { return Ausgangskonfiguration == 1 || Ausgangskonfiguration == 2 || Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8; }
// Configurations 4 and 8 count as small as well as analog; 16 is analog only.
bool analogConfig() { return Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8 || Ausgangskonfiguration == 16; }

void setMultiplexVisible(bool on)
{
    QelAddonPanel *a = addon();
    for (QWidget *w : std::initializer_list<QWidget *>{a->SpinEdit_MA, a->SpinEdit_MM, a->Label_AdrMUX, a->Label_MM,
                                                        a->Label_Syncactive})
        w->setVisible(on);
}

// Panel_Display shown for an analog configuration of the qel+ and kzr models.
void displayRule()
{
    // Sets the panel both ways, so a call also hides it when the configuration or the model does
    // not fit.
    addon()->Panel_Display->setVisible(analogConfig() && (is(Modellvariante, "qel+") || is(Modellvariante, "kzr")));
}

// ---- power-saving combo box from the flag bits -----------------------------------------

enum class Then { Sync, SyncDisplay, HideSync, NotAllowed };
struct PowerRow {
    bool on, dim, sync;
    int item; // -1: unchanged
    Then then;
};
// Firmware 32 or later: the synchronisation bit is not part of the choice.
const PowerRow kPowerRows32[] = {
    {true, false, false, 0, Then::SyncDisplay},
    {true, true, false, 1, Then::SyncDisplay},
    {false, true, false, 2, Then::Sync},
    {false, false, false, 2, Then::Sync},
};
// All eight combinations of the three bits have a row, so the search in Set_Stromsparmodus_qelV3
// always finds one. The two rows with both on and sync clear are the forbidden ones.
const PowerRow kPowerRowsOld[] = {
    {true, false, true, 0, Then::SyncDisplay},  {true, true, true, 1, Then::SyncDisplay},
    {false, true, true, 2, Then::Sync},         {false, false, true, 2, Then::HideSync},
    {true, true, false, 3, Then::HideSync},     {true, false, false, 3, Then::HideSync},
    {false, true, false, -1, Then::NotAllowed}, {false, false, false, -1, Then::NotAllowed},
};

// ---- power-saving choice into the flag bits ----------------------------------------------

enum class Display { Rule, Hidden };
struct ChoiceRow {
    int item;
    bool on, dim;
    bool syncOld; // the synchronisation bit before firmware 32
    Display display;
};
// The way back is not an exact mirror of the tables above. The bits off and dim are read as item
// 2, but choosing item 2 clears both bits. Item 3 exists in the combo box only before firmware 32.
const ChoiceRow kChoiceRows[] = {
    {0, true, false, true, Display::Rule},
    {1, true, true, true, Display::Rule},
    {2, false, false, true, Display::Hidden},
    {3, true, false, false, Display::Hidden},
};

// ---- sensitivity and gain ramp --------------------------------------------------------

void setupStrobeWay()
{
    sensitivity()->setRampVisible(false);
    static const int kRampVersions[] = {34, 42, 43, 44, 45, 46, 48, 49};
    bool rampVersion = false;
    for (int v : kRampVersions)
        rampVersion = rampVersion || VS_Nummer == v;
    // ST_Flag is true for a V5 set of whatever model, otherwise only for a qel+ with a listed
    // firmware: 46 gives true, 47 gives false.
    ST_Flag = V5_Protokoll || (is(Modellvariante, "qel+") && rampVersion);
}

void selectSensitivity()
{
    sensitivity()->setVisible(true);
    codecs::selectSensitivity(sensitivity());
}

// ---- the set-up of both models -----------------------------------------------------------------

void switchOnDelay()
{
    FilterPanel *f = MainDlg->filter;
    for (QWidget *w : std::initializer_list<QWidget *>{f->Label_EV1, f->Label_EV2, f->ComboBox_Einschaltverzoegerung})
        w->setVisible(false);
    // A stored 255 is shown as the first entry; other values are used directly as the index.
    f->ComboBox_Einschaltverzoegerung->setCurrentIndex(Einschaltverzoegerung == 255 ? 0 : Einschaltverzoegerung);
    const QChar m = Modellbuchstabe;
    // The controls were hidden above and come back only if both conditions hold: firmware 32 with
    // model letter 1 shows them, firmware 31 with the same letter does not.
    if (VS_Nummer > 31 && (m == QLatin1Char('0') || m == QLatin1Char(' ') || m == QLatin1Char('1')))
        for (QWidget *w : std::initializer_list<QWidget *>{f->Label_EV1, f->Label_EV2, f->ComboBox_Einschaltverzoegerung})
            w->setVisible(true);
}

// Calls the change handler directly while the combo box carries tag 1. The tag has to return to 0
// afterwards, or later changes by the user would still run as part of the set-up.
void runSwitchOnDelayQuietly()
{
    QComboBox *c = MainDlg->filter->ComboBox_Einschaltverzoegerung;
    ui::setTag(c, 1);
    MainDlg->filter->ComboBox_EinschaltverzoegerungChange(c);
    ui::setTag(c, 0);
}

// The family flag from the sensor list entry of the device ID.
void familyFromDeviceId(Model model)
{
    // This call also selects the device's entry in the form's list, and it raises an error if the
    // ID is no number. In that case Flag_pym and Sensor_Familie keep their earlier values.
    const QString prefix = codecs::deviceListPrefix();
    Flag_pym = false;
    if (model == Model::V3) {
        if (prefix == QLatin1String("qel"))
            Sensor_Familie = QStringLiteral("qel");
        // These three prefixes are handled as the qel family with Flag_pym set. A prefix that is
        // not tested for leaves Sensor_Familie unchanged.
        if (prefix == QLatin1String("pym") || prefix == QLatin1String("YQ3") || prefix == QLatin1String("BUS")) {
            Flag_pym = true;
            Sensor_Familie = QStringLiteral("qel");
        }
        Form1->CheckBox_pym->setChecked(Flag_pym);
    } else {
        if (prefix == QLatin1String("qel") || prefix == QLatin1String("pym"))
            Sensor_Familie = prefix;
        // Runs after the assignment above on purpose: a pym entry first sets the family to its own
        // prefix and ends as qel with the flag set.
        if (prefix == QLatin1String("pym")) {
            Flag_pym = true;
            Sensor_Familie = QStringLiteral("qel");
        }
    }
}

// The order of the steps carries meaning. Flag boxes are filled from their bit strings before the
// touch key, synchronisation and power-saving steps read them, and the panel overrides for
// Flag_pym and the deactivated output come after the steps that may show those panels. The device
// ID is evaluated midway, so an invalid one leaves the earlier steps done and the later ones not
// run.
void setup(Model model)
{
    // Nothing the set-up runs writes: the set is the sensor's or its file's already.
    const expert::FillScope filling;
    // The locks hold whichever way the set-up ends, and last: code that enables a
    // control must not undo its lock.
    const auto locks = qScopeGuard([] {
        // Sperren may be null, in which case there are no locks to apply.
        if (Sperren)
            Sperren->Do_Sperren();
    });
    const bool kzr = model == Model::Kzr;
    TMainDlg *m = MainDlg;

    // Expert-form captions
    if (!kzr) {
        // The box is looked up by name and skipped if the form has none.
        if (QCheckBox *b = formBox("CheckBox_qel_FR1_7"))
            b->setText(V5_Protokoll ? QStringLiteral("---")
                                    : QCoreApplication::translate("TForm1", "Messwertausgabe in 125 ns (nur qel+25/35)"));
    }
    if (QWidget *mf = Form1->findChild<QWidget *>(QStringLiteral("GroupBox_MF")))
        mf->setVisible(kzr);
    // Buttons and cycle time
    codecs::applyButtonLocks();
    m->beam->Berechne_Zykluszeit();
    // Distance editors
    m->zero->showForModel();
    codecs::showSinglePointEditors();
    // Baud menu
    codecs::chooseBaudItem(Wert_BD);
    // Add-on panels
    Form1->AbColBitBtn_Online->setVisible(true);
    m->addon->Panel_ADDON_qel->setVisible(true);
    m->Button_ADDON->setVisible(true);
    m->filter->Panel_Filter->setVisible(true);
    if (kzr)
        sensitivity()->ComboBox_Empfindlichkeit->setVisible(true);
    else
        addon()->Panel_Sync_Multiplex->setVisible(true);
    addon()->Panel_Display->setVisible(false);
    // Filter
    m->filter->Set_ComboBox_Filtertyp();
    m->filter->ComboBox_Filterparameter->setCurrentIndex(Filterparameter);
    m->filter->ComboBox_Filtertyp->setCurrentIndex(Filtertyp);
    // The handler is called outright because setCurrentIndex signals nothing when the index stays
    // the same.
    m->filter->ComboBox_FiltertypChange(m->filter->ComboBox_Filtertyp);
    m->analog->CheckBox_MP->setChecked(false);
    m->analog->CheckBox_MP->setVisible(false);
    familyFromDeviceId(model);
    // Output configuration
    codecs::selectOutputItem(Ausgangskonfiguration);
    // Switch-on delay
    switchOnDelay();
    if (kzr)
        runSwitchOnDelayQuietly();
    // Locked check boxes
    m->tempcomp->CheckBox_TC->setEnabled(lockAllows("_Tempkomp"));
    m->addon->switches->CheckBox_DN->setEnabled(lockAllows("_Paircopy"));
    // Window modes
    for (int n = 1; n <= 4; ++n)
        m->outputs->Set_Windowmode(n);
    // Analog slope
    if (analogConfig()) {
        QRadioButton *rising = m->analog->RadioButton_steigend;
        QRadioButton *falling = m->analog->RadioButton_fallend;
        // Only 0 and 1 name a slope. With another value, such as 255, both buttons end up
        // unchecked instead of keeping the choice of the previous set.
        if (Wert_AI == 0) {
            rising->setChecked(true);
        } else if (Wert_AI == 1) {
            falling->setChecked(true);
        } else {
            // Neither: an exclusive pair unchecks only with its exclusion off.
            for (QRadioButton *b : {rising, falling}) {
                b->setAutoExclusive(false);
                b->setChecked(false);
                b->setAutoExclusive(true);
            }
        }
        m->analog->Handle_steigendfallend();
    }
    // NO/NC text, measured-value unit, foreground suppression within the blind zone
    codecs::settleModeUnitAndForeground();
    // Flag boxes from their bit strings
    for (const char *e : kFlagEditorsV3)
        if (!kzr || qstrcmp(e, "Set_qel_FR6") != 0)
            syncFlagEditor(e);
    // Display mode and locks
    addon()->Handle_RadioGroup_Display();
    // An intermediate pass. Steps below still change enabled states, so the pass of the scope
    // guard is the one that settles them.
    if (Sperren)
        Sperren->Do_Sperren();
    // Analog output type
    m->analog->RadioGroup_IU->setVisible(analogConfig());
    // The filler runs only where the group is shown, with configuration 4, 8 or 16.
    if (analogConfig())
        m->analog->Set_RadioGroup_IU();
    // Sensitivity and gain ramp; the kzr display filler has run the ramp steps.
    if (!kzr)
        qelv3::gainRampSteps(true);
    selectSensitivity();
    // Synchronisation label
    addon()->showSyncMode();
    // Temperature values
    Form1->TabSheet_qel_family->Edit_TTChange();
    Form1->TabSheet_qel_family->Edit_TMChange();
    // Touch key and model
    m->Handle_TapSense(formBox("CheckBox_qel_FR1_1"));
    // Enabled without asking the locks; the guard at the end disables the box again if a lock
    // demands it.
    m->tempcomp->CheckBox_TapSense->setEnabled(true);
    if (!kzr) {
        // Caption and hint go back to the default before the model's look is applied.
        // applyModelLook changes the hint only for qel-M, so without this a model set up after a
        // qel-M would keep the Ext.Teach hint.
        tapSenseCaption();
        m->tempcomp->CheckBox_TapSense->setToolTip(QCoreApplication::translate("TMainDlg", "TapSense") + QLatin1Char(' ')
                                                   + QCoreApplication::translate("TMainDlg", "EIN/AUS"));
        applyModelLook();
    } else if (!is(Modellvariante, "kzr")) {
        unsupportedModel();
    } else {
        tapSenseCaption();
        addon()->Panel_Stromsparmodus->setVisible(true);
    }
    // Synchronisation and power saving
    Set_Sync_Multiplex_qelV3();
    // Has to follow the synchronisation step: for some bit combinations it hides the
    // synchronisation panel, which the model rules would otherwise show again.
    Set_Stromsparmodus_qelV3();
    // Comes after the power-saving step, which may have shown Panel_Display through displayRule.
    if (Flag_pym) {
        addon()->Panel_Stromsparmodus->setVisible(false);
        addon()->Panel_Display->setVisible(false);
    }
    // Deactivated output
    QComboBox *sno = Form1->TabSheet_qel_family->ComboBox_SNO;
    if (!kzr) {
        // 255 is turned into 0 in the stored value itself, not just in the display. Other values
        // above 4 select item 0 but stay in Wert_SNO.
        if (Wert_SNO == 255)
            Wert_SNO = 0;
        sno->setCurrentIndex(Wert_SNO <= 4 ? Wert_SNO : 0);
        // A chosen deactivated output overrides the model rules, so this stands after
        // Set_Sync_Multiplex_qelV3.
        if (sno->currentIndex() != 0)
            addon()->Panel_Sync_Multiplex->setVisible(false);
    } else {
        sno->setCurrentIndex(codecs::deactivatedOutputItem(Wert_SNO));
    }
    // Model label and operating concept
    Form1->Label_gelSensor->setText(Modellvariante);
    // Only 255 selects the first item; every other value, 0 included, selects the second.
    Form1->TabSheet_qelV5->RadioGroup_Bedienkonzept->setItemIndex(Bedienkonzept == 255 ? 0 : 1);
    if (!kzr) {
        // Serial number of a sensor's V5 block
        if (V5_Protokoll && !aus_Datei)
            Form1->Edit_serial->setText(QString::number(qelv3::imageNumber(250, 4)));
        // Output delays
        // Shown only: a value beyond the main window's range must not come back
        // clamped into the expert form, whose value the writer sends.
        for (const DelayCopy &d : kDelayCopies)
            if (auto *s = qobject_cast<QSpinBox *>(expert::mainControl(d.mainSpin))) {
                const QSignalBlocker quiet(s);
                s->setValue((Form1->TabSheet_qelV5->*d.formSpin)->value());
            }
        // Per-output delay tabs
        for (int n = 1; n <= 4; ++n) {
            const SwitchOutputs::Output &o = m->outputs->output(n);
            o.modeColumn->setTabVisible(o.modeColumn->indexOf(o.TabSheet_EVAV), false);
        }
        // Switch-on delay handler, without its notice
        runSwitchOnDelayQuietly();
        // Blind zone
        Form1->TabSheet_divs->Edit_BZChange();
    }
    // Reached only when no step raised an error; otherwise this line does not run and the start
    // screen stays as it was.
    m->startScreen->setVisible(false);
}

} // namespace

void qelv3::gainRampSteps(bool copyRow)
{
    qelv3::showSensitivityAndStrobe();
    // Sets ST_Flag, which the next call takes as its argument, so the two must not be swapped.
    setupStrobeWay();
    codecs::setupThirdItem(sensitivity(), ST_Flag);
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    codecs::rebuildRampList(sensitivity(),
                            {plus->ComboBox_Value, plus->ComboBox_Hold, plus->ComboBox_VH_length,
                             plus->SpinEdit_Value_gering, plus->SpinEdit_Hold_gering},
                            copyRow);
}

void DoSettings4qelV3() { setup(Model::V3); }

void DoSettings4kzr() { setup(Model::Kzr); }

// Works in three stages: the model rules set the panel, the output configuration may hide it
// again, and the resulting panel state decides what the boxes show. It may also clear
// CheckBox_qel_FR1_4, so callers that need the bit as it was have to read it beforehand.
void Set_Sync_Multiplex_qelV3()
{
    QelAddonPanel *a = addon();
    QGroupBox *panel = a->Panel_Sync_Multiplex;
    for (const SyncRule &r : kSyncRules) {
        if (!is(Modellvariante, r.model))
            continue;
        if ((r.v5 == V5::Yes && !V5_Protokoll) || (r.v5 == V5::No && V5_Protokoll))
            continue;
        if (r.smallConfigsOnly && !smallConfig())
            continue;
        panel->setVisible(r.shown);
        // The box is only hidden in this function, never shown again.
        if (r.hideActive)
            a->CheckBox_SyncMux_active->setVisible(false);
    }
    // Overrides the rules above: a qel+ with configuration 16 is shown by its row and hidden here.
    if (Ausgangskonfiguration == 16 || Ausgangskonfiguration == 32 || Ausgangskonfiguration == 64)
        panel->setVisible(false);

    // isHidden asks for the panel's own state. isVisible would also be false while a parent is not
    // shown, and the wrong branch would run.
    if (panel->isHidden()) {
        // The user cannot change the address: the writer sends it back as read.
        const QSignalBlocker quiet(a->CheckBox_SyncMux_active);
        a->CheckBox_SyncMux_active->setChecked(true);
    } else if (formChecked("CheckBox_qel_FR1_4")) {
        // Address 11 counts as multiplexing off and clears the flag box; addresses up to 10 keep
        // it on and show the address controls. Addresses above 11 change nothing here.
        if (Wert_MA == 11) {
            editors::setFormBox("CheckBox_qel_FR1_4", false);
            a->CheckBox_SyncMux_active->setChecked(false);
            setMultiplexVisible(false);
        } else if (Wert_MA <= 10) {
            editors::setFormBox("CheckBox_qel_FR1_4", true);
            a->CheckBox_SyncMux_active->setChecked(true);
            setMultiplexVisible(true);
        }
    } else {
        a->CheckBox_SyncMux_active->setChecked(false);
        setMultiplexVisible(false);
    }
    if (VS_Nummer < 32)
        a->CheckBox_SyncMux_active->setVisible(false);
}

// Translates the flag bits into the combo box item and then adjusts the panels that depend on it.
// The first matching row ends the search.
void Set_Stromsparmodus_qelV3()
{
    QelAddonPanel *a = addon();
    QComboBox *combo = a->ComboBox_Stromsparmodus;
    a->Panel_Display->setVisible(false);
    const bool on = formChecked("CheckBox_qel_FR1_2");
    const bool dim = formChecked("CheckBox_qel_FR1_3");
    // Read before the table is applied, because Set_Sync_Multiplex_qelV3 can clear this box.
    const bool sync = formChecked("CheckBox_qel_FR1_4");
    const bool v32 = VS_Nummer >= 32;
    // The list is shared by successive sensors, so the fourth entry is removed or added back as
    // the firmware requires. This comes before the selection, since older firmware may need item
    // 3.
    if (v32) {
        if (combo->count() == 4)
            combo->removeItem(3);
    } else if (combo->count() == 3) {
        combo->addItem(QCoreApplication::translate("TMainDlg", "Display+Sync aus"));
    }
    const PowerRow *begin = v32 ? std::begin(kPowerRows32) : std::begin(kPowerRowsOld);
    const PowerRow *end = v32 ? std::end(kPowerRows32) : std::end(kPowerRowsOld);
    for (const PowerRow *r = begin; r != end; ++r) {
        // Firmware 30 with on set and dim and sync clear, for example, matches the row for item 3
        // and hides the synchronisation panel. From firmware 32 the same on and dim give item 0
        // whatever the sync bit is.
        if (r->on != on || r->dim != dim || (!v32 && r->sync != sync))
            continue;
        if (r->item >= 0)
            combo->setCurrentIndex(r->item);
        switch (r->then) {
        case Then::SyncDisplay:
            Set_Sync_Multiplex_qelV3();
            displayRule();
            break;
        case Then::Sync: Set_Sync_Multiplex_qelV3(); break;
        case Then::HideSync: a->Panel_Sync_Multiplex->setVisible(false); break;
        case Then::NotAllowed:
            a->Panel_Sync_Multiplex->setVisible(false);
            ui::showMessage(QCoreApplication::translate("TMainDlg", "nicht erlaubt"));
            break;
        }
        return;
    }
}

// An index without a row, such as -1 for no selection, leaves bits and panels untouched.
void Handle_Stromsparmodus_qelV3()
{
    const int item = addon()->ComboBox_Stromsparmodus->currentIndex();
    for (const ChoiceRow &r : kChoiceRows) {
        if (r.item != item)
            continue;
        editors::setFormBox("CheckBox_qel_FR1_2", r.on);
        editors::setFormBox("CheckBox_qel_FR1_3", r.dim);
        // From firmware 32 the synchronisation bit is independent of this choice and is left
        // alone.
        if (VS_Nummer < 32) {
            editors::setFormBox("CheckBox_qel_FR1_4", r.syncOld);
            if (r.syncOld)
                Set_Sync_Multiplex_qelV3();
        }
        if (r.display == Display::Rule)
            displayRule();
        else
            addon()->Panel_Display->setVisible(false);
        return;
    }
}
