#pragma once
#include <QDialog>

class TControllerDlg : public QDialog {
    Q_OBJECT
public:
    explicit TControllerDlg(QWidget *parent = nullptr);
};
