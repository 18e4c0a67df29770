// The personalities at the byte level, through a plain serial port. Expected bytes
// are written out by hand; checks were worked out once and are stated as constants.
#include "sim/simline.h"

#include <QFile>

// ---- block protocol --------------------------------------------------------------

TEST_F(SimLine, BlockSensorAnswersTheZeroProbeWithItsTypeNumber)
{
    struct Case {
        const char *family;
        QByteArray reply;
    };
    // The 54 bytes are 41 of echo (40 zeros and the CR), then twelve characters and a CR of reply.
    // The last two characters are the XOR of those before them, so the type byte 01 gives check 01
    // and 09 gives 09.
    const QByteArray probe = QByteArray(40, '0') + '\r';
    for (const Case &c : {Case{"welo", "RP0002010001\r"}, Case{"gavx", "RP0002090009\r"}}) {
        SCOPED_TRACE(c.family);
        start(QString::fromLatin1(c.family), 38400);
        EXPECT_EQ(exchange(probe, 38400, 54), probe + c.reply);
        port.close();
    }
    // Type numbers above 255 come low byte first.
    start(QStringLiteral("fyrf"), 38400);
    // 1024 is 0x0400, so the data reads 0004: low byte 00, then high byte 04.
    sensor->personality().typeNumber = 1024;
    EXPECT_EQ(exchange(probe, 38400, 54), probe + "RP0002000404\r");
}

TEST_F(SimLine, BlockSensorReadsFramesFromItsImage)
{
    start(QStringLiteral("welo"), 38400);
    sensor->image().set(0x80, 0x01);
    sensor->image().set(0x81, 0xAB);
    sensor->image().set(0x82, 0xFF);
    // A damaged request gets only its echo; the good one after it is answered.
    send("RD0080000310\r", 38400);
    // The 41 bytes are two echoes of 13 and a reply of 15. The right check of this request is 1D:
    // R and D give 16, the digits 8 and 3 give 0B. The 10 sent first therefore fails.
    EXPECT_EQ(exchange("RD008000031D\r", 38400, 41),
              QByteArray("RD0080000310\rRD008000031D\rRP000301ABFF03\r"));
    EXPECT_EQ(sensor->received().last().rule, "RD");
}

TEST_F(SimLine, BlockSensorReadsTheSharedFixture)
{
    start(QStringLiteral("welo"), 38400);
    // The count 0x80 asks for 128 values. After 13 bytes of echo come RP0080, two hex digits per
    // value (256 characters), the two-digit check and the CR.
    const QByteArray got = exchange("RD000000801E\r", 38400, 13 + 6 + 256 + 3);
    const QByteArray frame = got.mid(13, 6 + 256 + 2);
    EXPECT_TRUE(frame.startsWith("RP0080"));
    // Line 001 of the welo fixture is "001:048".
    EXPECT_EQ(frame.mid(8, 2), "30");
    // The check is worked out from the received text, since the fixture's contents are not spelled
    // out here: XOR over the characters from RP to the last data digit.
    quint8 x = 0;
    for (char c : frame.left(frame.size() - 2))
        x ^= static_cast<quint8>(c);
    EXPECT_EQ(frame.right(2).toInt(nullptr, 16), x);
}

