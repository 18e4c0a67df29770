#pragma once
// Side form of the nyl+ sensors: the comparison of the block last read from the
// sensor with the one of the file last opened, address by address.
#include <QDialog>

class Memo;
class QPushButton;
namespace codecs {
class SideTable;
}

class TForm_nylplus : public QDialog {
    Q_OBJECT
public:
    explicit TForm_nylplus(QWidget *parent = nullptr);

    codecs::SideTable *Parameter_Tabelle;
    QPushButton *Button1;             // "Refresh"
    QPushButton *Button_Copy_nylplus; // "Copy to Clipboard"
    Memo *Memo1;                      // the copied text
    Memo *Memo_nylplus;               // one caption line per block address

    void Handle_Parameter_Tabelle_nylplus();
    void Button1Click();
    void Button_Copy_nylplusClick();
};
