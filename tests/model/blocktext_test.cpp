/*
 * Checks that a parameter block text survives being parsed into tag, register lines and header and
 * being put together again. The fixtures and the simulator's block images are read from disk and
 * compared with BlockText::toLines, while smaller tests build blocks by hand or parse short texts
 * with odd lines. The remaining tests cover access by address, the number format, the positional
 * reading of a single line and the cut at the notes marker. The tests share no state beyond the
 * files they read.
 */
#include "model/blocktext.h"
#include "model/textfile.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

// Uses EXPECT_TRUE because the fatal ASSERT macros cannot be used in a function that returns a
// value. A file that cannot be read is thus reported by name, and the caller goes on with whatever
// lines it got.
QStringList fixture(const char *name)
{
    QStringList lines;
    EXPECT_TRUE(textfile::readLines(QStringLiteral(QB_SUPPORT_DIR "/params/") + QLatin1String(name), &lines)) << name;
    return lines;
}

// Every fixture comes back unchanged, and the block ends where the register lines end.
TEST(BlockText, FixturesRoundTripWithTheirHeaders)
{
    struct Case {
        const char *file;
        const char *tag;
        int registers;
        QStringList header;
    };
    // The header of 12001.QEL includes "<<<" and the line after it: parse keeps the marker like
    // any other note, and only notesBeforeStop cuts there.
    const Case cases[] = {
        {"12001.QEL", "qelV3", 100, {"Linie 3, Halle Süd", "Prüfer: Müller", "<<<", "intern"}},
        {"14001.QEL", "vrt", 45, {"Notiz vrt"}},
        {"23001.QEL", "ssi", 45, {}},
        {"69001.qel", "q_ta", 500, {}},
        {"71001.QEL", "vqe", 1280, {}},
        {"41001.QEL", "pef", 10, {"fünfstellig"}},
        {"34001.QEL", "kibo", 128, {}},
    };
    for (const Case &c : cases) {
        const QStringList text = fixture(c.file);
        const BlockText b = BlockText::parse(text);
        EXPECT_EQ(b.tag, QLatin1String(c.tag)) << c.file;
        EXPECT_EQ(b.lines.size(), c.registers) << c.file;
        EXPECT_EQ(b.header, c.header) << c.file;
        EXPECT_EQ(b.toLines(), text) << c.file;
        // The block is the tag line plus the register lines, so 100 registers give the first 101
        // lines of the text, without the header.
        EXPECT_EQ(b.blockLines(), text.mid(0, c.registers + 1)) << c.file;
    }
}

// The simulator's block images are plain blocks: every line a register line.
TEST(BlockText, SharedBlockImagesRoundTrip)
{
    const QDir dir(QStringLiteral(QB_SUPPORT_DIR "/blocks"));
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files);
    // An empty or missing directory would otherwise let the loop below pass without checking
    // anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &f : files) {
        QStringList text;
        ASSERT_TRUE(textfile::readLines(dir.filePath(f), &text)) << f.toStdString();
        const BlockText b = BlockText::parse(text);
        // A family's further variants are named "<tag>_<variant>.txt"; nyl113 shares vrt+'s tag,
        // the yqs, yq4 and qrv sensors the vrt group's and go by their simulator personalities.
        static const QStringList kVrtKinds{"yqs.txt", "yqs24.txt", "ypz.txt", "yq4.txt", "qrv.txt", "nyl.txt", "gak.txt", "gav.txt"};
        // The underscore matters: with the bare tag as prefix, a block tagged "vrt" would also be
        // accepted under a name starting with "vrt+".
        const bool named = f == b.tag + QStringLiteral(".txt") || f.startsWith(b.tag + QLatin1Char('_'))
                           || (f == QStringLiteral("nyl113.txt") && b.tag == QStringLiteral("vrt+"))
                           || (kVrtKinds.contains(f) && b.tag == QStringLiteral("vrt"));
        EXPECT_TRUE(named) << f.toStdString();
        // A line that did not read as a register line would have ended the block and landed in the
        // header.
        EXPECT_TRUE(b.header.isEmpty()) << f.toStdString();
        EXPECT_EQ(b.toLines(), text) << f.toStdString();
    }
}

// Access goes by address, not by position: the vrt block starts at 027, so its first line has
// index 0 but address 27.
TEST(BlockText, ValuesDashesAndWideNumbers)
{
    const BlockText vrt = BlockText::parse(fixture("14001.QEL"));
    ASSERT_EQ(vrt.lines.first().address, 27);
    EXPECT_TRUE(vrt.lines.first().isSkip());
    EXPECT_EQ(vrt.number(28, -1), 0); // "-" reads as 0
    EXPECT_FALSE(vrt.find(30)->isSkip());
    EXPECT_EQ(vrt.number(30), 2); // its device ID in the sensor list
    // 32 * 37 + 23 is 1207, which leaves 183 modulo 256.
    EXPECT_EQ(vrt.number(32), (32 * 37 + 23) % 256);
    // Address 26 lies just before the block, and find answers a missing address with a null
    // pointer.
    EXPECT_EQ(vrt.find(26), nullptr);

    const BlockText pef = BlockText::parse(fixture("41001.QEL"));
    // The pef values have five digits and exceed both a byte and a signed 16-bit number.
    EXPECT_EQ(pef.number(8), 33280);
    EXPECT_EQ(pef.number(9), 45625);

    const BlockText vqe = BlockText::parse(fixture("71001.QEL"));
    // This block starts at 000, so index and address agree. Address 1000 needs four digits and
    // must still be read as a register line.
    EXPECT_EQ(vqe.lines.at(1000).text(), QLatin1String("1000:189"));
    EXPECT_EQ(vqe.number(1279), (1279 * 37 + 53) % 256);
}

