#pragma once
// Page "divs": version information and the two-letter value edits shared by the
// families, with the handlers of the blind zone, transmit pulses and repetition rate.
#include <QWidget>

class QLabel;
class QLineEdit;
class TForm1;

class DivsPage : public QWidget {
    Q_OBJECT
public:
    explicit DivsPage(TForm1 *form, QWidget *parent = nullptr);

    QLabel *Label_VInfo;
    QLineEdit *Edit_TV;
    QLineEdit *Edit_KY;
    QLineEdit *Edit_RR;
    QLineEdit *Edit_BZ;
    QLabel *Label_BZ; // blind zone as timer value of the vrt sensors
    QLineEdit *Edit_MD;
    QLineEdit *Edit_BD;
    QLineEdit *Edit_SI;
    QLineEdit *Edit_TC;
    QLineEdit *Edit_ST;
    QLineEdit *Edit_EM;
    QLineEdit *Edit_AT;
    QLineEdit *Edit_HD;
    QLineEdit *Edit_HU;
    QLineEdit *Edit_TR;

    void Edit_BZChange();
    void Edit_BZExit();
    void Edit_SIExit();
    void Edit_RREnter();
    void Edit_RRExit();

private:
    // Label_bz_Wert and Wert_BZ from Edit_BZ; false when it holds no number.
    bool takeBlindZone();
    void showBlindZoneTimer(bool siRule);

    TForm1 *m_form;
    double RR_Temp = 0; // Wert_RR when Edit_RR got the focus
};
