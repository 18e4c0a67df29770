#pragma once
// Page "Abgleich nyl+": analog-output and transmitter calibration of the nyl+ sensors.
#include <QWidget>

class QPushButton;

class AbgSnylPage : public QWidget {
    Q_OBJECT
public:
    explicit AbgSnylPage(QWidget *parent = nullptr);

    // Red while a calibration runs; the form ends it when it is hidden or closed.
    QPushButton *Button_nyl_doTM;
};
