#pragma once
#include <QDialog>

class StatusPanels;

class TNumericDlg : public QDialog {
    Q_OBJECT
public:
    explicit TNumericDlg(QWidget *parent = nullptr);

    // Panels: article number, sensor, port, baud rate, voltage, current.
    StatusPanels *StatusBar1;
};
