#pragma once
// Inner page "Abgleich " of the kibo page: transmitter and analog-output calibration
// of the kibo family (kibo, welo, fyrf, hovf).
#include <QWidget>

#include "model/expert/calibration.h"

class QPushButton;
class SpinButton;
class SpinEdit;

class AbgleichKiboPage : public QWidget {
    Q_OBJECT
public:
    explicit AbgleichKiboPage(QWidget *parent = nullptr);

    // Their colours are the calibration states that the detection reads: the
    // transmitter start yellow asks it for "MO0103", the analog start red for "MO0200".
    QPushButton *Abgleich_kibo_Sender_Start;
    QPushButton *Abgleich_kibo_UP;
    QPushButton *Abgleich_kibo_DOWN;
    QPushButton *Abgleich_kibo_Save;
    QPushButton *Abgleich_kibo_Quit;
    QPushButton *kibo_schreiben;
    SpinEdit *SpinEdit1; // calibration byte to write
    QPushButton *kibo_lesen;
    SpinEdit *SpinEdit2; // calibration byte read

    QPushButton *Abgleich_kibo_IU_Start;
    SpinEdit *SpinEdit_kibo_vl;
    SpinEdit *SpinEdit_kibo_vh;
    SpinEdit *SpinEdit_kibo_cl;
    SpinEdit *SpinEdit_kibo_ch;
    // Steps of 10 (odd) and 100 (even) for vl, vh, cl and ch.
    SpinButton *SpinButton9;
    SpinButton *SpinButton10;
    SpinButton *SpinButton11;
    SpinButton *SpinButton12;
    SpinButton *SpinButton13;
    SpinButton *SpinButton14;
    SpinButton *SpinButton15;
    SpinButton *SpinButton16;
    // Invisible; their clicks send a value.
    QPushButton *kibo_vl;
    QPushButton *kibo_vh;
    QPushButton *kibo_cl;
    QPushButton *kibo_ch;

    void Start_Abgleich_kiboClick();
    void Abgleich_kibo_SaveClick();
    void Abgleich_kibo_QuitClick();
    void kibo_schreibenClick();
    void kibo_lesenClick();
    void Abgleich_kibo_IU_StartClick();

private:
    struct Point;
    static const Point kPoints[4];
    void sendLetter(char letter);
    void letterButton(QPushButton *button, char letter);
    void setTransmitterButtons(bool enabled);
    void followModusWort();
    void sendPoint(int index);
    void runExchange(int key);

    SpinEdit *m_spins[4];
    int m_lettersThisPress = 0;
    expert::ExchangeQueue m_exchanges;
};
