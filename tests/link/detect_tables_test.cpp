// Recognition tables of the detection: which banner row a line hits, which type
// answers are understood, the type-number map and the read frames.
#include "link/detect_tables.h"

#include <gtest/gtest.h>

namespace {

struct BannerCase {
    const char *line;
    bool onlyLe;
    int row; // 0: no row
};

TEST(BannerMatch, FirstMatchingRowWins)
{
    const BannerCase cases[] = {
        {"<esc> qel 1.4", false, 1},
        {"<esc>", false, 1},
        {"OM Schliesser/Oeffner", false, 2},
        {"OM n.o./n.c", false, 2},
        {"MP Topmarke", false, 2},
        {"MP topmark", false, 2},
        {"OM n.o./n.c ", false, 0},      // equality, not a prefix
        {"pef V2", false, 3},
        {"xx zyq 2.1", false, 4},
        {"yqs+ 1.0", false, 5},
        {"qrv vqe", false, 6},          // "contains vqe" comes before "ends with qrv"
        {"kurzer vrt", false, 7},
        {"vrt 2 vrt", false, 0},         // first "vrt" is not at the end
        {"vrt+ 1.0", false, 0},          // handled before the table
        {"Sensor YQ12", false, 8},
        {"YQ4", false, 9},
        {"12 ypz", false, 10},
        {"nyl", false, 11},
        {"qrv", false, 12},
        {"gak", false, 13},
        {"gav", false, 14},
        {"kibo", false, 15},
        {"welo", false, 16},
        {"fyrf", false, 17},              // not row 19: its first "fyr" is not at the end
        {"hovf", false, 18},
        {"fyr", false, 19},
        {"zefa pic", false, 20},
        {"<qel> V3.0", false, 21},
        {"<qel> V3.0", true, 0},          // only_le ticked
        {"<nyl+>", false, 22},
        {"<nyl+>", true, 22},
        {"<gavm>", false, 23},
        {"<hub+>", false, 24},
        {"gavx", false, 25},              // not row 14: "gav" is not at the end
        {"", false, 0},
        {"0123.4 mm", false, 0},
    };
    for (const BannerCase &c : cases) {
        const detect::BannerRow *row = detect::findBanner(QString::fromLatin1(c.line), c.onlyLe);
        EXPECT_EQ(row ? row->number : 0, c.row) << "line \"" << c.line << "\" only_le " << c.onlyLe;
    }
}

TEST(BannerMatch, RowsAreNumberedInOrder)
{
    ASSERT_EQ(detect::bannerRowCount(), 25);
    for (int i = 0; i < detect::bannerRowCount(); ++i)
        EXPECT_EQ(detect::bannerRows()[i].number, i + 1);
}

TEST(BannerMatch, SearchContinuesAfterARow)
{
    // The YQ12 row lets the later rows test the line too.
    const detect::BannerRow *r8 = detect::findBanner(QStringLiteral("<qel> YQ12"), false);
    ASSERT_NE(r8, nullptr);
    EXPECT_EQ(r8->number, 8);
    const detect::BannerRow *next = detect::findBanner(QStringLiteral("<qel> YQ12"), false, 8);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->number, 21);
}

TEST(TypeAnswers, OnlyTheListedAnswersAreUnderstood)
{
    const char *understood[] = {"qelV3", "nyl+", "hub+", "gavm", "Error", "001", "002", "003",
                                "004", "005", "006", "007", "008", "009", "010", "011", "012",
                                "013", "227", "255", "000"};
    for (const char *a : understood)
        EXPECT_NE(detect::findAnswer(QString::fromLatin1(a)), nullptr) << a;
    // Only five characters are compared.
    EXPECT_NE(detect::findAnswer(QStringLiteral("qelV3.0x")), nullptr);
    const char *unknown[] = {"01", "014", "226", "qelV", "error", "", "0000"};
    for (const char *a : unknown)
        EXPECT_EQ(detect::findAnswer(QString::fromLatin1(a)), nullptr) << a;
    EXPECT_EQ(detect::findAnswer(QStringLiteral("006")), detect::findAnswer(QStringLiteral("227")));
    EXPECT_EQ(detect::findAnswer(QStringLiteral("255")), detect::findAnswer(QStringLiteral("000")));
}

