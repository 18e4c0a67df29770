#pragma once
// The display choice: the numeric display or the recorder. For the vrt family it
// first has the user press the adapter's reset key and waits for the sensor.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

class TMessaskDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMessaskDlg(QWidget *parent = nullptr);

    QLabel *Label1;
    QPushButton *CancelBtn;
    QPushButton *HelpBtn;
    QFrame *Panel1;
    QLabel *Image_numeric;
    QLabel *Label2;
    QFrame *Panel5;
    QLabel *Image_MWS;
    QLabel *Label4;
    QTimer *Timer_Close; // 100 ms: closes the choice after an aborted reset wait

    void Image_numericClick();
    void Image_MWSClick();
    void Timer_CloseTimer();
    // The adapter reset of the vrt family: cycles the rates until the sensor speaks
    // or the user aborts. No time limit.
    void resetAdapter();

private:
    bool m_resetting = false; // a show during the wait must not start a second one

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
};
