#pragma once
#include <QMainWindow>

class TMainDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainDlg(QWidget *parent = nullptr);
};
