#pragma once
// The label and splice sensors' panels: the add-on panels Panel_ADDON_gak (gak and
// gav), Panel_ADDON_gavm and Panel_ADDON_gavx, and the teach-in buttons of their
// pages TabSheet_gak, TabSheet_gavm and TabSheet_gavX. The handlers keep the
// expert form's flag bits and the parameter image in step; a user's change writes
// once while online programming is on.
#include <QObject>

class AddonArea;
class MountingDistance;
class OutputPages;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class RadioGroup;
class SpinEdit;
class TempCompPanel;

class LabelPanels : public QObject {
    Q_OBJECT
public:
    LabelPanels(AddonArea *addon, OutputPages *pages, TempCompPanel *tempcomp, QObject *parent = nullptr);

    // Panel_ADDON_gak.
    RadioGroup *RadioGroup_gav_Funktion_D2;
    RadioGroup *RadioGroup_gav_D1_geschaltet_bei;
    RadioGroup *RadioGroup_gav_D2_geschaltet_bei;
    RadioGroup *RadioGroup_gav_Funktion_C2;
    QCheckBox *CheckBox_gav_autnachfuehrung;
    QCheckBox *CheckBox_gavTastergesperrt;
    QCheckBox *CheckBox_gakSync;
    QComboBox *ComboBox_Ansprechzeit;
    SpinEdit *SpinEdit_gav_AusVerz;
    SpinEdit *SpinEdit_gak_Schaltschwelle;
    QComboBox *ComboBox_gak_SwiftLearn;
    MountingDistance *mounting; // ScrollBar_Montageabstand_gak with its picture and label

    // TabSheet_gak.
    QLabel *Label_Eti_Spl;
    QGroupBox *GroupBox_TeachInEtikett;
    QPushButton *Button_Eti_stat;
    QPushButton *Button_Eti_dyn;
    QGroupBox *GroupBox__TeachInSpleiss;
    QPushButton *Button_Spleiss;
    QLabel *Panel16; // the response time, set by the gak set-up

    // Panel_ADDON_gavm; bits are bits of the gavm flag register 0.
    QComboBox *ComboBox_gavm_Funktion_D2;
    RadioGroup *RadioGroup_gavm_D2_geschaltet_bei;
    RadioGroup *RadioGroup_gavm_D1_geschaltet_bei;
    QComboBox *ComboBox_gavm_Ansprechzeit;
    QCheckBox *CheckBox_gavm_PlainLearn;
    QRadioButton *RadioButton_Etikett_m;
    QRadioButton *RadioButton_Spleiss_m;
    QCheckBox *CheckBox_gavm_Sync;
    QCheckBox *CheckBox_gavm_Tastergesperrt;
    QCheckBox *CheckBox_gavm_autNachfuehrung;
    QCheckBox *CheckBox_gavm_obererGW;
    QCheckBox *CheckBox_gavm_untererGW;
    SpinEdit *SpinEdit_gavm_AusVerzS1;
    SpinEdit *SpinEdit_gavm_Schaltschwelle;

    // TabSheet_gavm.
    QGroupBox *GroupBox_TeachInEtikett_m;
    QPushButton *Button_Eti_stat_m;
    QPushButton *Button_Eti_dyn_m;
    QGroupBox *GroupBox__TeachInSpleiss_m;
    QPushButton *Button_Spleiss_m;
    QLabel *Label_Eti_Spl_m; // label or splice sensor, set by the gavm set-up
    QLabel *Panel15;         // the response time, set by the gavm set-up

    // Panel_ADDON_gavx and TabSheet_gavX.
    QTabWidget *PageControl_gavx;
    QLineEdit *Edit__gavx_SSC1_SP1;
    QLineEdit *Edit__gavx_SSC1_SP2;
    QLineEdit *Edit__gavx_SSC2_SP1;
    QLineEdit *Edit__gavx_SSC2_SP2;
    QComboBox *ComboBox_gavxTeachIn_Feedback_Modus;
    QWidget *TabSheet_gavx_SSC2;
    QComboBox *ComboBox__SSC1_Mode;
    QComboBox *ComboBox__SSC1_Logic;
    SpinEdit *SpinEdit_gavx_SSC1_AusVerz;
    QComboBox *ComboBox__SSC2_Mode;
    QComboBox *ComboBox__SSC2_Logic;
    SpinEdit *SpinEdit_gavx_SSC2_AusVerz;
    QGroupBox *GroupBox12; // teach-in input: its caption names the pin
    QComboBox *ComboBox_gavx_Button_pin5;
    QComboBox *ComboBox_gavx_Swiftlearn;
    QComboBox *ComboBox_gavx_LED;
    SpinEdit *SpinEdit_gavx_Schwelle;
    QCheckBox *CheckBox_gavx_Temperaturkompensation;
    QCheckBox *CheckBox_gavx_Synchronisation;
    QLabel *Label_Eti_Spl_gavx; // working mode
    QLabel *Panel14;            // response time
    QPushButton *Button_Eti_stat_gavx;
    QPushButton *Button_Eti_dyn_gavx;
    QPushButton *Button_Spleiss_gavx;

    void RadioGroup_gav_Funktion_D2Click();
    void ComboBox_AnsprechzeitChange();
    void ComboBox_gak_SwiftLearnChange();
    void Handle_PlainLearnTeach();
    void ComboBox_gavm_Funktion_D2Change();
    void ComboBox_gavm_AnsprechzeitChange();
    void CheckBox_gavm_PlainLearnClick();
    void Handle_gavm_PlainLearnTeach();
    void CheckBox_gavm_obererGWClick();
    // The texts of RadioGroup_gavm_D2_geschaltet_bei for the D function m (0, 1 or 3).
    void setGavmD2Items(int m);
    void ComboBox_gavxTeachIn_Feedback_ModusChange();
    // The gavx teach page's working-mode sentence and response time by the material
    // adjustment flags; a working mode without a sentence leaves the one shown.
    void showGavxMaterial(int flags);
    // Label_Eti_Spl and the gavx teach page's texts again in the language now shown.
    void retranslate();
    // Panel16: the gak/gav response time of `us` microseconds, kept for a language switch.
    void showResponseTime(int us);

private:
    void buildGak(QWidget *area, TempCompPanel *tempcomp);
    void buildGakPage(QWidget *page);
    void buildGavm(QWidget *area);
    void buildGavmPage(QWidget *page);
    void buildGavx(QWidget *area, QWidget *page);
    void connectBitControls();
    void gavxThreshold(QLineEdit *edit);

    void gavxMaterialTexts();

    AddonArea *m_area;
    OutputPages *m_pages;
    int m_gavxMode = -1;  // the working mode the sentence shows
    int m_gavxFlags = -1; // the flags the response time is of
    int m_gakResponseUs = -1; // what Panel16 shows
};
