/*
 * Checks how one sensor line of text becomes measured values and display texts, and which layout
 * is chosen for a given sensor description. The small builders at the top make a DecodeContext,
 * and table-driven tests pass it to decodeLine together with the values of the line before, then
 * compare the returned DecodedLine. That earlier state matters: several tests fill it with
 * telltale numbers to show what a format overwrites, resets or leaves alone. Smaller tests call
 * the temperature formula and the decimal parser directly. The last test calls selectFormat
 * without a line and pins the order of its rules.
 */
#include "measure/decode.h"

#include <gtest/gtest.h>
#include <functional>

using namespace measure;

namespace {

// Sets the family as well as the code, because a type code counts only within the family vrt: the
// selection table has a nyl+ sensor with code 000 that must still decode as nyl+.
DecodeContext vrt(const char *code)
{
    DecodeContext c;
    c.id.Sensor_Familie = QStringLiteral("vrt");
    c.id.Typcode_vrt = QLatin1String(code);
    return c;
}

// Describes a sensor by Sensor_Typ and leaves Sensor_Bezeichnung alone. The distinction matters:
// gavm given as a type selects no format unless flag 18 is set, whereas gavm given through named()
// has a format of its own.
DecodeContext kind(const char *typ, int typnummer = 0)
{
    DecodeContext c;
    c.id.Sensor_Familie = QStringLiteral("qel");
    c.id.Sensor_Typ = QLatin1String(typ);
    c.id.Sensor_Typnummer = typnummer;
    return c;
}

// Describes a sensor by Sensor_Bezeichnung, with family and type left at their defaults, so that
// rules looking at the type or the vrt code do not take the case first.
DecodeContext named(const char *bezeichnung, int typnummer = 0)
{
    DecodeContext c;
    c.id.Sensor_Bezeichnung = QLatin1String(bezeichnung);
    c.id.Sensor_Typnummer = typnummer;
    return c;
}

// Takes the context by value, changes that copy and returns it, so a table row can adjust a
// builder's result inside an initialiser list. Calls can be nested to apply several changes.
DecodeContext with(DecodeContext c, const std::function<void(DecodeContext &)> &change)
{
    change(c);
    return c;
}

// Maps each byte to the character with the same code, so a flag byte such as 0xBB arrives as
// U+00BB. Reading the bytes as UTF-8 would turn a lone byte above 127 into a replacement character
// and lose its bits.
QString latin1(const QByteArray &bytes) { return QString::fromLatin1(bytes); }

// The expected distances are exact products of counts and scale factors, so this leaves room for
// floating-point rounding and nothing more.
constexpr double kDistanceTolerance = 1e-9;
// Half a unit in the fourth decimal place: 25.9791 stands for whatever rounds to it.
constexpr double kLm20Tolerance = 5e-5; // the readings are stated to four places

// One row of the table below. It is filled by position, so a field added or moved here must be
// added or moved in every row.
struct FormatCase {
    const char *name;
    DecodeContext ctx;
    QByteArray line;
    // The value to display. In formats with the exchange it comes from field B when B was sent as
    // non-zero, otherwise from field A.
    double messwert;
    // Field A after an exchange, and 0 when none took place. The pef format differs: it puts A in
    // messwert and B here.
    double ungefiltert;
    // -273 marks a line without a usable temperature; gavx and pef give 0 instead.
    double temperatur;
    // 1 or 0 where the character after field A carries the flag (a blank gives 1, '?' or '!' gives
    // 0), and -1 where the format reports none.
    int aufwaermphase;
    QChar sign; // the caller passes NUL
    // The field texts as cut from the line, in the order A, B, temperature. A field that fails
    // shows a substitute, which depends on the format: "0", "-273", "---" or nothing.
    const char *str1;
    const char *str2;
    const char *str3;
};

} // namespace

