#pragma once
// Side form of the gavm sensors: the comparison of the block last read from the
// sensor with the one of the file last opened, and the working values of the last
// set-up that the recorder of the measurement display reads.
#include <QDialog>

class Memo;
class QPushButton;
namespace codecs {
class SideTable;
}

class TForm_gavm : public QDialog {
    Q_OBJECT
public:
    explicit TForm_gavm(QWidget *parent = nullptr);

    codecs::SideTable *Parameter_Tabelle_gavm;
    QPushButton *Button1;          // "Refresh"
    QPushButton *Button_Copy_gavm; // "Copy to Clipboard"
    Memo *Memo1;                   // the copied text
    Memo *Memo_gavm;               // one caption line per block address

    // From recipe memory 0 (bits 0-4, 6, 7) and the recipe memories 2 and 3.
    int Sendeimpulse = 0;
    int SpleissLimitTop = 0;
    int SpleissLimitBot = 0;
    int Trigger_SPH = 0;
    int Trigger_SPL = 0;

    void Handle_Parameter_Tabelle_gavm();
    void Button1Click();
    void Button_Copy_gavmClick();
};
