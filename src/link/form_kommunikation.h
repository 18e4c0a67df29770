#pragma once
#include <QDialog>
#include <QString>

class QTimer;
namespace detect {
struct BannerRow;
}

// The invisible detection window: the dispatcher of every received line, the
// sensor detection that starts each transfer, the read steps and the start of
// the analog-output calibration. A transfer is a job: ErkenneSensor returns
// while its timers and reply handlers carry it on.
class TForm_Kommunikation : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Kommunikation(QWidget *parent = nullptr);

    int Adresse = 0;       // address counter of the lines of a block reply
    QString Error;         // "Sensor nicht erkannt" or a write error; callers test it after the job
    QString HexRead;       // the last block reply or the joined dump reply
    quint8 Stoerversuch = 0; // failed attempts of the running detection

    QTimer *Timer_ErkenneSensor;            // runs the detection again
    QTimer *Timer_hole_vrtAntwort_auf_000;  // 100 ms: acknowledge after the YQ12 banner
    QTimer *Timer_Get;                      // takes the reply of a read
    QTimer *Timer_send_HR;                  // 100 ms: dump read request
    QTimer *Timer_Start_Abgleich_IU;        // 100 ms: analog-output calibration start
    QTimer *Timer_ProgressBar_Max;          // 100 ms: ends the progress display after a write

    // The received-line dispatcher, run for every line the receive path logs.
    void Handle_Memo1Change(QObject *Sender = nullptr);

    // Detection, then the job the caller prepared (read or write).
    void ErkenneSensor();
    // Type query "000" with retries; the answer, or empty.
    QString pruefe_Antwort_auf_000();
    void Werte_Antwort_auf_000_aus(const QString &Antwort);
    void Werte_neues_Protokoll_aus();

    void Timer_ErkenneSensorTimer();
    void Timer_hole_vrtAntwort_auf_000Timer();
    void Timer_GetTimer();
    void Timer_send_HRTimer();
    // Register read of the older kinds, then the family dispatch.
    void Registerlesen_starten();
    bool qel_vrt_auslesen();

    // Analog-output calibration start.
    void Timer_Start_Abgleich_IUTimer();
    void Starte_EX_Abgleich();
    void Zefa_Abgleich_Schritt();

    // True while a detection step runs or is scheduled.
    bool detectionPending() const;

    // A read the user asked for (read button, a write's identity read, a single
    // address) ends after kReadAttempts attempts without a valid reply; a detection
    // that a sensor's own announcement started may keep listening.
    static constexpr int kReadAttempts = 5;
    void beginRequestedRead();
    // The read ended: taken over, reported or aborted.
    void endRequestedRead();
    bool requestedRead() const { return m_requestedRead; }

    // A job that may only send "TM" (the terminal's TM button): a sensor that turns
    // out not to take "TM" gets no write telegram, and the job's flags are cleared.
    void setTmOnly(bool on) { m_tmOnly = on; }

private:
    void FormCreate();
    void timersStart(QTimer *timer, int ms);

    // Dump write of the kinds qelV3, nyl+, hub+ and gavm.
    enum class DumpForm { V3, TM };
    void dumpWrite(DumpForm form);
    void variantQuery();
    void resetText();
    void retryRuleA();
    // A write job that met a sensor that cannot take it: nothing is sent.
    bool refuseWriteForTmOnly();

    // Runs one banner row; true when the later rows are to test the line too.
    bool runBannerRow(const detect::BannerRow &row);
    void readSoon(int ms);
    void probeSoon();

    // Read steps.
    void readBlockReply();
    void readDumpReply();
    void readRegisters();
    void readEndStep();
    // A reply step without a valid reply: the detection runs again, unless the user
    // aborted or a requested read has used up its attempts.
    void restartDetection();
    // The detection gave up (RESET text); a requested read ends with the time-out.
    void detectionGaveUp();
    // Ends a requested read with "Timeout, Parameter konnten nicht gelesen werden.".
    void giveUpRead();
    bool m_requestedRead = false;
    int m_readFailures = 0;
    // Log position before the read request went out: only later lines answer it.
    qint64 m_readMark = 0;

    int m_detecting = 0;
    bool m_tmOnly = false;
};
