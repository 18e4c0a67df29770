// The window set-up of the fyr sensors: the filter-type panel, one point per output
// on all four outputs, the flag registers 023 and 029 and the one-way barrier.
#include "codecs/typecode/fyr.h"

#include "codecs/qelsetup.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/hooks.h"
#include "editors/widgets.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_family.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

// Controls of the main window by name: hidden, then shown.
const char *const kHidden[] = {"Edit_VN2", "Shape_VN2", "Edit_VN5", "Shape_VN5"};

bool analogConfig() { return Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8 || Ausgangskonfiguration == 16; }

} // namespace

void DoSettings4fyr()
{
    // Nothing the set-up runs writes: the set is the sensor's or its file's already.
    const expert::FillScope filling;
    const auto locks = qScopeGuard([] {
        if (Sperren)
            Sperren->Do_Sperren();
    });
    TMainDlg *m = MainDlg;
    QelAddonPanel *addon = m->addon->qel;
    FilterPanel *filter = m->filter;

    // 1. Distance editors: one point per output
    for (const char *n : kHidden)
        expert::setMainVisible(n, false);
    codecs::showSinglePointEditors();
    // 2. Baud menu
    codecs::chooseBaudItem(Wert_BD);
    // 3. Buttons
    codecs::applyButtonLocks();
    m->BitBtn_Temp->setEnabled(false);
    // 4. Cycle time
    m->beam->Berechne_Zykluszeit();
    Default_wird_geladen = false;
    // 5. Add-on panels
    Form1->AbColBitBtn_Online->setVisible(true);
    m->addon->Panel_ADDON_qel->setVisible(true);
    m->Button_ADDON->setVisible(true);
    // 6. Filter panel
    filter->Set_ComboBox_Filtertyp();
    addon->sensitivity->ComboBox_Empfindlichkeit->setVisible(true);
    addon->Panel_Display->setVisible(false);
    filter->Panel_Filter->setVisible(true);
    // 7. Switch-on delay
    filter->ComboBox_Einschaltverzoegerung->setCurrentIndex(Einschaltverzoegerung == 255 ? 0 : Einschaltverzoegerung);
    for (QWidget *w : std::initializer_list<QWidget *>{filter->Label_EV1, filter->Label_EV2,
                                                        filter->ComboBox_Einschaltverzoegerung})
        w->setVisible(true);
    // 8. Filter
    filter->ComboBox_Filterparameter->setCurrentIndex(Filterparameter);
    filter->ComboBox_Filtertyp->setCurrentIndex(Filtertyp);
    filter->ComboBox_FiltertypChange(filter->ComboBox_Filtertyp);
    // 9. No measuring point
    m->analog->CheckBox_MP->setChecked(false);
    m->analog->CheckBox_MP->setVisible(false);
    // 10. Device and output configuration
    codecs::deviceListPrefix();
    codecs::selectOutputItem(Ausgangskonfiguration);
    // 11. Locked check boxes
    m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
    m->addon->switches->CheckBox_DN->setEnabled(codecs::lockAllows("_Paircopy"));
    // 12. Window modes
    for (int n = 1; n <= 4; ++n)
        m->outputs->Set_Windowmode(n);
    // 13. Analog slope
    if (analogConfig())
        codecs::showAnalogSlope();
    // 14. to 16. NO/NC text, measured-value unit, foreground suppression
    codecs::settleModeUnitAndForeground();
    // 17. Flag boxes from their bit strings. The box of bit 3 runs the one-way barrier
    // handler, which reads the box of bit 2: it must show this set's bit already, not
    // the sensor's before, whose barrier values would replace the set's.
    if (QCheckBox *barrier = editors::formBox("CheckBox_Flags_fyr_2")) {
        const QSignalBlocker quiet(barrier);
        barrier->setChecked(Wert_EN & 0x04);
    }
    codecs::syncFlagEditor("Set_PCfyr");
    codecs::syncFlagEditor("Set_Flagsfyr");
    // 18. Locks, no analog output type
    if (Sperren)
        Sperren->Do_Sperren();
    m->analog->RadioGroup_IU->setVisible(false);
    // 19. Synchronisation label
    addon->showSyncMode();
    // 20. Temperature values
    Form1->TabSheet_qel_family->Edit_TTChange();
    Form1->TabSheet_qel_family->Edit_TMChange();
    // 21. Panels the family has not
    for (QWidget *w : std::initializer_list<QWidget *>{addon->Panel_Display, addon->Panel_Sync_Multiplex,
                                                        addon->sensitivity, addon->Panel_Stromsparmodus})
        w->setVisible(false);
    // 22. Touch key
    m->Handle_TapSense(editors::formBox("CheckBox_Flags_fyr_1"));
    m->tempcomp->CheckBox_TapSense->setEnabled(true);
    // 23. Deactivated output
    if (Wert_SNO == 255)
        Wert_SNO = 0;
    Form1->TabSheet_qel_family->ComboBox_SNO->setCurrentIndex(codecs::deactivatedOutputItem(Wert_SNO));
    // 24. One-way barrier
    Form1->Handle_fyr_Einwegschranke();
    // 25. Model label, delay tabs, start screen
    Form1->Label_gelSensor->setText(QStringLiteral("fyr"));
    codecs::hideDelayTabs();
    m->startScreen->setVisible(false);
}
