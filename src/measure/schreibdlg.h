#pragma once
#include <QDialog>

class StatusPanels;

class TSchreibDlg : public QDialog {
    Q_OBJECT
public:
    explicit TSchreibDlg(QWidget *parent = nullptr);

    // Panels: article number, sensor, port, baud rate, voltage, current.
    StatusPanels *StatusBar1;
};
