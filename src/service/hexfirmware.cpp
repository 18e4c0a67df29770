/*
 * Turns the text of a HEX file into the frames that are sent to a sensor's bootloader. readHexText
 * splits the text, readHexLines checks the lines and yields records with their base address
 * resolved, and buildFrames picks one of four builders by the entry's kind. The builders count on
 * those checks, above all on records that do not overlap. No state is kept between calls. A
 * refused file or record comes back as an error text without any frames, while HexDigitsToInt and
 * BlockCheckByte throw ConversionError instead.
 */
#include "service/hexfirmware.h"

#include "link/helpers.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <iterator>

namespace {

// Holds no data: it only lends the free functions here a tr() with a translation context of its
// own.
struct HexFirmware {
    Q_DECLARE_TR_FUNCTIONS(HexFirmware)
};

// Indexed by a digit's value to get its upper-case character code, which BlockCheckByte mixes into
// its sum.
constexpr char UpperDigits[] = "0123456789ABCDEF";

// Compares character codes, so only the ASCII digits and letters of either case pass; any other
// character throws.
int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    throw ConversionError(QStringLiteral("'%1' is not a hexadecimal digit").arg(c));
}

// Two's complement of the 8-bit sum, as the bootloader checks frames A, B and B1.
char negatedSum(const QByteArray &bytes, quint8 start = 0)
{
    // A start other than 0 lets kind C carry the check of one line into the next. For 02 00 00 04
    // 00 00 the sum is 06 and the result FA; summing those bytes together with FA gives 0, which
    // is how readHexLines tests a record.
    quint8 sum = start;
    for (char b : bytes)
        sum = quint8(sum + quint8(b));
    return char(quint8(-sum));
}

// Where char is signed, a byte such as 0xF0 would widen to a negative number; the cast keeps it in
// 0 to 255 before it is shifted or compared.
quint8 byteAt(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

// High byte first. The record must hold at least two data bytes, so readHexLines checks the count
// of an address record before it calls this.
quint64 addressField(const HexRecord &record)
{
    return (quint64(byteAt(record.data, 0)) << 8) | byteAt(record.data, 1);
}

// The data records with their full address, in file order.
struct Located {
    HexRecord record;
    // Kept at 64 bits so that adding a length to it cannot wrap around.
    quint64 address;
};

// Drops address, end and other non-data records as well as empty ones, so the builders for kinds
// B, C and D see only records with at least one byte. Kind A reads the full list instead, because
// it logs what it skips.
QList<Located> dataRecords(const QList<HexRecord> &records)
{
    QList<Located> out;
    for (const HexRecord &record : records) {
        if (record.type == 0 && !record.data.isEmpty())
            out.append({record, record.fullAddress()});
    }
    return out;
}

// Both ends belong to the range. none() is asked first because a negative bound would become a
// huge number in the unsigned comparison.
bool inWords(const WordRange &range, quint64 word)
{
    return !range.none() && word >= quint64(range.first) && word <= quint64(range.last);
}

QString hexAddress(quint64 address)
{
    return QStringLiteral("0x") + QString::number(address, 16).toUpper();
}

QString noDataMessage()
{
    return HexFirmware::tr("Die Datei enthält keine Daten für diesen Controller.");
}

QString recordError(const HexRecord &record, const QString &what)
{
    return HexFirmware::tr("Zeile %1: %2").arg(record.line).arg(what);
}

} // namespace

