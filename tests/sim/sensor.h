#pragma once
// A simulated sensor on a pseudo-terminal: test equipment for every protocol test
// and the engine of tools/sensor-sim.
//
// It holds the master side; the program (or a test's QSerialPort) opens slavePath()
// or a COM<n> link made by createLink(). Everything runs on the Qt event loop of the
// thread that made it; nothing blocks.
//
//   sim::Sensor sensor(QStringLiteral("qelV3"));   // personality + shared fixture block
//   sensor.setFullSpeed(true);                      // unless the test is about timing
//   sensor.addFault(sim::Fault::silent(QStringLiteral("HR")).once());
//   ... the program talks to sensor.slavePath() ...
//   EXPECT_EQ(sensor.received().last().bytes, "HR\r");
//   EXPECT_EQ(sensor.received().last().baud, 38400);
//
// Choosing a personality: the constructor takes a family name (Personality::families())
// or a Personality, whose fields and rule table can be changed first; personality()
// can also be edited later. The register image (image(), loadBlock*) is what reads
// answer and writes change.
//
// Baud rates: the sensor reads the rates the program set on its side of the line.
// A command is understood only when it came at a rate its rule listens at; the answer
// goes out at the rate the command came at, paced at 10 bits per byte. A byte that
// goes out at a rate other than the one the program listens at arrives garbled (a
// byte with bit 7 set, never a CR). Nothing travels while no program holds the port.
// The rate of received bytes is read when the sensor reads them, on its next turn of
// the event loop: a program that writes and changes the rate before the loop runs
// again has those bytes counted at the new rate (as bytes still in a real UART's
// buffer go out at the new rate).
#include "sim/frames.h"
#include "sim/personality.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVariantHash>
#include <deque>

class QSocketNotifier;
class QTimer;

namespace sim {

// One command as received: a line with its CR, or an immediate byte alone.
struct Received {
    QByteArray bytes;
    int baud = 0;  // the rate it came at; 0 when its bytes came at different rates
    QString rule;  // the rule that answered it; empty when none did
    qint64 atMs = 0; // when it was taken in, in ms since the sensor was made (Sensor::clockMs)
};

// Fault switches. Each hits the responses of the rule named (every rule when empty),
// for `times` responses (-1: until cleared). Several faults may act on one response.
struct Fault {
    enum class Kind { Silent, Late, DropByte, CorruptByte, WrongCheck, StrayLine, WrongBaud, HangUp, ListenRate };
    Kind kind = Kind::Silent;
    QString rule;
    int times = -1;
    int ms = 0;            // Late: extra delay between echo and answer
    int index = 0;         // Drop/CorruptByte: byte of the answer after the echo (< 0: from
                           // the end); HangUp: bytes of the whole response still sent
    bool keepEcho = false; // Silent: the echo still goes out, only the answer is missing
    QByteArray line;       // StrayLine: a line sent between echo and answer
    int baud = 0;          // WrongBaud: the rate the whole response goes out at; ListenRate:
                           // the only rate the rule hears

    static Fault silent(const QString &rule = {}, bool keepEcho = false);
    static Fault late(const QString &rule, int ms);
    static Fault dropByte(const QString &rule, int index);
    static Fault corruptByte(const QString &rule, int index); // flips bit 0 of that byte
    static Fault wrongCheck(const QString &rule = {});         // flips bit 0 of the check
    static Fault strayLine(const QString &rule, const QByteArray &line);
    static Fault wrongBaud(const QString &rule, int baud);
    // Closes the master HangUpGraceMs after the last byte that still goes out.
    static Fault hangUp(const QString &rule, int afterBytes = 0);
    // The sensor listens at `baud` only: a command at another rate is line noise to
    // it, neither echoed nor answered (each such command counts one time).
    static Fault listenAt(const QString &rule, int baud);
    Fault &once() { times = 1; return *this; }
    Fault &count(int n) { times = n; return *this; }
};

class Sensor : public QObject {
    Q_OBJECT
public:
    static constexpr int HangUpGraceMs = 100;

    // The standard personality of `family`, with the shared fixture block of that
    // name loaded when there is one.
    explicit Sensor(const QString &family, QObject *parent = nullptr);
    explicit Sensor(const Personality &personality, QObject *parent = nullptr);
    ~Sensor() override;

    bool isOpen() const { return m_fd >= 0; }
    QString errorString() const { return m_error; }
    QString slavePath() const { return m_slavePath; }
    // A symbolic link (e.g. <settings>/ports/COM1) to the slave; replaces an old link,
    // and is removed again with the sensor. Creates missing folders.
    bool createLink(const QString &linkPath);
    // A program holds the slave open.
    bool isConnected() const { return m_connected; }

