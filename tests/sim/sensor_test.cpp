// The simulator's mechanics: the line, rates, pacing, the record and the faults.
#include "sim/simline.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

using sim::Fault;

namespace {

// True when every byte has bit 7 set, the mark of a byte that crossed the line at the wrong rate.
// No bytes at all also pass, so a test that needs to know something arrived has to check the size
// too.
bool allGarbled(const QByteArray &bytes)
{
    for (char c : bytes)
        if (!(static_cast<unsigned char>(c) & 0x80))
            return false;
    return true;
}

} // namespace

TEST_F(SimLine, RecordsEveryCommandWithTheRateItCameAt)
{
    start(QStringLiteral("qelV3"), 2400);
    // Made after start() has already waited for the connection, so the spy misses the connect
    // signal and the single entry checked at the end is the disconnect.
    QSignalSpy disconnected(sensor.get(), &sim::Sensor::connectedChanged);
    // Ten bytes: four of echo ("000" and CR) and six of answer ("qelV3" and CR).
    EXPECT_EQ(exchange("000\r", 2400, 10), QByteArray("000\rqelV3\r"));
    // Three bytes are just the echo. Waiting for them means the sensor has taken the command in
    // before the next one is written.
    exchange("HR\r", 38400, 3);
    send("\x1b", 38400);
    // The wait is on the sensor's record, not on rx, because the test expects no particular reply
    // to the lone byte.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->received().size() == 3; }, 2000));

    const auto &got = sensor->received();
    EXPECT_EQ(got[0].bytes, "000\r");
    EXPECT_EQ(got[0].baud, 2400);
    EXPECT_EQ(got[0].rule, "type");
    EXPECT_EQ(got[1].bytes, "HR\r");
    EXPECT_EQ(got[1].baud, 38400);
    EXPECT_EQ(got[2].bytes, "\x1b"); // an immediate byte stands alone
    EXPECT_EQ(got[2].rule, "");
    EXPECT_EQ(sensor->receivedBytes(), QByteArray("000\rHR\r\x1b"));
    EXPECT_EQ(sensor->programBaud(), 38400);

    port.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->isConnected(); }, 2000));
    ASSERT_EQ(disconnected.size(), 1);
    EXPECT_FALSE(disconnected[0][0].toBool());
}

TEST_F(SimLine, AnswersOnlyAtTheRateItListensFor)
{
    start(QStringLiteral("qelV3"), 2400);
    // The type query at the fast rate is not understood; the one after it is. Had
    // the first been answered, its echo would come first.
    sendSettled("000\r", 38400);
    EXPECT_EQ(exchange("000\r", 2400, 10), QByteArray("000\rqelV3\r"));
    // A command at a rate its rule does not hear is still recorded, only with an empty rule.
    ASSERT_EQ(sensor->received().size(), 2);
    EXPECT_EQ(sensor->received()[0].rule, "");
    EXPECT_EQ(sensor->received()[1].rule, "type");
}

TEST_F(SimLine, BytesAtAnotherRateThanThePortsArriveGarbled)
{
    start(QStringLiteral("qelV3"), 2400);
    // The port listens at 2400, so all nine bytes (eight characters and the added CR) are garbled,
    // and the program never sees a line end.
    sensor->sendLine("<qel> V3", 38400);
    const QByteArray got = await(9);
    EXPECT_EQ(got.size(), 9);
    EXPECT_TRUE(allGarbled(got));
    EXPECT_FALSE(got.contains('\r'));
}

TEST_F(SimLine, WhatWasSentWhileThePortWasClosedIsGoneWhenItOpensAgain)
{
    start(QStringLiteral("qelV3"), 2400);
    port.close();
    // Sent before the sensor noticed the close (at full speed it goes out at once).
    sensor->sendLine("stale");
    // The close has to be noticed before the port opens again, since it is the disconnect that
    // drops what is pending.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sensor->isConnected(); }, 2000));
    // Opened directly because openPort() would connect a second readyRead handler; the first one
    // is still attached to the port.
    ASSERT_TRUE(port.open(QIODevice::ReadWrite));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sensor->isConnected(); }, 2000));
    send("000\r", 2400);
    // rx has not been cleared since the start, so any leftover of the stale line would show up
    // ahead of the echo.
    EXPECT_EQ(await(10), QByteArray("000\rqelV3\r"));
}

