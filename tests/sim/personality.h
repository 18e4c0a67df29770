#pragma once
// What a simulated sensor understands and how it answers: a table of rules per
// protocol, filled by Personality::forFamily() and open to extension (prepend a
// rule with addRule() to add or override a command).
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

    QList<QByteArray> banner;      // sent by Sensor::sendBanner() and, when enabled, on connect
    int bannerBaud = 2400;
    int measureBaud = 38400;
    std::function<QByteArray(int n)> measurementLine; // n-th line of the stream

    // Values the standard rules answer with.
    int typeNumber = 0;                 // block protocol: type reply to the zero probe
    QByteArray typeAnswer;              // answer to "000"
    QByteArray variantAnswer;           // answer to "078"; empty: plain register read
    int dumpCount = 100;                // values of an HR or DR dump
    int valueDigits = 3;                // register values (5 for pef)
    QByteArray unlockWord;              // classic qel: "wr" is stored only after this word
    QByteArray unlockReply;
    QList<QByteArray> escMenu;          // lines sent when ESC arrives
    QByteArray forcedAck;               // dump write: answer this ("OK", "OC", "NC", "NK")
    int forcedStatus = -1;              // WR: answer this status code instead of the rule's

    // The union of the rules' rates (empty when one rule takes any rate).
    QList<int> listenRates() const;
    void addRule(const Rule &rule, bool first = true);
    Rule *rule(const QString &name);

    // The standard personality of a family name (see families()); name empty when unknown.
    static Personality forFamily(const QString &name);
    static QStringList families();
};

} // namespace sim
