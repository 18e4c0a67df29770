#pragma once
// Side form of the kibo group (kibo, welo, fyrf, hovf): the comparison of the block
// last read from the sensor with the one of the file last opened, address by address.
#include <QDialog>

class Memo;
class QPushButton;
class QSplitter;
class QWidget;
namespace codecs {
class SideTable;
}

class TForm_kibo : public QDialog {
    Q_OBJECT
public:
    explicit TForm_kibo(QWidget *parent = nullptr);

    codecs::SideTable *Parameter_Tabelle;
    QSplitter *Splitter1; // between the table and Panel1
    QWidget *Panel1;
    QWidget *Panel2;
    QWidget *Panel3;
    QPushButton *Button1;          // "Refresh"
    QPushButton *Button_Copy_kibo; // "Copy to Clipboard"
    Memo *Memo1;                   // the copied text
    QSplitter *Splitter2;
    Memo *Memo_kibo;               // one caption line per block address

    // The table from the captions and the expert form's sensor and file memos.
    void Handle_Parameter_Tabelle_kibo();
    void Button1Click();
    void Button_Copy_kiboClick();
};
