#pragma once
// Page "nyl+" of the nyl113 sensors (vrt+ type number 22) on inner pages.
#include <QWidget>

class QCheckBox;
class QPushButton;
class QTabWidget;
class SpinEdit;

class Nyl113Page : public QWidget {
    Q_OBJECT
public:
    explicit Nyl113Page(QWidget *parent = nullptr);

    QTabWidget *pages;
    QWidget *messungPage; // "Messung"
    QWidget *ioLinkPage;  // "IO-Link"
    SpinEdit *SpinEdit_Messung_flags; // the nyl113 measurement flags, filled and read by its codec
    QCheckBox *CheckBox_Sender;       // bit 3 of them
    // Analog channel flags (bit 0 current, 1 voltage, 2 falling) and the LED switch-off
    // (bit 0), set from the main window's nyl113 controls.
    SpinEdit *SpinEdit_ASC_flags;
    SpinEdit *SpinEdit_LEDs_aus_nyl113;
    // The housing setting: 0 lets a calibration run 3 s, any other value 12 s.
    SpinEdit *SpinEdit_Messung_gehaeuse;

    // "IO-Link": resets the sensor's upload flag (expert::resetUploadFlag).
    QPushButton *Button_Reset_Uploadflag;

    // Bit 1 of the measurement flags ("Normierung").
    QCheckBox *CheckBox_Normierung;
    void CheckBox_NormierungClick();

private:
    // The controls of the nyl113 address map that this page makes (the map's page column).
    void buildMapControls();
};