// Stops at the first bad line. Every later check relies on the earlier ones: the length is known
// before the checksum is taken, and the checksum has passed before address and type are used.
HexReadResult readHexLines(const QStringList &lines)
{
    HexReadResult result;
    auto refuse = [&result](int line, const QString &what) {
        // Records read so far are thrown away, so a caller never gets the first part of a damaged
        // file.
        result.records.clear();
        result.error = HexFirmware::tr("Zeile %1: %2").arg(line).arg(what);
        return result;
    };
    struct Filled {
        // One past the last byte, so a record that starts exactly here does not overlap.
        quint64 end;
        int line;
    };
    QMap<quint64, Filled> filled; // by start address
    quint64 base = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // Counted from 1 and including blank lines, so the number in a message matches the line in
        // the file.
        const int line = i + 1;
        QString text = lines.at(i);
        int end = text.size();
        // Only trailing white space is forgiven; a blank before the colon makes the line fail the
        // test for ':'.
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        text.truncate(end);
        if (text.isEmpty())
            continue;
        if (text.at(0) != QLatin1Char(':'))
            return refuse(line, HexFirmware::tr("Der Datensatz beginnt nicht mit ':'."));
        QByteArray bytes;
        bytes.reserve(text.size() / 2);
        for (int p = 1; p < text.size(); p += 2) {
            const QString field = text.mid(p, 2);
            try {
                bytes.append(char(HexStrToInt(field)));
            } catch (const ConversionError &) {
                return refuse(line, HexFirmware::tr("\"%1\" ist keine Hexadezimalzahl.").arg(field));
            }
        }
        // A lone last digit, or fewer bytes than count, address, type and checksum.
        if (text.size() % 2 == 0 || bytes.size() < 5)
            return refuse(line, HexFirmware::tr("Der Datensatz ist unvollständig."));
        const int count = byteAt(bytes, 0);
        // Five bytes surround the data: count, two for the address, type and checksum. A count of
        // 16 therefore needs 21 bytes.
        if (bytes.size() != count + 5)
            return refuse(line, HexFirmware::tr("Die Länge passt nicht zur Byteanzahl %1.").arg(count));
        if (negatedSum(bytes) != 0)
            return refuse(line, HexFirmware::tr("Prüfsumme falsch."));
        HexRecord record;
        record.line = line;
        record.address = quint16((byteAt(bytes, 1) << 8) | byteAt(bytes, 2));
        record.type = byteAt(bytes, 3);
        record.data = bytes.mid(4, count);
        if ((record.type == 2 || record.type == 4) && count != 2)
            return refuse(line, HexFirmware::tr("Adressdatensatz mit falscher Länge."));
        // Type 2 gives a segment and type 4 the upper 16 bits: 0x1000 in a type 2 record and
        // 0x0001 in a type 4 record both set the base to 0x10000. It holds for the records that
        // follow until the next address record.
        if (record.type == 2)
            base = addressField(record) << 4;
        else if (record.type == 4)
            base = addressField(record) << 16;
        record.base = base;
        if (record.type == 0 && count > 0) {
            const quint64 start = record.fullAddress();
            const quint64 end = start + quint64(count);
            // Filled ranges never overlap each other, so the one starting last
            // before `end` is the only one that can reach into this record.
            auto next = filled.lowerBound(end);
            if (next != filled.begin()) {
                const auto before = std::prev(next);
                if (before.value().end > start)
                    return refuse(line, HexFirmware::tr(
                        "Die Daten an Adresse %1 überschreiben Daten aus Zeile %2.")
                        .arg(hexAddress(std::max(start, before.key())))
                        .arg(before.value().line));
            }
            filled.insert(start, {end, line});
        }
        result.records.append(record);
    }
    return result;
}

// Blank lines are kept as empty entries so that line numbers stay right; a line end at the very
// end of the text adds no further entry.
HexReadResult readHexText(const QString &text)
{
    // CR LF, LF and a lone CR all end a line, as the file list box splits them.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise count as an extra blank line.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return readHexLines(lines);
}

// At most eight digits, so the shift ends at 28 and the value fits 32 bits. Digits are taken from
// the right: "1F" gives 15, then adds 1 shifted by 4, which makes 31. An empty text throws rather
// than giving 0.
quint32 HexDigitsToInt(const QString &text)
{
    if (text.isEmpty() || text.size() > 8)
        throw ConversionError(QStringLiteral("'%1' is not a valid hexadecimal value").arg(text));
    quint32 value = 0;
    int shift = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i, shift += 4)
        value |= quint32(digitValue(text.at(i))) << shift;
    return value;
}

