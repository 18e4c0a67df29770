/*
 * Pins the reading of Intel HEX text and the frames built from it to literal expected bytes. Most
 * tests write records as text, turn them into records with read(), and hand these to a builder
 * together with a row of the controller table; tests of reader refusals call the reader directly,
 * since read() expects success. The frame kinds differ in block size, fill, address order and
 * check byte, so each has its own section. The tests share only constants and can run in any
 * order.
 */
#include "link/helpers.h"
#include "service/controllers.h"
#include "service/hexfirmware.h"
#include "support/hexrecord.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Rows are picked by position: in these tests 0, 1 and 5 are built as kind A, 6 and 7 as B, 2 to 4
// as C, 8 and 9 as D. Reordering the table changes what the tests check.
const ControllerEntry &entry(int index)
{
    return controllerTable()[size_t(index)];
}

// Ends every line with CR LF, the last one too, so the reader must cope with both characters and
// with a final line break.
QString lines(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *line : list)
        out << QString::fromLatin1(line);
    return out.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// For text that must be readable. A function with a return value cannot use ASSERT, so after a
// failure the test carries on with whatever records came back.
QList<HexRecord> read(const QString &text)
{
    const HexReadResult r = readHexText(text);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.records;
}

// Input for the large fixtures only: one data record with its checksum.
QString dataRecord(quint16 address, const QByteArray &bytes, quint8 type = 0)
{
    return hexRecord(address, bytes, type);
}

// A contiguous image from load address 0 in 16-byte records, byte i = pattern(i).
QString imageText(int size, int (*pattern)(int))
{
    // Records after the last full one are shortened: size 1000 gives 62 records of 16 bytes and
    // one of 8. The offset is cut to 16 bits and no address record is written, so size may be at
    // most 0x10000.
    QStringList out;
    for (int offset = 0; offset < size; offset += 16) {
        QByteArray bytes;
        for (int i = offset; i < qMin(size, offset + 16); ++i)
            bytes.append(char(pattern(i)));
        out << dataRecord(quint16(offset), bytes);
    }
    out << QStringLiteral(":00000001FF");
    return out.join(QLatin1Char('\n'));
}

// Makes the data tell its own offset modulo 256: a frame starting with D0 comes from an offset
// ending in 0xD0.
int lowByte(int i)
{
    return i & 0xFF;
}

// Counts bytes, not characters: ff(2) is "FFFF".
QString ff(int bytes)
{
    return QStringLiteral("FF").repeated(bytes);
}

} // namespace

// ---------------------------------------------------------------- reading

TEST(HexReader, ReadsFieldsLineNumbersAndEitherCase)
{
    // The third line has lower-case digits and trailing blanks, and the last has no line break;
    // all are accepted. The checksum brings the byte sum to 0: 04 + 10 + 01 + 02 + 03 + 04 = 0x1E,
    // and 0x1E + 0xE2 = 0x100.
    const QList<HexRecord> records = read(QStringLiteral(
        ":0400100001020304E2\r\n\r\n:020000040030ca  \n:00000001FF"));
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].line, 1);
    EXPECT_EQ(records[0].address, 0x0010);
    EXPECT_EQ(records[0].type, 0);
    EXPECT_EQ(records[0].data, QByteArray::fromHex("01020304"));
    EXPECT_EQ(records[1].line, 3); // the blank line still counts
    EXPECT_EQ(records[1].type, 4);
    EXPECT_EQ(records[1].data, QByteArray::fromHex("0030"));
    EXPECT_EQ(records[2].line, 4);
    EXPECT_EQ(records[2].type, 1);
    EXPECT_TRUE(records[2].data.isEmpty());
}

TEST(HexReader, BadRecordRefusesTheFileNamingItsLine)
{
    // The three-byte address records carry correct checksums, so only their length can be the
    // reason for refusal. The literal with \xe4 is split because the escape would otherwise
    // swallow the hex digits behind it.
    const char *bad[] = {
        "0400100001020304E2",       // no start character
        ";0400100001020304E2",      // wrong start character
        " :0400100001020304E2",     // nothing may precede it
        ":0400100001020304E3",      // checksum
        ":04001000010203G4E2",      // not hexadecimal
        ":04001000010203\xe4" "4E2", // not even ASCII
        ":0400100001020304",        // fewer bytes than the count says
        ":0500100001020304E1",      // more bytes claimed than present
        ":0400100001020304E2E2",    // more bytes than the count says
        ":0400100001020304E",       // half a byte
        ":000000",                  // no type, no checksum
        ":",
        ":03000004003000C9",        // an address record of three bytes
        ":03000002100000EB",        // a segment record of three bytes
        ":020012000102E9",          // lands on bytes of the line before
    };
    for (const char *line : bad) {
        SCOPED_TRACE(line);
        // The bad line stands between two good ones: a record has already been read when it is
        // met, and must not survive in the result.
        const QString text = QStringLiteral(":0400100001020304E2\n") + QString::fromLatin1(line)
                             + QStringLiteral("\n:00000001FF\n");
        const HexReadResult r = readHexText(text);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("Zeile 2:"))) << r.error.toStdString();
        EXPECT_TRUE(r.records.isEmpty()); // nothing to build from
    }
}

