#pragma once
#include <QDialog>

class Memo;

class TFormBootloader : public QDialog {
    Q_OBJECT
public:
    explicit TFormBootloader(QWidget *parent = nullptr);

    Memo *Memo_Bootloader; // replies in hexadecimal, one line per 'K' or 'N'
};
