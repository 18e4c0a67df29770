#pragma once
#include <QWidget>

class Memo;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The debug page `TabSheet_debug`, visible in debug mode only: port commands, and
// the logs and check displays of the main window, which the frame owns and this
// page shows.
class DebugSheet : public QWidget {
    Q_OBJECT
public:
    DebugSheet(Memo *MemoCOMM, Memo *Memo2, Memo *Memo3, Memo *Memo5, Memo *Memo4,
              QLabel *Label_CHK_alt, QLabel *Label_CHK_neu, QWidget *parent = nullptr);

    QCheckBox *CheckBox_Comm;
    QPushButton *Button2400;
    QPushButton *Button19200;
    QPushButton *Button38400;
    QPushButton *Button3;
    QPushButton *Button_854; // hidden test button
    // One register write: address 0..99, value 0..255.
    QSpinBox *SpinEdit_Adr1;
    QSpinBox *SpinEdit_Dat1;
    QPushButton *LbButton_Send; // "Senden"
};
