#pragma once
// Page "gak": flag registers, transmit pulses and switching thresholds of gak and gav.
#include <QWidget>

class SpinEdit;

class GakPage : public QWidget {
    Q_OBJECT
public:
    explicit GakPage(QWidget *parent = nullptr);

    SpinEdit *SpinEdit_startwert_sendeimpulse; // 1..14, below the transmit-pulse count
    SpinEdit *SpinEdit_AnzahlSendeimpulse;     // register 61, the transmit-pulse count
    SpinEdit *SpinEdit_Schaltschwelle;         // register 54, ADC threshold for double sheet
    SpinEdit *SpinEdit_obereSchaltschwelle;    // register 55, upper threshold for splice

    void SpinEdit_startwert_sendeimpulseChange();
};