TEST(HexReader, SegmentRecordSetsTheBaseUntilTheNextAddressRecord)
{
    // Segment 0x1000 counts in units of 16 bytes, so CCDD lands at 0x10000, in block 0x10000 / 32
    // = 2048. The type 4 record with value 0 puts the base back to 0, and EEFF joins AABB in the
    // first block.
    const QString text = QStringList{dataRecord(0, QByteArray::fromHex("AABB")),
                                      dataRecord(0, QByteArray::fromHex("1000"), 2),
                                      dataRecord(0, QByteArray::fromHex("CCDD")),
                                      dataRecord(0, QByteArray::fromHex("0000"), 4),
                                      dataRecord(2, QByteArray::fromHex("EEFF")),
                                      QStringLiteral(":00000001FF")}
                             .join(QLatin1Char('\n'));
    const FrameBuild d = buildFrames(read(text), entry(9));
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.frames.size(), 0x40000 / 32);
    EXPECT_TRUE(d.frames[0].startsWith(QStringLiteral("000000002000AABBEEFF") + ff(28)));
    EXPECT_TRUE(d.frames[0x10000 / 32].startsWith(QStringLiteral("000001002000CCDD") + ff(30)));
    EXPECT_TRUE(d.frames[1].startsWith(QStringLiteral("200000002000") + ff(32)));
}

TEST(HexReader, DataOnFilledBytesIsRefusedNamingBothLines)
{
    struct Case {
        QStringList lines;
        const char *error;
    };
    const Case cases[] = {
        {{dataRecord(0, QByteArray::fromHex("AABB")), dataRecord(0, QByteArray::fromHex("1000"), 2),
          dataRecord(0, QByteArray::fromHex("CCDD")), dataRecord(0, QByteArray::fromHex("0000"), 2),
          dataRecord(0x10, QByteArray::fromHex("0102")), dataRecord(0, QByteArray::fromHex("EEFF"))},
         "Zeile 6: Die Daten an Adresse 0x0 überschreiben Daten aus Zeile 1."},
        // The same bytes reached through either kind of address record.
        {{dataRecord(0, QByteArray::fromHex("0001"), 4), dataRecord(0x0E, QByteArray::fromHex("01020304")),
          dataRecord(0, QByteArray::fromHex("1000"), 2), dataRecord(0x10, QByteArray::fromHex("AABB"))},
         "Zeile 4: Die Daten an Adresse 0x10010 überschreiben Daten aus Zeile 2."},
        // A record reaching into a later-starting one.
        {{dataRecord(0x20, QByteArray::fromHex("0102")), dataRecord(0x1E, QByteArray::fromHex("01020304"))},
         "Zeile 2: Die Daten an Adresse 0x20 überschreiben Daten aus Zeile 1."},
    };
    for (const Case &c : cases) {
        const HexReadResult r = readHexLines(c.lines);
        EXPECT_EQ(r.error, QString::fromUtf8(c.error));
        EXPECT_TRUE(r.records.isEmpty());
    }
}

TEST(KindA, AddressRecordsMoveDataOutOfTheFramesReach)
{
    // Both data records are the same text and differ only in the base before them. kindAStep sees
    // one record alone, so the base has to travel with it. Segment 0x1000 gives byte 0x10000, word
    // 32768; upper address 0x0030 gives byte 0x300000, word 1572864.
    const QList<HexRecord> records = read(lines({":020000021000EC", ":020000000102FB",
                                                 ":020000040030CA", ":020000000102FB"}));
    ASSERT_EQ(records.size(), 4);
    const KindAResult segment = kindAStep(records[1], entry(0));
    ASSERT_EQ(segment.items.size(), 1);
    EXPECT_EQ(segment.items[0].logLine, QStringLiteral("Adr. 32768 > Adresse 8447"));
    // Without a limit of its own the entry ends where frame A's 16-bit word does.
    const KindAResult upper = kindAStep(records[3], entry(5));
    ASSERT_EQ(upper.items.size(), 1);
    EXPECT_EQ(upper.items[0].logLine, QStringLiteral("Adr. 1572864 > Adresse 65535"));
}

// The message quotes the two-digit field, not the single bad character, so the user can find it in
// the line.
TEST(HexReader, NonHexFieldNamesTheField)
{
    const HexReadResult r = readHexText(QStringLiteral(":04001000010203G4E2"));
    EXPECT_EQ(r.error, QStringLiteral("Zeile 1: \"G4\" ist keine Hexadezimalzahl."));
}