TEST_F(SimLine, LinkInThePortsFolderPointsAtTheSlave)
{
    QTemporaryDir home;
    const QString link = home.filePath(QStringLiteral("ports/COM7"));
    {
        // The inner scope destroys this sensor, which must take its link along. The ports folder
        // does not exist beforehand; createLink() has to make it.
        sim::Sensor sensor(QStringLiteral("welo"));
        ASSERT_TRUE(sensor.createLink(link));
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), sensor.slavePath());
        QSerialPort viaLink(link);
        ASSERT_TRUE(viaLink.open(QIODevice::ReadWrite)) << viaLink.errorString().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return sensor.isConnected(); }, 2000));
    }
    // isSymLink() is also true for a link whose target is gone, so this proves that the link
    // itself was removed.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
}

TEST_F(SimLine, BannerGoesOutWhenAProgramOpensThePort)
{
    // Built by hand because start() opens the port itself, and the banner must be switched on
    // before that.
    auto s = std::make_unique<sim::Sensor>(QStringLiteral("qelV3"));
    s->setFullSpeed(true);
    s->setBannerOnConnect(true, 10);
    sensor = std::move(s);
    openPort(sensor->slavePath(), 2400);
    EXPECT_EQ(await(9), QByteArray("<qel> V3\r"));
}

TEST_F(SimLine, MeasurementLinesStreamAtTheGivenPeriod)
{
    start(QStringLiteral("qelV3"), 38400);
    sensor->startMeasurements(20);
    // A line is 15 characters and a CR, so three lines are 48 bytes.
    const QByteArray got = await(3 * 16);
    sensor->stopMeasurements();
    const QList<QByteArray> lines = got.split('\r');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "00600 00600 +25"); // the V3 stream's fifteen columns
    EXPECT_EQ(lines[1], "00624 00624 +25");
}

TEST_F(SimLine, StreamCanGoOnBetweenARegisterReadsEchoAndValue)
{
    start(QStringLiteral("qel"), 2400);
    // Line 005 of the qel fixture is "005:196".
    EXPECT_EQ(exchange("rd005\r", 2400, 10), QByteArray("rd005\r196\r"));
    // From here a read returns 16 bytes: 6 of echo, 6 of stream line ("00600" and CR) and 4 of
    // value. The second read gets 00624 because each inserted line moves the stream on.
    sensor->setMeasureInReplies(true);
    EXPECT_EQ(exchange("rd005\r", 2400, 16), QByteArray("rd005\r00600\r196\r"));
    EXPECT_EQ(exchange("rd005\r", 2400, 16), QByteArray("rd005\r00624\r196\r"));
    EXPECT_EQ(exchange("000\r", 2400, 10), QByteArray("000\rError\r")); // only register reads
}

// ---- pacing: ten bit times a byte ------------------------------------------------

class Pacing : public SimLine, public ::testing::WithParamInterface<int> {
protected:
    // Milliseconds from the first to the last of `count` bytes sent at once. Waits in
    // an event loop of its own so that arrival times are not rounded to the 10 ms
    // steps of QTest::qWaitFor.
    double firstToLastMs(int count, int deadlineMs)
    {
        // The fixture's handler sets firstNs only while rx is empty, so the clear also restarts
        // the timing.
        rx.clear();
        sensor->sendBytes(QByteArray(count, 'x'));
        QEventLoop loop;
        QTimer::singleShot(deadlineMs, &loop, &QEventLoop::quit);
        // Connected after the fixture's handler and so run after it: rx and lastNs already include
        // the new bytes. With the loop as context, the connection ends when this function returns.
        QObject::connect(&port, &QSerialPort::readyRead, &loop, [&] {
            if (rx.size() >= count)
                loop.quit();
        });
        loop.exec();
        EXPECT_EQ(rx.size(), count);
        return (lastNs - firstNs) / 1e6;
    }
};

TEST_P(Pacing, ThousandBytesTakeTenBitTimesEach)
{
    const int baud = GetParam();
    start(QStringLiteral("welo"), baud, false);
    // 1000 bytes of 10 bits, in ms: about 260 at 38400 and 4167 at 2400.
    const double expectedMs = 1000 * 10 * 1000.0 / baud;
    // A loaded machine can only make the bytes late, never early: a transfer that
    // overran is measured again (at most three times); one that was too quick fails.
    double tookMs = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        tookMs = firstToLastMs(1000, int(expectedMs * 2) + 2000);
        // A transfer that was too quick leaves the loop here as well, and then fails the lower
        // bound below.
        if (tookMs <= expectedMs * 1.10)
            break;
    }
    EXPECT_NEAR(tookMs, expectedMs, expectedMs * 0.10);
}

