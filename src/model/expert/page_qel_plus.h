#pragma once
// Page "qel+": display, sensitivity and gain ramp, display filter, strobe time and
// the protocol switch of register 65 between the V3 and V5 generations.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class SpinEdit;
class TForm1;

class QelPlusPage : public QWidget {
    Q_OBJECT
public:
    explicit QelPlusPage(TForm1 *form, QWidget *parent = nullptr);

    QGroupBox *GroupBox_Display;
    QGroupBox *GroupBox_Empfindlichkeit;
    SpinEdit *SpinEdit_Value_hoch;
    SpinEdit *SpinEdit_Hold_hoch;
    SpinEdit *SpinEdit_Value_mittel;
    SpinEdit *SpinEdit_Hold_mittel;
    SpinEdit *SpinEdit_Value_gering;
    SpinEdit *SpinEdit_Hold_gering;
    QComboBox *ComboBox_Value;
    QComboBox *ComboBox_Hold;
    QComboBox *ComboBox_VH_length;
    QGroupBox *GroupBox_DF;
    SpinEdit *SpinEdit_DF;
    QPushButton *Button_HR;
    QGroupBox *GroupBox_Strobezeitpunkt;
    SpinEdit *SpinEdit_Strobetime;
    SpinEdit *SpinEdit_adr65;
    QPushButton *Button_V3;
    QPushButton *Button_V5;
    SpinEdit *SpinEdit_Endverstaerkung; // final gain MF
    QLineEdit *Edit_AST_pym;            // text of 32 characters

    void ComboBox_HoldChange(const QObject *sender);
    void ComboBox_ValueChange(const QObject *sender);
    void SpinEdit_StrobetimeExit();
    void SpinEdit_DFChange();
    void SpinEdit_adr65Change();
    void Button_V3Click();
    void Button_V5Click();

private:
    TForm1 *m_form;
};
