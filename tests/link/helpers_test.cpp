/*
 * Pins down the conversions that turn entered text and bit strings into decimal byte text, and the
 * predicate that picks out the classic qel sensors. A number is rounded to a 16-bit word and split
 * into a low and a high byte, each written with three digits. The splitters read unparsable text
 * as zero but throw CodecError for a value out of range, while the bit and hex parsers throw
 * ConversionError on malformed input. Most checks are pure calls; the last test instead sets
 * global sensor state before it asks.
 */
#include "link/helpers.h"
#include "link/state.h"
#include "codecs/format.h"
#include "model/dispatch.h"
#include "support/fixtures.h"

namespace {

struct SplitCase {
    const char *text;
    const char *lo;
    const char *hi;
};

TEST(ByteSplitters, RoundHalfEvenAndTwosComplement)
{
    // 1000 is 3 * 256 + 232, hence "232" and "003". Negative values split as two's complement: -2
    // is 0xFFFE, giving 254 and 255.
    const SplitCase cases[] = {
        {"1000", "232", "003"},
        {"2,5", "002", "000"},   // German separator, half to even
        {"3,5", "004", "000"},
        {"2.5", "000", "000"},   // the point is not the German separator
        {"-1", "255", "255"},
        {"-2,5", "254", "255"},  // -2
        {"65535", "255", "255"},
        {"-32768", "000", "128"},
        {" 12 ", "012", "000"},
        {"abc", "000", "000"},
        {"", "000", "000"},
        {"1.000", "000", "000"}, // no thousands separators
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FloatStrToLo(QString::fromUtf8(c.text), QStringLiteral("SI")), QLatin1String(c.lo));
        EXPECT_EQ(FloatStrToHi(QString::fromUtf8(c.text), QStringLiteral("SI")), QLatin1String(c.hi));
    }
}

// A value beyond 16 bits is refused, naming the field, instead of being masked into
// another one (70000 would be 4464).
TEST(ByteSplitters, ValueBeyondSixteenBitsIsRefused)
{
    // The accepted range joins signed and unsigned words, -32768 to 65535. It applies after
    // rounding: 65535,5 goes half to even to 65536 and is refused.
    for (const char *text : {"65536", "70000", "-32769", "65535,5"}) {
        SCOPED_TRACE(text);
        // Both halves must refuse by themselves, since a caller may ask for either one first.
        for (auto split : {&FloatStrToLo, &FloatStrToHi}) {
            try {
                split(QString::fromUtf8(text), QStringLiteral("RR"));
                ADD_FAILURE() << "not refused";
            } catch (const CodecError &e) {
                EXPECT_EQ(e.message(), codecs::wordRefusalText(QStringLiteral("RR"), QString::fromUtf8(text)));
            }
        }
    }
    // The range check applies to the quotient: 100 / 0.001 is 100000.
    EXPECT_THROW(FloatStrDivToLo(QStringLiteral("100"), 0.001, QStringLiteral("RR")), CodecError);
}

TEST(ByteSplitters, DividedByResolution)
{
    // 100 / 0.1 is 1000, so the bytes match those of the undivided "1000" above.
    EXPECT_EQ(FloatStrDivToLo(QStringLiteral("100"), 0.1, QStringLiteral("DR")), QLatin1String("232"));
    EXPECT_EQ(FloatStrDivToHi(QStringLiteral("100"), 0.1, QStringLiteral("DR")), QLatin1String("003"));
    EXPECT_EQ(FloatStrDivToLo(QStringLiteral("582,2"), 5.822, QStringLiteral("DR")), QLatin1String("100"));
    EXPECT_EQ(FloatStrDivToLo(QStringLiteral("5"), 0.0, QStringLiteral("DR")), QLatin1String("000")); // never fails
    EXPECT_EQ(FloatStrDivToHi(QStringLiteral("x"), 2.0, QStringLiteral("DR")), QLatin1String("000"));
}

