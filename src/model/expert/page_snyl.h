#pragma once
// Page "nyl+": flag registers and parameter spin edits of the nyl+ sensors.
#include <QWidget>

class Memo;
class QLineEdit;
class SpinEdit;

class SnylPage : public QWidget {
    Q_OBJECT
public:
    explicit SnylPage(QWidget *parent = nullptr);

    // Calibration words as read from the sensor.
    SpinEdit *SpinEdit_nylplus_VH;
    SpinEdit *SpinEdit_nylplus_VL;
    SpinEdit *SpinEdit_nylplus_CH;
    SpinEdit *SpinEdit_nylplus_CL;
    SpinEdit *SpinEdit_Seriennummer;
    SpinEdit *SpinEdit_FAN2;
    // Switching window (0..4095) and filter, set from the main window's nyl+ page.
    SpinEdit *SpinEdit_Fenstermitte;
    SpinEdit *SpinEdit_Fensterbreite;
    SpinEdit *SpinEdit_nylplus_Filtertyp;
    SpinEdit *SpinEdit_nylplus_Filterstaerke;
    // The product identification, 20 characters.
    QLineEdit *Edit_Product_ID;
    // "Linearisierung": one decimal line per address 104 to 224.
    Memo *Memo_Normierung;
    // The further spin edits of the nyl+ address map are made from the map and found
    // by their names.
};
