#pragma once
// Intel HEX firmware images and the bootloader frames built from them. Pure
// functions: the bootloader window reads the file, calls these, shows the error
// text when there is one and sends the frames.
#include "service/controllers.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

struct HexRecord {
    int line = 0;         // 1-based line in the file, for messages
    quint8 type = 0;
    quint16 address = 0;  // the 16-bit load address
    QByteArray data;      // its size is the record's byte count
    // Set by the last address record before it: segment x 16 (type 02) or
    // upper half x 65536 (type 04).
    quint64 base = 0;
    quint64 fullAddress() const { return base + address; }
};

struct HexReadResult {
    QList<HexRecord> records;
    QString error;        // names the line; empty when the whole text was read
    bool ok() const { return error.isEmpty(); }
};

// Every record is checked (start character, hexadecimal digits, length, checksum)
// before anything is built: one bad record refuses the whole file. Blank lines
// are not records. Data records get the base of the address record before them;
// data that lands on bytes an earlier record filled refuses the file, as the
// sensor would keep only one of the two.
HexReadResult readHexLines(const QStringList &lines);
HexReadResult readHexText(const QString &text);

// Hexadecimal digits of either case to a number; raises ConversionError on any
// other character, on an empty text and on more than eight digits.
quint32 HexDigitsToInt(const QString &text);

// Check byte of a frame D: the XOR over the address digits, the length digits and
// the first 2 x length data digits of each digit's value XOR its upper-case code.
// Raises ConversionError on a non-hexadecimal digit or too few data digits.
quint8 BlockCheckByte(const QString &address, const QString &length, const QString &data);

// A frame as a line of Memo_send: two upper-case digits per byte.
QString frameToHexLine(const QByteArray &frame);
// Bytes of a frame that the bootloader's answers "K" and "N" share; each of them
// ends a line of the echo.
int countKOrN(const QByteArray &frame);

// What one HEX record gives in a kind-A transfer, in sending order: a log line
// for Memo_send or a frame.
struct KindAItem {
    QString logLine;
    QByteArray frame;     // empty for a log line
};

struct KindAResult {
    QList<KindAItem> items;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

struct FrameBuild {
    QStringList frames;   // the lines of Memo_send
    QString error;        // shown instead; then no frame is built
    bool ok() const { return error.isEmpty(); }
};

// Frame A at a word address: a program frame (count 16, fill pairs after the data)
// or an EEPROM frame (the data's own count, no fill), closed by its check byte.
// The data is at most 16 bytes and even for a program frame.
QByteArray frameA(int word, const QByteArray &data, bool eeprom, const ControllerEntry &entry);

KindAResult kindAStep(const HexRecord &record, const ControllerEntry &entry);
// All records at once, so that a record that cannot be framed stops the run
// before the first frame is sent.
KindAResult buildKindA(const QList<HexRecord> &records, const ControllerEntry &entry);
FrameBuild buildKindB(const QList<HexRecord> &records, const ControllerEntry &entry);
FrameBuild buildKindC(const QList<HexRecord> &records, const ControllerEntry &entry);
// Area start and size as hexadecimal text, block size as decimal text.
FrameBuild BuildBlocksFromHex(const QList<HexRecord> &records, const QString &areaStart,
                              const QString &areaSize, const QString &blockSize);
// The frames of any entry; for kind A only its frames, without the log lines.
FrameBuild buildFrames(const QList<HexRecord> &records, const ControllerEntry &entry);