TEST(HexDigits, ValuesAndConversionErrors)
{
    // Eight digits fill all 32 bits, so the result is unsigned and a ninth digit is an error.
    // Blanks and a 0x prefix are refused as well. "\xb2" is a superscript two in Latin-1, which
    // Unicode gives a digit value but which is no hex digit.
    EXPECT_EQ(HexDigitsToInt(QStringLiteral("08000000")), 0x08000000u);
    EXPECT_EQ(HexDigitsToInt(QStringLiteral("040000")), 0x40000u);
    EXPECT_EQ(HexDigitsToInt(QStringLiteral("aBcD")), 0xABCDu);
    EXPECT_EQ(HexDigitsToInt(QStringLiteral("FFFFFFFF")), 0xFFFFFFFFu);
    for (const char *bad : {"", "12G4", " 1", "0x10", "123456789", "\xb2"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(HexDigitsToInt(QString::fromLatin1(bad)), ConversionError);
    }
}

// Address and length have 12 digits. If all are decimal, their 0x30 contributions cancel; with one
// A, 0x4B and eleven times 0x30 leave 0x7B. The 64 F digits cancel as well. Lower case must give
// the same value.
TEST(BlockCheck, DigitContributionsOfEitherCase)
{
    const QString ffData = ff(32);
    EXPECT_EQ(BlockCheckByte(QStringLiteral("08000000"), QStringLiteral("0020"), ffData), 0x00);
    EXPECT_EQ(BlockCheckByte(QStringLiteral("080000A0"), QStringLiteral("0020"), ffData), 0x7B);
    EXPECT_EQ(BlockCheckByte(QStringLiteral("080000a0"), QStringLiteral("0020"), ffData.toLower()),
              0x7B);
    // Only 2 x length data digits count.
    EXPECT_EQ(BlockCheckByte(QStringLiteral("00000000"), QStringLiteral("0001"),
                             QStringLiteral("0AF0")), 0x7B);
    // Length 0x20 asks for 64 data digits and ff(31) has 62: too little data is an error, while
    // extra data is ignored.
    EXPECT_THROW(BlockCheckByte(QStringLiteral("00000000"), QStringLiteral("0020"), ff(31)),
                 ConversionError);
    EXPECT_THROW(BlockCheckByte(QStringLiteral("0000000G"), QStringLiteral("0001"),
                                QStringLiteral("FF")), ConversionError);
}

TEST(ControllerTable, RenesasRateFromTheEdit)
{
    // Row 8 keeps its own rate whatever the edit says. Row 9 takes the number from the edit and
    // falls back to 57600 when the text is empty or not a number.
    EXPECT_EQ(transferBaud(entry(8), QStringLiteral("9600")), 57600);
    EXPECT_EQ(transferBaud(entry(2), QString()), 19200);
    EXPECT_EQ(transferBaud(entry(9), QStringLiteral("38400")), 38400);
    EXPECT_EQ(transferBaud(entry(9), QStringLiteral("115200")), 115200);
    EXPECT_EQ(transferBaud(entry(9), QStringLiteral("schnell")), 57600);
    EXPECT_EQ(transferBaud(entry(9), QString()), 57600);
}

// ---------------------------------------------------------------- kind A

struct KindACase {
    // Position in the controller table; it decides the boot area, the upper limit and the fill.
    int entry;
    const char *record;
    const char *expected; // frame as hex text, or the log line
    bool isFrame;
};

TEST(KindA, FrameLayout)
{
    // Four data bytes at word 8: six fill pairs, 20 bytes, check 0x6A.
    EXPECT_EQ(frameToHexLine(frameA(8, QByteArray::fromHex("01020304"), false, entry(0))),
              QStringLiteral("00081001020304FF3FFF3FFF3FFF3FFF3FFF3F6A"));
    // With the flag set, the count byte is the real data length and no fill follows: 4 data bytes
    // make an 8-byte frame. Without it, data is padded to 16 and the count is 0x10.
    EXPECT_EQ(frameToHexLine(frameA(8, QByteArray::fromHex("01020304"), true, entry(1))),
              QStringLiteral("00080401020304EA"));
    // This row fills with FF FF where row 0 uses FF 3F, so the fill belongs to the controller.
    EXPECT_EQ(frameToHexLine(frameA(0x1234, QByteArray::fromHex("A0A1"), false, entry(5))),
              QStringLiteral("123410A0A1FFFFFFFFFFFFFFFFFFFFFFFFFFFF77"));
}

TEST(KindA, FramesAndLogLinesPerRecord)
{
    // Records address bytes, frames and log lines address 16-bit words, so the values halve:
    // 0x01FE is word 255, the last of the boot area of row 0, and 0x0200 is word 256, the first
    // one sent. The cases sit on both sides of such limits. The three-byte record at 0 shows that
    // the boot area is tested before the odd length.
    const KindACase cases[] = {
        {0, ":0400100001020304E2", "Adr. 8 im Bootloaderbereich 0...255", false},
        {0, ":0402100001020304E0", "01081001020304FF3FFF3FFF3FFF3FFF3FFF3F69", true},
        {0, ":10020000000102030405060708090A0B0C0D0E0F76",
         "010010000102030405060708090A0B0C0D0E0F77", true},
        {0, ":00000001FF", "bytecount = $0", false},
        {0, ":020000040030CA", "recordtype <> 0", false},
        {0, ":020000021000EC", "recordtype = 2", false},
        {0, ":0201FE000102FC", "Adr. 255 im Bootloaderbereich 0...255", false},
        {0, ":03000000010203F7", "Adr. 0 im Bootloaderbereich 0...255", false},
        {0, ":02400E00FF3F72", "Adr. 8199 im Fusebereich 8192...8447", false},
        {0, ":044200001200340074", "Adr. 8448 > Adresse 8447", false},
        // The EEPROM window frames the record with its own count and no fill.
        {1, ":044200001200340074", "2100041200340095", true},
        {1, ":024400000100B9", "Adr. 8704 > Adresse 8703", false},
        {5, ":0201FE000102FC", "Adr. 255 im Bootloaderbereich 0...1023", false},
        {5, ":02080000A1B2A3", "040010A1B2FFFFFFFFFFFFFFFFFFFFFFFFFFFFA7", true},
        {5, ":02F0000001020B", "7800100102FFFFFFFFFFFFFFFFFFFFFFFFFFFF83", true},
    };
    for (const KindACase &c : cases) {
        SCOPED_TRACE(c.record);
        const QList<HexRecord> records = read(QString::fromLatin1(c.record));
        ASSERT_EQ(records.size(), 1);
        const KindAResult r = kindAStep(records[0], entry(c.entry));
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        // One record yields one item here; only data longer than 16 bytes would give more.
        ASSERT_EQ(r.items.size(), 1);
        if (c.isFrame) {
            EXPECT_TRUE(r.items[0].logLine.isEmpty());
            EXPECT_EQ(frameToHexLine(r.items[0].frame), QLatin1String(c.expected));
        } else {
            EXPECT_TRUE(r.items[0].frame.isEmpty());
            EXPECT_EQ(r.items[0].logLine, QLatin1String(c.expected));
        }
    }
}

TEST(KindA, LongRecordIsSplitIntoFramesOfSixteen)
{
    // 32 bytes from byte 0x0200 start at word 0x0100. The second frame must move on by 8 words,
    // not 16, because 16 bytes are 8 words.
    const QList<HexRecord> records = read(QStringLiteral(
        ":20020000202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3FEE"));
    const KindAResult r = kindAStep(records[0], entry(0));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.items.size(), 2);
    EXPECT_EQ(frameToHexLine(r.items[0].frame),
              QStringLiteral("010010202122232425262728292A2B2C2D2E2F77"));
    EXPECT_EQ(frameToHexLine(r.items[1].frame),
              QStringLiteral("010810303132333435363738393A3B3C3D3E3F6F"));
}

