#pragma once
#include <QDialog>

class Memo;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class RadioGroup;

// A small service window for talking to a sensor by hand: every key typed into
// TxMemo goes to the port at once, received lines appear in RxMemo.
class TTerminalDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTerminalDlg(QWidget *parent = nullptr);

    QPlainTextEdit *TxMemo; // "Transmit"
    Memo *RxMemo;           // "Receive": received lines while the terminal is open
    RadioGroup *BaudRateRG; // " Baud rate "
    QLabel *Label1;         // decimal code of the last character typed
    QPushButton *Button_ESC;
    QPushButton *Button3;   // "TM"
    QPushButton *CancelBtn;
    QPushButton *BitBtn_Help;

    // The rates of BaudRateRG's items.
    static const int kRates[12];

    void TxMemoKeyPress(QChar key);
    void BaudRateRGClick();
    void Button_ESCClick();
    void Button3Click();
    void FormShow();
    void CancelBtnClick();
    void BitBtn_HelpClick();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
