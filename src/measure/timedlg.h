#pragma once
// The protocol dialog: duration and row cycle of a measurement protocol. Created once;
// its entries persist from one protocol to the next.
#include <QDialog>

class QGroupBox;
class QPushButton;
class RadioGroup;
class SpinEdit;

class TTimeDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTimeDlg(QWidget *parent = nullptr);

    static constexpr int kMaxHours = 99;

    QGroupBox *GroupBox1;
    SpinEdit *SpinEdit_h;
    SpinEdit *SpinEdit_m;
    SpinEdit *SpinEdit_s;
    RadioGroup *RadioGroup_Protokollzyklus;
    QPushButton *OKButton;
    QPushButton *HelpBtn;

    void FormShow();
    void OKButtonClick();
    void HelpBtnClick();
    void SpinEdit_hChange();

    // The duration entered, in seconds.
    qint64 durationSeconds() const;

protected:
    void showEvent(QShowEvent *e) override;
};
