#pragma once
#include <QDialog>

class Memo;

class TParamList : public QDialog {
    Q_OBJECT
public:
    explicit TParamList(QWidget *parent = nullptr);

    // The user's notes: printed with the list and saved after the block of a
    // parameter file.
    Memo *Memo_Head;
};
