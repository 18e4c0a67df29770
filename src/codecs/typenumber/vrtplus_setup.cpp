/*
 * Brings the main window in line with a vrt+ set that the expert form and the global values
 * already hold. DoSettings4vrtplus runs the shared steps first and then branches on the type
 * number: the short-layout type gets the diagnostics grid, the others the sequence in
 * measuringType, steered by their row of kTypeLooks. The steps read flag boxes, edits, decoded
 * variables and the block image, so these must be filled before the call. The order counts,
 * because later steps read controls that earlier ones have set or hide what commonSetup has shown.
 */
#include "codecs/typenumber/vrtplus_edit.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typenumber/block.h"
#include "codecs/typenumber/state.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "codecs/typenumber/windowsetup.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/fzazones.h"
#include "editors/hooks.h"
#include "editors/outputpages.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/state.h"
#include "measure/measurementpanel.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/page_vrtplus.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/vrtplusmainpage.h"
#include "shell/sperren.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <cmath>

namespace {


// ---- what the main window shows by type number ----------------------------------------

struct TypeLook {
    quint16 type;
    bool teachPin2;   // the teach input is pin 2, not pin 5
    bool rwmPanel;    // Panel_rwm_Empfindlichkeit shown (never hidden here)
    bool teachButton; // CheckBox_vrtplus_Teach_Taster
    bool mute;        // CheckBox_Mute
    bool pin2Panel;   // Panel_RWM_Pin2, unless the output configuration is 2
};
// A type number without a row gets kOtherType, so a new type needs a row here as soon as one of
// these switches is to be on for it.
const TypeLook kTypeLooks[] = {
    {6, true, true, false, true, false},
    {7, false, true, true, true, true},
    {10, false, true, true, true, false},
    {21, false, true, true, true, true},
};
constexpr TypeLook kOtherType{0, false, false, false, false, false};

// Finds the row by linear search and returns a reference into static storage, so the caller may
// keep it. Type 10 finds the row with pin 5, button and mute but no pin 2 panel; type 8 matches no
// row and gets kOtherType, where every switch is off.
const TypeLook &lookOf(quint16 type)
{
    for (const TypeLook &l : kTypeLooks)
        if (l.type == type)
            return l;
    return kOtherType;
}

// ---- the zdr diagnostics grid of type 20 -----------------------------------------------

const char *const kZdrRowNames[] = {
    QT_TRANSLATE_NOOP("TMainDlg", "Anzahl Echos"),      QT_TRANSLATE_NOOP("TMainDlg", "Trigger1 State"),
    QT_TRANSLATE_NOOP("TMainDlg", "Trigger2 State"),    QT_TRANSLATE_NOOP("TMainDlg", "Batterie Spannung"),
    QT_TRANSLATE_NOOP("TMainDlg", "Ladezustand mAh"),   QT_TRANSLATE_NOOP("TMainDlg", "System State"),
    QT_TRANSLATE_NOOP("TMainDlg", "chargeState"),       QT_TRANSLATE_NOOP("TMainDlg", "chargeHostState"),
    QT_TRANSLATE_NOOP("TMainDlg", "versorgung Pfad"),
};

// ---- interference-echo zones -------------------------------------------------------------

constexpr double kZoneDefaultWidth = 30; // mm; also the distance of a default start

// Pointers to the global variables and to the page's members let one loop serve the three zones.
// defaultStart is a function because Wert_FS and Wert_GT have to be read at set-up time, not when
// the table is initialised.
struct ZoneRow {
    int address; // start; the width follows at +2
    double *start, *width, *strength;
    double (*defaultStart)();
    ValueEdit *FzaPage::*startEdit;
    ValueEdit *FzaPage::*widthEdit;
    QComboBox *FzaPage::*strengthList;
};
// With Wert_FS at 200 an unset first zone starts at 230 mm; with Wert_GT at 5000 an unset second
// or third zone starts at 4970 mm.
const ZoneRow kZones[] = {
    {355, &FZA1_Start, &FZA1_Breite, &FZA1_Staerke, [] { return Wert_FS + kZoneDefaultWidth; },
     &FzaPage::Edit_FZA_1a, &FzaPage::Edit_FZA_1b, &FzaPage::ComboBox_FZA_1},
    {360, &FZA2_Start, &FZA2_Breite, &FZA2_Staerke, [] { return Wert_GT - kZoneDefaultWidth; },
     &FzaPage::Edit_FZA_2a, &FzaPage::Edit_FZA_2b, &FzaPage::ComboBox_FZA_2},
    {365, &FZA3_Start, &FZA3_Breite, &FZA3_Staerke, [] { return Wert_GT - kZoneDefaultWidth; },
     &FzaPage::Edit_FZA_3a, &FzaPage::Edit_FZA_3b, &FzaPage::ComboBox_FZA_3},
};

// ---- conversions that end the set-up -------------------------------------------------------

using editors::formText;
using codecs::integerOf;

// ---- the steps ---------------------------------------------------------------------------


using typenumber::selectItem;




// Fills the name column and leaves the cells of column 1 alone. The names are only marked for
// translation in the table and looked up here, so they appear in the language in force at set-up.
void diagnosticsGrid()
{
    QTableWidget *grid = MainDlg->PageControl_Main->StringGrid_zdr;
    grid->setColumnWidth(0, 150);
    grid->setColumnWidth(1, 80);
    grid->setRowHeight(0, 20);
    grid->setRowHeight(1, 20);
    for (int row = 0; row < int(std::size(kZdrRowNames)); ++row)
        setGridCell(grid, row, 0, QCoreApplication::translate("TMainDlg", kZdrRowNames[row]));
}

// Must run after commonSetup, which shows Button_ADDON; the button is hidden again here. None of
// the steps for channels, delays or zones run for this type.
void diagnosticsType()
{
    typenumber::takeVersion();
    Form1->Label_gelSensor->setText(QStringLiteral("vrt+"));
    MainDlg->Button_ADDON->setVisible(false);
    Ausgangskonfiguration = 0;
    diagnosticsGrid();
    MainDlg->startScreen->setVisible(false);
}

// Carries the flag boxes of the expert form over to the add-on page. The signal blockers last
// until the function returns, so every setChecked on these three boxes has to stay inside it. The
// reference temperature step later reads the compensation box set here.
void addonSwitches(const TypeLook &look)
{
    VrtplusMainPage *page = MainDlg->addon->vrtplusMain;
    // Their click handlers write the inverse into the flag boxes these come from: set
    // here, they would change the loaded set.
    const QSignalBlocker quietTemp(page->CheckBox_vrtplus_Tempkomp);
    const QSignalBlocker quietPin(page->CheckBox_vrtplus_Teach_Pin5);
    const QSignalBlocker quietButton(page->CheckBox_vrtplus_Teach_Taster);
    page->CheckBox_vrtplus_Tempkomp->setChecked(editors::formChecked("CheckBox_TK_Flags_1"));
    // The caption of one type would otherwise stay for the next sensor.
    page->CheckBox_vrtplus_Teach_Pin5->setText(look.teachPin2
                                                   ? QCoreApplication::translate("TMainDlg", "ext. Teach Pin 2")
                                                   : QCoreApplication::translate("TMainDlg", "ext. Teach Pin 5"));
    // A set teach-in flag switches that teach input off.
    page->CheckBox_vrtplus_Teach_Pin5->setChecked(!editors::formChecked("CheckBox_TeachIn_Flags_0"));
    // Inverted like the pin above: with flag bit 1 set the box ends up unchecked.
    page->CheckBox_vrtplus_Teach_Taster->setChecked(!editors::formChecked("CheckBox_TeachIn_Flags_1"));
    if (look.rwmPanel)
        MainDlg->addon->rwm->setVisible(true);
    page->CheckBox_vrtplus_Teach_Taster->setVisible(look.teachButton);
}









// The zones from the counts the reader left in the image: a second set-up gives the
// same millimetres, where the decoded variables would be scaled twice.
void zones()
{
    // Read once, so start and width of all zones are scaled alike. A count of 2504 gives 250.4 mm
    // at the 0.1 mm unit and 2504 mm at the 1 mm unit.
    const double unit = codecs::distanceUnit_vrtplus();
    for (const ZoneRow &z : kZones) {
        *z.start = typenumber::imageValue(z.address, 2) * unit;
        *z.width = typenumber::imageValue(z.address + 2, 2) * unit;
    }
    // A start of 0 counts as "not set". The comparison is exact because a zero count times the
    // unit is exactly 0. The width is then replaced as well, even if the image holds one.
    for (const ZoneRow &z : kZones)
        if (*z.start == 0) {
            *z.start = z.defaultStart();
            *z.width = kZoneDefaultWidth;
        }
    FzaPage *page = MainDlg->PageControl_Main->fza;
    // The edits show whole millimetres while the variables keep the fraction: 250.4 is shown as
    // 250.
    for (const ZoneRow &z : kZones) {
        (page->*z.startEdit)->setText(QString::number(qint64(std::nearbyint(*z.start))));
        (page->*z.widthEdit)->setText(QString::number(qint64(std::nearbyint(*z.width))));
        // Unlike start and width, the strength comes from the decoded variable, since it is a list
        // item and has no unit to scale.
        selectItem(page->*z.strengthList, qint64(*z.strength));
    }
    // Runs after the variables and edits of all three zones are filled, so a handler that looks at
    // a neighbouring zone finds its new values.
    for (int n = 1; n <= 3; ++n) {
        page->Edit_FZA_a_Handle(n);
        page->Edit_FZA_b_Handle(n);
    }
}

// The full set-up of a measuring type. addonSwitches has to come before referenceTemperature,
// which reads the compensation box of the main window and not the flag of the expert form.
void measuringType(const TypeLook &look)
{
    TMainDlg *m = MainDlg;
    addonSwitches(look);
    m->analog->CheckBox_MP->setVisible(false);
    // Hiding alone would keep the limitation active. If the box was checked, unchecking it runs
    // AnalogPage::CheckBox_MPClick, which parks Wert_MP and hides its edit and marker; if it was
    // already unchecked, nothing runs.
    m->analog->CheckBox_MP->setChecked(false);
    typenumber::channelModes(Handle_SSC_Modus_vrtplus);
    typenumber::analogSlope();
    typenumber::takeVersion();
    Form1->Label_gelSensor->setText(QStringLiteral("vrt+"));
    typenumber::hysteresisSpins();
    // A count of 0.4 ms at the 1 mm unit, 0.1 ms at 0.1 mm.
    typenumber::repetitionRate(editors::formChecked("CheckBox_Messung_Flags_1") ? 0.4 : 0.1);
    typenumber::referenceTemperature();
    typenumber::openerD2();
    typenumber::delaySpins();
    // Called directly, so the handler runs even when the loaded filter type equals the one already
    // selected and no change would be signalled.
    m->filter->ComboBox_vrtplus_FiltertypChange();
    typenumber::delayTabs();
    Form1->TabSheet_vrtplus->ComboBox_LCtrl_1_MessdatensatzChange();
    selectItem(m->addon->rwm->ComboBox_rwm_Empfindlichkeit, integerOf(formText("Edit_strobe_modus")));
    m->outputs->CheckBox_Mute->setVisible(look.mute);
    m->addon->vrtplusMain->Panel_RWM_Pin2->setVisible(look.pin2Panel && Ausgangskonfiguration != 2);
    // The default starts use Wert_FS and Wert_GT as they stand at this point, so both must hold
    // the values of the loaded set by now.
    zones();
    m->startScreen->setVisible(false);
}

} // namespace

// Entry point of the set-up. commonSetup goes first because both branches take back or refine part
// of what it shows, and the surrounding keepingLocks applies the input locks after the last step.
void DoSettings4vrtplus()
{
    typenumber::keepingLocks([] {
        typenumber::commonSetup();
        MainDlg->measurement->Panel_Alert->setVisible(false);
        if (Sensor_Typnummer == vrtplus::kShortLayoutType)
            diagnosticsType();
        else
            measuringType(lookOf(Sensor_Typnummer));
    });
}