// The first record of each file is harmless and the second cannot be expressed in whole words. The
// error must empty the item list, or the caller could send the part before it.
TEST(KindA, HalfWordsAreRefusedBeforeAnythingIsSent)
{
    for (const char *bad : {":03020000010203F5", ":020201000102F8"}) { // odd count, odd address
        SCOPED_TRACE(bad);
        const QString text = lines({":0400100001020304E2", bad, ":00000001FF"});
        const KindAResult r = buildKindA(read(text), entry(0));
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("Zeile 2:"))) << r.error.toStdString();
        EXPECT_TRUE(r.items.isEmpty());
    }
    // Not sent at all, so not refused.
    const KindAResult boot = buildKindA(
        read(lines({":03000000010203F7", ":020200000102F9"})), entry(0));
    // The second record, at word 256, supplies a frame; a file that yields log lines alone would
    // be refused for that reason instead.
    EXPECT_TRUE(boot.ok());
}

TEST(KindA, WholeFileInOrderAndAnswerBytes)
{
    // Items keep the order of the records, with log lines and frames mixed, so progress can be
    // shown in step with the file.
    const KindAResult r = buildKindA(
        read(lines({":020000040000FA", ":040200004B4B010261", ":00000001FF"})), entry(0));
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.items.size(), 3);
    EXPECT_EQ(r.items[0].logLine, QStringLiteral("recordtype <> 0"));
    EXPECT_EQ(frameToHexLine(r.items[1].frame),
              QStringLiteral("0100104B4B0102FF3FFF3FFF3FFF3FFF3FFF3FE2"));
    // Counts the bytes 0x4B and 0x4E in the frame: data 4B 4B 01 02 gives 2. Data bytes can equal
    // these values, so they have to be told apart from an answer by their number.
    EXPECT_EQ(countKOrN(r.items[1].frame), 2);
    EXPECT_EQ(r.items[2].logLine, QStringLiteral("bytecount = $0"));
    EXPECT_EQ(countKOrN(QByteArray::fromHex("4E004B4E")), 3);
}