// Every format with fixed lines and worked values.
TEST(LineFormats, DistancesTemperaturesAndTexts)
{
    // A default QChar is the NUL character. Expecting it means that the format left the sign
    // untouched, which differs from a blank that the format has set.
    const QChar nul;
    const QChar blank(u' ');
    // For vrt 000 a count is worth 0.0686844 with 1.518 taken off: 1000 gives 68.6844 - 1.518 =
    // 67.1664. Kibo takes Wert_LT off the counts first: (500 - 20) * 0.0686844 = 32.968512. V3 has
    // 5822 counts to 1000, and the FR1_7 box divides the result by 8, giving 125. The gavx factor
    // is entered in tenths and scales field A alone: 40 * 25 / 10 = 100. The vrt+ factor is 1000
    // divided by the entry, so 500 doubles the value. A failed field stays 0 and gets no offset.
    const FormatCase cases[] = {
        {"vrt 000", vrt("000"), "01000 01000", 67.1664, 67.1664, -273, -1, nul, "01000", "01000", ""},
        {"vrt 004 exchanges A and B", vrt("004"), "01000 02000", 135.8508, 67.1664, -273, -1, nul,
         "01000", "02000", ""},
        {"vrt 003", vrt("003"), "02000 01000", 54.634344, 110.786688, -273, -1, nul, "02000", "01000", ""},
        {"vrt 005", vrt("005"), "123 456", 456, 123, -273, -1, nul, "123", "456", ""},
        {"vrt 007", vrt("007"), "100 100", 4.6042344, 4.6042344, -273, -1, nul, "100", "100", ""},
        {"short vrt 009", vrt("009"), "123 999", 123, 0, -273, -1, nul, "123", "", ""},
        // B as sent is 20, not 0: the exchange shows its converted 0.
        {"kibo", with(kind("kibo"), [](DecodeContext &c) { c.Wert_LT = 20; }), "00500?00020 00320",
         0, 32.968512, 25.9791, 0, blank, "00500", "00020", "00320"},
        {"welo type 13 counts like kibo", with(kind("welo", 13), [](DecodeContext &c) { c.Wert_LT = 20; }),
         "00500 00020 00320", 0, 32.968512, 25.9791, 1, blank, "00500", "00020", "00320"},
        {"welo type 5", kind("welo", 5), "00500 00020", 1.12304688, 28.076172, -273, 1, blank,
         "00500", "00020", "-273"},
        {"V3", kind("V3"), "05822 11644 +25", 2000, 1000, 25, 1, QChar(u'+'), "05822", "11644", "25"},
        {"V3 FR1_7", with(kind("V3"), [](DecodeContext &c) { c.CheckBox_qel_FR1_7 = true; }),
         "05822!11644 -07", 250, 125, 7, 0, QChar(u'-'), "05822", "11644", "07"},
        {"fyr", kind("fyr"), "05822 11644 1000", 2000, 1000, -208.04584, -1, nul, "05822", "11644", "1000"},
        {"fyr second divisor", with(kind("fyr"), [](DecodeContext &c) { c.Wert_PC = 3; }),
         "05822 11644 x", 651, 325.5, -273, -1, nul, "05822", "11644", "-273"},
        {"zefa", named("zefa"), "05822?11644 3500", 2000, 1000, 7, 0, nul, "05822", "11644", "3500"},
        {"zefa rounds 7.48", with(named("zefa"), [](DecodeContext &c) { c.Wert_PC = 1; }),
         "05822 11644 3506", 800, 400, 7, 1, nul, "05822", "11644", "3506"},
        {"hub+", named("hub+"), "14555 29110 3500", 2000, 1000, 7, -1, nul, "14555", "29110", "3500"},
        {"nyl+", kind("nyl+"), "00120 00123 -25", 123, 120, 25, -1, QChar(u'-'), "00120", "00123", "25"},
        {"nyl+ B 00000 keeps A", kind("nyl+"), "00120 00000", 120, 0, -273, -1, nul, "00120", "00000", "-273"},
        {"gavm", named("gavm"), "123 -25 456", 456, 123, 25, -1, QChar(u'-'), "123", "456", "25"},
        {"gavx factor 2.5", with(named("gavx"), [](DecodeContext &c) { c.Edit_gavx_Umrechnungsfaktor = "25"; }),
         "040 +xx 000", 100, 0, 0, -1, QChar(u'+'), "040", "000", "0"},
        {"gavx B not scaled", with(named("gavx"), [](DecodeContext &c) { c.Edit_gavx_Umrechnungsfaktor = "25"; }),
         "040 +21 456", 456, 100, 21, -1, QChar(u'+'), "040", "456", "21"},
        {"gavx factor no integer", with(named("gavx"), [](DecodeContext &c) { c.Edit_gavx_Umrechnungsfaktor = "2,5"; }),
         "040", 40, 0, 0, -1, nul, "040", "0", "0"},
        {"vrt+ factor 0 is 1", with(named("vrt+"), [](DecodeContext &c) { c.Edit1_Umrechnung_Messwert = "0"; }),
         "01000C02000f320", 2000, 1000, 25.9791, -1, blank, "01000", "02000", "320"},
        {"vrt+ factor 1000/500", with(named("vrt+", 3), [](DecodeContext &c) { c.Edit1_Umrechnung_Messwert = "500"; }),
         "01000A02000ab12", 4000, 2000, -273, -1, blank, "01000", "02000", "---"},
        {"vrt+ 22", named("vrt+", 22), "01000 02000 +25", 2000, 1000, 25, -1, QChar(u'+'), "01000", "02000", "25"},
        {"q_ta", with(named("q_ta"), [](DecodeContext &c) { c.Edit1_Umrechnung_Messwert = "1000"; }),
         "01000!02000 00320", 2000, 1000, 25.9791, 0, blank, "01000", "02000", "00320"},
        {"q_ta LM20 out of range", named("q_ta"), "01000 02000 02200", 2000, 1000, -273, 1, blank,
         "01000", "02000", "-273"},
        {"zdr", named("vrt+", 20), "05822116440003203AB37000251234", 2000, 1000, 25.9791, -1, blank,
         "05822", "11644", "000320"},
        {"zdr LM20 out of range", named("vrt+", 20), "0582211644002200", 2000, 1000, -273, -1, blank,
         "05822", "11644", "---"},
        {"pef is never exchanged", kind("pef"), "00100 00200 00300", 100, 200, 300, -1, nul, "00100", "00200", "00300"},
        {"pef temperature failure", kind("pef"), "00100 00200", 100, 200, 0, -1, nul, "00100", "00200", "0"},
        {"classic qel raw counts", with(DecodeContext{}, [](DecodeContext &c) { c.id.classicQel = true; c.Wert_PC = 2; }),
         "05822", 1000, 0, -273, -1, nul, "05822", "0", ""},
        {"classic qel as sent", with(DecodeContext{}, [](DecodeContext &c) { c.id.classicQel = true; }),
         "05822", 5822, 0, -273, -1, nul, "05822", "0", ""},
        {"failed fields", vrt("000"), "0x000 -----", 0, 0, -273, -1, nul, "0", "0", ""},
        {"empty line, two fields", with(kind("kibo"), [](DecodeContext &c) { c.Wert_LT = 20; }), "",
         0, 0, -273, 1, blank, "0", "0", "-273"},
    };
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from fresh values and passes no earlier texts, so a result cannot leak
        // in from the row before.
        const DecodedLine r = decodeLine(latin1(c.line), c.ctx, MeasuredValues{});
        EXPECT_TRUE(r.decoded);
        EXPECT_NEAR(r.values.Messwert, c.messwert, kDistanceTolerance);
        EXPECT_NEAR(r.values.Messwert_ungefiltert, c.ungefiltert, kDistanceTolerance);
        EXPECT_NEAR(r.values.Messwert_Temperatur, c.temperatur, kLm20Tolerance);
        EXPECT_EQ(r.values.Aufwaermphase, c.aufwaermphase);
        EXPECT_EQ(r.texts.Vorzeichen, c.sign);
        EXPECT_EQ(r.texts.str1, QLatin1String(c.str1));
        EXPECT_EQ(r.texts.str2, QLatin1String(c.str2));
        EXPECT_EQ(r.texts.str3, QLatin1String(c.str3));
    }
}

