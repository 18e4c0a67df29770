#pragma once
#include <QByteArray>
#include <QMainWindow>
#include <QStringList>

class Memo;
class QLabel;
class QTabWidget;
class QWidget;
class StatusPanels;

class TMainDlg : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainDlg(QWidget *parent = nullptr);

    // Logs that protocol code reads and writes through their Lines models.
    Memo *MemoCOMM; // communication log: one received line per line
    Memo *Memo2;
    Memo *Memo3;    // command log
    Memo *Memo5;    // debug trace

    QTabWidget *PageControl_Main;
    QWidget *TabSheet_debug; // its tab shows only in debug mode
    QLabel *Label_CHK_alt;   // check computed over a received block
    QLabel *Label_CHK_neu;   // check of the block built for sending
    // Panels: article number, sensor, port, baud rate, voltage, current.
    StatusPanels *StatusBar1;

    void setDebugPageVisible(bool visible);
    bool debugPageVisible() const;

    // Checks of the block and dump telegrams (pure forms in link/telegram.h).
    int build_CHK_welo(const QByteArray &mydump);
    bool Test_CHK_welo(quint8 chksum, const QString &dump);
    bool Test_CHK(quint8 chksum, const QString &dump);
    // The expert form's MemoParams lines are passed in: dump := their values 1..
    // Anzahl_Adressen, Letzte_CHK := their XOR, which is returned.
    int Build_dump_CHK_neu(const QStringList &MemoParams);
    // Two hex digits per value of lines 1..Anzahl_Adressen; empty when a line holds
    // no byte value (nothing sendable).
    QByteArray Build_dump_welo(const QStringList &MemoParams);
};