TEST_F(SimLine, BlockSensorStoresWritesAndAnswersWithAStatus)
{
    // 0D is the right check of the first telegram, and 0E is not. The third announces 3 bytes but
    // brings 2; its check 0C is right for that text, so it is the count that gets refused.
    struct Case {
        const char *what;
        QByteArray telegram;
        QByteArray status;
        bool stored;
    };
    const Case cases[] = {
        {"taken", "WR0080000201AB0D", "RP0002000000", true},
        {"check wrong", "WR0080000201AB0E", "RP0002000101", false},
        {"count differs", "WR0080000301AB0C", "RP0002000202", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        start(QStringLiteral("welo"), 38400);
        // The preset 7 shows whether a refused write left the byte alone. 0x81 is not preset, so
        // the refused cases rest on it reading 0 after start().
        sensor->image().set(0x80, 7);
        const QByteArray sent = c.telegram + '\r';
        // The status code goes low byte first: 0001 is sent as 0100 with check 01. Twelve
        // characters and a CR make the 13.
        EXPECT_EQ(exchange(sent, 38400, sent.size() + 13), sent + c.status + '\r');
        EXPECT_EQ(sensor->image().value(0x80), c.stored ? 0x01 : 7);
        EXPECT_EQ(sensor->image().value(0x81), c.stored ? 0xAB : 0);
        port.close();
    }
}

TEST_F(SimLine, BlockSensorCanBeMadeToRejectWrites)
{
    start(QStringLiteral("vrt+"), 38400);
    // The telegram itself is valid and would store AB at 0x81. With a forced status other than 0
    // the code 3 comes back as 0300, and the byte must keep its value.
    sensor->personality().forcedStatus = 3;
    const int before = sensor->image().value(0x81);
    EXPECT_EQ(exchange("WR0080000201AB0D\r", 38400, 30), QByteArray("WR0080000201AB0D\rRP0002000303\r"));
    EXPECT_EQ(sensor->image().value(0x81), before);
}

// ---- dump protocol ---------------------------------------------------------------

class DumpLine : public SimLine {
protected:
    // A qelV3 sensor of three values 10, 200, 7 (check 197).
    void SetUp() override
    {
        start(QStringLiteral("qelV3"), 38400);
        sensor->personality().dumpCount = 3;
        // The fixture's values must go: the reads of the other areas below expect 0 wherever a
        // test has set nothing.
        sensor->image().clear();
        for (int a : {0, 1, 2})
            sensor->image().set(a, QList<int>{10, 200, 7}[a]);
    }
};

TEST_F(DumpLine, TypeQueryAtTheSlowRate)
{
    EXPECT_EQ(exchange("000\r", 2400, 10), QByteArray("000\rqelV3\r"));
    // The wake-up CR gets nothing back: the next answer comes first.
    send("\r", 2400);
    EXPECT_EQ(exchange("000\r", 2400, 10), QByteArray("000\rqelV3\r"));
}

TEST_F(DumpLine, ReadsGiveCountValuesAndCheckInOneLine)
{
    // The check is the XOR of the values without the count: 10 ^ 200 ^ 7 = 197. The 19 bytes are 3
    // of echo, 3 of count, 9 of values, 3 of check and the CR.
    EXPECT_EQ(exchange("HR\r", 38400, 19), QByteArray("HR\r003010200007197\r"));
    sensor->image().set(sim::DefaultArea + 1, 5);
    EXPECT_EQ(exchange("DR\r", 38400, 19), QByteArray("DR\r003000005000005\r"));
    // dumpCount does not apply to this area: it sends 500 values of three digits, hence the 1500
    // characters.
    const QByteArray x = exchange("XR\r", 38400, 3 + 3 + 1500 + 3 + 1);
    EXPECT_TRUE(x.startsWith("XR\r500000000"));
    EXPECT_TRUE(x.endsWith("000000\r"));
}

TEST_F(DumpLine, WritesAreAcknowledgedByRule)
{
    exchange("HR\r", 38400, 19); // the sensor reported check 197
    // A telegram holds the count, the new values, the check the program last saw and the check of
    // the new values. The steps build on each other: the first stores 11, 200, 7 and moves the
    // sensor's check from 197 to 196, so the 197 in the second is stale. That one is stored too
    // and leaves 12 ^ 200 ^ 7 = 195 for the third.
    struct Step {
        const char *what;
        QByteArray telegram;
        QByteArray ack;
        int value1; // address 0 afterwards
    };
    const Step steps[] = {
        {"view current, check right", "HW003011200007197196", "OK", 11},
        {"view stale, check right", "HW003012200007197195", "OC", 12},
        {"view current, check wrong", "HW003013200007195000", "NK", 12},
        {"view stale, check wrong", "HW003013200007197000", "NC", 12},
        {"malformed", "HW00301320000", "NC", 12},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        const QByteArray sent = s.telegram + '\r';
        EXPECT_EQ(exchange(sent, 38400, sent.size() + 3), sent + s.ack + '\r');
        EXPECT_EQ(sensor->image().value(0), s.value1);
    }
    // The default area takes its own telegram.
    const QByteArray dw = "DW003001002003195000\r";
    // The new check is 000 because 1 ^ 2 ^ 3 = 0. The check given for the sensor's block is 195,
    // left by the last stored HW, although this telegram writes another area.
    EXPECT_EQ(exchange(dw, 38400, dw.size() + 3), dw + "OK\r");
    EXPECT_EQ(sensor->image().values(sim::DefaultArea, 3), (QList<int>{1, 2, 3}));
    EXPECT_EQ(sensor->image().value(0), 12);
}

TEST_F(SimLine, TestModeOfTheNylPlus)
{
    start(QStringLiteral("nyl+"), 38400);
    // TM and NM are answered alike, so the sensor's state has to show that the mode changed.
    EXPECT_EQ(exchange("TM\r", 38400, 6), QByteArray("TM\rOK\r"));
    EXPECT_TRUE(sensor->state().value(QStringLiteral("testMode")).toBool());
    EXPECT_EQ(exchange("NM\r", 38400, 6), QByteArray("NM\rOK\r"));
    EXPECT_FALSE(sensor->state().value(QStringLiteral("testMode")).toBool());
}

TEST_F(SimLine, ColonCommandsAreAnsweredOnlyInTestMode)
{
    start(QStringLiteral("gavm"), 38400);
    // Outside the test mode a colon command is only echoed.
    EXPECT_EQ(exchange(":VERSTA:ABGL0\r", 38400, 14), QByteArray(":VERSTA:ABGL0\r"));
    // The record names the rule although just the echo went out, because dispatch() records the
    // match before it runs the handler.
    EXPECT_EQ(sensor->received().last().rule, "colon");
    exchange("TM\r", 38400, 6);
    struct Case {
        const char *answer;
        QByteArray command, reply;
    };
    // The nyl+ 50 % command has no leading colon.
    for (const Case &c : {Case{"OK", ":VERSTA:ABGL0\r", ":VERSTA:ABGL0\rOK\r"},
                          Case{"nOK", "VERSTA:ABGL50\r", "VERSTA:ABGL50\rnOK\r"},
                          Case{"", ":SENDER:FREQU\r", ":SENDER:FREQU\r"}}) {
        SCOPED_TRACE(c.command.constData());
        // Changing the field in place keeps the test mode on from case to case; setPersonality()
        // would clear the state.
        sensor->personality().colonAnswer = c.answer;
        EXPECT_EQ(exchange(c.command, 38400, c.reply.size()), c.reply);
    }
    // The answer comes after the delay the test sets; arrival times are recorded.
    sensor->personality().colonAnswer = "OK";
    sensor->personality().colonDelayMs = 150;
    // Old bytes must go first, or the wait below could end on an earlier OK.
    rx.clear();
    // This and atMs come from the same sensor clock. atMs is stamped when the command is taken in,
    // before the handler's delay starts, so the full 150 ms must lie between it and the answer.
    const qint64 before = sensor->clockMs();
    send(":TEACHIN:ETBASST\r", 38400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rx.endsWith("OK\r"); }, 5000));
    EXPECT_GE(sensor->received().last().atMs, before);
    EXPECT_GE(sensor->clockMs() - sensor->received().last().atMs, 150);
}

