#pragma once
#include "service/controllers.h"
#include "ui/controls.h"

#include <QByteArray>
#include <QDialog>
#include <QList>

class ListScrollBox;
class Memo;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class StatusPanels;
struct HexRecord;

// The firmware bootloader: the user chooses the controller and the HEX file, the
// frames are built and sent one by one, each answered "K" (accepted) or "N" (check
// failed) by the sensor's bootloader. While the window is visible the serial
// front end logs every received byte here in hexadecimal, a line ending at each
// 'K' or 'N'.
class TFormBootloader : public QDialog {
    Q_OBJECT
public:
    explicit TFormBootloader(QWidget *parent = nullptr);

    QPushButton *LbButton_Bootloader; // "&Start"
    QPushButton *LbButton_restart;    // sends the frames in Memo_send once more
    QLabel *Label_Bootloader;         // state text; its colour shows the state
    QSplitter *Splitter1;             // takes the label's colour
    QComboBox *ComboBox1;             // running log
    QLineEdit *Edit_baudrate;         // transfer rate of the Renesas entry
    QProgressBar *Gauge1;
    QPushButton *BitBtn_Schliessen;
    Memo *Memo_Bootloader;            // received bytes, one line per 'K' or 'N'
    ListScrollBox *ListScrollBox_hex; // the lines of the HEX file
    Memo *Memo_send;                  // the frames as hexadecimal text, kind A's log lines
    StatusPanels *StatusBar1;         // controller caption, HEX file path

    enum class GaugeColour { Blue, Yellow, Red, Green };
    GaugeColour gaugeColour() const { return m_gaugeColour; }

    void LbButton_BootloaderClick();
    void LbButton_restartClick();
    void BitBtn_SchliessenClick();
    // Wakes the bootloader at `rate` and sends every line of Memo_send as one frame;
    // true when every frame was answered "K".
    bool TransferFrames(int rate);

public slots:
    // Only the window's own Close button leaves it: Esc and the window manager's
    // close do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    enum class Reply { Accepted, NoEcho, Checksum, NoAnswer, PortLost };
    class Run;

    void FormShow();
    const ControllerEntry &chosenEntry() const;
    bool transferKindA(const ControllerEntry &entry, const QList<HexRecord> &records);
    void commonEnd();
    // Reopens the port at `rate` (noting the rate it had in Baud_old), lets it
    // settle and wakes the bootloader with a wake byte every `pauseMs`; false, and
    // reported, when no "K" came.
    bool openAndWake(int rate, int settleMs, int pauseMs);
    bool wake(int pauseMs);
    Reply exchangeFrame(const QByteArray &frame);
    void reportFailure(Reply reply);
    // Bytes received since `mark` of Memo_Bootloader, when the line buffer then
    // held `zeileChars` characters.
    qint64 bytesSince(qint64 mark, qsizetype zeileChars) const;
    bool portLost() const;
    void log(const QString &entry);
    void setLabel(ui::ButtonColour colour, const QString &text);
    void setLabelColour(ui::ButtonColour colour);
    void setGauge(GaugeColour colour, int maximum, int value);

    QChar zeichen = QLatin1Char('-'); // the last reply character seen; '-' none
    quint32 TimeCount = 0;            // tick count at the start of the current wait
    int Baud_old = 38400;             // port rate at the start of a transfer
    bool erfolgreich = false;         // result of the last transfer
    bool m_portLost = false;          // the adapter went away during this run
    bool m_running = false;
    GaugeColour m_gaugeColour = GaugeColour::Blue;
};
