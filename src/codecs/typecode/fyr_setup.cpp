// The window set-ups of the fyr sensors and of the zefa and hub+ sensors: the
// filter-type panel, one point per output, the flag registers and, for fyr, the
// one-way barrier; for zefa the warnings of settings it cannot take.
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
#include "model/expert/page_zefa_plus.h"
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

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Controls of the main window by name: hidden, then shown.
const char *const kHidden[] = {"Edit_VN2", "Shape_VN2", "Edit_VN5", "Shape_VN5"};

bool analogConfig() { return Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8 || Ausgangskonfiguration == 16; }

bool is(const QString &s, const char *t) { return s == QLatin1String(t); }

// Nothing a set-up runs writes: the set is the sensor's or its file's already. The
// locks apply again on every way out.
class SetUpScope {
public:
    SetUpScope() = default;
    SetUpScope(const SetUpScope &) = delete;
    SetUpScope &operator=(const SetUpScope &) = delete;
    ~SetUpScope()
    {
        if (Sperren)
            Sperren->Do_Sperren();
    }

private:
    const expert::FillScope m_filling;
};

// The distance editors of one point per output, the baud menu, the buttons and the
// cycle time (fyr steps 1 to 4, zefa and hub+ 1 to 6). Only the zefa group has the
// temperature adjustment.
void startSetUp(bool zefaGroup)
{
    TMainDlg *m = MainDlg;
    for (const char *n : kHidden)
        expert::setMainVisible(n, false);
    // Unticking a zefa's measuring point would park its point XA; its end-value flag
    // sets the box later.
    codecs::showSinglePointEditors(zefaGroup);
    m->addon->switches->CheckBox_noise_supression->setVisible(
        (is(Sensor_Typ, "hub+") || is(Sensor_Bezeichnung, "hub+"))
        && (Ausgangskonfiguration == 1 || Ausgangskonfiguration == 2));
    codecs::chooseBaudItem(Wert_BD);
    codecs::applyButtonLocks();
    m->BitBtn_Temp->setEnabled(zefaGroup);
    m->beam->Berechne_Zykluszeit();
    Default_wird_geladen = false;
    Form1->AbColBitBtn_Online->setVisible(true);
    m->addon->Panel_ADDON_qel->setVisible(true);
    m->Button_ADDON->setVisible(true);
}

// The filter panel from Filtertyp and Filterparameter.
void showFilter()
{
    FilterPanel *filter = MainDlg->filter;
    filter->ComboBox_Filterparameter->setCurrentIndex(Filterparameter);
    filter->ComboBox_Filtertyp->setCurrentIndex(Filtertyp);
    filter->ComboBox_FiltertypChange(filter->ComboBox_Filtertyp);
}

void showDelay(bool visible)
{
    FilterPanel *filter = MainDlg->filter;
    filter->ComboBox_Einschaltverzoegerung->setCurrentIndex(Einschaltverzoegerung == 255 ? 0 : Einschaltverzoegerung);
    for (QWidget *w : std::initializer_list<QWidget *>{filter->Label_EV1, filter->Label_EV2,
                                                        filter->ComboBox_Einschaltverzoegerung})
        w->setVisible(visible);
}

// Device list, output configuration, locked boxes, window modes, analog slope, NO/NC
// text, unit and foreground suppression (fyr steps 10 to 16, zefa 13 to 17).
void outputSteps()
{
    TMainDlg *m = MainDlg;
    codecs::deviceListPrefix();
    codecs::selectOutputItem(Ausgangskonfiguration);
    m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
    m->addon->switches->CheckBox_DN->setEnabled(codecs::lockAllows("_Paircopy"));
    for (int n = 1; n <= 4; ++n)
        m->outputs->Set_Windowmode(n);
    if (analogConfig())
        codecs::showAnalogSlope();
    codecs::settleModeUnitAndForeground();
}

// Locks, no analog output type, the synchronisation label and the temperature values
// (fyr steps 18 to 20, zefa 19 to 21).
void lockAndTemperatureSteps()
{
    if (Sperren)
        Sperren->Do_Sperren();
    MainDlg->analog->RadioGroup_IU->setVisible(false);
    MainDlg->addon->qel->showSyncMode();
    Form1->TabSheet_qel_family->Edit_TTChange();
    Form1->TabSheet_qel_family->Edit_TMChange();
}

