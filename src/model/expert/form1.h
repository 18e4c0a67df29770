#pragma once
#include <QDialog>

class LedLamp;

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    LedLamp *AbLED1; // status lamp of the last transfer
};