quint8 BlockCheckByte(const QString &address, const QString &length, const QString &data)
{
    // `length` counts bytes in hexadecimal, two digits each: "0020" calls for 64 digits. Further
    // digits in `data` are ignored, too few throw.
    const quint64 digits = 2ull * HexDigitsToInt(length);
    if (quint64(data.size()) < digits)
        throw ConversionError(QStringLiteral("block data shorter than its length"));
    quint8 check = 0;
    auto add = [&check](QStringView text) {
        for (QChar c : text) {
            const int v = digitValue(c);
            // Each digit adds its value XORed with its upper-case character code, so the case of
            // the input does not matter: "0A" gives 30 XOR 4B, which is 7B. Being a plain XOR, the
            // result does not depend on the order of the digits either.
            check ^= quint8(v ^ UpperDigits[v]);
        }
    };
    add(address);
    add(length);
    add(QStringView(data).left(qsizetype(digits)));
    return check;
}

// Two upper-case digits per byte without separators, so 0x0A becomes "0A" and the line is twice as
// long as the frame.
QString frameToHexLine(const QByteArray &frame)
{
    return QString::fromLatin1(frame.toHex().toUpper());
}

// Looks at the whole frame, address and check byte included: 4B 00 4E counts 2. The receive log
// ends a line at such bytes even when they are not a reply.
int countKOrN(const QByteArray &frame)
{
    return int(frame.count('K') + frame.count('N'));
}

QByteArray frameA(int word, const QByteArray &data, bool eeprom, const ControllerEntry &entry)
{
    QByteArray frame;
    frame.append(char(word >> 8));
    frame.append(char(word & 0xFF));
    // A program frame states 16 because it is filled up to that length below; an EEPROM frame
    // keeps its real length and gets no fill bytes.
    frame.append(char(eeprom ? data.size() : 16));
    frame.append(data);
    // The 3 stands for the two address bytes and the length. Fill bytes go in as pairs, so the
    // data must be of even length to end at exactly 16; kindAStep makes sure of that. With 10 data
    // bytes, three pairs are added.
    while (!eeprom && frame.size() - 3 < 16) {
        frame.append(char(entry.fillFirst));
        frame.append(char(entry.fillSecond));
    }
    frame.append(negatedSum(frame));
    return frame;
}

// Returns the frames and log lines of one record in order: an item with text is a log line, one
// with an empty text carries a frame. Skipped data is logged and is no error.
KindAResult kindAStep(const HexRecord &record, const ControllerEntry &entry)
{
    KindAResult out;
    auto log = [&out](const QString &text) { out.items.append({text, {}}); };
    // Comes before the type test, so a record without data, such as a usual end record, is logged
    // by its byte count and not by its type.
    if (record.data.isEmpty()) {
        log(QStringLiteral("bytecount = $0"));
        return out;
    }
    if (record.type != 0) {
        log(record.type == 2 ? QStringLiteral("recordtype = 2") : QStringLiteral("recordtype <> 0"));
        return out;
    }
    // A frame holds 16 data bytes at most: a longer record goes out in parts of
    // 16 bytes, each at its own word address and sorted into its own area.
    // Frame A carries a 16-bit word address: words beyond it are out of reach
    // like those above an entry's limit.
    const quint64 limit = entry.lastWord >= 0 ? quint64(entry.lastWord) : 0xFFFF;
    for (int offset = 0; offset < record.data.size(); offset += 16) {
        const QByteArray chunk = record.data.mid(offset, 16);
        const quint64 byteAddress = record.fullAddress() + quint64(offset);
        // Two bytes make a word: a 32-byte record at byte 0x100 goes out as two frames, at words
        // 0x80 and 0x88.
        const quint64 w = byteAddress / 2;
        if (inWords(entry.bootArea, w)) {
            log(QStringLiteral("Adr. %1 im Bootloaderbereich %2...%3")
                    .arg(w).arg(entry.bootArea.first).arg(entry.bootArea.last));
            continue;
        }
        if (inWords(entry.fuseArea, w)) {
            log(QStringLiteral("Adr. %1 im Fusebereich %2...%3")
                    .arg(w).arg(entry.fuseArea.first).arg(entry.fuseArea.last));
            continue;
        }
        // Decided before the limit is applied, because EEPROM words are accepted even when they
        // lie above the last program word.
        const bool eeprom = inWords(entry.eepromWindow, w);
        if (!eeprom && w > limit) {
            log(QStringLiteral("Adr. %1 > Adresse %2").arg(w).arg(limit));
            continue;
        }
        // The controller takes whole words: half a word would shift every later byte
        // and an odd program chunk would carry one fill byte too many.
        if (byteAddress % 2 != 0 || chunk.size() % 2 != 0) {
            // Parts of this record already turned into frames are dropped too. The test stands
            // after the area tests, so half words in a skipped area are merely logged.
            out.items.clear();
            out.error = recordError(record, HexFirmware::tr(
                "ungerade Adresse oder Byteanzahl, der Datensatz enthält halbe Worte."));
            return out;
        }
        out.items.append({QString(), frameA(int(w), chunk, eeprom, entry)});
    }
    return out;
}

