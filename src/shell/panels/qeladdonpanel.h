#pragma once
// The add-on panel of the qel V3/V5 sensors (`Panel_ADDON_qel`): display
// brightness, display mode, sensitivity with the gain ramp, synchronisation and
// multiplex addressing.
#include <QObject>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QTimer;
class SensitivityPanel;
class SettingCheckBox;
class SpinEdit;

namespace panels {

// The display mode's bits DP0, DP1, DP2 of each item of ComboBox_Display; -1 for a
// combination that no item stands for.
int displayItem(bool dp0, bool dp1, bool dp2);

} // namespace panels

class QelAddonPanel : public QObject {
    Q_OBJECT
public:
    // Builds the panel's controls into `area` (Panel_ADDON_qel).
    QelAddonPanel(QFrame *area, QObject *parent = nullptr);

    QFrame *Panel_Stromsparmodus;
    QComboBox *ComboBox_Stromsparmodus; // "hell", "gedimmt", "aus", "+Sync aus"
    QFrame *Panel_Display;
    QComboBox *ComboBox_Display; // "mm", "0..100 %", "100...0 %"
    SensitivityPanel *sensitivity; // Panel_Empfindlichkeit
    QGroupBox *Panel_Sync_Multiplex;
    SettingCheckBox *CheckBox_SyncMux_active;
    SpinEdit *SpinEdit_MA; // multiplex address 0..11; 0 synchronous, 11 off
    QLabel *Label_AdrMUX;
    SpinEdit *SpinEdit_MM; // highest address of the group 1..10
    QLabel *Label_MM;
    QLabel *Label_Syncactive;
    QTimer *Timer_MultiplexAdress; // 500 ms: the address label back to normal

    void ComboBox_StromsparmodusChange();
    void ComboBox_DisplayClick();
    // The display bits of the expert form into ComboBox_Display.
    void Handle_RadioGroup_Display();
    void CheckBox_SyncMux_activeClick();
    // The full ranges again: the entry of one spin edit bounds it by the other only
    // while the user edits it, so a later read shows its values unclamped.
    void resetLimits();
    void SpinEdit_MAEnter();
    void SpinEdit_MMEnter();
    void SpinEdit_MAChange();
    void SpinEdit_MMChange();
    void Timer_MultiplexAdressTimer();
    // Label_Syncactive from the multiplex address: "Multiplexbetrieb" for an address,
    // "Synchronbetrieb" for 0.
    void showSyncMode();

private:
    void setLabelHighlighted(bool on);
};
