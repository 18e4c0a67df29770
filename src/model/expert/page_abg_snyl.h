#pragma once
// Page "Abgleich nyl+": analog-output calibration of the nyl+ sensors with the
// ":ANALOGAUS:" commands inside the command mode, and their transmitter calibration.
#include <QWidget>

#include "model/expert/calibration.h"

class QPushButton;
class SpinEdit;

class AbgSnylPage : public QWidget {
    Q_OBJECT
public:
    explicit AbgSnylPage(QWidget *parent = nullptr);

    SpinEdit *SpinEdit_UHI;
    SpinEdit *SpinEdit_ULO;
    SpinEdit *SpinEdit_IHI;
    SpinEdit *SpinEdit_ILO;
    QPushButton *LbButton_UHI;
    QPushButton *LbButton_ULO;
    QPushButton *LbButton_IHI;
    QPushButton *LbButton_ILO;
    // Red while a calibration runs; the form ends it when it is hidden or closed.
    // Its Tag is 1 while the start runs, which keeps the reads from being written back.
    QPushButton *Button_nyl_doTM;
    QPushButton *LbButton1; // transmitter calibration

    void Button_nyl_doTMClick();
    void LbButton1Click();
    // The form is hidden or closed during the start: the start ends the calibration
    // as soon as it has run. False when no start runs.
    bool endAfterStart();

private:
    struct Value;
    static const Value kValues[4];
    void runExchange(int key);
    void start();
    void end();
    void read(int index);
    void write(int index);

    SpinEdit *m_spins[4];
    bool m_starting = false;
    bool m_endAfterStart = false;
    expert::ExchangeQueue m_exchanges;
};
