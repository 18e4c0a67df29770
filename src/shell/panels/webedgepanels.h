#pragma once
// The web-edge sensors' panels: nyl (Panel_ADDON_nyl and TabSheet_nyl), nyl+
// (Panel_ADDON_nylplus and TabSheet_nylplus) and nyl113 (PageControl_nyl113 page
// "ADD ON" and TabSheet_nyl113). The handlers keep the expert form's bits and
// spin edits and a few program-wide values in step; a user's change writes once
// while online programming is on.
#include <QObject>

class AddonArea;
class OutputPages;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class RadioGroup;
class SpinEdit;
class TempCompPanel;
class QWidget;

class WebEdgePanels : public QObject {
    Q_OBJECT
public:
    WebEdgePanels(AddonArea *addon, OutputPages *pages, TempCompPanel *tempcomp, QObject *parent = nullptr);

    // nyl.
    SpinEdit *SpinEdit_nyl_Filter;
    QCheckBox *CheckBox_nyl_AutoShutdown;
    QCheckBox *CheckBox_nyl_Linearisierung;
    RadioGroup *RadioGroup_nyl_Oeffner_Schliesser;
    RadioGroup *RadioGroup_Analogausgang;
    QWidget *Panel_nyl_IU; // the characteristic picture with its scale labels
    QWidget *Panel_nyl_D;  // D1 and D2 with their scroll bars and edits
    QLabel *Image_nyl_kennlinie;
    QLabel *Label_L;
    QLabel *Label_R;
    QScrollBar *ScrollBar_D1;
    QLineEdit *Edit_D1;
    QScrollBar *ScrollBar_nyl_D2;
    QLineEdit *Edit_D2;
    int Xold = 0; // x of the press on the web picture
    int Pos_1 = 0; // the web picture's Left

    // nyl+.
    QScrollBar *ScrollBar_nylplus_Mittelpunkt;
    QLabel *Label_nylplus_Mittelpunkt;
    QScrollBar *ScrollBar_nylplus_Breite;
    QLabel *Label_nylplus_Breite;
    RadioGroup *RadioGroup_nylplus_analog;
    QLabel *Image_nylplus_Kennlinie;
    QLabel *Label_nylplus_sensornah;
    QLabel *LabelLabel_nylplus_sensorfern;
    RadioGroup *RadioGroup_nylplus_schalt;
    QCheckBox *CheckBox_nylplus_autoshutdown;
    QCheckBox *CheckBox_nylplus_Linearisierung;
    SpinEdit *SpinEdit_nylplus_Filtertyp;
    SpinEdit *SpinEdit_nylplus_Filter;

    // nyl113.
    SpinEdit *SpinEdit_Filtertyp_nyl113;
    SpinEdit *SpinEdit_Filter_Staerke;
    QCheckBox *CheckBox_LEDs;
    QComboBox *ComboBox_MuxAdresse_nyl113;
    QComboBox *ComboBox_MuxAnzahl_nyl113;
    RadioGroup *RadioGroup_nyl113_IU;
    RadioGroup *RadioGroup_nyl113_charakteristik;
    SpinEdit *SpinEdit_ASC_sp1;
    SpinEdit *SpinEdit_ASC_sp2;

    // Run by the nyl window set-up too, with `byGroup` false: the bits that only the
    // group's own click sets (F1_3, F1_1) then stay as they are.
    void RadioGroup_AnalogausgangClick(bool byGroup);
    void RadioGroup_nyl_Oeffner_SchliesserClick(bool byGroup);
    void ScrollBar_D1Change();
    void ScrollBar_nyl_D2Change();
    void Edit_D1Exit();
    void Edit_D2Exit();
    void Image_nylplus_sheetMouseDown(int x);
    void Image_nylplus_sheetMouseMove(int x);
    void Image_nylplus_sheetMouseUp();
    void Set_Pos_nyl_Sheet();
    void ScrollBar_nylplus_MittelpunktChange();
    void ScrollBar_nylplus_BreiteChange();
    void RadioGroup_nylplus_analogClick();
    // Shared with the nyl113 spin edits; both copy the nyl+ spin edits.
    void SpinEdit_nylplus_FiltertypChange();
    void SpinEdit_nylplus_FilterChange();
    void ComboBox_MuxAdresse_nyl113Change();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildNyl(QWidget *area, QWidget *page);
    void buildNylplus(QWidget *area, QWidget *page);
    void buildNyl113(QWidget *area, QWidget *page, TempCompPanel *tempcomp);
    void connectBitControls();

    OutputPages *m_pages;
    AddonArea *m_area;
    const QObject *m_sheet = nullptr; // Image_nyl_sheet, whose mouse events drive the drag
};
