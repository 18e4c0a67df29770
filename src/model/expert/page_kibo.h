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
    QLineEdit *Edit_kibo_poti;
};