// The first failing record ends the build, and its result, holding only the error, is passed on. A
// file that produced nothing but log lines is an error as well.
KindAResult buildKindA(const QList<HexRecord> &records, const ControllerEntry &entry)
{
    KindAResult out;
    bool anyFrame = false;
    for (const HexRecord &record : records) {
        KindAResult step = kindAStep(record, entry);
        if (!step.ok())
            return step;
        for (const KindAItem &item : std::as_const(step.items))
            anyFrame = anyFrame || !item.frame.isEmpty();
        out.items.append(step.items);
    }
    if (!anyFrame)
        return {{}, noDataMessage()};
    return out;
}

FrameBuild buildKindB(const QList<HexRecord> &records, const ControllerEntry &entry)
{
    constexpr quint64 ProgramEnd = 0x10000;
    constexpr int BlockSize = 64;
    FrameBuild out;
    // The whole 64 KiB start out as the fill byte, so the bytes of a block that no record wrote
    // are sent as that value.
    QByteArray program(ProgramEnd, char(entry.fillFirst));
    QList<bool> blockUsed(ProgramEnd / BlockSize, false);
    blockUsed[0] = true; // the block at 0 goes first even when no record wrote into it
    // Tracked apart from blockUsed, whose first entry is set from the start and so says nothing
    // about whether the file had data.
    bool anyData = false;
    QStringList oneByteFrames;
    for (const Located &located : dataRecords(records)) {
        const HexRecord &record = located.record;
        const quint64 g = located.address;
        const quint64 end = g + quint64(record.data.size());
        if (end <= ProgramEnd) {
            // Byte by byte, so that a record crossing a block boundary fills both blocks.
            for (int i = 0; i < record.data.size(); ++i) {
                program[qsizetype(g) + i] = record.data.at(i);
                // A 4-byte record at 0x3E marks block 0 for its first two bytes and block 1 for
                // the other two.
                blockUsed[(qsizetype(g) + i) / BlockSize] = true;
            }
            anyData = true;
        } else if (g >= 0x200000 && end <= 0x300000) {
            continue; // ID locations are not sent
        } else if (g >= 0x300000 && end <= 0x1000000) {
            if (!entry.sendConfigData)
                continue;
            // Only the low 16 bits of the address are kept and put on one of two bases: 0x300001
            // stays as it is, while 0xF00010 becomes 0x400010.
            const quint32 base = g < 0xF00000 ? 0x300000 : 0x400000;
            for (int i = 0; i < record.data.size(); ++i) {
                const quint32 target = base + quint32(g & 0xFFFF) + quint32(i);
                QByteArray frame;
                frame.append(char(target >> 16));
                frame.append(char(target >> 8));
                frame.append(char(target));
                // The length byte: each of these frames carries a single data byte.
                frame.append('\x01');
                frame.append(record.data.at(i));
                frame.append(negatedSum(frame));
                oneByteFrames.append(frameToHexLine(frame));
            }
            anyData = true;
        } else {
            // Program memory beyond 64 KiB has no frame here; dropping it would leave
            // the sensor with part of its firmware.
            out.error = recordError(record, HexFirmware::tr(
                "Daten an Adresse %1 können nicht übertragen werden.").arg(hexAddress(g)));
            return out;
        }
    }
    if (!anyData)
        return {{}, noDataMessage()};
    // Sends the used blocks in rising address order and leaves out the untouched ones. A frame is
    // 69 bytes long: three of address, the length, 64 of data and the check.
    for (int b = 0; b < blockUsed.size(); ++b) {
        if (!blockUsed.at(b))
            continue;
        const quint32 address = quint32(b) * BlockSize;
        QByteArray frame;
        frame.append(char(address >> 16));
        frame.append(char(address >> 8));
        frame.append(char(address));
        frame.append(char(BlockSize));
        frame.append(program.mid(address, BlockSize));
        frame.append(negatedSum(frame));
        out.frames.append(frameToHexLine(frame));
    }
    // The one-byte frames follow all program blocks, in file order.
    out.frames.append(oneByteFrames);
    return out;
}

