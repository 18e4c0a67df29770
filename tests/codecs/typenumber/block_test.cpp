// The shared layer of the type-number codecs: the line walk with spare slot and keep
// rules, the block writer, and the rules of filling controls.
#include "codecs/typenumber/block.h"
#include "model/state.h"
#include "shell/state.h"
#include "support/fixtures.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QScopedValueRollback>

using namespace typenumber;

namespace {

// Checks the layer that moves type-number blocks between text lines and the byte image
// Parameter_Abbild. Reading puts each line's value at its address, or in the family's spare slot
// if the address is unusable, and file loads can leave chosen bytes alone. Writing asks a source
// for each address and falls back on the image byte. The tests fill the global image with a known
// byte first, so that every element a call touched, or left alone, stands out. The remaining tests
// cover text bytes, the fill flag and spin boxes.
class TypeNumberBlock : public StateTest {
protected:
    static const BlockLayout &layout(Codec c) { return *layoutOf(c); }
    // Every element that changed from the fill value.
    static QList<std::pair<int, int>> changed(quint8 fill)
    {
        // Sees only bytes that differ from fill: an element written with the fill value itself
        // counts as unchanged. The result is in ascending order, which the expected lists must
        // follow.
        QList<std::pair<int, int>> out;
        for (int e = 0; e < int(Parameter_Abbild.size()); ++e)
            if (Parameter_Abbild[size_t(e)] != fill)
                out.append({e, Parameter_Abbild[size_t(e)]});
        return out;
    }
};

// With 128 addresses the spare slot is 255, well past the block; the larger families use the
// element right after their last address, such as 500 for addresses 0 to 499.
TEST_F(TypeNumberBlock, FamiliesHaveTheirCountAndSpareSlot)
{
    const struct {
        Codec codec;
        int count, spare;
    } cases[] = {
        {Codec::kibo, 128, 255}, {Codec::fyrf, 128, 255}, {Codec::hovf, 128, 255}, {Codec::vrtplus, 500, 500},
        {Codec::nyl113, 500, 500}, {Codec::gavx, 500, 500}, {Codec::qelta, 500, 500}, {Codec::qrvplus, 1280, 1280},
    };
    for (const auto &c : cases) {
        // Must hold before layout() is called, which dereferences the pointer from layoutOf
        // without a test.
        ASSERT_TRUE(isTypeNumberCodec(c.codec)) << codecName(c.codec).toStdString();
        EXPECT_EQ(layout(c.codec).count, c.count);
        EXPECT_EQ(layout(c.codec).spare, c.spare);
    }
    EXPECT_FALSE(isTypeNumberCodec(Codec::qelV3));
    // Spare slot 1280 is an index, so the image needs at least 1281 elements.
    EXPECT_GT(int(Parameter_Abbild.size()), 1280) << "the largest block and its spare slot fit the image";
}

// One damaged line in an otherwise whole block: which element it changes.
TEST_F(TypeNumberBlock, DamagedLinesGoToTheSpareSlot)
{
    const struct {
        Codec codec;
        const char *line; // stands as line 13 (address 12)
        int element; // 12, or the spare slot
        int value;
    } cases[] = {
        {Codec::vrtplus, "12A:045", 500, 45},  {Codec::vrtplus, "012-045", 500, 45},
        {Codec::vrtplus, "12:045", 500, 45},   {Codec::vrtplus, "012:4x5", 12, 0},
        {Codec::vrtplus, "012:300", 12, 44},   {Codec::vrtplus, "612:007", 500, 7},
        {Codec::vrtplus, "500:009", 500, 9},   {Codec::vrtplus, "", 500, 0},
        {Codec::kibo, "200:007", 255, 7},      {Codec::kibo, "12A:045", 255, 45},
        {Codec::qrvplus, "1300:011", 1280, 11}, {Codec::qrvplus, "12:045", 1280, 45},
        {Codec::qrvplus, "0012:045", 12, 45},  {Codec::qrvplus, "12345:045", 1280, 45},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.line) + " " + codecName(c.codec).toStdString());
        const BlockLayout &l = layout(c.codec);
        QStringList block{QStringLiteral("tag")};
        // In this form the address is what stands before the colon, three digits up to 999 and
        // four from 1000. That is why "0012:045" reaches element 12 but "12:045" does not.
        const bool fourDigits = l.form == AddressForm::BeforeColon;
        for (int a = 0; a < l.count; ++a)
            block << QString::asprintf(fourDigits && a >= 1000 ? "%.4d:%.3d" : "%.3d:%.3d", a, 200);
        // Element 0 is the tag, so address 12 stands at index 13.
        block[13] = QLatin1String(c.line);
        // The image gets the same 200 that the whole lines carry, so these leave no trace and only
        // the damaged line shows.
        Parameter_Abbild.fill(200);
        // The spare slot starts at 99 so that it always appears in the list: still 99 if nothing
        // went there, otherwise with the damaged line's value.
        Parameter_Abbild[size_t(l.spare)] = 99;
        readBlock(block, l);
        // The spare slot shows apart; element 12 keeps its byte when the line went elsewhere.
        QList<std::pair<int, int>> expected{{l.spare, c.element == 12 ? 99 : c.value}};
        if (c.element == 12)
            expected.prepend({12, c.value});
        EXPECT_EQ(changed(200), expected);
        EXPECT_EQ(Anzahl_Adressen, l.count);
    }
}

