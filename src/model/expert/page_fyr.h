#pragma once
// Page "fyr": the flag registers of the fyr sensors.
#include <QWidget>

class QPushButton;

class FyrPage : public QWidget {
    Q_OBJECT
public:
    explicit FyrPage(QWidget *parent = nullptr);

    QPushButton *Button_fyr_geschuetzter_Bereich; // an ordinary read: fyr has no protected set
};
