/*
 * Builds the simulated sensor families, each as a Personality whose rules tie a telegram pattern
 * and its rates to a handler. forFamily() finds the name in one of three tables and passes the row
 * to the builder for the block, dump or register protocol. The handlers keep no data of their own:
 * they read and write the sensor's register image, its state() entries and the settings of its
 * personality. Through those settings a test can force statuses, acknowledgements and delays.
 */
#include "sim/personality.h"

#include "sim/kibocal.h"
#include "sim/nylcal.h"
#include "sim/sensor.h"

#include <QFile>
#include <QPointer>
#include <QTimer>

namespace sim {

namespace {

Response answer(const QByteArray &line)
{
    Response r;
    r.lines = {line};
    return r;
}

// An answer whose last `len` characters are its check.
Response checked(const QByteArray &line, int len, int base)
{
    Response r = answer(line);
    // The check is located by line, position, length and number base: in the 12 characters of
    // "RP0002010001" it starts at 10.
    r.check = {0, int(line.size()) - len, len, base};
    return r;
}

// True for empty text too, so a caller that needs digits must test the length as well.
bool allDigits(const QByteArray &text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// ---- block protocol (38400, RD/RP/WR frames with the character check) ----------

Response zeroProbe(Sensor &s, const Command &)
{
    return checked(typeReply(s.personality().typeNumber), 2, 16);
}

Response readFrame(Sensor &s, const Command &c)
{
    // The layout is "RD", four digits of start, four of count, two of check. The rule's pattern
    // guarantees ten upper-case hex digits, so the conversions below cannot fail.
    const QByteArray body = c.line.left(c.line.size() - 2);
    if (c.line.right(2).toInt(nullptr, 16) != xorCheck(body))
        return Response::echoOnly(); // a damaged request gets no answer
    const int start = c.line.mid(2, 4).toInt(nullptr, 16);
    const int count = c.line.mid(6, 4).toInt(nullptr, 16);
    QByteArray data;
    data.reserve(count);
    // Addresses wrap at the end of the 16-bit space: start FFFF with count 2 reads FFFF and then
    // 0000. Only the low byte of a stored value is sent.
    for (int a = start; a < start + count; ++a)
        data.append(char(s.image().value(a & 0xFFFF) & 0xFF));
    return checked(rpFrame(data), 2, 16);
}

// Status codes of a write: 1 = check wrong, 2 = data length differs from the count.
Response writeFrame(Sensor &s, const Command &c)
{
    const QByteArray body = c.line.left(c.line.size() - 2);
    const int start = c.line.mid(2, 4).toInt(nullptr, 16);
    const int count = c.line.mid(6, 4).toInt(nullptr, 16);
    // Ten characters of "WR", start and count come before the data, and the check is already cut
    // off.
    const QByteArray data = QByteArray::fromHex(body.mid(10));
    int status = 0;
    if (c.line.right(2).toInt(nullptr, 16) != xorCheck(body))
        status = 1;
    else if (body.size() - 10 != 2 * count)
        status = 2;
    // A negative value leaves the sensor's own status in force. Zero reports "taken" whatever the
    // frame was, but a faulty frame is still not stored. A positive value is reported and keeps a
    // good frame out of the image.
    const int forced = s.personality().forcedStatus;
    if (status == 0 && forced <= 0)
        for (int i = 0; i < count; ++i)
            s.image().set((start + i) & 0xFFFF, static_cast<quint8>(data[i]));
    return checked(statusReply(forced >= 0 ? forced : status), 2, 16);
}

// nyl113: a calibration command to A000 runs for calibrationMs, its status byte
// reading 1 meanwhile, then calibrationResult.
constexpr int kCalibrationStatus = 0xA000;

Response calibrationCommand(Sensor &s, const Command &c)
{
    const QByteArray body = c.line.left(c.line.size() - 2);
    // Tested here again because writeFrame() returns its verdict only inside the reply text.
    const bool valid = c.line.right(2).toInt(nullptr, 16) == xorCheck(body)
                       && body.size() - 10 == 2 * c.line.mid(6, 4).toInt(nullptr, 16);
    Response r = writeFrame(s, c);
    if (!valid || s.personality().forcedStatus > 0)
        return r; // refused: nothing runs
    // Has to follow writeFrame(), which has just stored the command's own data at this address.
    s.image().set(kCalibrationStatus, 1);
    // Numbers the runs so that an outdated timer can be told apart: after a second command the
    // state holds 2, and the first timer, which carries 1, changes nothing.
    const int run = s.state().value(QStringLiteral("calibrationRun")).toInt() + 1;
    s.state().insert(QStringLiteral("calibrationRun"), run);
    QPointer<Sensor> self(&s);
    // Even with 0 ms the result comes from the event loop, after this handler has returned. The
    // result is read when the timer fires, so it may be changed during the run. With the sensor as
    // context, the timer does not fire once the sensor is gone.
    QTimer::singleShot(qMax(0, s.personality().calibrationMs), &s, [self, run] {
        // A newer command restarts the run.
        if (self && self->state().value(QStringLiteral("calibrationRun")).toInt() == run)
            self->image().set(kCalibrationStatus, self->personality().calibrationResult);
    });
    return r;
}

// ---- dump protocol (decimal dumps, 38400; type query at 2400) -------------------

int areaBase(char area)
{
    switch (area) {
    case 'D': return DefaultArea;
    case 'X': return XArea;
    case 'Y': return YArea;
    default: return 0; // H, and T of TK
    }
}

int areaCount(Sensor &s, char area)
{
    // X and Y have a fixed size, while the other areas are as long as the family's dump.
    return area == 'X' || area == 'Y' ? XYCount : s.personality().dumpCount;
}

// The check of the block the sensor last reported or took; before any, its work area.
int lastCheck(Sensor &s)
{
    const QVariant v = s.state().value(QStringLiteral("lastCheck"));
    // An invalid variant means that nothing was recorded yet; testing the number instead would
    // mistake a genuine check of 0 for that.
    return v.isValid() ? v.toInt() : dumpCheck(s.image().values(0, s.personality().dumpCount));
}

Response dumpRead(Sensor &s, const Command &c)
{
    const char area = c.line[0];
    const QList<int> values = s.image().values(areaBase(area), areaCount(s, area));
    // Set for every area read, not just the work area, so a write that follows must name the check
    // of the block read last.
    s.state().insert(QStringLiteral("lastCheck"), dumpCheck(values));
    Response r = checked(dumpLine(values), 3, 10);
    const int split = s.personality().dumpSplitAt;
    const QByteArray whole = r.lines.first();
    if (split >= 0 && split <= whole.size() - 3) {
        r.lines = {whole.left(split), whole.mid(split)};
        r.check.line = 1;
        r.check.pos -= split;
    }
    return r;
}

// Count, values, the check the program believes the sensor holds, the new check.
// First letter: O = taken (new check right), N = rejected. Second letter: K = the
// program's view of the sensor was current, C = it was not (OC: read again).
Response dumpWrite(Sensor &s, const Command &c)
{
    // Drops the two command letters. "002010020000030" then means two values, 10 and 20, the old
    // check 0 and the new check 30, since 10 ^ 20 = 30.
    const QByteArray body = c.line.mid(2);
    const int n = body.left(3).toInt();
    QByteArray ack;
    // Three digits of count, three per value and six for both checks; the smallest block, without
    // values, has 9 digits. The substrings taken below rely on this exact length.
    if (!allDigits(body) || body.size() < 9 || body.size() != 3 + 3 * n + 6) {
        ack = "NC";
    } else {
        QList<int> values;
        for (int i = 0; i < n; ++i)
            values.append(body.mid(3 + 3 * i, 3).toInt());
        const bool current = body.mid(3 + 3 * n, 3).toInt() == lastCheck(s);
        const int newCheck = body.mid(6 + 3 * n, 3).toInt();
        if (dumpCheck(values) != newCheck) {
            ack = current ? "NK" : "NC";
        } else {
            // An outdated view of the sensor does not stop the write: "OC" stores the values just
            // as "OK" does.
            ack = current ? "OK" : "OC";
            // A forced answer that starts with "N" must leave the image untouched, or the sensor
            // would hold what it claims to have rejected.
            if (s.personality().forcedAck.isEmpty() || s.personality().forcedAck.startsWith('O')) {
                const int base = areaBase(c.line[0]);
                for (int i = 0; i < n; ++i)
                    s.image().set(base + i, values[i]);
                // The check the sensor compares is its working block's: a write of
                // another area (the default area before the work area) leaves it.
                if (base == 0)
                    s.state().insert(QStringLiteral("lastCheck"), newCheck);
            }
        }
    }
    // Replaces the answer even for a malformed block, which was not stored.
    if (!s.personality().forcedAck.isEmpty())
        ack = s.personality().forcedAck;
    return answer(ack);
}

Response testMode(Sensor &s, const Command &c)
{
    // Serves both rules: "TM" switches the mode on, "NM" switches it off. colonCommand() and the
    // analog calibration look up this same key.
    s.state().insert(QStringLiteral("testMode"), c.line == "TM");
    return answer("OK");
}

// A colon command is taken only in test mode; the answer is the test's to choose.
Response colonCommand(Sensor &s, const Command &)
{
    if (!s.state().value(QStringLiteral("testMode")).toBool() || s.personality().colonAnswer.isEmpty())
        return Response::echoOnly();
    Response r = answer(s.personality().colonAnswer);
    r.delayMs = s.personality().colonDelayMs;
    return r;
}

// ---- register protocol (2400, one register per line) ----------------------------

Response typeQuery(Sensor &s, const Command &)
{
    return answer(s.personality().typeAnswer);
}

Response variantQuery(Sensor &s, const Command &)
{
    return answer(s.personality().variantAnswer);
}

Response readRegister(Sensor &s, const Command &c)
{
    // The register number is read as decimal despite leading zeros: "010" is register 10. A value
    // of 12 is sent as "012" with three digits and as "00012" with five.
    return answer(dec(s.image().value(c.match.captured(1).toInt()), s.personality().valueDigits));
}

Response writeRegister(Sensor &s, const Command &c)
{
    s.image().set(c.match.captured(1).toInt(), c.match.captured(2).toInt());
    return answer("!");
}

// The classic qel stores a "wr" only after its unlock word and never acknowledges.
Response writeClassic(Sensor &s, const Command &c)
{
    // Without an unlock word in the personality every write is stored. A locked write gets the
    // same echo as a stored one, so only reading back shows the difference.
    if (s.personality().unlockWord.isEmpty() || s.state().value(QStringLiteral("unlocked")).toBool())
        s.image().set(c.match.captured(1).toInt(), c.match.captured(2).toInt());
    return Response::echoOnly();
}

Response unlock(Sensor &s, const Command &c)
{
    if (s.personality().unlockWord.isEmpty() || c.line != s.personality().unlockWord)
        return Response::echoOnly();
    // Stays set in the sensor's state for the writes that follow; no handler here clears it.
    s.state().insert(QStringLiteral("unlocked"), true);
    return answer(s.personality().unlockReply);
}

Response escape(Sensor &s, const Command &)
{
    Response r = Response::nothing();
    r.lines = s.personality().escMenu;
    return r;
}

Rule makeRule(const char *name, const QString &pattern, QList<int> rates, Handler handler)
{
    return Rule{QString::fromLatin1(name), QRegularExpression(pattern), std::move(rates),
                std::move(handler)};
}

const QList<int> kFast = {38400};
const QList<int> kSlow = {2400};

// Triangle sweep of a raw distance, so a stream visibly moves.
int sweep(int n)
{
    const int x = n % 200;
    // Rises in steps of 24 from 600 at n = 0 to 3000 at n = 100, then falls to 624 at n = 199 and
    // starts over.
    return 600 + 24 * (x < 100 ? x : 200 - x);
}

QByteArray plainLine(int n)
{
    // Sixteen characters, for n = 0 "00600 00600 +025".
    return dec(sweep(n), 5) + ' ' + dec(sweep(n), 5) + " +025";
}

// ---- the families -----------------------------------------------------------------

struct BlockKind {
    const char *name;
    // The number sent in reply to the zero probe, and the suffix of the fixture name.
    int typeNumber;
    const char *banner;
};
const BlockKind kBlockKinds[] = {
    {"welo", 1, "welo"}, {"fyrf", 3, "fyrf"},  {"hovf", 4, "hovf"},  {"vrt+", 6, "vrt+"},
    {"gavx", 9, "gavx"}, {"vqe", 11, "vqe"},   {"q_ta", 19, ""},     {"nyl113", 22, "vrt+"},
};

struct DumpKind {
    const char *name;
    const char *typeAnswer;
    const char *banner;
    // Becomes dumpCount, the number of values in a dump of the H or D area.
    int count;
    bool testMode; // knows "TM" / "NM"
};
// The kzr model is a qel V3 that its block (version 5, model variant) tells apart.
const DumpKind kDumpKinds[] = {
    {"qelV3", "qelV3", "<qel> V3", 100, false},
    {"kzr", "qelV3", "<qel> V3", 255, false},
    {"nyl+", "nyl+", "<nyl+>", 255, true},
    {"hub+", "hub+", "<hub+>", 128, true},
    {"gavm", "gavm", "<gavm>", 255, true},
};

struct RegisterKind {
    const char *name;
    const char *typeAnswer;
    // Empty for a family without a variant query; registerPersonality() then adds no rule for it.
    const char *variantAnswer;
    const char *banner;
    // Width to which register values are zero-padded in replies.
    int digits;
};
// "qel" is the classic qel ("rd"/"wr" forms, unlock word, ESC menu); "pef" answers ESC
// with its own echo; the others acknowledge ESC with "!".
const RegisterKind kRegisterKinds[] = {
    {"qel", "Error", "", "", 3},   {"vrt", "000", "000", "vrt", 3}, {"pic", "000", "255", "vrt", 3},
    {"yqs", "001", "", "", 3},     {"ssi", "003", "", "", 3},       {"yq4", "004", "", "YQ4", 3},
    {"nyl", "005", "", "nyl", 3},  {"ypz", "007", "", "ypz", 3},    {"qrv", "009", "", "qrv", 3},
    {"gak", "011", "", "gak", 3},  {"gav", "012", "", "gav", 3},    {"fyr", "006", "", "fyr", 3},
    {"zefa", "008", "", "pic", 3}, {"kibo", "013", "", "kibo", 3},  {"pef", "010", "", "", 5},
    {"yqs24", "002", "", "", 3},
};

Personality blockPersonality(const BlockKind &k)
{
    Personality p;
    p.name = QString::fromLatin1(k.name);
    p.protocol = Protocol::Block;
    p.typeNumber = k.typeNumber;
    // An empty string in the table means no banner, rather than a banner of one empty line.
    if (*k.banner)
        p.banner = {k.banner};
    p.measureBaud = 38400;
    p.measurementLine = plainLine;
    p.rules = {
        makeRule("probe", QStringLiteral("^0{40,}$"), kFast, zeroProbe),
        makeRule("RD", QStringLiteral("^RD[0-9A-F]{10}$"), kFast, readFrame),
        makeRule("WR", QStringLiteral("^WR[0-9A-F]{10,}$"), kFast, writeFrame),
    };
    // Must come after the rules are filled in, because it looks up RD and WR there and skips what
    // it does not find.
    if (p.name == QLatin1String("welo") || p.name == QLatin1String("fyrf") || p.name == QLatin1String("hovf"))
        addKiboCalibration(p);
    if (p.name == QLatin1String("nyl113"))
        p.addRule(makeRule("calibration", QStringLiteral("^WRA000[0-9A-F]{6,}$"), kFast, calibrationCommand));
    return p;
}

Personality dumpPersonality(const DumpKind &k)
{
    Personality p;
    p.name = QString::fromLatin1(k.name);
    p.protocol = Protocol::Dump;
    p.typeAnswer = k.typeAnswer;
    p.banner = {k.banner};
    p.dumpCount = k.count;
    p.measureBaud = 38400;
    if (p.typeAnswer == "qelV3") // the fifteen columns of the V3 stream
        p.measurementLine = [](int n) {
            return dec(sweep(n), 5) + ' ' + dec(sweep(n), 5) + " +25";
        };
    else
        p.measurementLine = plainLine;
    // The type query is taken at 2400 although dumps run at 38400, so the sensor has to listen at
    // both rates.
    p.rules = {makeRule("type", QStringLiteral("^000$"), kSlow, typeQuery)};
    for (const char *area : {"HR", "DR", "XR", "YR"})
        p.rules.append(makeRule(area, QLatin1String("^") + QLatin1String(area) + QLatin1String("$"),
                            kFast, dumpRead));
    // The digits are left unlimited so that a block of the wrong length still reaches dumpWrite()
    // and is answered "NC".
    for (const char *area : {"HW", "DW", "TK", "XW", "YW"})
        p.rules.append(makeRule(area, QLatin1String("^") + QLatin1String(area) + QLatin1String("\\d*$"),
                            kFast, dumpWrite));
    if (k.testMode) {
        p.rules.append(makeRule("TM", QStringLiteral("^TM$"), kFast, testMode));
        p.rules.append(makeRule("NM", QStringLiteral("^NM$"), kFast, testMode));
        if (p.name == QLatin1String("nyl+"))
            addAnalogCalibration(p);
        // Also fits ":ANALOGAUS:AGLUHI?", which has a rule of its own; the bare ":ANALOGAUS" lacks
        // the second colon and does not fit.
        p.rules.append(makeRule("colon", QStringLiteral("^:?[A-Z][A-Z0-9_]*:.*$"), kFast, colonCommand));
    }
    return p;
}

Personality registerPersonality(const RegisterKind &k)
{
    Personality p;
    p.name = QString::fromLatin1(k.name);
    p.protocol = Protocol::Register;
    p.typeAnswer = k.typeAnswer;
    p.variantAnswer = k.variantAnswer;
    p.valueDigits = k.digits;
    p.measureBaud = 2400;
    p.measurementLine = plainLine;
    if (*k.banner)
        p.banner = {k.banner};
    // Capture group 1 of each register pattern; in the write patterns the value follows as group
    // 2, and the handlers rely on these numbers.
    const QString digits = QStringLiteral("(\\d{3,4})");
    p.rules = {makeRule("ESC", QStringLiteral("^\\x{1b}$"), kSlow, escape),
               makeRule("type", QStringLiteral("^000$"), kSlow, typeQuery)};
    // "000" and "078" are register numbers by their form too, so these rules are entered ahead of
    // the general read rule. Without a variant answer, "078" is an ordinary register.
    if (!p.variantAnswer.isEmpty())
        p.rules.append(makeRule("variant", QStringLiteral("^078$"), kSlow, variantQuery));
    if (p.name == QLatin1String("qel")) {
        p.unlockWord = "wrfrei";
        p.unlockReply = "WR FREI";
        p.escMenu = {"<esc> ", "qel Menue", "SP Schaltpunkt", "OM Schliesser/Oeffner"};
        p.measurementLine = [](int n) { return dec(sweep(n), 5); }; // the raw echo time alone
        p.banner = p.escMenu;
        // Any word of six lower-case letters; the handler compares it with unlockWord.
        p.rules.append(makeRule("unlock", QStringLiteral("^[a-z]{6}$"), kSlow, unlock));
        p.rules.append(makeRule("rd", QStringLiteral("^rd") + digits + QStringLiteral("$"), kSlow,
                            readRegister));
        p.rules.append(makeRule("wr", QStringLiteral("^wr") + digits + QStringLiteral(":(\\d+)$"),
                            kSlow, writeClassic));
        // Leaves before the plain read and write rules, so this family knows only the "rd" and
        // "wr" forms and never sends "!" for a write.
        return p;
    }
    p.escMenu = {p.name == QLatin1String("pef") ? "<esc> _" : "!"};
    if (p.name == QLatin1String("pef"))
        p.banner = p.escMenu;
    p.rules.append(makeRule("read", QStringLiteral("^") + digits + QStringLiteral("$"), kSlow,
                        readRegister));
    p.rules.append(makeRule("write", QStringLiteral("^") + digits + QStringLiteral(":(\\d+)$"), kSlow,
                        writeRegister));
    return p;
}

} // namespace

QString Personality::fixtureName() const
{
    // This family gives the same type answer as qelV3 and needs a block of its own.
    if (name == QLatin1String("kzr"))
        return QStringLiteral("qelV3_kzr");
    // Blocks of a type of their own are "<family>_<type number>".
    if (protocol == Protocol::Block) {
        const QString own = name + QLatin1Char('_') + QString::number(typeNumber);
        // Depends on the files present: nyl113 gives "nyl113_22" if that fixture exists, otherwise
        // plain "nyl113".
        if (QFile::exists(fixtureBlockPath(own)))
            return own;
    }
    return name;
}

QList<int> Personality::listenRates() const
{
    QList<int> rates;
    for (const Rule &r : rules) {
        // One rule without rates empties the whole result, so the rates of the other rules are not
        // mistaken for the full set. For hub+ the result is 2400, 38400, each listed once.
        if (r.rates.isEmpty())
            return {};
        for (int rate : r.rates)
            if (!rates.contains(rate))
                rates.append(rate);
    }
    return rates;
}

void Personality::addRule(const Rule &r, bool first)
{
    if (first)
        rules.prepend(r);
    else
        rules.append(r);
}

// Returns the first rule of that name, or null. The pointer leads into the list, so adding a rule
// may invalidate it.
Rule *Personality::rule(const QString &name)
{
    for (Rule &r : rules)
        if (r.name == name)
            return &r;
    return nullptr;
}

Personality Personality::forFamily(const QString &name)
{
    for (const auto &k : kBlockKinds)
        if (name == QLatin1String(k.name))
            return blockPersonality(k);
    for (const auto &k : kDumpKinds)
        if (name == QLatin1String(k.name))
            return dumpPersonality(k);
    for (const auto &k : kRegisterKinds)
        if (name == QLatin1String(k.name))
            return registerPersonality(k);
    // An unknown name, or one in another letter case, yields a default Personality instead of an
    // error.
    return {};
}

QStringList Personality::families()
{
    // Reads the same tables as forFamily(), so each name listed here can be built there.
    QStringList names;
    for (const auto &k : kBlockKinds)
        names << QString::fromLatin1(k.name);
    for (const auto &k : kDumpKinds)
        names << QString::fromLatin1(k.name);
    for (const auto &k : kRegisterKinds)
        names << QString::fromLatin1(k.name);
    return names;
}

} // namespace sim