TEST_F(TypeNumberBlock, ShortBlocksAndNotes)
{
    const BlockLayout &l = layout(Codec::kibo);
    // The fill 7 differs from the values 1 to 3 and from the 0 given to missing lines, so each
    // result can be told apart.
    Parameter_Abbild.fill(7);
    // Three lines: the addresses after them keep their bytes, the missing lines
    // only write 0 into the spare slot.
    EXPECT_TRUE(readBlock({"kibo", "000:001", "001:002", "002:003"}, l).isEmpty());
    EXPECT_EQ(Parameter_Abbild[0], 1);
    EXPECT_EQ(Parameter_Abbild[2], 3);
    EXPECT_EQ(Parameter_Abbild[3], 7);
    EXPECT_EQ(Parameter_Abbild[127], 7);
    EXPECT_EQ(Parameter_Abbild[255], 0);

    // Notes begin after the family's last address line, also when shaped like one.
    QStringList block{QStringLiteral("kibo")};
    for (int a = 0; a < 128; ++a)
        block << QString::asprintf("%.3d:%.3d", a, a);
    block << QStringLiteral("128:055") << QStringLiteral("Halle 3");
    // The walk ends by count, not by the look of a line: after 128 addresses "128:055" is returned
    // as a note.
    EXPECT_EQ(readBlock(block, l), (QStringList{"128:055", "Halle 3"}));
    EXPECT_EQ(Parameter_Abbild[128], 7) << "a note is no address";
}

TEST_F(TypeNumberBlock, FileBytesOfKeptAddressesStayTheSensors)
{
    // The third member says when the range gives way to the file: {4, 5} has none and holds even
    // in default mode, while the other two ranges take the file's bytes there.
    const KeepRange keep[] = {{4, 5}, {77, 78, KeepUnless::DefaultWord}, {90, 90, KeepUnless::DefaultOrProduction}};
    QStringList block{QStringLiteral("vrt+")};
    for (int a = 0; a < 500; ++a)
        block << QString::asprintf("%.3d:%.3d", a, 1);
    const struct {
        bool file;
        ModusWort::Intern mode;
        QList<int> kept; // addresses that keep the sensor's byte 9
    } cases[] = {
        {false, ModusWort::Intern::None, {}},
        {true, ModusWort::Intern::None, {4, 5, 77, 78, 90}},
        {true, ModusWort::Intern::Default, {4, 5}},
    };
    for (const auto &c : cases) {
        // The last digit of the trace is the file flag, the digits before it the mode.
        SCOPED_TRACE(int(c.mode) * 10 + c.file);
        setModusWort(c.mode);
        const QScopedValueRollback<bool> file(aus_Datei, c.file);
        // The image stands for the sensor with 9 everywhere and the block brings 1, so a 9 found
        // after reading marks a kept address.
        Parameter_Abbild.fill(9);
        readBlock(block, layout(Codec::vrtplus), keep);
        QList<int> kept;
        for (int a = 0; a < 500; ++a)
            if (Parameter_Abbild[size_t(a)] == 9)
                kept << a;
        EXPECT_EQ(kept, c.kept);
    }
    // The mode word is global, so it is put back for the tests that follow.
    setModusWort(ModusWort::Intern::None);
}