INSTANTIATE_TEST_SUITE_P(Rates, Pacing, ::testing::Values(38400, 2400));

// ---- faults ----------------------------------------------------------------------
// A welo sensor holding 12 34 at addresses 0 and 1; "RD0000000214" reads them.

class Faults : public SimLine {
protected:
    void SetUp() override
    {
        start(QStringLiteral("welo"), 38400);
        sensor->image().set(0, 0x12);
        sensor->image().set(1, 0x34);
    }
    // Command and reply are 13 bytes each with their CR, so a full exchange is 26.
    static constexpr const char *Read = "RD0000000214\r";
    static constexpr const char *Reply = "RP0002123404\r";
};

TEST_F(Faults, NoneGivesEchoAndFrame)
{
    EXPECT_EQ(exchange(Read, 38400, 26), QByteArray(Read) + Reply);
}

TEST_F(Faults, ByteLevelFaultsChangeTheAnswerOnce)
{
    struct Case {
        const char *what;
        Fault fault;
        QByteArray answer;
    };
    const Case cases[] = {
        {"silent", Fault::silent(QStringLiteral("RD")), ""},
        {"silent after echo", Fault::silent(QStringLiteral("RD"), true), Read},
        {"wrong check", Fault::wrongCheck(QStringLiteral("RD")),
         QByteArray(Read) + "RP0002123405\r"},
        {"dropped byte", Fault::dropByte(QStringLiteral("RD"), 6),
         QByteArray(Read) + "RP000223404\r"},
        {"corrupted byte", Fault::corruptByte(QStringLiteral("RD"), 7),
         QByteArray(Read) + "RP0002133404\r"},
        {"stray line", Fault::strayLine(QStringLiteral("RD"), "00812 00815 +25"),
         QByteArray(Read) + "00812 00815 +25\r" + Reply},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases are const and once() changes the fault, hence the copy. Limited to one
        // response, it leaves the second read untouched. Fault indexes count from the start of the
        // reply: dropping byte 6 removes the "1" of "1234", and flipping bit 0 of byte 7 turns "2"
        // into "3".
        sensor->addFault(Fault(c.fault).once());
        // The next, unfaulted exchange shows where the faulted answer ends.
        const QByteArray normal = QByteArray(Read) + Reply;
        rx.clear();
        send(Read, 38400);
        send(Read, 38400);
        EXPECT_EQ(await(c.answer.size() + normal.size()), c.answer + normal);
    }
}

TEST_F(Faults, OnlyTheNamedRuleIsHit)
{
    sensor->addFault(Fault::silent(QStringLiteral("WR")));
    EXPECT_EQ(exchange(Read, 38400, 26), QByteArray(Read) + Reply);
}

TEST_F(Faults, LateAnswerComesAfterTheDelay)
{
    sensor->addFault(Fault::late(QStringLiteral("RD"), 300));
    QElapsedTimer t;
    t.start();
    rx.clear();
    send(Read, 38400);
    // The first 13 bytes are the echo, which a late fault does not delay. await() counts from the
    // last clear, so 26 below means echo and reply together.
    ASSERT_EQ(await(13), QByteArray(Read));
    EXPECT_LT(t.elapsed(), 250);
    EXPECT_EQ(await(26), QByteArray(Read) + Reply);
    EXPECT_GE(t.elapsed(), 290);
}

TEST_F(Faults, AnswerAtTheWrongRateArrivesGarbled)
{
    sensor->addFault(Fault::wrongBaud(QStringLiteral("RD"), 2400).once());
    const QByteArray got = exchange(Read, 38400, 26);
    // The fault covers the whole response, so the echo is garbled as well as the reply.
    EXPECT_TRUE(allGarbled(got.left(26)));
}

TEST_F(Faults, HangUpClosesTheLineMidAnswer)
{
    QSignalSpy errors(&port, &QSerialPort::errorOccurred);
    // The count includes the echo: 13 bytes of it, then 4 of the reply, "RP00".
    sensor->addFault(Fault::hangUp(QStringLiteral("RD"), 17));
    rx.clear();
    send(Read, 38400);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Signals that carry NoError are passed over; only a real error shows that the line was
        // closed.
        for (const auto &e : errors)
            if (e[0].value<QSerialPort::SerialPortError>() != QSerialPort::NoError)
                return true;
        return false;
    }, 2000));
    EXPECT_FALSE(sensor->isOpen());
    EXPECT_EQ(rx, QByteArray(Read) + "RP00");
}