// The tag decides the width of the values: "pef" writes five digits, "vrt" three. The width is a
// minimum for the address, so 1000 is written in full.
TEST(BlockText, BuiltLinesUseTheWritersFormat)
{
    BlockText pef(QStringLiteral("pef"));
    pef.append(0, 56);
    pef.append(1, 1290);
    BlockText vrt(QStringLiteral("vrt"));
    vrt.appendSkip(27);
    vrt.append(30, 7);
    vrt.append(1000, 255);
    // Address 30 exists and is changed in place. Address 31 does not, so the next call appends it
    // behind 1000:255; the lines are not sorted by address.
    vrt.setNumber(30, 8);
    vrt.setNumber(31, 9);
    vrt.header = QStringList{QStringLiteral("Notiz")};
    EXPECT_EQ(pef.toLines(), (QStringList{"pef", "000:00056", "001:01290"}));
    EXPECT_EQ(vrt.toLines(), (QStringList{"vrt", "027:-", "030:008", "1000:255", "031:009", "Notiz"}));
    EXPECT_EQ(BlockText::formatLine(5, 7), QLatin1String("005:007"));
    EXPECT_EQ(BlockText::formatLine(5, 7, 5), QLatin1String("005:00007"));
}

// With the reader's fixed line count, odd lines inside the block stay as they
// stand and the rest is header, even when it looks like a register line.
TEST(BlockText, CountedBlockKeepsOddLinesAndHeader)
{
    // The count of 4 takes in the lines up to "003:abc". "27:5" is no register line because its
    // address has two digits, while "003:abc" is one and its value reads as 0.
    const QStringList text{"qel", "000:001", "xx", "27:5", "003:abc", "004:009", "note"};
    const BlockText b = BlockText::parse(text, 4);
    ASSERT_EQ(b.lines.size(), 4);
    EXPECT_FALSE(b.lines.at(1).isRegister());
    EXPECT_FALSE(b.lines.at(2).isRegister());
    EXPECT_TRUE(b.lines.at(3).isRegister());
    EXPECT_EQ(b.lines.at(3).number(), 0);
    EXPECT_EQ(b.header, (QStringList{"004:009", "note"}));
    EXPECT_EQ(b.toLines(), text);

    // Without a count the block ends at the first line that is no register line.
    EXPECT_EQ(BlockText::parse(text).header, text.mid(2));
    // An empty text is valid input and gives a block without a tag.
    EXPECT_TRUE(BlockText::parse({}).tag.isEmpty());
    EXPECT_EQ(BlockText::parse({"vrt"}).toLines(), QStringList{"vrt"});
}

// The address must fill three digits and be followed by a colon; the value is cut to the given
// width. "005:01234" gives 1234 at width 5, but at width 3 only "012" is read, which is 12.
TEST(BlockText, ReadersPositionalReading)
{
    struct Case {
        const char *line;
        int width;
        bool ok;
        int address;
        int value;
    };
    const Case cases[] = {
        {"005:123", 3, true, 5, 123},   {"005:12", 3, true, 5, 12},     {"005:-", 3, true, 5, 0},
        {"005:", 3, true, 5, 0},        {"005:01234", 5, true, 5, 1234}, {"005:01234", 3, true, 5, 12},
        {"05:123", 3, false, 0, 0},     {"abc:123", 3, false, 0, 0},    {"005;123", 3, false, 0, 0},
        {"", 3, false, 0, 0},
    };
    for (const Case &c : cases) {
        // Starting value at -1 shows that a refused line still sets it: the rows with ok false
        // expect 0. The address is compared only after a successful reading.
        int address = 0, value = -1;
        EXPECT_EQ(BlockText::readLine(QLatin1String(c.line), c.width, &address, &value), c.ok) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
        if (c.ok) {
            EXPECT_EQ(address, c.address) << c.line;
        }
    }
}

// The marker itself is dropped along with what follows it, and notes without a marker come back
// whole.
TEST(BlockText, NotesStopAtMarker)
{
    EXPECT_EQ(BlockText::notesBeforeStop({"a", "b", "<<<", "c"}), (QStringList{"a", "b"}));
    EXPECT_EQ(BlockText::notesBeforeStop({"a", "b"}), (QStringList{"a", "b"}));
}

} // namespace
