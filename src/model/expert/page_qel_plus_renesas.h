#pragma once
// Page "qel+ Renesas": the dump commands of the Renesas-based qel sensors.
#include <QWidget>

class QLineEdit;

class QelPlusRenesasPage : public QWidget {
    Q_OBJECT
public:
    explicit QelPlusRenesasPage(QWidget *parent = nullptr);

    QLineEdit *Edit_VS_Renesas; // firmware number of the controller; its hint shows it dotted
};