TEST_F(SimLine, Nyl113CalibrationSetsItsStatusByte)
{
    start(QStringLiteral("nyl113"), 38400);
    // This leaves room to see the running state: echo and status reply of the start telegram are
    // 28 bytes, about 7 ms at 38400.
    sensor->personality().calibrationMs = 100;
    sensor->personality().calibrationResult = 2;
    EXPECT_EQ(exchange("RDA000000166\r", 38400, 13 + 11), QByteArray("RDA000000166\rRP00010003\r"));
    EXPECT_EQ(exchange("WRA00000010376\r", 38400, 15 + 13), QByteArray("WRA00000010376\rRP0002000000\r"));
    EXPECT_EQ(sensor->received().last().rule, "calibration");
    // The telegram carried 03, yet the address reads 1: the running status takes the place of the
    // written byte.
    EXPECT_EQ(sensor->image().value(0xA000), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sensor->image().value(0xA000) == 2; }, 5000));
    EXPECT_EQ(exchange("RDA000000166\r", 38400, 13 + 11), QByteArray("RDA000000166\rRP00010201\r"));
    // A telegram with a wrong check runs nothing.
    sensor->image().set(0xA000, 0);
    // The right check is 76. Neither the telegram's 03 nor the running status 1 may appear at the
    // address.
    exchange("WRA00000010377\r", 38400, 15 + 13);
    EXPECT_EQ(sensor->image().value(0xA000), 0);
}

// ---- register protocol -----------------------------------------------------------

TEST_F(SimLine, VrtSensorAnswersTypeVariantAndRegisters)
{
    start(QStringLiteral("vrt"), 2400);
    EXPECT_EQ(exchange("000\r", 2400, 8), QByteArray("000\r000\r"));
    EXPECT_EQ(exchange("078\r", 2400, 8), QByteArray("078\r000\r"));
    // Line 027 of the vrt fixture is "027:012".
    EXPECT_EQ(exchange("027\r", 2400, 8), QByteArray("027\r012\r"));
    // The ! confirms the write, and the read after it proves that the value was stored.
    EXPECT_EQ(exchange("027:123\r", 2400, 10), QByteArray("027:123\r!\r"));
    EXPECT_EQ(exchange("027\r", 2400, 8), QByteArray("027\r123\r"));
    // ESC acts without a CR and is not echoed, so these two bytes are the whole reply.
    EXPECT_EQ(exchange("\x1b", 2400, 2), QByteArray("!\r"));
    port.close();

    start(QStringLiteral("pic"), 2400);
    EXPECT_EQ(exchange("078\r", 2400, 8), QByteArray("078\r255\r"));
}

