#pragma once
// Page "zefa+": flag registers, protected-area read and single values of zefa and hub+.
#include <QWidget>

class QLineEdit;
class QPushButton;

class ZefaPlusPage : public QWidget {
    Q_OBJECT
public:
    explicit ZefaPlusPage(QWidget *parent = nullptr);

    QPushButton *Button_zefa_geschuetzter_Bereich; // its Tag asks for the extended register read
    QLineEdit *Edit_zefa_63_64;                    // temperature adjustment value (TKF9)
};
