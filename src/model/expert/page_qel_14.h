#pragma once
// Page "qel": the classic qel sensors' values and the temperature query.
#include <QWidget>

class Memo;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

class Qel14Page : public QWidget {
    Q_OBJECT
public:
    explicit Qel14Page(TForm1 *form, QWidget *parent = nullptr);

    QLineEdit *Edit_DA; // device address
    QLineEdit *Edit_SL; // scan limits
    QLineEdit *Edit_SH;
    QLineEdit *Edit_PH;
    QLineEdit *Edit_LV;
    QLineEdit *Edit_RP;
    QLineEdit *Edit_FC;
    QLineEdit *Edit_KP;
    QLineEdit *Edit_SU;
    QLineEdit *Edit_SD;
    QLineEdit *Edit_ML;
    QLineEdit *Edit_MH;
    QLineEdit *Edit_MF;
    QLineEdit *Edit_PC;
    QLineEdit *Edit_DN;
    QLineEdit *Edit_AI;

    QPushButton *BitBtn_TS;
    QLabel *Label_TS;
    Memo *Memo_TS; // the sensor's last temperature reply

    void BitBtn_TSClick();

private:
    TForm1 *m_form;
};
