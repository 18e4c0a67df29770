#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The small stay-on-top window shown while the program talks to a sensor. Its
// Abort button and Esc set the program-wide abort flag Abbruch, which every wait
// of the protocol code tests.
class TFormGetPut : public QDialog {
    Q_OBJECT
public:
    explicit TFormGetPut(QWidget *parent = nullptr);

    QLabel *Image1;     // shows the read or the write picture
    QLabel *Image_get;  // hidden: the read picture
    QLabel *Image_put;  // hidden: the write picture
    QPushButton *LbButton1; // "&Abbruch"
    QPushButton *CancelBtn; // "&Hilfe"
    QLabel *Label_Warn;
    QProgressBar *ProgressBar1;
    QTimer *TimerAbbruch; // 1000 ms after an abort: the flag is cleared again

    void BitBtn_CancelClick();
    void BitBtn_HelpClick();
    void TimerAbbruchTimer();
    // Handler of the detection window's Timer_ProgressBar_Max: ends a write's display.
    void Timer_ProgressBar_MaxTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void FormActivate();
    void FormKeyPress(QKeyEvent *event);
    void stopPendingWrite();
};
