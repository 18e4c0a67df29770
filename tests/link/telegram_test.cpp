#include "link/helpers.h"
#include "link/state.h"
#include "link/telegram.h"
#include "support/fixtures.h"

#include <QLabel>

using namespace telegram;

namespace {

TEST(Telegram, ReadFramesCarryTheirCheck)
{
    struct Case { int start; int count; const char *frame; };
    const Case cases[] = {
        {0x0000, 500, "RD000001F465"},
        {0x0200, 500, "RD020001F467"},
        {0x0000, 1280, "RD0000050013"},
        {0x0000, 128, "RD000000801E"},
        {0x0080, 128, "RD0080008016"},
        {0x006E, 1, "RD006E000164"},
        {0xA000, 1, "RDA000000166"},
        {0xE004, 2, "RDE004000265"},
    };
    for (const Case &c : cases) {
        const QString frame = QLatin1String(c.frame);
        EXPECT_EQ(rdFrame(c.start, c.count), frame);
        EXPECT_EQ(xorCheck(QStringView(frame).chopped(2)), frame.right(2)) << c.frame;
    }
}

TEST(Telegram, WriteTelegrams)
{
    EXPECT_EQ(wrTelegram(0xB000, 0, QString()), QLatin1String("WRB000000077"));
    EXPECT_EQ(wrTelegram(0x0000, 4, QStringLiteral("0AFF0080")), QLatin1String("WR000000040AFF008078"));
    EXPECT_EQ(wrTelegram(0x0080, 4, QStringLiteral("0AFF0080")), QLatin1String("WR008000040AFF008070"));
}

TEST(Telegram, ReplyFrames)
{
    const RpFrame type = parseRp(u"RP0002070007");
    EXPECT_TRUE(type.isRp);
    EXPECT_EQ(type.count, 2);
    EXPECT_EQ(type.data, QLatin1String("0700"));
    EXPECT_TRUE(type.checkOk());
    EXPECT_EQ(typeNumber(type), 7);
    EXPECT_EQ(typeNumber(parseRp(u"RP0002150105")), 0x0115); // low byte first

    // Count 0: the check stands at characters 7 and 8.
    const RpFrame empty = parseRp(u"RP000002");
    EXPECT_EQ(empty.count, 0);
    EXPECT_EQ(empty.check, QLatin1String("02"));
    EXPECT_TRUE(empty.checkOk());
    EXPECT_FALSE(typeNumber(empty));

    const RpFrame status = parseRp(u"RP0002000000");
    EXPECT_TRUE(status.checkOk());
    EXPECT_EQ(statusCode(status), QLatin1String("0000"));

    EXPECT_FALSE(parseRp(u"RP0002070008").checkOk()); // wrong check
    EXPECT_FALSE(typeNumber(parseRp(u"RP0002070008")));
    EXPECT_EQ(parseRp(u"RPxx02070007").count, -1);     // count not hexadecimal
    EXPECT_FALSE(parseRp(u"RPxx02070007").checkOk());
    EXPECT_FALSE(parseRp(u"RP00").checkOk());          // cut off
    EXPECT_FALSE(parseRp(u"XY000002").checkOk());
    EXPECT_FALSE(parseRp(u"RP0002070G").byteAt(1));    // data not hexadecimal
}

// A reply is taken in its own form from among the lines after its request; a line
// of another form is passed over, a damaged reply is told apart from a missing one.
TEST(Telegram, RepliesAmongOtherLines)
{
    EXPECT_TRUE(parseRp(u"RP0002070007").sound());
    EXPECT_FALSE(parseRp(u"RP00020700070").sound()); // longer than its count
    EXPECT_FALSE(parseRp(u"RP000207007").sound());   // a byte dropped
    EXPECT_EQ(findRpLine({"RD000001F465", "00600 00600 +025", "RP000002", "RP0002070007"}), 2);
    EXPECT_EQ(findRpLine({"RD000001F465", "RPxx"}), -1);

    using State = DumpReplyLines::State;
    const struct {
        QStringList lines;
        State state;
        const char *joined;
    } cases[] = {
        {{"HR", "00600 00600 +25", "002007009014"}, State::Whole, "002007009014"},
        {{"HR", "002007", "009014"}, State::Whole, "002007009014"}, // split by the sensor
        {{"HR", "002007"}, State::Partial, "002007"},               // the rest may follow
        {{"HR", "00200700914", "00600 00600 +25"}, State::Damaged, "00200700914"},
        {{"HR", "002007", "0090144"}, State::Damaged, "0020070090144"},
        {{"HR", "0020070090140"}, State::Damaged, "0020070090140"},
        {{"HR", "00600 00600 +25"}, State::Missing, ""},
    };
    for (const auto &c : cases) {
        const DumpReplyLines r = findDumpReply(c.lines);
        EXPECT_EQ(r.state, c.state) << c.lines.join(u'|').toStdString();
        EXPECT_EQ(r.joined, QLatin1String(c.joined)) << c.lines.join(u'|').toStdString();
    }
}

TEST(Telegram, RegisterValueIsExactlyAByteInThreeDigits)
{
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"049", 49},
        {"000", 0},
        {"255", 255},
        {"256", std::nullopt},         // no byte
        {"1000", std::nullopt},        // a four-digit number
        {"01000", std::nullopt},       // the classic qel's measurement line
        {"05846 05846", std::nullopt}, // a measurement line of two fields
        {"04", std::nullopt},          // a digit dropped
        {"0t9", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[line, value] : cases)
        EXPECT_EQ(registerValue(QString::fromLatin1(line)), value) << line;
    // pef values are sixteen-bit words of up to five digits, three at least.
    EXPECT_EQ(registerValue(u"03758", true), 3758);
    EXPECT_EQ(registerValue(u"65535", true), 65535);
    EXPECT_EQ(registerValue(u"010", true), 10);
    EXPECT_EQ(registerValue(u"65536", true), std::nullopt);
    EXPECT_EQ(registerValue(u"10", true), std::nullopt);
    EXPECT_EQ(registerValue(u"123456", true), std::nullopt);
    EXPECT_EQ(registerValue(u"00600 00600 +025", true), std::nullopt);
}

