#pragma once
#include <QDialog>

class TTerminalDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTerminalDlg(QWidget *parent = nullptr);
};
