#pragma once
#include <QDialog>

class TMessaskDlg : public QDialog {
    Q_OBJECT
public:
    explicit TMessaskDlg(QWidget *parent = nullptr);
};
