#pragma once
// The filter and delay controls of the main window: the older filter panel
// (method, damping on approach and recession, mean value, tolerance band) on
// `Panel_ADDON_old_Filtersettings`; `Panel_Filter` (filter type, strength, switch-on
// delay) on `Panel_ADDON_qel`; the filter type and strength of the vrt+ page; the
// switch-on and switch-off delays on the "EV / AV" tabs of D3 and D4. Each handler
// keeps the control, its parameter variable and the expert form's field in step.
#include <QObject>

class AddonArea;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class SpinEdit;
class SwitchOutputs;

class FilterPanel : public QObject {
    Q_OBJECT
public:
    FilterPanel(AddonArea *addon, SwitchOutputs *outputs, QObject *parent = nullptr);

    // Older filter panel.
    QComboBox *ComboBox_EM; // "kein", "Toleranzband", "Standard", "Mittelwert"
    QGroupBox *GroupBox_OffDelay;
    QScrollBar *ScrollBar_OffDelay;
    QLabel *Label_OffDelay;
    QLabel *Label_OffDelayTime;
    QGroupBox *GroupBox_OnDelay;
    QScrollBar *ScrollBar_OnDelay;
    QLabel *Label_OnDelay;
    QLabel *Label_OnDelayTime;
    QGroupBox *GroupBox_MW;
    QScrollBar *ScrollBar_MW;
    QLabel *Label_MW;
    QLabel *Label_MWTime;
    QGroupBox *GroupBox_TB;
    QScrollBar *ScrollBar_TB;
    QLabel *Label_TB;
    QLabel *Label_TBTime;

    // Panel_Filter.
    QFrame *Panel_Filter;
    QComboBox *ComboBox_Filtertyp;       // "F00" ... by kind (Set_ComboBox_Filtertyp)
    QComboBox *ComboBox_Filterparameter; // "P00" ... "P09"
    QLabel *Label6;                      // "Filterstärke"
    QComboBox *ComboBox_Einschaltverzoegerung; // "t00" ... "t20"; Tag 1: no message once
    QLabel *Label_EV1;
    QLabel *Label_EV2;

    // vrt+ page.
    QComboBox *ComboBox_vrtplus_Filtertyp;    // "F00" ... "F04"
    QComboBox *ComboBox_vrtplus_Filterstaerke; // "P00" ... "P09"
    QLabel *Label_Filterstaerke;
    QLineEdit *Edit_vrtplus_MD; // maximum object speed, 1.0 to 2.5 m/s
    QLabel *Label_vrtplus_MD;

    // Output delays of D3 and D4, copied into the expert form.
    SpinEdit *SpinEdit_EV_D3;
    SpinEdit *SpinEdit_EV_D4;
    SpinEdit *SpinEdit_AV_D3;
    SpinEdit *SpinEdit_AV_D4;

    void ComboBox_EMChange();
    void ScrollBar_OffDelayChange();
    void ScrollBar_OnDelayChange();
    void ScrollBar_MWChange();
    void ScrollBar_TBChange();
    void Show_DelayTimes();
    void Show_MWTime();
    void Set_ComboBox_Filtertyp();
    // False when the filter table could not be applied; nothing is written then.
    bool ComboBox_FiltertypChange(QObject *Sender);
    void ComboBox_FilterparameterChange();
    void ComboBox_EinschaltverzoegerungChange(QObject *Sender);
    void ComboBox_vrtplus_FiltertypChange();
    void ComboBox_vrtplus_FilterstaerkeChange();
    // Wert_MD keeps the speed shown on entering; a change outside 1.0 to 2.5 m/s
    // (or no number) is refused with a message and the remembered speed restored.
    void Edit_vrtplus_MDEnter();
    void Edit_vrtplus_MDChange();

private:
    void buildOldFilter(QFrame *panel);
    void buildPanelFilter(QWidget *area);
    void buildVrtplus(QWidget *area);
    void buildOutputDelays(SwitchOutputs *outputs);
    void delayChanged(bool receding);
    void setDelayLabels(bool receding);

    SwitchOutputs *m_outputs = nullptr;
};