void deactivatedOutput()
{
    if (Wert_SNO == 255)
        Wert_SNO = 0;
    Form1->TabSheet_qel_family->ComboBox_SNO->setCurrentIndex(codecs::deactivatedOutputItem(Wert_SNO));
}

void finishSetUp(const QString &model)
{
    Form1->Label_gelSensor->setText(model);
    codecs::hideDelayTabs();
    MainDlg->startScreen->setVisible(false);
}

// What a zefa cannot take: the warning with the program's name, then the value the
// next write carries.
void warnUnsupported(const char *text)
{
    ui::warning(QCoreApplication::translate("TMainDlg", text).replace(QLatin1String("%s"), QStringLiteral("Quillbridge")));
}

} // namespace

void DoSettings4fyr()
{
    const SetUpScope scope;
    TMainDlg *m = MainDlg;
    QelAddonPanel *addon = m->addon->qel;
    FilterPanel *filter = m->filter;

    // 1. to 5. Distance editors, baud menu, buttons, cycle time, add-on panels
    startSetUp(false);
    // 6. Filter panel
    filter->Set_ComboBox_Filtertyp();
    addon->sensitivity->ComboBox_Empfindlichkeit->setVisible(true);
    addon->Panel_Display->setVisible(false);
    filter->Panel_Filter->setVisible(true);
    // 7. Switch-on delay
    showDelay(true);
    // 8. Filter
    showFilter();
    // 9. No measuring point
    m->analog->CheckBox_MP->setChecked(false);
    m->analog->CheckBox_MP->setVisible(false);
    // 10. to 16. Device, outputs, NO/NC text, measured-value unit, foreground suppression
    outputSteps();
    // 17. Flag boxes from their bit strings. The box of bit 3 runs the one-way barrier
    // handler, which reads the box of bit 2: it must show this set's bit already, not
    // the sensor's before, whose barrier values would replace the set's.
    if (QCheckBox *barrier = editors::formBox("CheckBox_Flags_fyr_2")) {
        const QSignalBlocker quiet(barrier);
        barrier->setChecked(Wert_EN & 0x04);
    }
    codecs::syncFlagEditor("Set_PCfyr");
    codecs::syncFlagEditor("Set_Flagsfyr");
    // 18. to 20. Locks, no analog output type, synchronisation label, temperature values
    lockAndTemperatureSteps();
    // 21. Panels the family has not
    for (QWidget *w : std::initializer_list<QWidget *>{addon->Panel_Display, addon->Panel_Sync_Multiplex,
                                                        addon->sensitivity, addon->Panel_Stromsparmodus})
        w->setVisible(false);
    // 22. Touch key
    m->Handle_TapSense(editors::formBox("CheckBox_Flags_fyr_1"));
    m->tempcomp->CheckBox_TapSense->setEnabled(true);
    // 23. Deactivated output
    deactivatedOutput();
    // 24. One-way barrier
    Form1->Handle_fyr_Einwegschranke();
    // 25. Model label, delay tabs, start screen
    finishSetUp(QStringLiteral("fyr"));
}