// Word 255 lies in the boot area, so just log lines would remain. That counts as an error, and the
// log lines are dropped with it.
TEST(KindA, FileWithoutFrameIsRefused)
{
    const KindAResult r = buildKindA(read(lines({":0201FE000102FC", ":00000001FF"})), entry(0));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.items.isEmpty());
}

// ---------------------------------------------------------------- kind B

TEST(KindB, LastProgramBlockIsSentWithoutAFollowingHighRecord)
{
    // Data at 0x00 and 0x40 makes two blocks of 64 bytes. No later address record follows the
    // second one, so the end of the input has to flush it.
    const FrameBuild b = buildKindB(
        read(lines({":10000000000102030405060708090A0B0C0D0E0F78", ":02004000AA55BF",
                    ":00000001FF"})),
        entry(6));
    ASSERT_TRUE(b.ok()) << b.error.toStdString();
    ASSERT_EQ(b.frames.size(), 2);
    // The 69-byte frame: address, 0x40, 16 bytes, 48 fill bytes, check 0x78.
    EXPECT_EQ(b.frames[0], QStringLiteral("00000040000102030405060708090A0B0C0D0E0F") + ff(48)
                               + QStringLiteral("78"));
    EXPECT_EQ(b.frames[0].size(), 2 * 69);
    // 0x40 appears twice, first as the low address byte and then as the count. The sum 40 + 40 +
    // AA + 55 plus 62 times FF ends in 0x41, hence BF.
    EXPECT_EQ(b.frames[1], QStringLiteral("00004040AA55") + ff(62) + QStringLiteral("BF"));
}

TEST(KindB, LeadingFillBlockAndConfigurationFrames)
{
    const QString text = lines({
        ":020000040000FA", ":04010000DEADBEEFC3",
        ":020000040020DA", ":080000000102030405060708D4", // ID locations: never sent
        ":020000040030CA", ":020000001234B8",             // configuration
        ":0200000400F00A", ":02000000ABCD86",             // EEPROM
        ":00000001FF"});
    // The data starts at 0x100, yet a block of FF is expected at address 0. The untouched blocks
    // at 0x40, 0x80 and 0xC0 in between get no frame.
    const QStringList program = {
        QStringLiteral("00000040") + ff(64) + QStringLiteral("00"),
        QStringLiteral("00010040DEADBEEF") + ff(60) + QStringLiteral("C3"),
    };
    const FrameBuild withEeprom = buildKindB(read(text), entry(7));
    ASSERT_TRUE(withEeprom.ok()) << withEeprom.error.toStdString();
    // Configuration and EEPROM bytes go out singly, with count 1 and their own address. EEPROM
    // data at 0xF00000 in the file is sent to 0x400000. For the first byte, 30 + 01 + 12 = 0x43,
    // so the check is BD.
    const QStringList oneByte = {QStringLiteral("3000000112BD"), QStringLiteral("30000101349A"),
                                 QStringLiteral("40000001AB14"), QStringLiteral("40000101CDF1")};
    EXPECT_EQ(withEeprom.frames, program + oneByte);
    // Row 6 sends neither the EEPROM nor the configuration bytes of the same file, only the
    // program blocks.
    const FrameBuild without = buildKindB(read(text), entry(6));
    EXPECT_EQ(without.frames, program);
}

TEST(KindB, RecordCrossingABlockBoundaryFillsBothBlocks)
{
    // The second record lies below the block the first one ended in.
    const FrameBuild b = buildKindB(
        read(lines({":10003800808182838485868788898A8B8C8D8E8F40", ":020010001122BB"})),
        entry(6));
    ASSERT_TRUE(b.ok());
    // The record at 0x38 puts 8 bytes at the end of block 0 and 8 at the start of block 0x40.
    // Block 0 then adds up as 16 fill, 2 data, 38 fill and 8 data bytes. A builder that closed
    // block 0 on leaving it would lose 11 22 or send the block twice.
    EXPECT_EQ(b.frames,
              (QStringList{QStringLiteral("00000040") + ff(16) + QStringLiteral("1122") + ff(38)
                               + QStringLiteral("8081828384858687A7"),
                           QStringLiteral("0000404088898A8B8C8D8E8F") + ff(56)
                               + QStringLiteral("5C")}));
}

TEST(KindB, ProgramDataBeyond64KiBIsRefused)
{
    // The first text starts just above the limit; the second starts at 0xFFF8 and runs 8 bytes
    // past it. That one also has data after the end record, which is still read and checked.
    for (const QString &text :
         {lines({":020000000102FB", ":020000040001F9", ":020000000102FB"}),
          lines({":020000000102FB", ":00000001FF", ":10FFF800000102030405060708090A0B0C0D0E0F81"})}) {
        const FrameBuild b = buildKindB(read(text), entry(7));
        EXPECT_TRUE(b.error.startsWith(QStringLiteral("Zeile 3:"))) << b.error.toStdString();
        EXPECT_TRUE(b.frames.isEmpty());
    }
}

