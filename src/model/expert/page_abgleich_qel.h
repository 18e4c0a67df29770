#pragma once
// Page "Abgleich qel": analog-output calibration of the qel V3 sensors with the EX
// commands; the detection sends the start command while the run state's Tag is 1.
#include <QWidget>

#include "model/expert/calibration.h"

class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class SpinButton;
class SpinEdit;

class AbgleichQelPage : public QWidget {
    Q_OBJECT
public:
    explicit AbgleichQelPage(QWidget *parent = nullptr);

    QPlainTextEdit *Memo_Abgleich_qel; // the instructions
    // Run state in its Tag (0 idle, 1 running), colour and caption.
    QPushButton *Button_qel_Abgleich_Unterbrechung;
    QCheckBox *CheckBox_Bank1; // chooses the start command with end-value limit
    SpinEdit *SpinEdit_vl;
    SpinEdit *SpinEdit_vh;
    SpinEdit *SpinEdit_cl;
    SpinEdit *SpinEdit_ch;
    // Steps of 10 (odd) and 100 (even) for vl, vh, cl and ch.
    SpinButton *SpinButton1;
    SpinButton *SpinButton2;
    SpinButton *SpinButton3;
    SpinButton *SpinButton4;
    SpinButton *SpinButton5;
    SpinButton *SpinButton6;
    SpinButton *SpinButton7;
    SpinButton *SpinButton8;
    QRadioButton *RadioButton_vl;
    QRadioButton *RadioButton_vh;
    QRadioButton *RadioButton_cl;
    QRadioButton *RadioButton_ch;
    QRadioButton *RadioButton_Stop; // invisible: no point chosen
    QPushButton *Button_EX011;      // invisible
    QPushButton *Button1;           // "hole Abgleichwerte"
    QPushButton *Button_hole_Endwertbegrenzungswerte;

    void Button_qel_Abgleich_UnterbrechungClick();
    void Button1Click();
    void Button_hole_EndwertbegrenzungswerteClick();
    // Leaving the page stops the calibration output, running or not.
    void TabSheet_Abgleich_qelExit();

private:
    struct Point;
    static const Point kPoints[4];
    void runExchange(int key);
    void sendPoint(int index);
    void sendValue(int index);
    void stop();
    void setFour(const int values[4]);

    SpinEdit *m_spins[4];
    expert::ExchangeQueue m_exchanges;
};