void DoSettings4zefa()
{
    const SetUpScope scope;
    TMainDlg *m = MainDlg;
    QelAddonPanel *addon = m->addon->qel;
    FilterPanel *filter = m->filter;
    const bool zefa = is(Sensor_Bezeichnung, "zefa");

    // 1. to 7. Distance editors, noise suppression, baud menu, buttons with the
    // temperature adjustment, cycle time, add-on panels
    startSetUp(true);
    // 8. Filter panel. The list of this kind first: set into the list of the kind
    // before, F03 and F04 of a hub+ after a zefa would show no item.
    filter->Set_ComboBox_Filtertyp();
    showFilter();
    filter->Panel_Filter->setVisible(true);
    addon->sensitivity->ComboBox_Empfindlichkeit->setVisible(true);
    addon->Panel_Display->setVisible(false);
    // 9. Switch-on delay: hub+ only, and not for an analog output alone
    showDelay(is(Sensor_Bezeichnung, "hub+") && Ausgangskonfiguration != 4);
    // 10. An on-delay a zefa cannot take is switched off.
    if (zefa && Einschaltverzoegerung != 0) {
        Einschaltverzoegerung = 0;
        warnUnsupported(QT_TRANSLATE_NOOP("TMainDlg", "Die im Sensor eingestellte Einschaltverzögerung wird von %s "
                                                      "nicht unterstützt.\nDie Einschaltverzögerung wird nicht aktiviert."));
        filter->ComboBox_Einschaltverzoegerung->setCurrentIndex(0);
    }
    // 11. A filter method a zefa cannot take goes back to the works setting.
    if (zefa && Filtertyp >= 3) {
        warnUnsupported(QT_TRANSLATE_NOOP("TMainDlg", "Die im Sensor eingestellte Filtermethode wird von %s nicht "
                                                      "unterstützt.\nDie Filtereinstellung wird auf Werkseinstellung "
                                                      "zurückgesetzt."));
        const bool analog = Ausgangskonfiguration == 4 || Ausgangskonfiguration == 8;
        Filtertyp = analog ? 2 : 1;
        Filterparameter = analog ? 1 : 0;
        filter->ComboBox_Filtertyp->setCurrentIndex(Filtertyp);
        filter->ComboBox_Filterparameter->setCurrentIndex(Filterparameter);
    }
    // 12. Measuring point
    m->analog->CheckBox_MP->setVisible(true);
    // 13. to 17. Device, outputs, NO/NC text, unit, foreground suppression
    outputSteps();
    // 18. Flag boxes from their bit strings. Bit 0 of 090 (highest gain against noise)
    // is cleared on every load and goes to the sensor cleared with the next write.
    if (expert::FlagByteEditor *gain = Form1->flagEditor("Set_zefaFlags090")) {
        QString bits = gain->edit()->text();
        if (!bits.isEmpty())
            bits.back() = QLatin1Char('0');
        gain->edit()->setText(bits);
    }
    for (const char *editor : {"Set_zefaFlags023", "Set_zefaFlags029", "Set_zefaFlags065", "Set_zefaFlags090",
                               "Set_zefaFlags091"})
        codecs::syncFlagEditor(editor);
    // 19. to 21. Locks, no analog output type, synchronisation label, temperature
    // values, panels the family has not
    lockAndTemperatureSteps();
    for (QWidget *w : std::initializer_list<QWidget *>{addon->Panel_Display, addon->sensitivity,
                                                        addon->Panel_Stromsparmodus})
        w->setVisible(false);
    // 22. The multi-function input's lower bit is the external teach.
    QCheckBox *tap = m->tempcomp->CheckBox_TapSense;
    m->Handle_TapSense(editors::formBox("CheckBox_zefaFlags029_4"));
    tap->setEnabled(true);
    tap->setVisible(true);
    tap->setText(QCoreApplication::translate("TMainDlg", "Ext.Teach"));
    tap->setToolTip(QCoreApplication::translate("TMainDlg", "Bei deaktiviertem ext. Teach ist "
                                                            "Synchronisation/Multiplexbetrieb aktiv."));
    // 23. Synchronisation while the external teach is off
    addon->Panel_Sync_Multiplex->setVisible(!tap->isChecked());
    // 24. Deactivated output
    deactivatedOutput();
    // 25. to 27. The end-value limit is flag bit 3 of 065; without it no measuring point.
    // Unticking the box parks XA, which is the end value's register, as the user's
    // click does; a set loaded after one with the limit keeps its own XA.
    const QCheckBox *limit = editors::formBox("CheckBox_zefaFlags065_3");
    const double xa = Wert_XA;
    m->analog->CheckBox_MP->setChecked(limit && limit->isChecked());
    if (!m->analog->CheckBox_MP->isChecked()) {
        Wert_XA = xa;
        Wert_MP = 9999;
        expert::setMainText("Edit_MP", codecs::distanceText(Wert_MP, Nachkommastellen));
    }
    // 28. No synchronisation box
    addon->CheckBox_SyncMux_active->setVisible(false);
    // 29. Device values: the connected sensor's, or a default file's of this kind
    const bool defaults = Modus_Wort.intern() == ModusWort::Intern::Default;
    if (!aus_Datei
        || (defaults && ((is(Sensor_Bezeichnung, "hub+") && is(Sensor_Typ, "hub+")) || zefa)))
        zefa::showDeviceValues();
    // 26., 30. Model label, delay tabs, start screen
    finishSetUp(Sensor_Typ);
}