// Whatever the controls hold, the block has one "ddd:ddd" line per address.
TEST_F(TypeNumberBlock, WriterTakesTheImageByteOrRefusesNamingTheField)
{
    // A combo box without entries has the current index -1, which must fall back on the image byte
    // like an empty field.
    QComboBox unselected;
    const struct {
        const char *what;
        // An empty optional means "take the image byte"; a value outside a byte is refused by an
        // exception.
        std::function<std::optional<int>()> value;
        const char *line; // the line of address 3, or null: refused
    } cases[] = {
        {"empty", [] { return numberByte(QString(), QStringLiteral("SL")); }, "003:077"},
        {"abc", [] { return numberByte(QStringLiteral("abc"), QStringLiteral("SL")); }, "003:077"},
        {"blanks", [] { return numberByte(QStringLiteral(" 42 "), QStringLiteral("SL")); }, "003:042"},
        {"-1", [] { return numberByte(QStringLiteral("-1"), QStringLiteral("SL")); }, nullptr},
        {"300", [] { return numberByte(QStringLiteral("300"), QStringLiteral("SL")); }, nullptr},
        {"255", [] { return numberByte(QStringLiteral("255"), QStringLiteral("SL")); }, "003:255"},
        {"combo -1", [&unselected] { return itemByte(&unselected, QStringLiteral("SL")); }, "003:077"},
        {"no combo", [] { return itemByte(nullptr, QStringLiteral("SL")); }, "003:077"},
        {"char above 255", [] { return std::optional<int>(latin1Byte(QStringLiteral("A\u20ac"), 1, 0)); }, "003:063"},
        {"char 255", [] { return std::optional<int>(latin1Byte(QStringLiteral("A\u00ff"), 1, 0)); }, "003:255"},
        {"past the text, blanks", [] { return std::optional<int>(latin1Byte(QStringLiteral("A"), 5, ' ')); }, "003:032"},
        {"past the text, zeros", [] { return std::optional<int>(latin1Byte(QStringLiteral("A"), 5, 0)); }, "003:000"},
        {"a source's own 256", [] { return std::optional<int>(256); }, nullptr},
    };
    const QRegularExpression form(QStringLiteral("^\\d{3}:\\d{3}$"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Parameter_Abbild.fill(77);
        std::optional<QStringList> block;
        QString refusal;
        try {
            // Only address 3 has a source; the other addresses return nothing and so must show the
            // image's 77. The case's value is computed inside this call, so a refusal by
            // numberByte passes through buildBlock. The case with 256 shows that buildBlock checks
            // the range itself as well.
            block = buildBlock(QStringLiteral("kibo"), layout(Codec::kibo),
                               [&c](int a) { return a == 3 ? c.value() : std::optional<int>(); });
        } catch (const CodecError &e) {
            refusal = e.message();
        }
        if (!c.line) {
            EXPECT_FALSE(block);
            // The value and the field differ between the cases, so only the fixed parts of the
            // message are compared here.
            EXPECT_TRUE(refusal.startsWith(QStringLiteral("Der Wert \""))) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QStringLiteral(" im Feld ")) && refusal.contains(QStringLiteral("0 bis 255")));
            continue;
        }
        ASSERT_TRUE(block);
        ASSERT_EQ(block->size(), 129);
        EXPECT_EQ(block->first(), QStringLiteral("kibo"));
        for (int a = 0; a < 128; ++a)
            ASSERT_TRUE(form.match(block->at(a + 1)).hasMatch()) << block->at(a + 1).toStdString();
        // Address 3 is element 4, behind the tag; the first and last address are checked as
        // neighbours that must keep the image byte.
        EXPECT_EQ(block->at(4), QLatin1String(c.line));
        EXPECT_EQ(block->at(1), QStringLiteral("000:077"));
        EXPECT_EQ(block->at(128), QStringLiteral("127:077"));
    }
}

TEST_F(TypeNumberBlock, RefusalNamesTheFieldAndValue)
{
    try {
        // The blank before 300 is trimmed before the check, so the message quotes "300" without
        // it.
        numberByte(QStringLiteral(" 300"), QStringLiteral("Edit_vrtplus_SL"));
        FAIL() << "300 does not fit a byte";
    } catch (const CodecError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Der Wert \"300\" im Feld Edit_vrtplus_SL liegt nicht im Bereich 0 bis 255.\r"
                                              "Die Parameter werden weder geschrieben noch gespeichert."));
    }
}