TEST(Telegram, RegisterReplyPassesOverLinesOfAnotherForm)
{
    const struct {
        QStringList lines;
        const char *request;
        const char *echo; // nullptr: no reply (yet)
        int value;
        bool pef = false;
    } cases[] = {
        {{"027", "123"}, "027\r", "027", 123},
        {{"rd027", "01000", "1000", "qel Menue", "00600 00600 +025", "049"}, "rd027\r", "rd027", 49},
        {{"01000", "rd027", "01000", "049", "050"}, "rd027\r", "rd027", 49}, // stray before the echo too
        {{"027", "027"}, "027\r", "027", 27},    // a value equal to the address is no second echo
        {{"123"}, "027\r", nullptr, 0},          // no echo: a value line alone answers nothing
        {{"027"}, "027\r", nullptr, 0},          // the echo is never its own value
        {{"027", "01000", "0123"}, "027\r", nullptr, 0},
        {{"rd026", "049", "rd027"}, "rd027\r", nullptr, 0}, // another register's value
        {{"002", "12", "123456", "03758"}, "002\r", "002", 3758, true}, // pef: up to five digits
    };
    for (const auto &c : cases) {
        const std::optional<RegisterReply> r = findRegisterReply(c.lines, c.request, c.pef);
        SCOPED_TRACE(c.lines.join(u'|').toStdString());
        ASSERT_EQ(r.has_value(), c.echo != nullptr);
        if (r) {
            EXPECT_EQ(r->echo, QLatin1String(c.echo));
            EXPECT_EQ(r->value, c.value);
        }
    }
}

TEST(Telegram, DumpCheck)
{
    const std::pair<const char *, int> cases[] = {
        {"", 0},
        {"001002003", 0},
        {"255001", 254},
        {"12a003", 3},   // a group that is no number counts 0
        {"300", 300 & 0xFF},
        {"0120", 12},    // a short last group
    };
    for (const auto &[groups, x] : cases)
        EXPECT_EQ(dumpXor(QString::fromLatin1(groups)), x) << groups;

    const DumpReply none = parseDumpReply(u"000000");
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(dumpXor(none.values), 0);
    EXPECT_TRUE(none.checkOk());

    const DumpReply three = parseDumpReply(u"003012255007244");
    EXPECT_EQ(three.count, 3);
    EXPECT_EQ(three.values, QLatin1String("012255007"));
    EXPECT_EQ(three.check, 244);
    EXPECT_TRUE(three.checkOk());
    EXPECT_FALSE(parseDumpReply(u"003012255007245").checkOk());
    EXPECT_FALSE(parseDumpReply(u"003012255007").checkOk()); // check missing
    EXPECT_EQ(parseDumpReply(u"x03012").count, -1);
}

TEST(Telegram, DumpTelegramFromBlockLines)
{
    const QStringList block = {"qelV3", "000:012", "001:255", "002:007"};
    const DumpValues d = dumpValues(block, 3);
    EXPECT_EQ(d.values, QByteArray("012255007"));
    EXPECT_EQ(d.check, 244);
    EXPECT_EQ(dumpTelegram("HW", dumpBody(3, d.values, 17, d.check)),
              QByteArray("HW003012255007017244\r"));

    // A value that is no number is sent as it stands but not checked; missing lines add nothing.
    const DumpValues odd = dumpValues({"x", "000:012", "001:-", "002:255"}, 5);
    EXPECT_EQ(odd.values, QByteArray("012-255"));
    EXPECT_EQ(odd.check, 12 ^ 255);
}

TEST(Telegram, WeloData)
{
    const QStringList block = {"welo", "000:010", "001:255", "002:0", "003:128"};
    EXPECT_EQ(weloData(block, 4), QByteArray("0AFF0080"));
    EXPECT_EQ(weloData(block, 0), QByteArray(""));
    EXPECT_FALSE(weloData({"welo", "000:010", "001:-"}, 2));   // register not written
    EXPECT_FALSE(weloData({"welo", "000:300"}, 1));            // no byte
    EXPECT_FALSE(weloData({"welo", "000:010"}, 2));            // line missing
}