TEST_F(SimLine, RegisterSensorIgnoresTheFastRate)
{
    start(QStringLiteral("kibo"), 2400);
    // The pattern of the type query matches but its rate does not, so not even an echo goes out.
    // An echo would stand in front of the reply expected below.
    sendSettled("000\r", 38400);
    EXPECT_EQ(exchange("000\r", 2400, 8), QByteArray("000\r013\r"));
}

TEST_F(SimLine, PefValuesHaveFiveDigits)
{
    // With valueDigits at 5 a value takes 6 bytes including its CR, where the other register
    // sensors send 4.
    start(QStringLiteral("pef"), 2400);
    // Line 003 of the pef fixture is "003:02000".
    EXPECT_EQ(exchange("003\r", 2400, 10), QByteArray("003\r02000\r"));
    EXPECT_EQ(exchange("\x1b", 2400, 8), QByteArray("<esc> _\r"));
}

TEST_F(SimLine, ClassicQelWritesOnlyAfterTheUnlockWord)
{
    start(QStringLiteral("qel"), 2400);
    EXPECT_EQ(exchange("000\r", 2400, 10), QByteArray("000\rError\r"));
    // Line 005 of the qel fixture is "005:196".
    EXPECT_EQ(exchange("rd005\r", 2400, 10), QByteArray("rd005\r196\r"));
    // A write gets its echo and nothing more whether it was stored or not, so the read after it
    // has to tell: 196 while locked, 077 after the unlock word.
    send("wr005:077\r", 2400);
    EXPECT_EQ(exchange("rd005\r", 2400, 20), QByteArray("wr005:077\rrd005\r196\r"));
    EXPECT_EQ(exchange("wrfrei\r", 2400, 15), QByteArray("wrfrei\rWR FREI\r"));
    send("wr005:077\r", 2400);
    EXPECT_EQ(exchange("rd005\r", 2400, 20), QByteArray("wr005:077\rrd005\r077\r"));
    EXPECT_EQ(exchange("\x1b", 2400, 53),
              QByteArray("<esc> \rqel Menue\rSP Schaltpunkt\rOM Schliesser/Oeffner\r"));
}

TEST_F(SimLine, ClassicQelUnlockWordIsConfigurable)
{
    start(QStringLiteral("qel"), 2400);
    sensor->personality().unlockWord = "oeffne";
    sensor->personality().unlockReply = "OFFEN 1";
    // The default word is now just another six-letter word and gets its echo alone.
    EXPECT_EQ(exchange("wrfrei\r", 2400, 7), QByteArray("wrfrei\r"));
    EXPECT_FALSE(sensor->state().value(QStringLiteral("unlocked")).toBool());
    EXPECT_EQ(exchange("oeffne\r", 2400, 15), QByteArray("oeffne\rOFFEN 1\r"));
    EXPECT_TRUE(sensor->state().value(QStringLiteral("unlocked")).toBool());
}

// ---- extension -------------------------------------------------------------------

TEST_F(SimLine, RulesCanBeAddedWithoutTouchingTheSensor)
{
    start(QStringLiteral("welo"), 38400);
    // addRule() puts the rule in front of the standard ones. The pattern needs its ^ and $, since
    // dispatch() accepts a match anywhere in the line. Response::echo stays true, so 7 bytes of
    // echo precede the 13 of the status reply.
    sensor->personality().addRule({QStringLiteral("MO"), QRegularExpression(QStringLiteral("^MO(\\d{4})$")),
                                   {38400}, [](sim::Sensor &s, const sim::Command &c) {
                                       s.state().insert(QStringLiteral("mode"), c.match.captured(1));
                                       sim::Response r;
                                       r.lines = {sim::statusReply(0)};
                                       return r;
                                   }});
    EXPECT_EQ(exchange("MO0200\r", 38400, 20), QByteArray("MO0200\rRP0002000000\r"));
    EXPECT_EQ(sensor->state().value(QStringLiteral("mode")).toString(), QStringLiteral("0200"));
}

TEST(SimFixtures, EveryFixtureLoadsAndNamesItsFamily)
{
    for (const QString &name : {QStringLiteral("qelV3"), QStringLiteral("nyl+"), QStringLiteral("qel"),
                                QStringLiteral("vrt"), QStringLiteral("welo"), QStringLiteral("vrt+"),
                                QStringLiteral("pef"), QStringLiteral("pic"), QStringLiteral("ssi")}) {
        SCOPED_TRACE(name.toStdString());
        // The block is parsed without a sensor or port. It must yield at least one value, and its
        // tag must equal the name it was looked up by.
        sim::RegisterImage image;
        QString tag;
        EXPECT_GT(image.load(sim::readBlockFile(sim::fixtureBlockPath(name)), 0, &tag), 0);
        EXPECT_EQ(tag, name);
        EXPECT_FALSE(sim::Personality::forFamily(name).name.isEmpty());
    }
}