FrameBuild buildKindC(const QList<HexRecord> &records, const ControllerEntry &entry)
{
    // Frame word addresses count bytes in 16 bits: beyond 64 KiB they would start
    // again at 0 and overwrite the start of the program.
    constexpr qsizetype MaxImage = 0x10000;
    FrameBuild out;
    QByteArray image;
    for (const Located &located : dataRecords(records)) {
        const HexRecord &record = located.record;
        const quint64 g = located.address;
        const quint64 w = g / 2;
        // Skipped before the gap test, so records in the boot area or above the limit neither fail
        // it nor move the image position.
        if (inWords(entry.bootArea, w) || (entry.lastWord >= 0 && w > quint64(entry.lastWord)))
            continue;
        // Frames carry the image position, not the record's address: a gap or a
        // record out of order would move every later byte.
        if (g != quint64(image.size())) {
            out.error = recordError(record, HexFirmware::tr(
                "Adresse %1 schließt nicht lückenlos an den vorigen Datensatz an (erwartet %2).")
                .arg(hexAddress(g), hexAddress(quint64(image.size()))));
            return out;
        }
        if (image.size() + record.data.size() > MaxImage) {
            out.error = recordError(record, HexFirmware::tr("Die Firmware ist größer als 64 KiB."));
            return out;
        }
        image.append(record.data);
    }
    if (image.isEmpty())
        return {{}, noDataMessage()};
    // Must come before the filling: pairs added to an odd size would never reach a multiple of 512
    // and the loop would not end.
    if (image.size() % 2 != 0)
        return {{}, HexFirmware::tr("ungerade Anzahl fillbytes")};
    // 600 bytes grow to 1024 by 212 pairs; a size that is already a multiple of 512 stays as it
    // is.
    while (image.size() % 512 != 0) {
        image.append(char(entry.fillFirst));
        image.append(char(entry.fillSecond));
    }
    char check = 0;
    for (qsizetype offset = 0; offset < image.size(); offset += 16) {
        const int w = int(offset / 2);
        QByteArray frame;
        frame.append(char(w >> 8));
        frame.append(char(w & 0xFF));
        frame.append('\x10');
        frame.append(image.mid(offset, 16));
        // Example: a first line summing to 20 gets the check E0. If the next line sums to 05, the
        // total is E5 and its check 1B. A line can therefore not be left out or moved without
        // changing the checks after it.
        check = negatedSum(frame, quint8(check)); // runs on from the previous line
        frame.append(check);
        out.frames.append(frameToHexLine(frame));
    }
    return out;
}

