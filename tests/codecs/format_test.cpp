#include "codecs/format.h"
#include "model/state.h"
#include "support/fixtures.h"

#include <QLocale>

namespace {

TEST(CodecFormatters, LongwordBytes)
{
    const struct {
        QString (*formatter)(quint32);
        qint64 input;
        const char *expected;
    } cases[] = {
        {LongwordToLo, -1, "255"},          {LongwordToHi, -1, "255"},     {LongwordToHiHi, -1, "255"},
        {LongwordToHiHiHi, -1, "255"},      {LongwordToHiHiHi, 16777216, "001"}, {LongwordToHi, 255, "000"},
        {LongwordToLo, 0x07'5B'CD'15, "021"}, {LongwordToHi, 0x07'5B'CD'15, "205"},
        {LongwordToHiHi, 0x07'5B'CD'15, "091"}, {LongwordToHiHiHi, 0x07'5B'CD'15, "007"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.formatter(quint32(c.input)), QLatin1String(c.expected)) << c.input;
}

TEST(CodecFormatters, FlagStringFirstCharacterIsTheHighestBit)
{
    EXPECT_EQ(codecs::flagString(0), QStringLiteral("00000000"));
    EXPECT_EQ(codecs::flagString(128), QStringLiteral("10000000"));
    EXPECT_EQ(codecs::flagString(5), QStringLiteral("00000101"));
    EXPECT_EQ(codecs::flagString(0x80000001u, 32), QStringLiteral("1") + QString(30, QLatin1Char('0')) + "1");
}

TEST(CodecFormatters, DistanceDisplayForm)
{
    // German separator, no group separator, seven significant digits.
    EXPECT_EQ(codecs::distanceText(1234.5678, 2), QStringLiteral("1234,57"));
    EXPECT_EQ(codecs::distanceText(148.9483, 3), QStringLiteral("148,948"));
    EXPECT_EQ(codecs::distanceText(-1, 0), QStringLiteral("-1"));
    EXPECT_EQ(codecs::distanceText(123456.789, 3), QStringLiteral("123456,800"));
    EXPECT_TRUE(codecs::distanceText(12345678.0, 1).contains(QLatin1Char('E'), Qt::CaseInsensitive));
}

// A number shown again after the locale changed is shown in the new locale.
TEST(CodecFormatters, DistanceFollowsALocaleChange)
{
    const QLocale before;
    EXPECT_EQ(codecs::distanceText(2.5, 1), QStringLiteral("2,5"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(codecs::distanceText(2.5, 1), QStringLiteral("2.5"));
    QLocale::setDefault(before);
    EXPECT_EQ(codecs::distanceText(2.5, 1), QStringLiteral("2,5"));
}

// The quick fixed-point form writes what Qt's locale form writes, ties and signs included.
TEST(CodecFormatters, FixedTextMatchesTheLocaleForm)
{
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::French, QLocale::France),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Swedish, QLocale::Sweden), QLocale(QLocale::Arabic, QLocale::Egypt)};
    const double values[] = {0.0, -0.0, 2.25, 2.35, -0.05, 0.125, 1234567.5, -1234.5678, 12345678.25, 0.0004};
    for (QLocale l : locales) {
        for (double v : values)
            for (int decimals : {0, 1, 3}) {
                QLocale expected = l;
                expected.setNumberOptions(QLocale::OmitGroupSeparator);
                EXPECT_EQ(codecs::fixedText(l, v, decimals), expected.toString(v, 'f', decimals))
                    << qPrintable(l.name()) << " " << v << " " << decimals;
            }
    }
}

// An address line read by its columns; what does not parse goes to the family's spare slot.
TEST(CodecAddressLines, ColumnsValuesAndSpareSlot)
{
    const QStringList lines = {"qelV3", "005:300", "0x5:123", "005-123", "005:abc", "024:001", "026:002"};
    const struct {
        int line;
        int address;
        int value;
    } cases[] = {
        {1, 5, 44},     // the value's low eight bits
        {2, 999, 123},  // no number in columns 1-3
        {3, 999, 123},  // no ":" in column 4
        {4, 5, 0},      // a value that is no number
        {7, 999, 0},    // beyond the last line: an empty line
    };
    for (const auto &c : cases) {
        const codecs::AddressLine l = codecs::addressLine(lines, c.line, codecs::spareSlot("qelV3"));
        EXPECT_EQ(l.address, c.address) << c.line;
        EXPECT_EQ(l.value, c.value) << c.line;
    }
    EXPECT_EQ(codecs::spareSlot("gavm"), 255);
    // A 16-bit field takes its high byte from the next line, whatever address it names.
    EXPECT_EQ(codecs::lineField(lines, 5, 2), 1u + 256u * 2u);
}

TEST(CodecImage, OutsideTheImageIsTheSpareSlot)
{
    Parameter_Abbild.fill(0);
    const int size = int(Parameter_Abbild.size());
    codecs::Abbild(size) = 7;
    codecs::Abbild(-1) += 1;
    // The spare past the 1280-address block: 255 is a live address of the larger blocks.
    EXPECT_EQ(Parameter_Abbild[1280], 8);
    EXPECT_EQ(Parameter_Abbild[255], 0);
    codecs::Abbild(1279) = 3;
    EXPECT_EQ(Parameter_Abbild[1279], 3);
    Parameter_Abbild.fill(0);
}

} // namespace