TEST(BitStrings, ByteValues)
{
    // Digits are weighted by position without being limited to 0 and 1, so eight twos give 2 * 255
    // = 510, more than a byte holds.
    const std::pair<const char *, const char *> cases[] = {
        {"10000000", "128"}, {"00000101", "005"}, {"11111111", "255"},
        {"00000000", "000"}, {"00000002", "002"}, {"22222222", "510"},
    };
    for (const auto &[bits, value] : cases)
        EXPECT_EQ(binToByte(QLatin1String(bits)), QLatin1String(value)) << bits;
    EXPECT_THROW(binToByte(QStringLiteral("0000000x")), ConversionError);
    EXPECT_THROW(binToByte(QStringLiteral("--------")), ConversionError);
    // Exactly eight digits are needed; a shorter string is not padded.
    EXPECT_THROW(binToByte(QStringLiteral("0101")), ConversionError);
}

TEST(BitStrings, LongwordValues)
{
    EXPECT_EQ(binToLongword(QString(30, QLatin1Char('0')) + QStringLiteral("11")), QLatin1String("3"));
    EXPECT_EQ(binToLongword(QString(32, QLatin1Char('1'))), QLatin1String("4294967295"));
    // The top bit counts as 2^31, not as a sign.
    EXPECT_EQ(binToLongword(QStringLiteral("1") + QString(31, QLatin1Char('0'))), QLatin1String("2147483648"));
    EXPECT_THROW(binToLongword(QString(31, QLatin1Char('0')) + QStringLiteral("a")), ConversionError);
}

TEST(Hex, Values)
{
    EXPECT_EQ(HexStrToInt(QStringLiteral("1F")), 31);
    EXPECT_EQ(HexStrToInt(QStringLiteral("ff")), 255);
    EXPECT_EQ(HexStrToInt(QStringLiteral("10000")), 65536);
    // Eight digits fill all 32 bits and wrap to the signed value; a ninth digit is refused below.
    EXPECT_EQ(HexStrToInt(QStringLiteral("FFFFFFFF")), -1);
    for (const char *bad : {"", "0x10", "G1", "1 2", "123456789"})
        EXPECT_THROW(HexStrToInt(QLatin1String(bad)), ConversionError) << bad;
}

TEST(SmallPredicates, OneTests)
{
    EXPECT_TRUE(CharIsOne(QLatin1Char('1')));
    EXPECT_FALSE(CharIsOne(QLatin1Char('0')));
    EXPECT_FALSE(CharIsOne(QLatin1Char('x')));
    EXPECT_TRUE(ByteIsOne(1));
    // The whole value is compared, not the lowest bit, which is also set in 255 and -1.
    EXPECT_FALSE(ByteIsOne(255));
    EXPECT_TRUE(IntIsOne(1));
    EXPECT_FALSE(IntIsOne(-1));
}

class ClassicQel : public StateTest {};

TEST_F(ClassicQel, FamilyAndKind)
{
    struct Case { const char *familie; bool pym; const char *typ; bool classic; };
    // For vrt the flag decides: "1.4 " is classic only with it set, yet "pef" stays excluded even
    // then.
    const Case cases[] = {
        {"qel", false, "1.4 ", true},
        {"qel", false, "V3", false},
        {"qel", false, "gavm", false},
        {"qel", false, "qrv", true},
        {"vrt", false, "1.4 ", false},
        {"vrt", false, "000", false},
        {"vrt", true, "1.4 ", true},
        {"vrt", true, "pef", false},
    };
    for (const Case &c : cases) {
        // All three globals are set for each row so that none carries over from the row before.
        Sensor_Familie = QLatin1String(c.familie);
        Flag_pym = c.pym;
        Sensor_Typ = QLatin1String(c.typ);
        EXPECT_EQ(IsClassic_qel(), c.classic) << c.familie << " " << c.pym << " '" << c.typ << "'";
    }
}

} // namespace
