#pragma once
#include <QWidget>

class Memo;
class QCheckBox;
class QLabel;
class QPushButton;

// The debug page `TabSheet_debug`, visible in debug mode only: port commands, and
// the logs and check displays of the main window, which the frame owns and this
// page shows.
class DebugSheet : public QWidget {
    Q_OBJECT
public:
    DebugSheet(Memo *MemoCOMM, Memo *Memo2, Memo *Memo3, Memo *Memo5, QLabel *Label_CHK_alt,
              QLabel *Label_CHK_neu, QWidget *parent = nullptr);

    QCheckBox *CheckBox_Comm;
    QPushButton *Button2400;
    QPushButton *Button19200;
    QPushButton *Button38400;
    QPushButton *Button3;
    QPushButton *Button_854; // hidden test button
};