TEST(Telegram, NumberForms)
{
    EXPECT_EQ(fmt3(7), QLatin1String("007"));
    EXPECT_EQ(fmt3(0), QLatin1String("000"));
    EXPECT_EQ(fmt3(1000), QLatin1String("1000"));
    EXPECT_EQ(fmt3(-7), QLatin1String("-007"));
    EXPECT_EQ(fmtDigits(42, 5), QLatin1String("00042"));
    EXPECT_EQ(hex(10, 2), QLatin1String("0A"));
    EXPECT_EQ(hex(0x1F4, 4), QLatin1String("01F4"));
}

TEST(Telegram, ProbesAndRegisterForms)
{
    EXPECT_EQ(zeroProbe(), QByteArray(40, '0') + '\r');
    EXPECT_EQ(typeQuery(), QByteArray("000\r"));
    EXPECT_EQ(variantQuery(), QByteArray("078\r"));
    EXPECT_EQ(escAnswer(), QByteArray("\x1b"));
    EXPECT_EQ(dumpRead(DumpArea::Work), QByteArray("HR\r"));
    EXPECT_EQ(dumpRead(DumpArea::Y), QByteArray("YR\r"));

    EXPECT_EQ(registerRead(5, true), QByteArray("rd005\r"));
    EXPECT_EQ(registerRead(5, false), QByteArray("005\r"));
    EXPECT_EQ(registerWrite(12, 7, true), QByteArray("wr012:007\r"));
    EXPECT_EQ(registerWrite(12, 1000, false), QByteArray("012:1000\r")); // all digits kept
    EXPECT_EQ(registerWrite(3, 42, false, 5), QByteArray("003:00042\r"));
}

TEST(Telegram, BlockTextLines)
{
    EXPECT_EQ(rpBlockLines(QStringLiteral("0AFF")), (QStringList{"000:010", "001:255"}));
    EXPECT_EQ(rpBlockLines(QStringLiteral("0A"), 128), (QStringList{"128:010"}));
    EXPECT_FALSE(rpBlockLines(QStringLiteral("0G")));
    EXPECT_EQ(dumpBlockLines(u"012255007", 3), (QStringList{"000:012", "001:255", "002:007"}));
    EXPECT_EQ(registerBlockLine(u"rd017", 5, false), QLatin1String("017:005"));
    EXPECT_EQ(registerBlockLine(u"017", 12345, true), QLatin1String("017:12345"));
}

// The checks as the main window offers them, with their debug labels.
class MainChecks : public FormsTest {};

TEST_F(MainChecks, ChecksWriteTheirLabels)
{
    EXPECT_EQ(MainDlg->build_CHK_welo(QByteArray("WRB0000000")), 0x77);
    EXPECT_EQ(MainDlg->build_CHK_welo(QByteArray()), 0);

    EXPECT_TRUE(MainDlg->Test_CHK_welo(0x77, QStringLiteral("WRB0000000")));
    EXPECT_EQ(MainDlg->Label_CHK_alt->text(), QLatin1String("119"));
    EXPECT_FALSE(MainDlg->Test_CHK_welo(0x78, QStringLiteral("WRB0000000")));

    EXPECT_TRUE(MainDlg->Test_CHK(244, QStringLiteral("012255007")));
    EXPECT_EQ(MainDlg->Label_CHK_alt->text(), QLatin1String("244"));
    EXPECT_TRUE(MainDlg->Test_CHK(0, QString())); // a dump of count 0
}

TEST_F(MainChecks, DumpBuildersStopOnAbortAndErrors)
{
    const QStringList params = {"qelV3", "000:012", "001:255", "002:007"};
    Anzahl_Adressen = 3;
    EXPECT_EQ(MainDlg->Build_dump_CHK_neu(params), 244);
    EXPECT_EQ(dump, QByteArray("012255007"));
    EXPECT_EQ(Letzte_CHK, 244);
    EXPECT_EQ(MainDlg->Label_CHK_neu->text(), QLatin1String("244"));

    const QStringList welo = {"welo", "000:010", "001:255"};
    Anzahl_Adressen = 2;
    EXPECT_EQ(MainDlg->Build_dump_welo(welo), QByteArray("0AFF"));
    EXPECT_EQ(MainDlg->Build_dump_welo({"welo", "000:010", "001:-"}), QByteArray());

    ErrorCount = 10;
    EXPECT_EQ(MainDlg->Build_dump_CHK_neu(params), 0);
    EXPECT_TRUE(dump.isEmpty());
    EXPECT_TRUE(MainDlg->Build_dump_welo(welo).isEmpty());
    ErrorCount = 0;
    Abbruch = true;
    Anzahl_Adressen = 3;
    EXPECT_EQ(MainDlg->Build_dump_CHK_neu(params), 0);
    EXPECT_EQ(MainDlg->Label_CHK_neu->text(), QLatin1String("0"));
}

} // namespace