// ---------------------------------------------------------------- kind C

TEST(KindC, RunningCheckAndFillToFiveHundredTwelve)
{
    // 32 data bytes fill two lines, and 30 lines of C0 00 pairs bring the image up to 512 bytes.
    const FrameBuild c = buildKindC(
        read(lines({":10000000000102030405060708090A0B0C0D0E0F78",
                    ":10001000101112131415161718191A1B1C1D1E1F68", ":00000001FF"})),
        entry(2));
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    ASSERT_EQ(c.frames.size(), 32);
    // The sum is 10 from the count plus 78 from the data, 0x88, and its negative is 0x78.
    EXPECT_EQ(c.frames[0], QStringLiteral("000010000102030405060708090A0B0C0D0E0F78"));
    // 0xF8 only when the sum runs on from the first line's check (restarted: 0x70).
    EXPECT_EQ(c.frames[1], QStringLiteral("000810101112131415161718191A1B1C1D1E1FF8"));
    EXPECT_EQ(c.frames[2], QStringLiteral("001010C000C000C000C000C000C000C000C000E8"));
    EXPECT_EQ(c.frames[31], QStringLiteral("00F810C000C000C000C000C000C000C000C00080"));
}

TEST(KindC, ThousandBytesBecomeSixtyFourLines)
{
    const FrameBuild c = buildKindC(read(imageText(1000, lowByte)), entry(3));
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    ASSERT_EQ(c.frames.size(), 64);
    EXPECT_EQ(c.frames[61], QStringLiteral("01E810D0D1D2D3D4D5D6D7D8D9DADBDCDDDEDF08"));
    EXPECT_EQ(c.frames[62], QStringLiteral("01F010E0E1E2E3E4E5E6E7C000C000C000C000DB"));
    EXPECT_EQ(c.frames[63], QStringLiteral("01F810C000C000C000C000C000C000C000C0001C"));
}

// Fill comes in two-byte pairs, so an odd image cannot be filled up to 512 bytes; it is refused
// instead of being shifted by half a word.
TEST(KindC, OddImageBuildsNothing)
{
    const FrameBuild c = buildKindC(read(imageText(999, lowByte)), entry(4));
    EXPECT_EQ(c.error, QStringLiteral("ungerade Anzahl fillbytes"));
    EXPECT_TRUE(c.frames.isEmpty());
}

TEST(KindC, BootAreaAndAboveAreLeftOut)
{
    // Row 2 skips the records at 0x7000 and 0x8000. The one at 4 still follows directly on the
    // first, so the image is bytes 01 to 06 without a hole, although the records between them were
    // read.
    const QString text = lines({":0400000001020304F2", ":0270000009097C", ":0280000008086E",
                                ":020004000506EF", ":00000001FF"});
    const FrameBuild c = buildKindC(read(text), entry(2));
    ASSERT_TRUE(c.ok()) << c.error.toStdString();
    ASSERT_EQ(c.frames.size(), 32);
    EXPECT_EQ(c.frames[0], QStringLiteral("000010010203040506C000C000C000C000C0001B"));
    EXPECT_EQ(c.frames[31], QStringLiteral("00F810C000C000C000C000C000C000C000C00055"));
    // The ATmega1284P sends everything: the record at 0x7000 would land at offset 4.
    const FrameBuild all = buildKindC(read(text), entry(4));
    EXPECT_TRUE(all.error.startsWith(QStringLiteral("Zeile 2:"))) << all.error.toStdString();
}

TEST(KindC, RecordsThatWouldMoveInTheImageAreRefused)
{
    for (const QString &text : {lines({":020000000102FB", ":020004000304F3"}),  // gap
                                lines({":020000000102FB", ":020000000102FB"}),  // repeated: the reader refuses it
                                lines({":00000001FF", ":020100000102FA"})}) {   // not from 0
        const HexReadResult r = readHexText(text);
        // The reader's error is wrapped in a FrameBuild, so the text it refuses and the texts the
        // builder refuses pass through the same checks.
        const FrameBuild c = r.ok() ? buildKindC(r.records, entry(4)) : FrameBuild{{}, r.error};
        EXPECT_TRUE(c.error.startsWith(QStringLiteral("Zeile 2:"))) << c.error.toStdString();
        EXPECT_TRUE(c.frames.isEmpty());
    }
}

