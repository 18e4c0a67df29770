#pragma once
// Page "qrv": flag registers, material classes and further values of the qrv sensors.
#include "model/expert/tables.h"

#include <QWidget>

class Memo;
class QCheckBox;
class QTableWidget;
class QTabWidget;
class SpinEdit;

class QrvPage : public QWidget {
    Q_OBJECT
public:
    explicit QrvPage(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *flagregisterPage;        // "Flagregister"
    QWidget *bedruckstoffklassenPage; // "Bedruckstoffklassen"
    QWidget *diversesPage;            // "qrv - Diverses"
    // Hidden mirrors of two flag bits, read by the parameter list; no handler.
    QCheckBox *CheckBox_AGC;
    QCheckBox *CheckBox_MWAusgabe;

    // Gain (VF), threshold of the teach-in slot (SS3) and transmit pulses (SI) of
    // the material slots, 0..255. Slot 1 is VF1/SI1, slot 2 VF2/SI2, slot 3 VF0/SI0,
    // the teach-in slot VF4/SI3.
    SpinEdit *SpinEdit_VF0;
    SpinEdit *SpinEdit_VF1;
    SpinEdit *SpinEdit_VF2;
    SpinEdit *SpinEdit_VF3;
    SpinEdit *SpinEdit_VF4;
    SpinEdit *SpinEdit_SS3;
    SpinEdit *SpinEdit_SI0;
    SpinEdit *SpinEdit_SI1;
    SpinEdit *SpinEdit_SI2;
    SpinEdit *SpinEdit_SI3;

    // "qrv - Diverses": the teach-in timer (32/33) and the on-delay filters of single
    // sheet, missing sheet and override (37 to 39).
    SpinEdit *SpinEdit_Teachintimer;
    SpinEdit *SpinEdit_Filter_EB;
    SpinEdit *SpinEdit_Filter_FB;
    SpinEdit *SpinEdit_Filter_US;

    QTableWidget *Tabelle_qrv;
    Memo *Memo_qrv;

    const expert::MaterialTable &table() const { return m_table; }
    // Loads the material class table (file or built in) and shows it.
    void Set_Materialklasse_Tabelle_qrv();

private:
    void show(const expert::MaterialTable &table);
    expert::MaterialTable m_table;
};