TEST(TypeNumbers, MapGivesDesignationAndKind)
{
    struct Case {
        quint16 number;
        const char *bezeichnung;
        const char *typ;
    } cases[] = {
        {1, "welo", "welo"},  {2, "welo", "welo"},  {3, "fyrf", "fyrf"},  {1024, "fyrf", "fyrf"},
        {4, "hovf", "hovf"},  {5, "fyrf", "hovf"},  {6, "vrt+", "vrt+"},  {7, "vrt+", "vrt+"},
        {8, "vrt+", "vrt+"},  {10, "vrt+", "vrt+"}, {20, "vrt+", "vrt+"}, {21, "vrt+", "vrt+"},
        {22, "vrt+", "vrt+"}, {9, "gavx", "gavx"},  {11, "vqe", "vqe"},   {19, "q_ta", "q_ta"},
    };
    for (const Case &c : cases) {
        const detect::TypeNumberRow *row = detect::findTypeNumber(c.number);
        ASSERT_NE(row, nullptr) << c.number;
        EXPECT_STREQ(row->bezeichnung, c.bezeichnung) << c.number;
        EXPECT_STREQ(row->typ, c.typ) << c.number;
    }
    for (quint16 n : {quint16(0), quint16(12), quint16(18), quint16(23), quint16(1023), quint16(65535)})
        EXPECT_EQ(detect::findTypeNumber(n), nullptr) << n;
}

TEST(ReadFrames, ByKindAndArea)
{
    struct Case {
        const char *typ;
        bool geschuetzt;
        const char *frame;
    } cases[] = {
        {"vrt+", false, "RD000001F465\r"}, {"vrt+", true, "RD020001F467\r"},
        {"q_ta", false, "RD000001F465\r"}, {"gavx", true, "RD020001F467\r"},
        {"vqe", false, "RD0000050013\r"},  {"vqe", true, "RD020001F467\r"},
        {"welo", false, "RD000000801E\r"}, {"welo", true, "RD0080008016\r"},
        {"hovf", false, "RD000000801E\r"}, {"", false, "RD000000801E\r"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(detect::readFrameFor(QString::fromLatin1(c.typ), c.geschuetzt), QByteArray(c.frame))
            << c.typ << " " << c.geschuetzt;
}

TEST(TypeReply, OnlyASoundFrameAnswersAndItsCountDecidesTheWay)
{
    using K = detect::TypeReply::Kind;
    struct Case {
        const char *line;
        K kind;
        quint16 number;
    } cases[] = {
        {"RP0002010001", K::Type, 1},
        {"RP0002000404", K::Type, 1024},
        {"RP0002160007", K::Type, 22},
        {"\xc1\xf3RP0002FFFF00", K::Type, 65535}, // garbled bytes of a rate change before it
        {"RP000002", K::Retry, 0},                  // count 0
        {"RP000401020304" "02", K::Other, 0},
        // Damaged frames are no answer: a changed type number never selects a family.
        {"RP0002010101", K::None, 0},  // check wrong (a byte changed)
        {"RP00020100xx", K::None, 0},  // check not hexadecimal
        {"RP000201001", K::None, 0},   // a byte dropped
        {"RP00020100010", K::None, 0}, // longer than its count
        {"RP0002zz0000", K::None, 0},  // data not hexadecimal, check right
        {"RP000G0100", K::None, 0},    // count not hexadecimal
        {"no frame", K::None, 0},
    };
    for (const Case &c : cases) {
        const detect::TypeReply r = detect::parseTypeReply(QString::fromLatin1(c.line));
        EXPECT_EQ(r.kind, c.kind) << c.line;
        if (c.kind == K::Type) {
            EXPECT_EQ(r.typeNumber, c.number) << c.line;
        }
    }

    // Among the lines after the probe, measurement lines and damaged frames are
    // passed over; a type or retry frame wins over a frame of another count.
    const QStringList lines{"00600 00600 +025", "RP0002010101", "RP000401020304" "02", "RP0002160007"};
    const detect::TypeReply found = detect::findTypeReply(lines);
    EXPECT_EQ(found.kind, K::Type);
    EXPECT_EQ(found.typeNumber, 22);
    EXPECT_EQ(detect::findTypeReply(lines.mid(0, 3)).kind, K::Other);
    EXPECT_EQ(detect::findTypeReply(lines.mid(0, 2)).kind, K::None);

    // A late status reply "0000" before the type reply is passed over; alone it is
    // still a type frame, of no known type.
    const QStringList late{"RP0002000000", "RP0002060006"};
    EXPECT_EQ(detect::findTypeReply(late).typeNumber, 6);
    const detect::TypeReply alone = detect::findTypeReply(late.mid(0, 1));
    EXPECT_EQ(alone.kind, K::Type);
    EXPECT_EQ(alone.typeNumber, 0);
    EXPECT_FALSE(detect::isFinal(alone));
}

} // namespace
