#pragma once
#include <QDialog>

class Memo;

class TTerminalDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTerminalDlg(QWidget *parent = nullptr);

    Memo *RxMemo; // received lines while the terminal is open
};
