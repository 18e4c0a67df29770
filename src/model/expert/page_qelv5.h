#pragma once
// Page "qelV5 ": end-value limitation, switch delays, strobe cut-off and operating concept of the V5 generation.
#include <QWidget>

class QLineEdit;
class RadioGroup;
class SpinEdit;

class QelV5Page : public QWidget {
    Q_OBJECT
public:
    explicit QelV5Page(QWidget *parent = nullptr);

    // Switch-on and switch-off delays of D1 to D4.
    SpinEdit *SpinEdit_EV_D1;
    SpinEdit *SpinEdit_AV_D1;
    SpinEdit *SpinEdit_EV_D2;
    SpinEdit *SpinEdit_AV_D2;
    SpinEdit *SpinEdit_EV_D3;
    SpinEdit *SpinEdit_AV_D3;
    SpinEdit *SpinEdit_EV_D4;
    SpinEdit *SpinEdit_AV_D4;
    SpinEdit *SpinEdit_ST_AB; // end of the strobe
    // End values of the analog calibration and the end-value limitation (mm).
    SpinEdit *SpinEdit_vh_end;
    SpinEdit *SpinEdit_vl_end;
    SpinEdit *SpinEdit_ch_end;
    SpinEdit *SpinEdit_cl_end;
    SpinEdit *SpinEdit_UntEnf_Endwert;
    SpinEdit *SpinEdit_ObEnf_Endwert;
    QLineEdit *Edit_TY_hps; // range variant
    RadioGroup *RadioGroup_Bedienkonzept;

    void RadioGroup_BedienkonzeptClick(int index);
};