// The exchange looks at field B as the sensor sent it: the offset conversions turn
// a B of 0 into a small negative distance, which must not replace A.
TEST(LineFormats, ExchangeTestsFieldBAsSent)
{
    // Kibo and its relatives take their offset from Wert_LT. With 0 there, a B of 0 would also
    // convert to 0 and the test could not tell the sent value from the converted one; with 20 it
    // converts to -20 * 0.0686844 = -1.373688 for kibo.
    const auto lt20 = [](DecodeContext c) {
        c.Wert_LT = 20;
        return c;
    };
    // Each format runs twice with the same A: once with B as 0, which must keep A, and once with B
    // as 123, which must replace it.
    const struct {
        const char *name;
        DecodeContext ctx;
        const char *a, *b0, *b123; // A 120, B 0 and B 123 in the format's width
        // a120 serves both runs: it is the displayed value when A is kept and the unfiltered value
        // once B has taken its place.
        double a120, b123v;
    } cases[] = {
        {"vrt 000", vrt("000"), "00120", "00000", "00123", 6.724128, 6.9301812},
        {"vrt 004", vrt("004"), "00120", "00000", "00123", 6.724128, 6.9301812},
        {"vrt 001", vrt("001"), "00120", "00000", "00123", 5.22028128, 5.388738312},
        {"vrt 002", vrt("002"), "00120", "00000", "00123", 5.22028128, 5.388738312},
        {"vrt 003", vrt("003"), "00120", "00000", "00123", 5.22028128, 5.388738312},
        {"vrt 007", vrt("007"), "120", "000", "123", 5.72728128, 5.895738312},
        {"kibo", lt20(kind("kibo")), "00120", "00000", "00123", 6.86844, 7.0744932},
        {"welo", lt20(kind("welo", 5)), "00120", "00000", "00123", 5.6152344, 5.783691432},
        {"fyrf", lt20(kind("fyrf", 5)), "00120", "00000", "00123", 5.6152344, 5.783691432},
        {"hovf", lt20(kind("hovf", 5)), "00120", "00000", "00123", 5.6152344, 5.783691432},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The QByteArray has to come first, since adding a character to a plain const char pointer
        // would move the pointer instead of joining text.
        const DecodedLine kept = decodeLine(latin1(QByteArray(c.a) + ' ' + c.b0), c.ctx, MeasuredValues{});
        EXPECT_NEAR(kept.values.Messwert, c.a120, kDistanceTolerance);
        // Compared exactly, because the unfiltered value is a plain 0 here and not the converted
        // B, which for vrt 000 would be -1.518.
        EXPECT_EQ(kept.values.Messwert_ungefiltert, 0.0);
        const DecodedLine swapped = decodeLine(latin1(QByteArray(c.a) + ' ' + c.b123), c.ctx, MeasuredValues{});
        EXPECT_NEAR(swapped.values.Messwert, c.b123v, kDistanceTolerance);
        EXPECT_NEAR(swapped.values.Messwert_ungefiltert, c.a120, kDistanceTolerance);
    }
}