// The area texts are hexadecimal, the block size is decimal.
FrameBuild BuildBlocksFromHex(const QList<HexRecord> &records, const QString &areaStart,
                              const QString &areaSize, const QString &blockSize)
{
    FrameBuild out;
    quint64 start = 0;
    quint64 size = 0;
    bool blockOk = false;
    const int block = blockSize.toInt(&blockOk, 10);
    try {
        start = HexDigitsToInt(areaStart);
        size = HexDigitsToInt(areaSize);
    } catch (const ConversionError &) {
        // Sends an unreadable area text into the same error message as a bad block size.
        blockOk = false;
    }
    // The area must divide into whole blocks, so the last frame is never short, and the block size
    // must fit the two length bytes. The 64-bit sum lets an area end exactly at 4 GiB without
    // wrapping.
    if (!blockOk || block <= 0 || block > 0xFFFF || size == 0 || size % quint64(block) != 0
        || start + size > 0x100000000ull) {
        out.error = HexFirmware::tr("Ungültiger Speicherbereich %1, %2, %3.")
                        .arg(areaStart, areaSize, blockSize);
        return out;
    }
    // The whole area is sent: blocks where records put data, 0xFF everywhere else.
    QByteArray image(qsizetype(size), '\xFF');
    bool anyData = false;
    for (const Located &located : dataRecords(records)) {
        const HexRecord &record = located.record;
        const quint64 g = located.address;
        if (g < start || g + quint64(record.data.size()) > start + size) {
            out.error = recordError(record, HexFirmware::tr(
                "Adresse %1 liegt außerhalb des Speicherbereichs %2 bis %3.")
                .arg(hexAddress(g), hexAddress(start), hexAddress(start + size - 1)));
            return out;
        }
        // Replaces as many bytes as it inserts, so the image keeps its size and later offsets stay
        // valid.
        image.replace(qsizetype(g - start), record.data.size(), record.data);
        anyData = true;
    }
    if (!anyData)
        return {{}, noDataMessage()};
    const QString lengthText = QStringLiteral("%1").arg(block, 4, 16, QLatin1Char('0')).toUpper();
    out.frames.reserve(qsizetype(size / quint64(block)));
    for (quint64 offset = 0; offset < size; offset += quint64(block)) {
        const quint32 address = quint32(start + offset);
        const QByteArray data = image.mid(qsizetype(offset), block);
        const QString addressText =
            QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0')).toUpper();
        QByteArray frame;
        // Low byte first, as for the length below: address 0x00012340 goes out as 40 23 01 00. The
        // check byte is taken from the texts with the high digit first, which gives the same
        // result because the order does not count there.
        for (int shift = 0; shift < 32; shift += 8)
            frame.append(char(address >> shift));
        frame.append(char(block & 0xFF));
        frame.append(char(block >> 8));
        frame.append(data);
        frame.append(char(BlockCheckByte(addressText, lengthText,
                                         QString::fromLatin1(data.toHex()))));
        out.frames.append(frameToHexLine(frame));
    }
    return out;
}

// Gives the hexadecimal lines to send for any kind. For kind A the log lines are left out here;
// buildKindA has them in place between the frames.
FrameBuild buildFrames(const QList<HexRecord> &records, const ControllerEntry &entry)
{
    switch (entry.kind) {
    case FrameKind::A: {
        const KindAResult a = buildKindA(records, entry);
        FrameBuild out{{}, a.error};
        for (const KindAItem &item : a.items) {
            if (!item.frame.isEmpty())
                out.frames.append(frameToHexLine(item.frame));
        }
        return out;
    }
    case FrameKind::B:
        return buildKindB(records, entry);
    case FrameKind::C:
        return buildKindC(records, entry);
    case FrameKind::D:
        // With 32-byte blocks each line stands for 39 bytes: four of address, two of length, the
        // data and the check.
        return BuildBlocksFromHex(records, QString::fromLatin1(entry.areaStart),
                                  QString::fromLatin1(entry.areaSize), QStringLiteral("32"));
    }
    return {};
}
