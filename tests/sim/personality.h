#pragma once
// What a simulated sensor understands and how it answers: a table of rules per
// protocol, filled by Personality::forFamily() and open to extension (prepend a
// rule with addRule() to add or override a command).
//
// The standard rules, [name] and what they answer. Every command a rule answers is
// echoed first (the ESC byte is not); a line no rule knows is only echoed, and only
// when it came at a rate the personality listens at.
//  Block protocol (welo fyrf hovf vrt+ gavx vqe q_ta nyl113), all at 38400:
//    [probe]  forty or more '0'  -> type reply with typeNumber
//    [RD]     RD frame           -> RP frame from the image; a frame whose check is
//                                   wrong gets only its echo
//    [WR]     WR telegram        -> status reply: 0000 stored, 0001 check wrong,
//                                   0002 data length differs from the count;
//                                   forcedStatus answers instead (stores only at 0)
//    [calibration] (nyl113) WR telegram to A000 -> as [WR]; the status byte at A000
//                                   reads 1 (running), calibrationMs later
//                                   calibrationResult
//  Dump protocol (qelV3 kzr nyl+ hub+ gavm; kzr answers the type query as qelV3):
//    [type]   "000" at 2400      -> typeAnswer
//    [HR] [DR] [XR] [YR] at 38400 -> count, values and check in one line (areas at
//                                   the bases below; HR/DR give dumpCount values),
//                                   or in two when dumpSplitAt is set
//    [HW] [DW] [TK] [XW] [YW] at 38400 -> first letter O: the new check is right and
//                                   the values are stored, N: it is wrong; second
//                                   letter K: the check the program gave for the
//                                   sensor's block is the one the sensor last reported
//                                   or took into its work area, C: it is not (so "OC"
//                                   asks for a new read). Malformed: "NC". forcedAck
//                                   answers instead.
//    [TM] [NM] (nyl+ hub+ gavm) at 38400 -> "OK"; test mode on / off
//    [colon] (nyl+ hub+ gavm) a colon command (":VERSTA:ABGL0", "VERSTA:ABGL50", ...)
//                                   at 38400 -> in test mode colonAnswer after
//                                   colonDelayMs (nothing when it is empty); else
//                                   only the echo
//  Register protocol (qel vrt pic yqs ssi yq4 nyl ypz qrv gak gav fyr zefa kibo pef),
//  all at 2400:
//    [ESC]    the ESC byte       -> escMenu: the menu of the classic qel, "<esc> _"
//                                   of the pef, "!" of the others
//    [type]   "000"              -> typeAnswer; [variant] "078" -> variantAnswer (vrt, pic)
//    [read]   "AAA"              -> the value, valueDigits wide
//    [write]  "AAA:VVV"          -> stored, "!"
//    classic qel ("qel") instead of read/write: [unlock] unlockWord (default
//    "wrfrei") -> unlockReply (default "WR FREI"), another six-letter word -> echo;
//    [rd] "rdAAA" -> the value; [wr] "wrAAA:VVV" -> stored after the unlock, no answer;
//    its measurement line is a five-digit number alone ("00600")
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <functional>

namespace sim {

class Sensor;

enum class Protocol { Block, Dump, Register };

// Dump areas live in the one register image at these bases: HR/HW/TK at 0,
// DR/DW at DefaultArea, XR/XW at XArea, YR/YW at YArea.
constexpr int DefaultArea = 0x1000;
constexpr int XArea = 0x2000;
constexpr int YArea = 0x3000;
constexpr int XYCount = 500;

// A complete command as the sensor took it in.
struct Command {
    QByteArray line;               // without the CR
    int baud = 0;                  // the rate it arrived at
    QRegularExpressionMatch match; // of the rule's pattern
};

// What a rule sends back: the echo of the command line (when `echo`), then each of
// `lines` with the personality's line end, then `raw` as it stands.
struct Response {
    bool echo = true;
    QList<QByteArray> lines;
    QByteArray raw;
    int delayMs = 0; // processing time between echo and answer
    // Where the answer's check stands, so that the wrong-check fault can spoil it.
    struct Check {
        int line = -1; // index into `lines`; -1: the answer has no check
        int pos = 0;
        int len = 0;
        int base = 16; // 16: upper-case hex digits, 10: decimal digits
    } check;

    static Response echoOnly() { return {}; }
    static Response nothing()
    {
        Response r;
        r.echo = false;
        return r;
    }
};

using Handler = std::function<Response(Sensor &sensor, const Command &command)>;

struct Rule {
    QString name;               // how faults and the record call it ("RD", "HR", "read", ...)
    QRegularExpression pattern; // matched against the whole line without its CR
    QList<int> rates;           // rates it is understood at; empty: any
    Handler handler;
};

struct Personality {
    QString name;                  // "qelV3", "welo", "vrt", ... (also the fixture name)
    Protocol protocol = Protocol::Register;
    QList<Rule> rules;             // the first rule whose pattern and rate match answers
    QByteArray immediate = "\x1b"; // bytes that act at once without CR (a rule sees them as a line)
    QByteArray lineEnd = "\r";
    bool echoUnknown = true;       // echo a line no rule knows, when it came at a listened rate
    // Binary framing instead of lines (bootloaders): the bytes gathered so far form a
    // command once frameLength returns their count (0: more are needed). Such a
    // command is recorded and echoed as it came, with no line end added.
    std::function<qsizetype(const QByteArray &bytes)> frameLength;

    QList<QByteArray> banner;      // sent by Sensor::sendBanner() and, when enabled, on connect
    int bannerBaud = 2400;
    int measureBaud = 38400;
    std::function<QByteArray(int n)> measurementLine; // n-th line of the stream

    // Values the standard rules answer with.
    int typeNumber = 0;                 // block protocol: type reply to the zero probe
    QByteArray typeAnswer;              // answer to "000"
    QByteArray variantAnswer;           // answer to "078"; empty: plain register read
    int dumpCount = 100;                // values of an HR or DR dump
    // A dump reply goes out as one line; from this character on (>= 0, before the
    // check) it continues in a second line, the form the reader joins again.
    int dumpSplitAt = -1;
    int valueDigits = 3;                // register values (5 for pef)
    QByteArray unlockWord;              // classic qel: "wr" is stored only after this word
    QByteArray unlockReply;
    QList<QByteArray> escMenu;          // lines sent when ESC arrives
    QByteArray forcedAck;               // dump write: answer this ("OK", "OC", "NC", "NK")
    int forcedStatus = -1;              // WR: answer this status code instead of the rule's
    QByteArray colonAnswer = "OK";      // [colon] in test mode: this line; empty: no answer
    int colonDelayMs = 0;               // [colon]: time between echo and answer
    int calibrationResult = 3;          // [calibration]: the final status (3 done, 2 failed)
    int calibrationMs = 0;              // [calibration]: how long the status reads 1

    // The shared fixture block of the sensor this personality plays: the family's,
    // or for a family whose type numbers have blocks of their own the one of the
    // type number it reports.
    QString fixtureName() const;

    // The union of the rules' rates (empty when one rule takes any rate).
    QList<int> listenRates() const;
    void addRule(const Rule &rule, bool first = true);
    Rule *rule(const QString &name);

    // The standard personality of a family name (see families()); name empty when unknown.
    static Personality forFamily(const QString &name);
    static QStringList families();
};

} // namespace sim