// Pins the temperature formula at one known reading and at the edge of its range. Beyond 2126 it
// reports failure, and the formats then fall back to -273, as the rows with a reading of 2200 in
// the first table expect.
TEST(LineFormats, Lm20Formula)
{
    double t = 0;
    ASSERT_TRUE(lm20Temperature(320, &t));
    EXPECT_NEAR(t, 25.9791, kLm20Tolerance);
    ASSERT_TRUE(lm20Temperature(2126, &t)); // the last reading with a real root
    EXPECT_FALSE(lm20Temperature(2127, &t));
    EXPECT_FALSE(lm20Temperature(2200, &t));
}

// Bit 5 warm, bit 4 sign, bits 3..0 the outputs D4..D1; the flag byte may lie above 127.
TEST(LineFormats, V5FlagCharacter)
{
    // A V5 line has 16 characters without separators: 05822, 11644, temperature 23, amplitude 120
    // and the flag character.
    struct Case {
        QByteArray line;
        quint8 guete;
        int warm;
        char sign;
        // Ordered D1 to D4, the reverse of how the bits read. 0x3B is 0011 1011: bits 5 and 4 are
        // set, so warm and '+', and the low bits 1011 mean D4 on, D3 off, D2 and D1 on, hence {1,
        // 1, 0, 1}.
        std::array<quint8, 4> outputs;
    };
    // 0xBB differs from 0x3B only in bit 7 and must give the same flags. 0xC5 is 1100 0101: not
    // warm, sign '-', D1 and D3 on.
    const Case cases[] = {
        {"058221164423120;", 0x3B, 1, '+', {1, 1, 0, 1}},
        {QByteArray("058221164423120") + '\xBB', 0xBB, 1, '+', {1, 1, 0, 1}},
        {QByteArray("058221164423120") + '\xC5', 0xC5, 0, '-', {1, 0, 1, 0}},
    };
    for (const Case &c : cases) {
        // The cast makes the trace print the flag as a number and not as a raw character.
        SCOPED_TRACE(int(c.guete));
        const DecodedLine r = decodeLine(latin1(c.line), kind("V3") /* V5 below */,
                                         MeasuredValues{}); // V3 rejects 16 characters
        EXPECT_FALSE(r.decoded);

        DecodeContext v5 = kind("V3");
        // The type stays V3; this flag alone moves the sensor from the 15-character layout to the
        // 16-character one.
        v5.id.V5_Protokoll = true;
        const DecodedLine d = decodeLine(latin1(c.line), v5, MeasuredValues{});
        ASSERT_TRUE(d.decoded);
        EXPECT_NEAR(d.values.Messwert, 2000, kDistanceTolerance);
        EXPECT_NEAR(d.values.Messwert_ungefiltert, 1000, kDistanceTolerance);
        // Stays 23 in the row with '-' too: the sign is reported in Vorzeichen and is not applied
        // to the value.
        EXPECT_EQ(d.values.Messwert_Temperatur, 23);
        EXPECT_EQ(d.values.Messwert_Amplitude, 120);
        EXPECT_EQ(d.texts.str4, QLatin1String("120"));
        // str5 keeps the flag as a character while Messwert_Guete holds its code, so both must
        // survive codes above 127.
        EXPECT_EQ(d.texts.str5, QString(QChar(ushort(c.guete))));
        EXPECT_EQ(d.values.Messwert_Guete, c.guete);
        EXPECT_EQ(d.values.Aufwaermphase, c.warm);
        EXPECT_EQ(d.texts.Vorzeichen, QLatin1Char(c.sign));
        EXPECT_EQ(d.values.Schaltzustand, c.outputs);
    }
}

