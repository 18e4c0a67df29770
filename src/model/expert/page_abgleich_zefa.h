#pragma once
// Page "Abgleich zefa": analog-output calibration of the zefa sensors.
#include <QWidget>

class QPushButton;
class SpinEdit;

class AbgleichZefaPage : public QWidget {
    Q_OBJECT
public:
    explicit AbgleichZefaPage(QWidget *parent = nullptr);

    SpinEdit *SpinEdit_zefa_vh;
    SpinEdit *SpinEdit_zefa_vl;
    SpinEdit *SpinEdit_zefa_ch;
    SpinEdit *SpinEdit_zefa_cl;
    QPushButton *Button_zefa_vh;
    QPushButton *Button_zefa_vl;
    QPushButton *Button_zefa_ch;
    QPushButton *Button_zefa_cl;
    QPushButton *Button_zefa_Abgleich; // "Messen"; its Tag carries the requested step

    // Each button hands its step (1 VH, 2 VL, 3 CH, 4 CL, 5 measure) to the read,
    // whose detection sends it to a zefa sensor in place of the parameter read.
    void requestStep(int step);
};
