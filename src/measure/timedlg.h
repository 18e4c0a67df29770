#pragma once
#include <QDialog>

class TTimeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTimeDlg(QWidget *parent = nullptr);
};