// A V3 or V5 line of the wrong length changes nothing but the per-line defaults.
TEST(LineFormats, WrongLengthKeepsThePreviousLine)
{
    // Distinct, non-default numbers, so that a value which was cleared or mixed up with another
    // shows at once.
    MeasuredValues previous;
    previous.Messwert = 11;
    previous.Messwert_ungefiltert = 12;
    previous.Messwert_Amplitude = 13;
    previous.Messwert_Temperatur = 40;
    previous.Aufwaermphase = 1;
    previous.Schaltzustand = {1, 0, 1, 0};
    DecodeContext v5 = kind("V3");
    v5.id.V5_Protokoll = true;
    // One character too few and one too many for both layouts: 14 and 16 around the 15 of V3, 15
    // and 17 around the 16 of V5.
    const std::pair<DecodeContext, const char *> cases[] = {
        {kind("V3"), "05822 11644 +2"},
        {kind("V3"), "05822 11644 +250"},
        {v5, "058221164423120"},
        {v5, "058221164423120;;"},
    };
    for (const auto &[ctx, line] : cases) {
        SCOPED_TRACE(line);
        // The last member of the earlier texts is the sign. 'x' is a character no format sends, so
        // finding it again proves that the sign was carried over.
        const DecodedLine r = decodeLine(QString::fromLatin1(line), ctx, previous, LineTexts{{}, {}, {}, {}, {}, QChar(u'x')});
        EXPECT_FALSE(r.decoded);
        EXPECT_EQ(r.values.Messwert, 11);
        EXPECT_EQ(r.values.Messwert_ungefiltert, 12);
        EXPECT_EQ(r.values.Messwert_Amplitude, 13);
        EXPECT_EQ(r.values.Schaltzustand, previous.Schaltzustand);
        // Temperature and warm-up flag are reset before the length is checked, so the earlier 40
        // and 1 do not outlive a rejected line, while distances and outputs do.
        EXPECT_EQ(r.values.Messwert_Temperatur, -273);
        EXPECT_EQ(r.values.Aufwaermphase, -1);
        EXPECT_EQ(r.texts.Vorzeichen, QChar(u'x'));
    }
}

// The first line leaves 120 as the unfiltered value, and the second sensor receives those values
// as its previous state. A format with a single field must write 0 there, or the display would mix
// two sensors.
TEST(LineFormats, SingleFieldKindNeverShowsTheEarlierSensor)
{
    const DecodedLine two = decodeLine(u"00120 00123", kind("nyl+"), MeasuredValues{});
    const DecodedLine one = decodeLine(u"077", vrt("009"), two.values);
    EXPECT_EQ(one.values.Messwert, 77);
    EXPECT_EQ(one.values.Messwert_ungefiltert, 0);
}

// An unknown sensor selects no format. The distance stays at 5, but temperature and warm-up flag
// still go back to -273 and -1, and str4 becomes "-".
TEST(LineFormats, NoRuleChangesOnlyTheDefaults)
{
    MeasuredValues previous;
    previous.Messwert = 5;
    previous.Messwert_Temperatur = 30;
    previous.Aufwaermphase = 1;
    const DecodedLine r = decodeLine(u"00100 00200", named("unknown"), previous);
    EXPECT_EQ(r.format, LineFormat::None);
    EXPECT_FALSE(r.decoded);
    EXPECT_EQ(r.values.Messwert, 5);
    EXPECT_EQ(r.values.Messwert_Temperatur, -273);
    EXPECT_EQ(r.values.Aufwaermphase, -1);
    EXPECT_EQ(r.texts.str4, QLatin1String("-"));
}