TEST(KindC, ImageBeyond64KiBIsRefusedNotWrapped)
{
    QString text = imageText(0x10000, lowByte);
    const FrameBuild full = buildKindC(read(text), entry(4));
    ASSERT_TRUE(full.ok()) << full.error.toStdString();
    ASSERT_EQ(full.frames.size(), 4096);
    // 4096 lines of 8 words end at word 8 * 4095 = 0x7FF8, holding the bytes from offset 0xFFF0.
    EXPECT_TRUE(full.frames.last().startsWith(QStringLiteral("7FF810F0F1")));

    // Sixteen more bytes in the next 64 KiB page: line 4097 holds the address
    // record, line 4098 the first byte that no word address can reach.
    text.replace(QStringLiteral(":00000001FF"),
                 QStringLiteral(":020000040001F9\n") + dataRecord(0, QByteArray(16, '\x01')));
    const FrameBuild over = buildKindC(read(text), entry(4));
    EXPECT_TRUE(over.error.startsWith(QStringLiteral("Zeile 4098:"))) << over.error.toStdString();
    EXPECT_TRUE(over.frames.isEmpty());
}

// ---------------------------------------------------------------- kind D

TEST(KindD, Stm32ImageFillsTheAreaWithThirtyTwoBitAddresses)
{
    // Upper address 0x0800 places the image at 0x08000000. Its 32 KiB fill 1024 blocks and the
    // rest of the 128 KiB area another 3072, all of which are sent as FF.
    QStringList text{QStringLiteral(":020000040800F2")};
    for (int offset = 0; offset < 0x8000; offset += 16) {
        QByteArray bytes;
        for (int i = offset; i < offset + 16; ++i)
            bytes.append(char((i * 7 + 3) & 0xFF));
        text << dataRecord(quint16(offset), bytes);
    }
    text << QStringLiteral(":00000001FF");
    const FrameBuild d = buildFrames(read(text.join(QLatin1Char('\n'))), entry(8));
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.frames.size(), 1024 + 3072);
    EXPECT_EQ(d.frames[0], QStringLiteral("000000082000030A11181F262D343B424950575E656C737A8188"
                                          "8F969DA4ABB2B9C0C7CED5DC7F"));
    EXPECT_EQ(d.frames[1023], QStringLiteral("E07F00082000232A31383F464D545B626970777E858C939AA1"
                                             "A8AFB6BDC4CBD2D9E0E7EEF5FC02"));
    EXPECT_EQ(d.frames[1024], QStringLiteral("008000082000") + ff(32) + QStringLiteral("00"));
    // Address 0x0801FFE0 has the letters F, F and E. The two F cancel, E leaves 0x4B, and nine
    // decimal digits of address and length leave 0x30, together 0x7B.
    EXPECT_EQ(d.frames[4095], QStringLiteral("E0FF01082000") + ff(32) + QStringLiteral("7B"));
    for (int i = 1024; i < d.frames.size(); ++i) {
        const QString &f = d.frames[i];
        // Address bytes are sent low first; read them back in notation order.
        const QString address = f.mid(6, 2) + f.mid(4, 2) + f.mid(2, 2) + f.mid(0, 2);
        // With a purely decimal address, the twelve digits of address and length cancel, as does
        // the FF data, so the check must be 00.
        if (std::all_of(address.begin(), address.end(), [](QChar c) { return c.isDigit(); })) {
            EXPECT_TRUE(f.endsWith(QStringLiteral("00"))) << f.toStdString();
        }
    }
}

namespace {
// 32 bytes from 0x40 in two halves, then 8 bytes at 0x80. Two tests use these records in different
// order and expect the same frames.
const char *const RenesasRecords[] = {
    ":10004000404142434445464748494A4B4C4D4E4F38",
    ":10005000505152535455565758595A5B5C5D5E5F28",
    ":08008000A1B2C3D4E5F6071894",
};
// Blocks 0x00 to 0x80 in steps of 32. In the last one the letters A to F occur once each: 4B and
// 4B cancel, three times 49 leaves 49, and 49 ^ 4F = 06.
const QStringList RenesasFirstFrames = {
    QStringLiteral("000000002000") + ff(32) + QStringLiteral("00"),
    QStringLiteral("200000002000") + ff(32) + QStringLiteral("00"),
    QStringLiteral("400000002000404142434445464748494A4B4C4D4E4F"
                   "505152535455565758595A5B5C5D5E5F00"),
    QStringLiteral("600000002000") + ff(32) + QStringLiteral("00"),
    QStringLiteral("800000002000A1B2C3D4E5F60718") + ff(24) + QStringLiteral("06"),
};
} // namespace

TEST(KindD, RenesasLeadingFillHalfBlocksAndAreaEnd)
{
    const QString text = lines({":020000040000FA", RenesasRecords[0], RenesasRecords[1],
                                RenesasRecords[2], ":00000001FF"});
    // Start and size are hexadecimal text, while the block size is decimal: 0x40000 / 32 = 8192
    // blocks.
    const FrameBuild d = BuildBlocksFromHex(read(text), QStringLiteral("00000000"),
                                            QStringLiteral("040000"), QStringLiteral("32"));
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.frames.size(), 8192);
    EXPECT_EQ(d.frames.mid(0, 5), RenesasFirstFrames);
    EXPECT_EQ(d.frames.last(), QStringLiteral("E0FF03002000") + ff(32) + QStringLiteral("7B"));
}

