// What a vrt+ write sends for fields the user did not touch, or typed as they are.
#include "vrtplus_fixture.h"

#include "editors/state.h"

namespace {

class VrtPlusUnedited : public VrtPlusTest {
protected:
    static std::optional<QStringList> write()
    {
        if (!runRoutine(familyRoutines(Codec::vrtplus).writer))
            return std::nullopt;
        return params()->list();
    }
    static QString at(const QStringList &block, int address) { return block.value(address + 1).mid(4); }
};

// Two set points with SP1 the farther: the sensor gets them back in its own order,
// on both channels; the window mode still puts its points in order.
TEST_F(VrtPlusUnedited, TwoPointModeKeepsTheSetPointsInTheirOrder)
{
    // SSC1 at 20..23: SP1 4000, SP2 2500; SSC2 at 31..34: SP1 3000, SP2 1500.
    const int addresses[] = {20, 21, 22, 23, 31, 32, 33, 34};
    const int held[] = {160, 15, 196, 9, 184, 11, 220, 5};
    const int ordered[] = {196, 9, 160, 15, 220, 5, 184, 11};
    QStringList read = fixture("vrt+");
    for (int k = 0; k < 8; ++k)
        read = with(read, addresses[k], held[k]);
    for (int mode : {3, 2}) {
        SCOPED_TRACE(mode);
        decode(with(with(read, 30, mode), 41, mode));
        const std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(at(*written, addresses[k]).toInt(), mode == 3 ? held[k] : ordered[k]) << "address " << addresses[k];
    }
}

// Analog limits with S1 the farther go back in that order; the slope has its own flag.
TEST_F(VrtPlusUnedited, AnalogLimitsKeepTheirOrder)
{
    const QStringList read = with(with(with(with(fixture("vrt+"), 42, 136), 43, 19), 44, 232), 45, 3);
    decode(read);
    EXPECT_LT(Wert_LO, Wert_HI);
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    for (int a = 42; a <= 45; ++a)
        EXPECT_EQ(at(*written, a), at(read, a)) << "address " << a;
}

// A character the byte cannot hold goes to the sensor as "?", not as the byte the
// sensor held at its place.
TEST_F(VrtPlusUnedited, CharacterBeyondLatin1IsSentAsQuestionMark)
{
    decode(fixture("vrt+"));
    Form1->findChild<QLineEdit *>(QStringLiteral("Edit_IO_Link_VendorName"))->setText(QString::fromUtf8("x\u03a9z"));
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    EXPECT_EQ(at(*written, 149), "120");
    EXPECT_EQ(at(*written, 150), "063");
    EXPECT_EQ(at(*written, 151), "122");
    EXPECT_EQ(at(*written, 152), "032");
}

} // namespace