// The distance is packed into two characters: the first code times 64 plus the second code divided
// by 8. For "AH7" that is 65 * 64 + 72 / 8 = 4169, and the third character becomes str2. A missing
// second character adds nothing, so "A" gives 4160.
TEST(LineFormats, VqeCharacterCodes)
{
    const struct {
        QByteArray line;
        double value;
        const char *str1;
        const char *str2;
    } cases[] = {
        {"AH7", 4169, "4169", "7"},
        {"\xC8\xF0", 200 * 64 + 30, "12830", ""},
        {"A", 4160, "4160", ""},
        {"", 0, "0", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.str1);
        MeasuredValues previous;
        // Left over from an earlier line; the format has one distance and must clear this to 0.
        previous.Messwert_ungefiltert = 9;
        const DecodedLine r = decodeLine(latin1(c.line), named("vqe"), previous);
        EXPECT_EQ(r.values.Messwert, c.value);
        EXPECT_EQ(r.values.Messwert_ungefiltert, 0);
        EXPECT_EQ(r.texts.str1, QLatin1String(c.str1));
        EXPECT_EQ(r.texts.str2, QLatin1String(c.str2));
        EXPECT_EQ(r.values.Messwert_Temperatur, -273);
    }
}

// In a vrt+ line the capital letter after field A carries two pin states and the small letter
// after field B the teach phase. Types with amplitude append two more characters, whose codes less
// 33 are amplitude and quality.
TEST(LineFormats, VrtPlusPinsTeachPhaseAndAmplitude)
{
    const struct {
        QByteArray line;
        int typnummer;
        std::array<quint8, 2> pins;
        // "---" covers a letter outside A to D as well as a line too short to have one; the pins
        // then read 0 although the label does not claim "0 / 0".
        const char *label;
        const char *phase;
        // 0xFF gives 255 - 33 = 222 and '!' gives 33 - 33 = 0, so a blank, code 32, gives -1.
        double amplitude;
        // 'B' gives 66 - 33 = 33. With the amplitude character present but this one absent, the
        // row expects 223, which is 0 - 33 wrapped into eight bits; with both absent it expects 0.
        quint8 guete;
        // The literal is split after \xFF because a following B would be read as another hex digit
        // of the escape.
        const char *str4;
    } cases[] = {
        {"01000A02000a320", 3, {1, 1}, "1 / 1", "Start", 0, 0, "-"},
        {"01000B02000b320", 3, {0, 1}, "0 / 1", "Startphase", 0, 0, "-"},
        {"01000C02000c320", 3, {1, 0}, "1 / 0", "Aufheizphase Abgleich", 0, 0, "-"},
        {"01000D02000d320", 3, {0, 0}, "0 / 0", "Aufheizphase Kalt", 0, 0, "-"},
        {"01000E02000e320", 3, {0, 0}, "---", "Aufheizphase Warm", 0, 0, "-"},
        {"01000", 3, {0, 0}, "---", "---", 0, 0, "-"},
        {QByteArray("01000A02000f320") + "\xFF" + "B", 21, {1, 1}, "1 / 1", "Betrieb", 222, 33, "\xFF" "B"},
        {"01000A02000f320!", 6, {1, 1}, "1 / 1", "Betrieb", 0, 223, "!"},
        {"01000A02000f320 ", 7, {1, 1}, "1 / 1", "Betrieb", -1, 223, " "},
        {"01000A02000f320", 10, {1, 1}, "1 / 1", "Betrieb", 0, 0, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line.constData());
        MeasuredValues previous;
        // Starts with every output on, so that a pin turned off by the line and an output the line
        // does not mention can be told apart.
        previous.Schaltzustand = {1, 1, 1, 1};
        previous.Messwert_Amplitude = 50;
        previous.Messwert_Guete = 50;
        const DecodedLine r = decodeLine(latin1(c.line), named("vrt+", c.typnummer), previous);
        EXPECT_EQ(r.values.Schaltzustand[0], c.pins[0]);
        EXPECT_EQ(r.values.Schaltzustand[1], c.pins[1]);
        EXPECT_EQ(r.values.Schaltzustand[2], 1); // not in the line
        // Both are optional results and are dereferenced below, so the test has to stop here if
        // one is absent.
        ASSERT_TRUE(r.pinLabel && r.teachPhase);
        EXPECT_EQ(*r.pinLabel, QLatin1String(c.label));
        EXPECT_EQ(*r.teachPhase, QLatin1String(c.phase));
        EXPECT_EQ(r.texts.str4, QString::fromLatin1(c.str4));
        // Type 3 uses the plain vrt+ format, which must leave the earlier 50s alone; the other
        // type numbers in the table use the amplitude format and overwrite them.
        if (c.typnummer == 3) {
            EXPECT_EQ(r.values.Messwert_Amplitude, 50); // no amplitude field
            EXPECT_EQ(r.values.Messwert_Guete, 50);
        } else {
            EXPECT_EQ(r.values.Messwert_Amplitude, c.amplitude);
            EXPECT_EQ(r.values.Messwert_Guete, c.guete);
        }
    }
}

