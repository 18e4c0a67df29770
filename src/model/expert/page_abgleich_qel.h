#pragma once
// Page "Abgleich qel": analog-output calibration of the qel V3 sensors.
#include <QWidget>

class QCheckBox;
class QPushButton;

class AbgleichQelPage : public QWidget {
    Q_OBJECT
public:
    explicit AbgleichQelPage(QWidget *parent = nullptr);

    // Run state in its Tag (0 idle, 1 running), colour and caption.
    QPushButton *Button_qel_Abgleich_Unterbrechung;
    QCheckBox *CheckBox_Bank1; // chooses the start command with end-value limit
};
