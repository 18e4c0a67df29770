#pragma once
// Page "qel+ Renesas": the dump commands of the Renesas-based qel sensors.
#include <QWidget>

class QelPlusRenesasPage : public QWidget {
    Q_OBJECT
public:
    explicit QelPlusRenesasPage(QWidget *parent = nullptr);
};
