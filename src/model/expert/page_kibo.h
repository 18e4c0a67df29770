#pragma once
// Page "kibo": the kibo family (kibo, welo, hovf, fyrf) on inner pages.
#include <QWidget>

class AbgleichKiboPage;
class QLineEdit;
class QPushButton;
class QTabWidget;

class KiboPage : public QWidget {
    Q_OBJECT
public:
    explicit KiboPage(QWidget *parent = nullptr);

    QTabWidget *PageControl_kibo;
    QWidget *kiboPage;     // "kibo/hov/hovf/fyrf"
    QWidget *tempKompPage; // "TempKomp"
    QWidget *ioLinkPage;   // "IO-Link / Poti"
    AbgleichKiboPage *TabSheet_Abgleich_kibo;

    QPushButton *Button_kibo_geschuetzter_Bereich; // its Tag asks for the protected area
    QLineEdit *Edit_kibo_GT;   // largest teachable value
    QLineEdit *Edit_kibo_TM;   // temperature offset
    QLineEdit *Edit_kibo_HY;   // teach hysteresis
    QLineEdit *Edit_kibo_KT;   // smallest teachable value
    QLineEdit *Edit_kibo_LT;   // run-time offset
    QLineEdit *Edit_TKF45;     // temperature factor; its change also takes Edit_kibo_TM
    QLineEdit *Edit_kibo_poti;
    // Identity of the welo, fyrf and hovf sensors, as their block holds it.
    QLineEdit *Edit_AST_hov;          // the user's own tag, 32 characters
    QLineEdit *Edit_Produktname_hov;  // 15 characters
    QLineEdit *Edit_Device_ID_hov;
    QLineEdit *MaskEdit_Product_ID;   // 24-bit number
    // Temperature compensation (page "TempKomp").
    QLineEdit *Edit_TOFF;
    QLineEdit *Edit_TKF9Ref;
    QLineEdit *Edit_TKF0Ref;
    QLineEdit *Edit_TKF9;
    QLineEdit *Edit_TKF0;
    QLineEdit *Edit_TAU;

    // Each copies its edit's whole number into its variable (low bits of an 8- or
    // 16-bit one); a text that is none keeps the previous value.
    void Edit_kibo_GTChange();
    void Edit_kibo_TMChange();
    void Edit_kibo_HYChange();
    void Edit_kibo_KTChange();
    void Edit_kibo_LTChange();
    void Edit_kibo_potiChange();
};
