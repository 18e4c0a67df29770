/*
 * Feeds arbitrary bytes through the HEX reader, then runs the records through the rows of the
 * controller table until one breaks a rule. The result is an empty string or a description of the
 * first breach. The sums, digit checks and expected addresses are worked out here again, so a
 * builder's mistake is not confirmed by its own arithmetic. Nothing is kept between calls.
 */
#pragma once
// Shared by the libFuzzer target (tools/fuzz) and the replay of its seed corpus:
// whatever the text, reading and building end either in an error message and no
// frames, or in frames of the form the bootloader checks.
#include "service/controllers.h"
#include "service/hexfirmware.h"

#include <QByteArray>
#include <QString>

namespace hexfuzz {

// Characters are checked before decoding because fromHex skips invalid ones, which would hide a
// bad line. On failure, bytes holds just the lines before it.
inline QString checkHexLines(const QStringList &frames, QList<QByteArray> *bytes)
{
    for (const QString &line : frames) {
        if (line.isEmpty() || line.size() % 2 != 0)
            return QStringLiteral("frame line of odd length: ") + line;
        for (QChar c : line) {
            if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                  || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
                return QStringLiteral("frame line not upper-case hex: ") + line;
        }
        bytes->append(QByteArray::fromHex(line.toLatin1()));
    }
    return {};
}

inline quint8 sum8(const QByteArray &bytes, qsizetype count)
{
    quint8 sum = 0;
    for (qsizetype i = 0; i < count; ++i)
        sum = quint8(sum + quint8(bytes.at(i)));
    return sum;
}

// Byte 0xA0 gives 0x4B ^ 0x30 = 0x7B; 0xFF gives 0, since equal digits cancel in pairs.
inline quint8 digitCheck(const QByteArray &bytes)
{
    // Each digit contributes its value XOR its upper-case character code.
    static const quint8 contribution[16] = {0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0x30,
                                            0x30, 0x30, 0x4B, 0x49, 0x4F, 0x49, 0x4B, 0x49};
    quint8 x = 0;
    for (char b : bytes)
        x ^= contribution[quint8(b) >> 4] ^ contribution[quint8(b) & 0x0F];
    return x;
}

inline QString checkEntry(const QList<HexRecord> &records, const ControllerEntry &entry)
{
    if (entry.kind == FrameKind::A) {
        const KindAResult a = buildKindA(records, entry);
        if (!a.ok())
            return a.items.isEmpty() ? QString() : QStringLiteral("kind A items beside an error");
        for (const KindAItem &item : a.items) {
            // The two flags are equal when both parts are empty or both are filled; exactly one
            // may be filled.
            if (item.logLine.isEmpty() == item.frame.isEmpty())
                return QStringLiteral("kind A item is neither log line nor frame");
            const QByteArray &f = item.frame;
            if (f.isEmpty())
                continue;
            // Two address bytes, a count, 1 to 16 data bytes and a check that brings the sum to 0
            // modulo 256. The size test comes first so that at(2) exists.
            if (f.size() < 5 || f.size() > 20 || quint8(f.at(2)) > 16
                || f.size() != 4 + quint8(f.at(2)) || sum8(f, f.size()) != 0)
                return QStringLiteral("bad kind A frame ") + frameToHexLine(f);
        }
        return {};
    }
    const FrameBuild b = buildFrames(records, entry);
    if (!b.ok())
        return b.frames.isEmpty() ? QString() : QStringLiteral("frames beside an error");
    if (b.frames.isEmpty())
        return QStringLiteral("no frames and no error");
    QList<QByteArray> frames;
    if (const QString bad = checkHexLines(b.frames, &frames); !bad.isEmpty())
        return bad;
    // Carried across frames, as a kind C check also covers the check before it.
    quint8 running = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        const QByteArray &f = frames.at(i);
        bool good = false;
        switch (entry.kind) {
        case FrameKind::A:
            break;
        case FrameKind::B:
            // Either 3 address bytes, count 0x40, 64 data bytes and a check, on a 64-byte boundary
            // below 0x10000, or a single data byte with count 1.
            good = (f.size() == 69 && f.at(3) == 0x40 && f.at(0) == 0 && (quint8(f.at(2)) & 0x3F) == 0)
                   || (f.size() == 6 && f.at(3) == 0x01);
            good = good && sum8(f, f.size()) == 0;
            break;
        case FrameKind::C: {
            const int word = (quint8(f.at(0)) << 8) | quint8(f.at(1));
            running = quint8(-(running + sum8(f, 19)));
            // Sixteen bytes are eight words, hence 8 * i; 32 frames make up 512 bytes.
            good = f.size() == 20 && f.at(2) == 0x10 && word == 8 * i && quint8(f.at(19)) == running
                   && frames.size() % 32 == 0;
            break;
        }
        case FrameKind::D: {
            const quint32 start = HexDigitsToInt(QString::fromLatin1(entry.areaStart));
            const quint32 size = HexDigitsToInt(QString::fromLatin1(entry.areaSize));
            quint32 address = 0;
            // The address is sent low byte first: E0 7F 00 08 reads back as 0x08007FE0.
            for (int k = 3; k >= 0; --k)
                address = (address << 8) | quint8(f.at(k));
            // 4 address bytes, length 32 low byte first, 32 data bytes and the check. Blocks must
            // cover the whole area in order, without gaps.
            good = f.size() == 39 && f.at(4) == 32 && f.at(5) == 0
                   && address == start + 32u * quint32(i) && frames.size() == qsizetype(size / 32)
                   && quint8(f.at(38)) == digitCheck(f.left(38));
            break;
        }
        }
        if (!good)
            return QStringLiteral("bad frame %1 of %2: ").arg(i).arg(QLatin1String(entry.caption))
                   + frameToHexLine(f);
    }
    return {};
}

// Empty when everything held; else what went wrong.
inline QString exercise(const QByteArray &fileBytes)
{
    // Latin-1 maps each byte to one character, so no input is lost or replaced on the way in.
    const HexReadResult read = readHexText(QString::fromLatin1(fileBytes));
    if (!read.ok()) {
        if (!read.records.isEmpty() || !read.error.startsWith(QStringLiteral("Zeile ")))
            return QStringLiteral("refusal without line or with records: ") + read.error;
        return {};
    }
    for (const HexRecord &r : read.records) {
        // A one-byte count limits data to 255 bytes.
        if (r.line <= 0 || r.data.size() > 255 || (r.type == 4 && r.data.size() != 2))
            return QStringLiteral("record of line %1 not as read").arg(r.line);
    }
    for (const ControllerEntry &entry : controllerTable()) {
        if (const QString bad = checkEntry(read.records, entry); !bad.isEmpty())
            return bad;
    }
    return {};
}

} // namespace hexfuzz
