#pragma once
#include <QByteArray>
#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QString>

class CommPortDriver;
class Memo;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

// The serial front end: owns the one serial port, turns received bytes into lines
// and routes them, and runs the interactive search for the USB adapter. Normally
// hidden; in debug mode it mirrors every received line.
class TForm_Comm : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Comm(QWidget *parent = nullptr);

    CommPortDriver *Comm;  // the serial component
    QString Zeile;         // the received line being assembled
    QTimer *Timer1;        // 500 ms: completes an ESC echo into the line "<esc>"
    Memo *SynMemoComm;     // debug mirror of received lines
    QWidget *Panel_findCOM;
    QPushButton *Button_findCOM;
    QLabel *Image_draussen; // adapter unplugged
    QLabel *Image_drinnen;  // adapter plugged in
    QPushButton *Button1;   // "Clear"

    // Tests "COM" + ComPort_Nr, connects the component (whose port the caller has
    // set) and waits 200 ms; false at once when the test or the connect fails.
    bool CommOpen();
    void CommClose();
    // "COM" + n: opens the device for writing, without sharing, and closes it again.
    bool TestComPort(const QString &CommPort);
    // 1200, 2400, 4800, 9600, 19200 and 57600 as given, anything else 38400; the
    // status panels show the argument.
    void SetBaudrate(int baudrate);
    // The component's rate when it is one the program uses, else -1.
    int GetBaudrate();
    // Sends the bytes unchanged (no CR added), then handles one batch of events.
    void CommWrite(const QByteArray &par);
    void CommWrite(const QString &par); // Latin-1
    // Waits (unscaled, ending on Abbruch) until the bytes written so far have left the
    // adapter at the line's rate: a reply cannot come before its command is out, and
    // a block of 1280 bytes takes most of a second at 38400 baud.
    void waitUntilSent();
    // The receive path: assembles lines from a chunk of received bytes and routes them.
    void CommReceiveData(const char *data, int count);
    // The adapter search: unplug, click, replug, click. A port number 1..100 or -1.
    int FindComPort();

    void FormKeyUp(int key, Qt::KeyboardModifiers shift);
    void Timer1Timer();
    void Button1Click();
    void Button_findCOMClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void FormClose();
    void receiveByte(quint8 b);
    void endLine();
    void reportPortLost();
    // Waits until Button_findCOM was clicked (true) or the window closed (false).
    bool waitForSearchClick();
    void promptSearch(const QString &text);
    QList<bool> testAllPorts();

    // The window's own cancel of the adapter search (set by closing the window);
    // not the program-wide abort flag.
    bool m_searchAbbruch = false;
    // The search asks for the unplug, so losing the port then is no news.
    bool m_searching = false;
    bool kann_qel_sein = false; // an ESC menu echo was seen; Timer1 is pending
    QElapsedTimer m_lastByte;   // when the last byte of a line arrived
    QElapsedTimer m_sending;    // since the first byte of the bytes still going out
    qint64 m_sendingMs = 0;     // how long those bytes take at their rate
    QStackedWidget *m_pages;

    // Bytes not yet taken by the receive path. A line handler may pump events and
    // so receive the next chunk while an earlier chunk is half done; both calls
    // take bytes from this one queue, which keeps them in order.
    QByteArray m_pending;
    qsizetype m_pendingPos = 0;
    int m_receiveDepth = 0;
};
