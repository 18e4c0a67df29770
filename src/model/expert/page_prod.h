#pragma once
// Page "Produktion": the production functions; offered in the production mode only.
#include <QWidget>

class QLineEdit;
class QPushButton;

class ProdPage : public QWidget {
    Q_OBJECT
public:
    explicit ProdPage(QWidget *parent = nullptr);

    // Calibration values as read from the sensor (display only).
    QLineEdit *Edit_VH;
    QLineEdit *Edit_VL;
    QLineEdit *Edit_CH;
    QLineEdit *Edit_CL;
    QPushButton *BitBtn_aut_Abgleich;
    QPushButton *BitBtn_TempTest;
};
