// The window set-up of the classic qel: the older filter panel instead of the filter
// type, no online programming, two far points hidden, and the boxes of register EN.
#include "codecs/qel/qel14.h"

#include "codecs/qelsetup.h"
#include "editors/analogpage.h"
#include "editors/beampanel.h"
#include "editors/hooks.h"
#include "editors/state.h"
#include "editors/switchoutputs.h"
#include "editors/widgets.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/sperren.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "shell/panels/panelcontrols.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace {

// Item of ComboBox_EM by the filter method EM.
struct MethodItem {
    quint8 method;
    int item;
};
const MethodItem kMethodItems[] = {{0, 0}, {1, 0}, {2, 2}, {3, 3}};

// The boxes of register EN by the character of its bit string (from 1).
const char *const kEnBoxes[] = {
    "CheckBox_IUSelect", "CheckBox_IUFix",       "CheckBox_AutoMaxdiff",
    "CheckBox_Sprache",  "CheckBox_Tapsense",    "CheckBox_Temperaturkompensation",
    "CheckBox_Sendesignalextern", "CheckBox_Sendesignalintern",
};

bool analogConfig() { return Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8 || Ausgangskonfiguration == 16; }

void enBoxes()
{
    const QString bits = Form1->flagEditor("Set_EN") ? Form1->flagEditor("Set_EN")->edit()->text() : QString();
    for (int k = 0; k < 8; ++k) {
        const int digit = k < bits.size() ? bits.at(k).digitValue() : 0;
        editors::setFormBox(kEnBoxes[k], ByteIsOne(quint8(qMax(0, digit))));
    }
}

} // namespace

void DoSettings4qel14()
{
    // Nothing the set-up runs writes: the set is the sensor's or its file's already.
    const expert::FillScope filling;
    // The locks hold whichever way the set-up ends, and last, so that enabling the
    // allowed controls does not give a pym sensor its touch key back.
    const auto locks = qScopeGuard([] {
        if (Sperren)
            Sperren->Do_Sperren();
        if (Flag_pym && MainDlg)
            MainDlg->tempcomp->CheckBox_TapSense->setEnabled(false);
    });
    TMainDlg *m = MainDlg;

    // 1. Distance editors
    expert::setMainVisible("Edit_VN5", false);
    expert::setMainVisible("Shape_VN5", false);
    for (QWidget *w : std::initializer_list<QWidget *>{m->beam->Shape_FS, m->beam->Edit_FS, m->beam->Label_FS,
                                                        m->tempcomp->CheckBox_TapSense})
        w->setVisible(true);
    m->addon->switches->CheckBox_noise_supression->setVisible(false);
    m->addon->switches->CheckBox_DN->setVisible(true);
    m->addon->switches->CheckBox_DN->setText(QCoreApplication::translate("TMainDlg", "PairCopy Master"));
    m->outputs->output(2).Fenster->setChecked(false);
    m->outputs->output(1).Fenster->setChecked(false);
    m->analog->CheckBox_MP->setChecked(false);
    for (const char *n : codecs::farPointControls())
        expert::setMainVisible(n, false);
    // 2. Buttons
    m->SetButtons();
    // 3. No online programming
    Form1->AbColBitBtn_Online->setVisible(false);
    Form1->AbColBitBtn_Online->setChecked(false);
    // 4. Older filter panel
    m->filter->Panel_Filter->setVisible(false);
    m->addon->qel->sensitivity->ComboBox_Empfindlichkeit->setVisible(false);
    m->addon->Panel_ADDON_old_Filtersettings->setVisible(true);
    m->analog->CheckBox_MP->setVisible(true);
    // 5. Blind zone
    Form1->TabSheet_divs->Edit_BZChange();
    // 6. Device and family
    const QString prefix = codecs::deviceListPrefix();
    if (prefix == QLatin1String("qel"))
        Sensor_Familie = QStringLiteral("qel");
    if (prefix == QLatin1String("pym")) {
        Sensor_Familie = QStringLiteral("qel");
        Flag_pym = true;
    }
    if (Flag_pym)
        Form1->CheckBox_pym->setChecked(true);
    // 7. Baud rate (19. the menu items shown)
    codecs::chooseBaudItem(Wert_BD);
    // 8. Output configuration
    codecs::selectOutputItem(Ausgangskonfiguration);
    // 9. Locked check boxes
    m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
    m->addon->switches->CheckBox_DN->setEnabled(codecs::lockAllows("_Paircopy"));
    // 10. Window modes
    for (int n : {2, 1, 3, 4})
        m->outputs->Set_Windowmode(n);
    // 11. Analog slope
    if (analogConfig()) {
        m->analog->CheckBox_MP->setChecked(Wert_MP < Wert_DR);
        codecs::showAnalogSlope();
    }
    // 12. NO/NC text
    const QString om = Form1->Edit_OM->text();
    if (om.size() < 2 || (om.at(1) != QLatin1Char('0') && om.at(1) != QLatin1Char('1')))
        Form1->Edit_OM->setText(om + QLatin1Char('0'));
    // 13. Measured-value unit
    codecs::chooseUnitItem(Form1->TabSheet_qel_14->Edit_PC->text());
    // 14. PairCopy
    m->addon->switches->CheckBox_DN->setVisible(true);
    const QString dn = Form1->TabSheet_qel_14->Edit_DN->text();
    if (dn.startsWith(QLatin1Char('0')))
        m->addon->switches->CheckBox_DN->setChecked(false);
    else if (dn.startsWith(QLatin1Char('1')) || dn.startsWith(QLatin1Char('2')))
        m->addon->switches->CheckBox_DN->setChecked(true);
    // 15. Filter method
    QComboBox *em = m->filter->ComboBox_EM;
    if (em->count() > 1)
        em->setItemText(1, QString());
    for (const MethodItem &i : kMethodItems)
        if (i.method == Wert_EM)
            em->setCurrentIndex(i.item);
    m->filter->ComboBox_EMChange();
    // 16. Buttons the locks allow
    codecs::applyButtonLocks();
    m->BitBtn_Temp->setEnabled(false);
    // 17.
    m->Button_ADDON->setVisible(true);
    // 18. Cycle time
    m->beam->Berechne_Zykluszeit();
    // 20. Foreground suppression within the blind zone
    if (Wert_FS <= Wert_BZ)
        m->beam->Edit_FS->setText(Form1->TabSheet_divs->Edit_BZ->text());
    // 21. The boxes of register EN
    enBoxes();
    // 22. Touch key
    m->Handle_TapSense(editors::formBox("CheckBox_Tapsense"));
    m->tempcomp->CheckBox_TapSense->setEnabled(!Flag_pym);
    m->tempcomp->CheckBox_TapSense->setText(QCoreApplication::translate("TMainDlg", "TapSense"));
    // 23. The locks: on the way out
    // 24. Analog output type
    m->analog->RadioGroup_IU->setVisible(analogConfig());
    if (analogConfig()) {
        const bool fix = editors::formChecked("CheckBox_IUFix");
        m->analog->RadioGroup_IU->setItemIndex(!fix ? 0 : editors::formChecked("CheckBox_IUSelect") ? 2 : 1);
    }
    // 25. Model label, delay tabs, start screen
    Form1->Label_gelSensor->setText(QStringLiteral("1.4 "));
    codecs::hideDelayTabs();
    m->startScreen->setVisible(false);
}
