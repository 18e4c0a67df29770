#pragma once
#include <QDialog>

class TNumericDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNumericDlg(QWidget *parent = nullptr);
};
