#pragma once
#include <QDialog>

class QPushButton;
class RadioGroup;

// The choice of the controller whose bootloader is fed; one entry per row of the
// controller table. The choice stays from one run to the next.
class TControllerDlg : public QDialog {
    Q_OBJECT
public:
    explicit TControllerDlg(QWidget *parent = nullptr);

    RadioGroup *RadioGroup_Controller;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
};
