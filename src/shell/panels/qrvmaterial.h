#pragma once
// The material slots of the qrv page ("Visualisierung"): per slot its send button,
// the threshold spin edit (slots 1 to 3), the switch-on delay filter box and the
// identification label; slots 1 to 3 can be reset to the material class table's
// classes. Gain, pulses, the teach-in threshold and the class bytes are on the
// expert form's "Bedruckstoffklassen" page.
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class SpinEdit;

class QrvMaterialPanel : public QWidget {
    Q_OBJECT
public:
    explicit QrvMaterialPanel(QWidget *parent = nullptr);

    QPushButton *LbButton_Standard;   // "Material 1"
    QPushButton *LbButton_Grammatur2; // "Material 2"
    QPushButton *LbButton_Grammatur3; // "Material 3"
    QPushButton *LbButton_TeachWert;  // "Teach-in-Wert"
    QPushButton *LbButton_1;          // "Standard": slot 1 from class 1
    QPushButton *LbButton_2;          // "Dick": slot 2 from class 2
    QPushButton *LbButton_3;          // "Dünn": slot 3 from class 3
    SpinEdit *SpinEdit_SS0;           // threshold of slot 3
    SpinEdit *SpinEdit_SS1;           // threshold of slot 1
    SpinEdit *SpinEdit_SS2;           // threshold of slot 2
    QCheckBox *CheckBox_DBF_standard;
    QCheckBox *CheckBox_DBF_G2;
    QCheckBox *CheckBox_DBF_G3;
    QCheckBox *CheckBox_DBF_TW;
    QLabel *Label_ID_standard;
    QLabel *Label_ID_G2;
    QLabel *Label_ID_G3;
    QLabel *Label_ID_TW;

    // Sends the slot of the pressed send button temporarily and opens the recorder.
    void LbButton_Click(QObject *Sender);
    // Slots 1, 2, 3 from rows 1, 2, 3 of the material class table.
    void LbButton_1Click() { resetSlot(0); }
    void LbButton_2Click() { resetSlot(1); }
    void LbButton_3Click() { resetSlot(2); }

    // The slot's identification "V" gain "S" threshold "I" pulses from its spin edits.
    void showId(int slot);

private:
    void resetSlot(int slot);
};
