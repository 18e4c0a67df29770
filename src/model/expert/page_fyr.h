#pragma once
// Page "fyr": the flag registers of the fyr sensors.
#include <QWidget>

class FyrPage : public QWidget {
    Q_OBJECT
public:
    explicit FyrPage(QWidget *parent = nullptr);
};
