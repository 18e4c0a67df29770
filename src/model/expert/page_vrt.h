#pragma once
// Page "vrt": flag registers and the derived values RM, MS and NT of the vrt sensors.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class VrtPage : public QWidget {
    Q_OBJECT
public:
    explicit VrtPage(QWidget *parent = nullptr);

    QLineEdit *Edit_RM;
    QLabel *Label_RM;
    QLineEdit *Edit_MS;
    QLabel *Label_MS;
    QLineEdit *Edit_NT;
    QLabel *Label_NT;
    QPushButton *Button_vrt_geschuetzter_Bereich; // its Tag asks for the protected register set

    // Derived labels by the controller's type code.
    void Edit_NTChange();
    void Edit_RMChange();
};