TEST_F(TypeNumberBlock, Texts)
{
    // The bytes are laid from element 111 on and read both ways. C3 00 BC 43 loses its zero first,
    // so UTF-8 sees C3 BC as one character while Latin-1 gives two.
    const struct {
        QList<int> bytes;
        const char *latin1;
        const char *utf8;
    } cases[] = {
        {{65, 0, 66}, "AB", "AB"},
        {{0, 0, 72, 105}, "Hi", "Hi"},
        {{0xC3, 0, 0xBC, 0x43}, "\u00c3\u00bc" "C", "\u00fc" "C"}, // a zero between UTF-8 bytes drops out
        {{}, "", ""},
    };
    for (const auto &c : cases) {
        // Clears what a longer case left behind; the zeros after the text are dropped by both
        // readers.
        Parameter_Abbild.fill(0);
        for (int k = 0; k < c.bytes.size(); ++k)
            Parameter_Abbild[size_t(111 + k)] = quint8(c.bytes[k]);
        EXPECT_EQ(latin1Text(111, 32), QString::fromUtf8(c.latin1));
        EXPECT_EQ(utf8Text(111, 32), QString::fromUtf8(c.utf8));
    }
    // The ANSI code page: Windows-1252, "?" for what it lacks, the family's filler past the end.
    const QString text = QStringLiteral("\u20acÄ\u03a9");
    // The euro sign is 0x80 in Windows-1252, where Latin-1 has no place for it, so this tells the
    // two code pages apart.
    EXPECT_EQ(ansiByte(text, 0, 0), 0x80);
    EXPECT_EQ(ansiByte(text, 1, 0), 0xC4);
    EXPECT_EQ(ansiByte(text, 2, 0), int('?'));
    // The text has three characters, so index 3 lies past its end and the filler given by the
    // caller comes back.
    EXPECT_EQ(ansiByte(text, 3, 0), 0);
    EXPECT_EQ(ansiByte(text, 3, ' '), 32);
}

TEST_F(TypeNumberBlock, RoutinesRunUnderTheFillFlag)
{
    QList<bool> seen;
    FamilyRoutines r;
    r.reader = [&seen] { seen << fillingWindow; };
    r.writer = [&seen] { seen << fillingWindow; };
    // Throws to show that the flag is restored on the way out of an exception too, not only after
    // a normal return.
    r.identity = [] { throw CodecError(QStringLiteral("refused")); };
    const FamilyRoutines wrapped = underFillFlag(r);
    // Routines a family does not have stay empty after wrapping, so a test for their presence
    // still works.
    EXPECT_FALSE(wrapped.filler);
    EXPECT_FALSE(wrapped.setup);
    wrapped.reader();
    wrapped.writer();
    EXPECT_EQ(seen, (QList<bool>{true, true}));
    EXPECT_FALSE(fillingWindow);
    EXPECT_THROW(wrapped.identity(), CodecError);
    EXPECT_FALSE(fillingWindow) << "a refusal leaves the flag as it was";
}

TEST_F(TypeNumberBlock, SpinEditsAreSetWithTagOneFirst)
{
    SpinEdit spin;
    spin.setLimits(2, 20);
    QList<int> tagsSeen;
    // Records the tag at the moment the change signal fires, which is how a handler can tell a
    // value set by the program from a user's.
    QObject::connect(&spin, &QSpinBox::valueChanged, [&] { tagsSeen << ui::tag(&spin); });
    setSpinValue(&spin, 7);
    setSpinValue(&spin, 7); // unchanged: no handler runs, the tag is still 0 afterwards
    // 40 lies above the limit and becomes 20, which is still a change from 7 and runs the handler
    // a second time.
    setSpinValue(&spin, 40);
    EXPECT_EQ(tagsSeen, (QList<int>{1, 1}));
    EXPECT_EQ(spin.value(), 20);
    EXPECT_EQ(ui::tag(&spin), 0);
    setSpinValue(nullptr, 3); // a control that is missing is skipped
}

} // namespace
