#pragma once
// Inner page "Abgleich " of the kibo page: transmitter and analog-output calibration
// of the kibo family.
#include <QWidget>

class QPushButton;

class AbgleichKiboPage : public QWidget {
    Q_OBJECT
public:
    explicit AbgleichKiboPage(QWidget *parent = nullptr);

    // Their colours are the calibration states that the detection reads.
    QPushButton *Abgleich_kibo_Sender_Start;
    QPushButton *Abgleich_kibo_IU_Start;
};
