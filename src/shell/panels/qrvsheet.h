#pragma once
// The page of the qrv double-sheet sensors `TabSheet_qrv`: the tabs operating mode
// ("Betriebsart"), output functions ("Ausgangsfunktionen") and the material
// visualisation, with the mounting distance beside them; and the two double-sheet
// delays of `Panel_ADDON_qrv`. The frame sets the C1..C3 texts at every start screen.
#include <QWidget>
#include <functional>

class MountingDistance;
class QFrame;
class QLabel;
class QTabWidget;
class QrvMaterialPanel;
class RadioGroup;
class SpinEdit;

namespace panels {

// Routines of the qrv codec the page calls; tests may put their own in.
struct QrvHooks {
    std::function<void()> Set_Betriebsart_qrv;
    std::function<void()> Show_Triggermode_qrv;
    std::function<void()> Set_Triggermode_qrv;
    std::function<void()> F2qrvToCheckBoxes;
    std::function<void()> F3qrvToCheckBoxes;
};
QrvHooks &qrvHooks();
// Back to the codec's routines.
void resetQrvHooks();

} // namespace panels

class QrvSheet : public QWidget {
    Q_OBJECT
public:
    explicit QrvSheet(QWidget *parent = nullptr);

    QLabel *Label_C1;
    QLabel *Label_C2;
    QLabel *Label_C3;
    QLabel *Label_achtung_qrv;
    QLabel *Label_qrv_Schaltschwelle2;
    // The input table of the mode tab: the material rows' names and the states of
    // C1 to C3 that choose each material.
    QLabel *Label_M1, *Label_M2, *Label_M3, *Label_M4;
    QLabel *Label_M1C1, *Label_M1C2, *Label_M1C3;
    QLabel *Label_M2C1, *Label_M2C2, *Label_M2C3;
    QLabel *Label_M3C1, *Label_M3C2, *Label_M3C3;
    QLabel *Label_M4C1, *Label_M4C2, *Label_M4C3;
    QLabel *Label_factorysetting; // above the factory-setting buttons, in "Free Run - 4 Teach-in"
    QTabWidget *PageControl_qrv;
    RadioGroup *RadioGroup_Betriebsart; // Tag: its index when it got the focus
    RadioGroup *RadioGroup_Triggermode;
    RadioGroup *RadioGroup_PTriggermode;
    RadioGroup *RadioGroup_D1;
    RadioGroup *RadioGroup_D2;
    SpinEdit *SpinEdit_standard; // hidden: the material classes of the slots
    SpinEdit *SpinEdit_G2;
    SpinEdit *SpinEdit_G3;
    SpinEdit *SpinEdit_TW;
    SpinEdit *SpinEdit_adr34;
    QrvMaterialPanel *Visualisierung; // the material slots
    MountingDistance *mounting;       // ScrollBar_Montageabstand, Image_Empf, Label_Montageabstand

    // Panel_ADDON_qrv's delays; built into the add-on area by buildAddon.
    SpinEdit *SpinEdit_PH_DB = nullptr;
    SpinEdit *SpinEdit_Filter_DB = nullptr;
    void buildAddon(QFrame *panel);

    void RadioGroup_BetriebsartEnter();
    void RadioGroup_BetriebsartClick();
    void RadioGroup_TriggermodeClick();
    void RadioGroup_PTriggermodeClick();
    void RadioGroup_D1Click();
};
