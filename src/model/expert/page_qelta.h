/*
 * Declares a page whose widget pointers are public and filled by the constructor, which also ties
 * the three handlers to the combo boxes and the strobe edit.
 */
#pragma once
// Page "Empfindlichkeit qelta": sensitivity, gain ramp and strobe time of the qelta sensors.
#include <QWidget>

class QComboBox;
class SpinEdit;

class QeltaEmpfindlichkeitPage : public QWidget {
    Q_OBJECT
public:
    explicit QeltaEmpfindlichkeitPage(QWidget *parent = nullptr);

    SpinEdit *SpinEdit_qelta_Hold_hoch;
    SpinEdit *SpinEdit_qelta_Value_hoch;
    SpinEdit *SpinEdit_qelta_Hold_mittel;
    SpinEdit *SpinEdit_qelta_Value_mittel;
    SpinEdit *SpinEdit_qelta_Value_gering;
    SpinEdit *SpinEdit_qelta_Hold_gering;
    QComboBox *ComboBox_qelta_Value;
    QComboBox *ComboBox_qelta_Hold;
    QComboBox *ComboBox_qelta_VH_length;
    SpinEdit *SpinEdit_qelta_Strobetime;

    // `sender` is the object reported as origin of the change; the page passes its own combo box.
    void ComboBox_qelta_HoldChange(const QObject *sender);
    void ComboBox_qelta_ValueChange(const QObject *sender);
    void SpinEdit_qelta_StrobetimeExit();
};