    Personality &personality() { return m_personality; }
    // Replaces the personality; the rule state starts afresh.
    void setPersonality(const Personality &personality);
    RegisterImage &image() { return m_image; }
    bool loadBlock(const QString &text, int base = 0);
    bool loadBlockFile(const QString &path, int base = 0);
    // Free state of the rules (unlocked, test mode, last reported check, ...).
    QVariantHash &state() { return m_state; }

    // Sends without pacing (quick tests); rate checks still apply.
    void setFullSpeed(bool on) { m_fullSpeed = on; }
    // Sends the banner `delayMs` after a program opens the port.
    void setBannerOnConnect(bool on, int delayMs = 100);

    void addFault(const Fault &fault) { m_faults.append(fault); }
    // Also drops the answers that a late fault still holds back.
    void clearFaults();
    // Sends the answers that a late fault still holds back now, in order: a late
    // answer that arrives after the program gave up on it.
    void releaseHeld();
    // Answers a late fault still holds back.
    int heldAnswers() const { return int(m_heldAnswers.size()); }

    // Unsolicited output. baud 0: the rate the program listens at (never garbled).
    void sendBytes(const QByteArray &bytes, int baud = 0);
    void sendLine(const QByteArray &line, int baud = 0);
    void sendBanner();
    // A measurement line every periodMs at the personality's measureBaud, from `line`
    // or else the personality's measurementLine.
    void startMeasurements(int periodMs, std::function<QByteArray(int n)> line = {});
    void stopMeasurements();
    // The next line of the stream goes out between the echo of each register read
    // ([rd], [read]) and its value, as a sensor that goes on measuring while it is
    // read; with or without the periodic stream of startMeasurements.
    void setMeasureInReplies(bool on) { m_measureInReplies = on; }
    // Closes the master at once, as a sensor torn off the line: bytes the program has
    // not read yet are lost. The sensor is dead afterwards (isOpen() false); make a
    // new one to plug in again.
    void hangUp();

    // Milliseconds since the sensor was made: the clock of Received::atMs.
    qint64 clockMs() const { return m_clock.elapsed(); }
    // The rate the program sends at, as set on its side; -1 when unknown.
    int programBaud() const;
    // Everything the program sent, as commands with their rates, and raw.
    const QList<Received> &received() const { return m_received; }
    QByteArray receivedBytes() const { return m_receivedBytes; }
    void clearReceived();
    // Everything that went onto the line (after faults and garbling).
    QByteArray sentBytes() const { return m_sentBytes; }
    void clearSent() { m_sentBytes.clear(); }
    // Bytes still waiting to go out.
    bool isSending() const { return !m_out.empty() || !m_backlog.isEmpty(); }

signals:
    void commandReceived(const sim::Received &command);
    void connectedChanged(bool connected);

private:
    struct OutByte {
        qint64 due; // ns on m_clock
        int baud;   // 0: follows the program's rate
        char byte;
        bool hangUp;
    };
    void open();
    void setConnected(bool on);
    void checkConnection();
    void readMaster();
    void takeBytes(const QByteArray &bytes, int baud);
    void appendToLine(char c, int baud);
    void dispatch(const QByteArray &line, int baud, bool immediate);
    void respond(const QString &rule, const QByteArray &line, int baud, Response response);
    void enqueue(const QByteArray &bytes, int baud, bool hangUpAfter = false);
    void pump();
    void writeOut(const QByteArray &bytes);
    QList<Fault> takeFaults(const QString &rule);
    // A listen-rate fault makes the rule deaf to a command at `baud`.
    bool deafTo(const QString &rule, int baud);

    Personality m_personality;
    RegisterImage m_image;
    QVariantHash m_state;
    QList<Fault> m_faults;

    int m_fd = -1;
    QString m_slavePath;
    QString m_error;
    QString m_link;
    bool m_connected = false;
    bool m_fullSpeed = false;
    bool m_bannerOnConnect = false;
    bool m_hangingUp = false;
    int m_bannerDelayMs = 100;
    quint64 m_generation = 0; // bumped on disconnect: answers still pending are dropped
    // Answers held back by a late fault; dropped when the faults are cleared.
    struct HeldAnswer {
        quint64 id;
        quint64 generation;
        QByteArray bytes;
        int baud;
        bool hangUp;
    };
    std::deque<HeldAnswer> m_heldAnswers;
    quint64 m_nextHeld = 0;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_pollTimer = nullptr;
    QTimer *m_pumpTimer = nullptr;
    QTimer *m_measureTimer = nullptr;
    std::function<QByteArray(int)> m_measureLine;
    int m_measureCount = 0;
    bool m_measureInReplies = false;
    QByteArray nextMeasurementLine(); // without its line end; empty when none is made

    QByteArray m_line;
    int m_lineBaud = 0;
    QList<Received> m_received;
    QByteArray m_receivedBytes;

    QElapsedTimer m_clock;
    std::deque<OutByte> m_out;
    qint64 m_lineFree = 0;
    QByteArray m_backlog;
    QByteArray m_sentBytes;
};

} // namespace sim
