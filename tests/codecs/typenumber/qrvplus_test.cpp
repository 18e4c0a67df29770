// The vqe block carrier (qrvplus codec, 1280 addresses, four-digit addresses from
// 1000): the line parse, the keep rules of a file, the notes after the block and the
// unchanged write.
#include "vrtplus_fixture.h"

#include "codecs/format.h"
#include "codecs/typenumber/qrvplus.h"
#include "model/paramlist.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QTabWidget>

namespace {

class QrvplusTest : public VrtPlusTest {
protected:
    static QStringList block() { return fixture(QStringLiteral("vqe")); }
    static void decodeVqe(const QStringList &b, bool fromFile = false) { decodeAs("vqe", b, fromFile); }
    static QStringList write()
    {
        EXPECT_TRUE(runRoutine(familyRoutines(Codec::qrvplus).writer));
        return params()->list();
    }
    static QStringList withLine(QStringList b, int address, const QString &line)
    {
        b[address + 1] = line;
        return b;
    }
};

TEST_F(QrvplusTest, ReadShowsTheIdentityAndWritesEveryByteBack)
{
    decodeVqe(block());
    EXPECT_EQ(Anzahl_Adressen, 1280);
    EXPECT_EQ(Sensor_Typnummer, 11);
    EXPECT_EQ(formText("Edit_serial"), QStringLiteral("11070001"));
    EXPECT_EQ(formText("Edit_VS"), QStringLiteral("196866"));
    EXPECT_EQ(codecs::Abbild(1000), 123);
    EXPECT_EQ(codecs::Abbild(1279), 200);
    EXPECT_FALSE(main<QTabWidget>("PageControl_qrvplus")->isHidden());
    const QStringList written = write();
    EXPECT_TRUE(written == block());
    EXPECT_EQ(written.value(1001), QStringLiteral("1000:123"));
}

// Lines the parse takes or passes over; what it passes over changes no address.
TEST_F(QrvplusTest, LineParse)
{
    decodeVqe(block());
    const struct {
        int line;        // the block line replaced (address + 1)
        const char *text;
        int address;     // where the value lands, -1: nowhere in the block
        int value;
    } cases[] = {
        {1001, "1000:077", 1000, 77},
        {1001, "1280:055", -1, 0},
        {1001, "9999:055", -1, 0},
        {1001, "1000055", -1, 0},
        {1001, "10a0:055", -1, 0},
        {1001, "1000:x", 1000, 0},
        {601, "600:300", 600, 44},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        decodeVqe(block());
        QStringList b = block();
        b[c.line] = QLatin1String(c.text);
        decodeVqe(b);
        QStringList expected = block();
        if (c.address >= 0)
            expected[c.address + 1] = QString::asprintf("%.3d:%.3d", c.address, c.value);
        else
            expected[c.line] = block().at(c.line); // the image keeps the byte it had
        EXPECT_EQ(write().join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    }
}

// A file keeps the sensor's identity, calibration and frequency bytes, and its
// compensation bytes unless the default parameters are written.
TEST_F(QrvplusTest, FileKeepsTheSensorsBytes)
{
    const int kept[] = {4, 15, 47, 50, 315, 317, 319, 351, 354};
    const int compensation[] = {77, 97};
    QStringList file = block();
    for (int a : kept)
        file = with(file, a, 99);
    for (int a : compensation)
        file = with(file, a, 98);
    file = with(file, 600, 97);
    for (const bool defaults : {false, true}) {
        SCOPED_TRACE(defaults);
        decodeVqe(block());
        if (defaults)
            setModusWort(ModusWort::Intern::Default);
        decodeVqe(file, true);
        setModusWort(QString());
        for (int a : kept)
            EXPECT_EQ(codecs::Abbild(a), block().at(a + 1).mid(4).toInt()) << a;
        for (int a : compensation)
            EXPECT_EQ(codecs::Abbild(a), defaults ? 98 : block().at(a + 1).mid(4).toInt()) << a;
        EXPECT_EQ(codecs::Abbild(600), 97);
        EXPECT_EQ(formText("Edit_serial"), QStringLiteral("11070001"));
    }
}

// The identity step: the notes start after line 1280.
TEST_F(QrvplusTest, IdentityStepTakesTheNotesAfterTheBlock)
{
    params()->setList(block() + QStringList{"Kopfzeile", "zweite"});
    ASSERT_TRUE(runRoutine(familyRoutines(Codec::qrvplus).identity));
    EXPECT_EQ(ParamList->Memo_Head->lines()->list(), (QStringList{"Kopfzeile", "zweite"}));
    EXPECT_EQ(formText("Edit_CH"), QStringLiteral("3610"));
    EXPECT_EQ(formText("Edit_VL"), QStringLiteral("410"));
}

} // namespace
