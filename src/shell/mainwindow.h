#pragma once
#include <QMainWindow>

class Memo;

class TMainDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainDlg(QWidget *parent = nullptr);

    // Logs that protocol code reads and writes through their Lines models.
    Memo *MemoCOMM; // communication log: one received line per line
    Memo *Memo2;
    Memo *Memo3;    // command log
    Memo *Memo5;    // debug trace
};
