#pragma once
// Page "gav": the 32-bit flag register and the single values of the gavm sensors.
#include <QWidget>

class GavmPage : public QWidget {
    Q_OBJECT
public:
    explicit GavmPage(QWidget *parent = nullptr);
};