// The halves of block 0x40 arrive in reverse and after the data at 0x80. Placement must follow the
// address alone, not the order of arrival.
TEST(KindD, RecordOrderAndHalfBlockPairingDoNotMoveData)
{
    // Out of order, a short record first, and no end record.
    const QString text = lines({RenesasRecords[2], RenesasRecords[1], RenesasRecords[0]});
    const FrameBuild d = buildFrames(read(text), entry(9));
    ASSERT_TRUE(d.ok()) << d.error.toStdString();
    ASSERT_EQ(d.frames.size(), 8192);
    EXPECT_EQ(d.frames.mid(0, 5), RenesasFirstFrames);
}

TEST(KindD, DataOutsideTheAreaIsRefused)
{
    // The area runs from 0x08000000 up to, but not including, 0x08020000. The texts hit the first
    // byte above it, the 16 bytes just below it, and a record of 32 bytes whose second half sticks
    // out. Valid data comes first in each, so the refusal must clear blocks already filled.
    const QString cases[] = {
        lines({":020000040800F2", ":020000000102FB", ":020000040802F0", ":020000000102FB"}),
        lines({":020000040800F2", ":020000000102FB", ":0200000407FFF4",
               ":10FFF000000102030405060708090A0B0C0D0E0F89"}),
        lines({":020000040800F2", ":020000000102FB", ":020000040801F1",
               ":20FFF000000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F01"}),
    };
    for (const QString &text : cases) {
        const FrameBuild d = buildFrames(read(text), entry(8));
        EXPECT_TRUE(d.error.startsWith(QStringLiteral("Zeile 4:"))) << d.error.toStdString();
        EXPECT_TRUE(d.frames.isEmpty());
    }
    // The last 16 bytes of the area are still inside.
    const FrameBuild edge = buildFrames(
        read(lines({":020000040801F1", ":10FFF000000102030405060708090A0B0C0D0E0F89"})), entry(8));
    ASSERT_TRUE(edge.ok()) << edge.error.toStdString();
    EXPECT_EQ(edge.frames.last(), QStringLiteral("E0FF01082000") + ff(16)
                                      + QStringLiteral("000102030405060708090A0B0C0D0E0F7D"));
}

TEST(KindD, NoDataAndBadAreaAreRefused)
{
    // An area of pure fill is not built: without any data the file is refused.
    EXPECT_FALSE(buildFrames(read(lines({":020000040800F2", ":00000001FF"})), entry(8)).ok());
    const QList<HexRecord> records = read(lines({":020000000102FB"}));
    // Empty, not hexadecimal, zero, and 0x21, which is no multiple of 32.
    for (const char *size : {"", "02000G", "000000", "000021"}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(BuildBlocksFromHex(records, QStringLiteral("00000000"),
                                        QString::fromLatin1(size), QStringLiteral("32")).ok());
    }
    // The area would end at 0x100000020, beyond what a 32-bit address can hold.
    EXPECT_FALSE(BuildBlocksFromHex(records, QStringLiteral("FFFFFFE0"), QStringLiteral("40"),
                                    QStringLiteral("32")).ok());
    EXPECT_FALSE(BuildBlocksFromHex(records, QStringLiteral("00000000"), QStringLiteral("40"),
                                    QStringLiteral("x")).ok());
}

// ---------------------------------------------------------------- all kinds

TEST(HexFrames, LowerCaseFileGivesTheSameFrames)
{
    // Rows 0 and 1 stand for kind A with and without the short EEPROM frame, the others for B, C
    // and D. The texts contain letter digits, since decimal ones would not change with the case.
    const struct {
        int entry;
        QString text;
    } cases[] = {
        {0, lines({":0402100001020304E0", ":044200001200340074",
                   ":20030000202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3FED"})},
        {1, lines({":0402100001020304E0", ":044200001200340074"})},
        {7, lines({":04010000DEADBEEFC3", ":020000040030CA", ":02000000ABCD86"})},
        {2, lines({":10000000000102030405060708090A0B0C0D0E0F78", ":02001000ABCD76"})},
        {9, lines({":10004000404142434445464748494A4B4C4D4E4F38", ":08008000A1B2C3D4E5F6071894"})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        const FrameBuild upper = buildFrames(read(c.text), entry(c.entry));
        const FrameBuild lower = buildFrames(read(c.text.toLower()), entry(c.entry));
        ASSERT_TRUE(upper.ok()) << upper.error.toStdString();
        // Two empty lists would compare equal, so there must be frames for the comparison to mean
        // anything.
        EXPECT_FALSE(upper.frames.isEmpty());
        EXPECT_EQ(lower.frames, upper.frames);
    }
}
