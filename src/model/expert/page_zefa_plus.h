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
    // Device values only this page edits, named after their registers (one byte, or
    // a 16-bit value at the two addresses of the name).
    QLineEdit *Edit_zefa_67_68;
    QLineEdit *Edit_zefa_69;
    QLineEdit *Edit_zefa_70_71;
    QLineEdit *Edit_zefa_72;
    QLineEdit *Edit_zefa_73_74;
    QLineEdit *Edit_zefa_75_76;
    QLineEdit *Edit_zefa_77;
    QLineEdit *Edit_zefa_78_79;
    QLineEdit *Edit_zefa_80;
    QLineEdit *Edit_zefa_81;
    QLineEdit *Edit_zefa_116;
    QLineEdit *Edit_zefa_117;
    QLineEdit *Edit_zefa_118;
    QLineEdit *Edit_zefa_119;
    QLineEdit *Edit_zefa_120;
    QLineEdit *Edit_zefa_121;
    QLineEdit *Edit_zefa_122_123;
    QLineEdit *Edit_zefa_124;
    QLineEdit *Edit_zefa_125;
};
