#pragma once
// Page "qel+ / fyr / zefa+": values shared by the qel+, fyr and zefa+ sensors.
#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

class QelFamilyPage : public QWidget {
    Q_OBJECT
public:
    explicit QelFamilyPage(QWidget *parent = nullptr);

    QLineEdit *Edit_LT; // run-time offset
    QLineEdit *Edit_KT; // smallest teachable point
    QGroupBox *GroupBox_RM;
    QLineEdit *Edit_RMfyr;
    QLabel *Label_RMfyr;
    QLineEdit *Edit_TM;
    QLabel *Label_TM;
    QGroupBox *GroupBox_TT;
    QLineEdit *Edit_TT;
    QLabel *Label_TT;
    QComboBox *ComboBox_SNO; // output switch-off

    void Edit_KTChange();
    void ComboBox_SNOChange();
    // Derived labels: repetition rate in ms, temperature offset and temperature at
    // calibration in °C, by sensor kind.
    void Edit_RMfyrChange();
    void Edit_TMChange();
    void Edit_TTChange();
    // The change of the zefa page's TKF9 edit shows the zefa temperature offset.
    void Edit_zefa_63_64Change();
};
