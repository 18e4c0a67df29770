#pragma once
// The calibration buttons of the web-edge sensors: clear, full and 50 % on the nyl+
// page and on the nyl113 page. Each asks the user to place the material, then runs
// one calibration exchange (TMainDlg::nylplus_Abgleich or nyl113_Abgleich).
#include <QObject>

class OutputPages;
class QLabel;
class QPushButton;

class WebEdgeCalibration : public QObject {
    Q_OBJECT
public:
    WebEdgeCalibration(OutputPages *pages, QObject *parent = nullptr);

    QPushButton *LbButton_0Abgleich;     // nyl+ "Frei-Abgleich"
    QPushButton *LbButton_100Abgleich;   // nyl+ "Voll-Abgleich"
    QPushButton *LbButton_50Abgleich;    // nyl+ "50%-Abgleich"
    QPushButton *LbButton_Frei_Abgleich; // nyl113 "Frei-Abgleich"
    QPushButton *LbButton_Voll_Abgleich; // nyl113 "Voll-Abgleich"
    QPushButton *LbButton_50_Abgleich;   // nyl113 "50%-Abgleich"
    QLabel *Panel_Abgleich_aktiv_nyl113; // shown while a nyl113 calibration runs

    void LbButton_0AbgleichClick() { press(0); }
    void LbButton_100AbgleichClick() { press(1); }
    void LbButton_50AbgleichClick() { press(2); }
    void LbButton_Frei_AbgleichClick() { press(3); }
    void LbButton_Voll_AbgleichClick() { press(4); }
    void LbButton_50_nyl113_AbgleichClick() { press(5); }

    // The nyl+ 50 % command: unlike its sister commands it has no leading colon.
    static const char *const kNylplusHalf;

private:
    void press(int row);
};
