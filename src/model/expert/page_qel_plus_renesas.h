#pragma once
// Page "qel+ Renesas": the dump commands of the Renesas-based qel sensors.
#include <QWidget>

class QGroupBox;
class QLineEdit;
class QPushButton;

class QelPlusRenesasPage : public QWidget {
    Q_OBJECT
public:
    explicit QelPlusRenesasPage(QWidget *parent = nullptr);

    QLineEdit *Edit_VS_Renesas; // firmware number of the controller; its hint shows it dotted

    // Group "only Renesas": the reads and writes of the X and Y dump areas.
    QGroupBox *GroupBox_Renesas;
    QPushButton *XR_Renesas;
    QPushButton *XW_Renesas;
    QPushButton *YR_Renesas;
    QPushButton *YW_Renesas;
};
