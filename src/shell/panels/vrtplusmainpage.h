#pragma once
// The main page of the vrt+ add-on (`TabSheet_ADDON_vrtplus_main`): LED,
// temperature compensation, teach input and button, function of pin 2,
// synchronisation and multiplexing, and the qelta sensitivity panel.
#include <QObject>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QWidget;
class SensitivityPanel;
class SettingCheckBox;
class SpinEdit;

namespace panels {

// The address items "Aus", "Sync aktiv", "Multiplex Adresse 1" ... "10",
// "IO-Link-Sync" (the last one empty on the nyl113 page) and the participant counts.
void fillMuxCombos(QComboBox *address, QComboBox *count, bool nyl113);
// The participant count matters only for a multiplex address.
bool muxCountShown(int addressIndex);
// ComboBox_MuxAdresseChange and its nyl113 twin.
void showMuxCount(const QComboBox *address, QComboBox *count);

} // namespace panels

class VrtplusMainPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls into `page` (TabSheet_ADDON_vrtplus_main).
    VrtplusMainPage(QWidget *page, QObject *parent = nullptr);

    SettingCheckBox *CheckBox_LEDModus;
    SettingCheckBox *CheckBox_vrtplus_Tempkomp;
    SpinEdit *SpinEdit_RefTemp; // read by the vrt+ writer
    QLabel *Label_RefTemp;
    SettingCheckBox *CheckBox_vrtplus_Teach_Pin5;
    SettingCheckBox *CheckBox_vrtplus_Teach_Taster;
    QFrame *Panel_RWM_Pin2;
    QComboBox *ComboBox_Pin2; // "I/U automatisch", "Push-Pull", "Spannung", "Strom"
    QGroupBox *GroupBox_SyncMux;
    QComboBox *ComboBox_MuxAdresse;
    QComboBox *ComboBox_MuxAnzahl;
    SensitivityPanel *sensitivity; // Panel_qelta_Empfindlichkeit

    // The expert-form boxes keep the inverted state of the teach and compensation boxes.
    void CheckBox_LEDModusClick();
    void CheckBox_vrtplus_TempkompClick();
    void CheckBox_vrtplus_Teach_Pin5Click();
    void CheckBox_vrtplus_Teach_TasterClick();
    void ComboBox_Pin2Change();
    void ComboBox_MuxAdresseChange();
};