// After the two distances and the six-digit temperature 000320 come 3, A and B as single
// characters, then 3700025, shown as "3,7 mV" and "025 %", and finally four single characters.
TEST(LineFormats, ZdrDiagnostics)
{
    const DecodedLine r = decodeLine(u"05822116440003203AB37000251234", named("vrt+", 20), MeasuredValues{});
    ASSERT_TRUE(r.zdrColumn);
    const std::array<QString, kZdrRows> expected = {
        "3", "A", "B", "3,7 mV", "025 %", "1", "2", "3", "4", // German separator in tests
    };
    EXPECT_EQ(*r.zdrColumn, expected);

    // The line ends after the temperature. The column is still delivered, with blank rows, "-" for
    // the voltage and a bare percent sign, so old diagnostics do not remain on show.
    const DecodedLine shortLine = decodeLine(u"0582211644000320", named("vrt+", 20), MeasuredValues{});
    ASSERT_TRUE(shortLine.zdrColumn);
    const std::array<QString, kZdrRows> empty = {"", "", "", "-", " %", "", "", "", ""};
    EXPECT_EQ(*shortLine.zdrColumn, empty);
    // Other vrt+ types deliver no column at all, which is different from a column of blank rows.
    EXPECT_FALSE(decodeLine(u"01000A02000f320", named("vrt+"), MeasuredValues{}).zdrColumn);
}

