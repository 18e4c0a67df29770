#pragma once
// The messages exchanged with the sensors and their two checks, as pure functions
// over text. Serial text is Latin-1: one character, one byte. Frames are returned
// without the CR that ends them on the line unless the name says otherwise.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace telegram {

// Rates: block, dump and MO/EX commands run at 38400; the older probes and the
// register protocol of the older kinds at 2400.
constexpr int kBlockRate = 38400;
constexpr int kRegisterRate = 2400;

// ---- checks ----------------------------------------------------------------

// XOR of all byte codes; 0 for an empty string.
int xorOfBytes(const QByteArray &bytes);
// XOR of all character codes (Latin-1).
int xorOfChars(QStringView text);
// The character XOR check of a block-protocol frame: two upper-case hex digits.
QString xorCheck(QStringView frame);
// XOR of three-digit decimal groups taken as bytes; a group that is no number
// counts 0 (the dump protocol's check).
int dumpXor(QStringView groups);
// Upper-case hexadecimal, zero-padded to width.
QString hex(int value, int width);

// ---- block protocol --------------------------------------------------------

// "RD" + start (4 hex) + count (4 hex) + check.
QString rdFrame(int start, int count);
// "WR" + start (4 hex) + count (4 hex) + data + check.
QString wrTelegram(int start, int count, const QString &dataHex);

// One received "RP" line taken apart by character positions.
struct RpFrame {
    bool isRp = false;   // begins with "RP"
    int count = -1;      // characters 3..6 as hex; -1 when they are not hexadecimal
    QString data;        // the 2·count characters from character 7
    QString check;       // characters 2·count + 7 and 2·count + 8
    int computed = -1;   // XOR over the line without its last two characters
    bool whole = false;  // the line is exactly 2·count + 8 characters long

    bool checkOk() const;
    // The reply's form: whole, hexadecimal data and the check right. Anything else
    // is a damaged frame.
    bool sound() const;
    // Data byte i (from 0), or nothing when missing or not hexadecimal.
    std::optional<int> byteAt(int i) const;
};
RpFrame parseRp(QStringView line);
// The first line from `from` on that opens an RP frame ("RP" and four hexadecimal
// digits of count); -1 when none does. Lines of another form (echoes, measurement
// lines) are passed over.
qsizetype findRpLine(const QStringList &lines, qsizetype from = 0);
// The type number of a type reply (count 2, low byte first), when the frame is sound.
std::optional<int> typeNumber(const RpFrame &frame);
// The four status digits of a write's status reply (characters 7..10).
QString statusCode(const RpFrame &frame);

// ---- older probes and banner answers (complete, with CR where they have one) --

QByteArray zeroProbe();        // forty '0' + CR
QByteArray wakeUp();           // CR
QByteArray typeQuery();        // "000\r"
QByteArray variantQuery();     // "078\r"
QByteArray escAnswer();        // ESC alone
QByteArray pefAnswer(bool restarted); // "x\r", or "y\r" after a restart

// ---- dump protocol ---------------------------------------------------------

enum class DumpArea { Work, Default, X, Y };
// "HR\r", "DR\r", "XR\r", "YR\r".
QByteArray dumpRead(DumpArea area);

// The values of block lines 1..count (three characters from position 5 each) and
// their XOR; a value that is no number is kept but not XORed.
struct DumpValues {
    QByteArray values;
    int check = 0;
};
DumpValues dumpValues(const QStringList &blockLines, int count);
// "%0.3d" count + values + "%0.3d" sensorChk + "%0.3d" newChk.
QByteArray dumpBody(int count, const QByteArray &values, int sensorChk, int newChk);
// prefix ("HW", "DW", "TK", "XW", "YW") + body + CR.
QByteArray dumpTelegram(const QByteArray &prefix, const QByteArray &body);

// A dump reply, its two lines joined: count, values, check.
struct DumpReply {
    int count = -1;   // -1 when the first three characters are no number
    QString values;   // 3·count characters
    int check = -1;   // -1 when missing or no number
    bool checkOk() const;
};
DumpReply parseDumpReply(QStringView joined);
// The dump reply as it is read off the line: the first line after the echo
// carries count, values and check, and the line after it (empty or missing when
// the reply came whole) is joined to it. The simulated sensor splits its
// replies by the same rule.
QString joinDumpReply(const QString &first, const QString &second);

// The dump reply among the lines after its request: a line of digits opening with
// the count, continued (when the sensor split it) by the next line of digits, 3n + 6
// digits in all. Lines of another form before it are passed over.
struct DumpReplyLines {
    enum class State {
        Missing, // no line of the reply's form yet
        Partial, // its first line came, the rest may still follow
        Whole,   // exactly 3n + 6 digits
        Damaged, // shorter or longer than its count says
    } state = State::Missing;
    QString joined;
};
DumpReplyLines findDumpReply(const QStringList &lines);

// ---- data of the WR telegrams ------------------------------------------------

// Two upper-case hex digits per value of block lines 1..count (the value after
// the first ':'). Nothing when a line holds no byte value: such data must not be
// sent.
std::optional<QByteArray> weloData(const QStringList &blockLines, int count);

// ---- register protocol -------------------------------------------------------

// "rd" + AAA + CR for the classic qel sensors, AAA + CR for the others.
QByteArray registerRead(int address, bool classicQel);
// ["wr"] + AAA + ":" + value + CR; the value has `valueDigits` digits at least.
QByteArray registerWrite(int address, int value, bool classicQel, int valueDigits = 3);

// ---- lines of the parameter block text built from replies ----------------------

// "%0.3d" address + ":" + value with at least `digits` digits.
QString blockLine(int address, int value, int digits = 3);
// Data lines of an RP frame: address counter from firstAddress, one byte each.
std::optional<QStringList> rpBlockLines(const QString &dataHex, int firstAddress = 0);
// Data lines of a dump reply: k from 0, the three characters of value k.
QStringList dumpBlockLines(QStringView values, int count);
// A register's value in its form: exactly three decimal digits and a byte; for pef
// three to five digits and a 16-bit word. Nothing for a line of any other form, so
// that a measurement line, a number of another width or text is never a value.
std::optional<int> registerValue(QStringView line, bool pef = false);
// The reply to a register request among the lines after it: its echo (the request
// without its CR), then the first line after the echo that is a value. Lines of any
// other form before the echo or between echo and value are passed over; nothing
// until both have come. Every register read and read-back takes its reply here.
struct RegisterReply {
    QString echo;
    QString line; // the value's line as received
    int value = 0;
};
std::optional<RegisterReply> findRegisterReply(const QStringList &lines, const QByteArray &request, bool pef = false);
// A register reply: the address from the echo (without "rd"), the value in
// three digits (five for pef).
QString registerBlockLine(QStringView echo, int value, bool pef);

} // namespace telegram
