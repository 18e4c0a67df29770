#pragma once
#include <QDialog>

class TSchreibDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSchreibDlg(QWidget *parent = nullptr);
};