// Blanks, a sign, digits and one point; nothing else, also no digits beyond ASCII.
TEST(LineFormats, DecimalFields)
{
    // The two escapes are a superscript two and a one-half sign. Unicode counts both as numbers,
    // so a check with QChar::isNumber would let them through; the parser has to compare against
    // '0' to '9'.
    const struct {
        QString text;
        bool ok;
        double value;
    } cases[] = {
        {"00120", true, 120}, {" 12 ", true, 12}, {"-3", true, -3}, {"+4.5", true, 4.5},
        {"1.", true, 1}, {".5", true, 0.5}, {"", false, 0}, {"   ", false, 0}, {"+", false, 0},
        {"-.", false, 0}, {"1..2", false, 0}, {"1.2.3", false, 0}, {"1e3", false, 0},
        {"12a", false, 0}, {"1 2", false, 0}, {"- 1", false, 0}, {"4,5", false, 0},
        {QString::fromLatin1("\xB2"), false, 0}, {QString::fromLatin1("1\xBD"), false, 0},
        {"0x10", false, 0}, {"inf", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        double v = -99;
        EXPECT_EQ(parseDecimal(c.text, &v), c.ok);
        // The value is compared only after success; the 0 in the failing rows is a filler and says
        // nothing about what the parser leaves in v.
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
}

// The first rule that holds wins; each case pairs a rule with a later one that also holds.
TEST(FormatSelection, RulesInOrder)
{
    const auto gav18 = [](DecodeContext &c) { c.CheckBox_Flags0_gav_18 = true; };
    // The inner lambda keeps the pointer and not a copy of the text, which is fine for the string
    // literals passed here as they live as long as the program.
    const auto typ = [](const char *t) { return [t](DecodeContext &c) { c.id.Sensor_Typ = QLatin1String(t); }; };
    // Data sets 15 and 16 send a vrt+ sensor to the Zefa format whatever its type number, so they
    // must be tested before the rules for types 20 and 21. Data set 14 has no such effect.
    const auto dataSet = [](int item) { return [item](DecodeContext &c) { c.ComboBox_LCtrl_1_Messdatensatz = item; }; };
    const auto v5 = [](DecodeContext &c) { c.id.V5_Protokoll = true; };
    const struct {
        const char *name;
        DecodeContext ctx;
        // Checked besides the format because several rules lead to the same one: rules 3 and 6
        // both give Vrt000, and rules 4 and 5 both give Vrt001. The number 0 goes with
        // LineFormat::None.
        int rule;
        LineFormat format;
    } cases[] = {
        {"pef before vrt 000", with(vrt("000"), typ("pef")), 1, LineFormat::Pef},
        {"classic before vrt 000", with(vrt("000"), [](DecodeContext &c) { c.id.classicQel = true; }), 2,
         LineFormat::ClassicQel},
        {"vrt 000", vrt("000"), 3, LineFormat::Vrt000},
        {"vrt 001", vrt("001"), 4, LineFormat::Vrt001},
        {"vrt 002", vrt("002"), 4, LineFormat::Vrt001},
        {"vrt 003", vrt("003"), 5, LineFormat::Vrt001},
        {"vrt 004", vrt("004"), 6, LineFormat::Vrt000},
        {"vrt 005 before nyl+", with(vrt("005"), typ("nyl+")), 7, LineFormat::Vrt005},
        {"code 000 needs family vrt", with(kind("nyl+"), [](DecodeContext &c) { c.id.Typcode_vrt = "000"; }), 8,
         LineFormat::NylPlus},
        {"nyl+ before gavx", with(named("gavx"), typ("nyl+")), 8, LineFormat::NylPlus},
        {"gavm before short", with(with(named("gavm"), typ("gavm")), gav18), 9, LineFormat::Gavm},
        {"gavx before kibo", with(named("gavx"), typ("kibo")), 10, LineFormat::Gavx},
        {"gavm with flag 18", with(kind("gavm"), gav18), 11, LineFormat::Short},
        {"gavm type without flag 18", kind("gavm"), 0, LineFormat::None},
        {"vrt 009", vrt("009"), 11, LineFormat::Short},
        {"vrt 011", vrt("011"), 11, LineFormat::Short},
        {"vrt 012 before vrt+", with(vrt("012"), [](DecodeContext &c) { c.id.Sensor_Bezeichnung = "vrt+"; }), 11,
         LineFormat::Short},
        {"vrt 007", vrt("007"), 12, LineFormat::Vrt007},
        {"vrt 013", vrt("013"), 0, LineFormat::None},
        {"kibo before zefa", with(named("zefa"), typ("kibo")), 13, LineFormat::Kibo},
        {"welo", kind("welo"), 13, LineFormat::Kibo},
        {"fyrf", kind("fyrf"), 13, LineFormat::Kibo},
        {"hovf", kind("hovf"), 13, LineFormat::Kibo},
        {"V3", kind("V3"), 14, LineFormat::V3},
        {"V5", with(kind("V3"), v5), 15, LineFormat::V5},
        {"fyr before zefa", with(named("zefa"), typ("fyr")), 16, LineFormat::Fyr},
        {"zefa", named("zefa"), 17, LineFormat::Zefa},
        {"vrt+ data set 15 before zdr", with(named("vrt+", 20), dataSet(15)), 17, LineFormat::Zefa},
        {"vrt+ data set 16 before amplitude", with(named("vrt+", 21), dataSet(16)), 17, LineFormat::Zefa},
        {"vrt+ data set 14", with(named("vrt+", 21), dataSet(14)), 20, LineFormat::VrtPlusAmplitude},
        {"hub+", named("hub+"), 18, LineFormat::HubPlus},
        {"vrt+", named("vrt+"), 19, LineFormat::VrtPlus},
        {"vrt+ 8", named("vrt+", 8), 19, LineFormat::VrtPlus},
        {"vrt+ 6", named("vrt+", 6), 20, LineFormat::VrtPlusAmplitude},
        {"vrt+ 7", named("vrt+", 7), 20, LineFormat::VrtPlusAmplitude},
        {"vrt+ 10", named("vrt+", 10), 20, LineFormat::VrtPlusAmplitude},
        {"vrt+ 21", named("vrt+", 21), 20, LineFormat::VrtPlusAmplitude},
        {"vrt+ 22", named("vrt+", 22), 21, LineFormat::VrtPlus22},
        {"q_ta", named("q_ta"), 22, LineFormat::QTa},
        {"vqe", named("vqe"), 23, LineFormat::Vqe},
        {"vrt+ 20", named("vrt+", 20), 24, LineFormat::Zdr},
        {"nothing", DecodeContext{}, 0, LineFormat::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // -1 is no rule number, so a call that left the output unset would fail the comparison
        // even for the rows expecting 0.
        int rule = -1;
        EXPECT_EQ(selectFormat(c.ctx, &rule), c.format);
        EXPECT_EQ(rule, c.rule);
    }
}
