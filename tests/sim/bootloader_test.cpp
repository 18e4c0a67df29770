/*
 * Google Test cases that send raw bytes to a simulated bootloader and compare what comes back.
 * plug() has to build bootloader, sensor and port in that order, and a frame is tried only after
 * the wake byte was answered. Each expected reply holds the echo of the sent bytes before the
 * one-byte answer.
 */
#include "sim/bootloader.h"
#include "sim/simline.h"

namespace {

class BootloaderSim : public SimLine {
protected:
    void plug(sim::Bootloader::Kind kind, int baud)
    {
        boot = std::make_unique<sim::Bootloader>(kind, baud);
        sensor = std::make_unique<sim::Sensor>(boot->personality());
        ASSERT_TRUE(sensor->isOpen()) << sensor->errorString().toStdString();
        sensor->setFullSpeed(true);
        openPort(sensor->slavePath(), baud);
    }
    std::unique_ptr<sim::Bootloader> boot;
};

TEST_F(BootloaderSim, WakesAtItsRateOnlyAndChecksEachFrame)
{
    plug(sim::Bootloader::Kind::A, 19200);
    const QByteArray wake("\xC1", 1);
    EXPECT_EQ(exchange(wake, 38400, 1), wake); // the adapter's echo, no answer
    EXPECT_FALSE(boot->isAwake());
    EXPECT_EQ(exchange(wake, 19200, 2), wake + "K");
    EXPECT_EQ(exchange(wake, 19200, 1), wake); // awake: only echoed

    // 00 08 10, 01 02 03 04, six fill pairs FF 3F, check 6A.
    QByteArray frame = QByteArray::fromHex("00081001020304FF3FFF3FFF3FFF3FFF3FFF3F6A");
    EXPECT_EQ(exchange(frame, 19200, frame.size() + 1), frame + "K");
    // All twenty bytes added up to 800 hex, a multiple of 256; with 05 in place of 01 four are
    // left over and the check fails.
    frame[3] = '\x05';
    EXPECT_EQ(exchange(frame, 19200, frame.size() + 1), frame + "N");
    EXPECT_EQ(boot->frames().size(), 2);
}

TEST_F(BootloaderSim, RunningCheckOfKindC)
{
    plug(sim::Bootloader::Kind::C, 19200);
    EXPECT_EQ(exchange("\xC1", 19200, 2).right(1), "K");
    const QByteArray first = QByteArray::fromHex("000010000102030405060708090A0B0C0D0E0F78");
    // Leaving out the third byte, the first frame adds up to 78 and this one to 180; 78 + 180 =
    // 1F8 gives F8, so the order of the two matters.
    const QByteArray second = QByteArray::fromHex("000810101112131415161718191A1B1C1D1E1FF8");
    EXPECT_EQ(exchange(first, 19200, first.size() + 1).right(1), "K");
    EXPECT_EQ(exchange(second, 19200, second.size() + 1).right(1), "K");
}

TEST_F(BootloaderSim, DigitCheckOfKindD)
{
    plug(sim::Bootloader::Kind::D, 57600);
    EXPECT_EQ(exchange("\xC1", 57600, 2).right(1), "K");
    QByteArray block = QByteArray::fromHex("0000000820") + QByteArray(1, '\0') + QByteArray(32, '\xFF');
    // 38 bytes of block and one of check are echoed, then comes one answer byte: size + 2.
    EXPECT_EQ(exchange(block + '\x00', 57600, block.size() + 2).right(1), "K");
    EXPECT_EQ(exchange(block + '\x01', 57600, block.size() + 2).right(1), "N");
}

} // namespace
