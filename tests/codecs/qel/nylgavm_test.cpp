// The nyl+ and gavm codecs: round trips, the mends of their readers and writers,
// and what a write takes from where.
#include "nylgavm_fixture.h"
#include "support/writerefusal.h"

#include "codecs/format.h"
#include "codecs/identity.h"
#include "model/expert/page_snyl.h"
#include "model/paramlist.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QLineEdit>

namespace {

using NylGavm = NylGavmTest;

const char *const kKinds[] = {"nyl+", "gavm"};

// Read, shown, written: both fixtures come back byte for byte, as a sensor's set and
// as a file's (after the sensor it goes to was read).
TEST_F(NylGavm, BothFamiliesComeBackUnchanged)
{
    for (const char *kind : kKinds) {
        const QStringList block = fixture(QLatin1String(kind));
        ASSERT_EQ(block.size(), 256);
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(std::string(kind) + (fromFile ? " from a file" : " from the sensor"));
            decode(kind, block, fromFile);
            EXPECT_EQ(Sensor_Typ, QLatin1String(kind));
            const std::optional<QStringList> written = write();
            ASSERT_TRUE(written);
            EXPECT_EQ(*written, block);
        }
    }
}

// The switching window goes back at the scroll positions: centre 2048 stays at both
// ranges, 2000 becomes 2048, 4095 is clamped to position 4 (3412).
TEST_F(NylGavm, WindowCentreIsQuantisedToTheScrollPosition)
{
    const struct {
        int lo, hi, f01, centre;
    } cases[] = {
        {0, 8, 32, 2048}, {0, 8, 96, 2048}, {208, 7, 32, 2048}, {255, 15, 32, 3412},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lo + 256 * c.hi);
        decode("nyl+", with("nyl+", {{42, c.lo}, {43, c.hi}, {101, c.f01}}));
        const std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        EXPECT_EQ(at(*written, 42).toInt() + 256 * at(*written, 43).toInt(), c.centre);
    }
}

// A file's notes, also one shaped like an address line right after the block, are
// no registers: they go to the notes and the block stays as it was.
TEST_F(NylGavm, NotesAfterTheBlockAreNoRegisters)
{
    for (const char *kind : kKinds) {
        SCOPED_TRACE(kind);
        const QStringList block = fixture(QLatin1String(kind));
        decode(kind, block);
        decode(kind, block + QStringList{QStringLiteral("021:000"), QStringLiteral("Notiz")}, true);
        EXPECT_TRUE(ParamList->Memo_Head->lines()->list().contains(QStringLiteral("Notiz")));
        const std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        EXPECT_EQ(*written, block);
    }
}

// A file's identity is not written to a sensor: the sensor keeps its device ID,
// serial, production numbers and firmware; the file's other values are written.
TEST_F(NylGavm, AFileWrittenToASensorKeepsTheSensorsIdentity)
{
    decode("gavm", fixture("gavm"));
    decode("gavm", with("gavm", {{0, 99}, {4, 1}, {8, 2}, {16, 3}, {33, 99}}), true);
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    for (int a : {0, 4, 8, 16})
        EXPECT_EQ(at(*written, a), at(fixture("gavm"), a)) << "address " << a;
    EXPECT_EQ(at(*written, 33), "099");
    EXPECT_EQ(Form1->Edit_DI->text(), "7") << "the file's ID is not shown";
}

// Sensor A read, sensor B connected and its read declined: the write gives B its own
// identity bytes back, not A's.
TEST_F(NylGavm, ADeclinedSensorKeepsItsOwnIdentity)
{
    const struct {
        const char *kind;
        Codec codec;
        int first, last;
    } cases[] = {{"nyl+", Codec::nylplus, 52, 71}, {"gavm", Codec::gavm, 0, 19}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const QStringList a = fixture(QLatin1String(c.kind));
        decode(c.kind, a);
        QStringList b = a;
        for (int k = c.first; k <= c.last; ++k)
            b[k + 1] = QString::asprintf("%.3d:%.3d", k, (k * 7) % 256);
        params()->setList(b);
        ASSERT_TRUE(runIdentity(c.codec));
        const std::optional<QStringList> written = write();
        ASSERT_TRUE(written);
        for (int k = 0; k < 255; ++k)
            EXPECT_EQ(at(*written, k), k >= c.first && k <= c.last ? at(b, k) : at(a, k)) << "address " << k;
    }
}

// No identity read yet: the write refuses rather than send the edits' identity.
TEST_F(NylGavm, AWriteWithoutTheSensorsIdentityRefuses)
{
    decode("nyl+", fixture("nyl+"), true);
    codecs::sensorIdentity().clear();
    dialogs.answer(ui::Answer::Ok);
    EXPECT_FALSE(write());
    EXPECT_EQ(dialogs.messages(), QStringList{codecs::identityMissingText()});
}

// A linearisation line beyond a byte is refused on write and Save As, naming the
// field; a line that is no number sends the sensor's byte.
TEST_F(NylGavm, LinearisationLineBeyondAByteIsRefused)
{
    decode("nyl+", fixture("nyl+"));
    Memo *memo = Form1->TabSheet_snyl->Memo_Normierung;
    QStringList lines = memo->lines()->list();
    ASSERT_EQ(lines.size(), 121);
    lines[3] = QStringLiteral("abc");
    memo->lines()->setList(lines);
    std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    EXPECT_EQ(at(*written, 107), at(fixture("nyl+"), 107));
    lines[3] = QStringLiteral("300");
    memo->lines()->setList(lines);
    writerefusal::expectWriteAndSaveRefused(dialogs, tmp.path(), codecs::byteRefusalText(QStringLiteral("Normierung"), QStringLiteral("300")));
}

// Address 38 is written "000" in the production mode and while the default set is
// written, else as read.
TEST_F(NylGavm, ModeAddressIsZeroInProductionAndDefaultOnly)
{
    const struct {
        const char *word;
        bool defaults;
        const char *expected;
    } cases[] = {{"", false, "007"}, {"tisk", false, "000"}, {"", true, "000"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.defaults ? " default" : ""));
        decode("nyl+", fixture("nyl+"));
        setModusWort(QLatin1String(c.word));
        if (c.defaults)
            setModusWort(ModusWort::Intern::Default);
        const std::optional<QStringList> written = write();
        setModusWort(ModusWort::Intern::None);
        setModusWort(QString());
        ASSERT_TRUE(written);
        EXPECT_EQ(at(*written, 38), QLatin1String(c.expected));
        EXPECT_EQ(written->size(), 256);
    }
}

} // namespace
