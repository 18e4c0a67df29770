#include "qelv3_fixture.h"

#include <QLineEdit>

namespace {

using RoundTrip = QelV3Test;

// Read, shown, written: every fixture comes back byte for byte, as a sensor's set
// and as a file's.
TEST_F(RoundTrip, EveryVariantComesBackUnchanged)
{
    const struct {
        const char *fixture;
        const char *model;
        bool v5;
        const char *variant;
    } cases[] = {
        {"qelV3", "qel+", false, "V3"},
        {"qelV3_V5", "qel+DDD", true, "V5"},
        {"qelV3_V5-3", "qel-M", false, "V5-3"},
        {"qelV3_kzr", "kzr", true, "V5"},
    };
    for (const auto &c : cases) {
        for (bool fromFile : {false, true}) {
            SCOPED_TRACE(std::string(c.fixture) + (fromFile ? " from a file" : " from the sensor"));
            const QStringList block = fixture(QLatin1String(c.fixture));
            decode(block, fromFile);
            EXPECT_EQ(Modellvariante, QLatin1String(c.model));
            EXPECT_EQ(V5_Protokoll, c.v5);
            if (!fromFile) {
                EXPECT_EQ(V5_Variante, QLatin1String(c.variant));
            }
            const std::optional<QStringList> written = write();
            ASSERT_TRUE(written);
            ASSERT_EQ(written->size(), block.size());
            for (int i = 0; i < block.size(); ++i)
                EXPECT_EQ(written->at(i), block.at(i)) << "line " << i;
        }
    }
}

} // namespace

namespace {

// The detect range goes back one count higher than the whole millimetres it was
// rounded to: a count off that grid gains it on the first trip, then stays.
TEST_F(RoundTrip, DetectRangeSettlesAfterTheFirstTrip)
{
    QStringList block = fixture("qelV3");
    block[36] = "035:190"; // 5822 counts = 1000.0 mm
    block[37] = "036:022";
    decode(block);
    QStringList first = *write();
    EXPECT_EQ(at(first, 35), "191");
    EXPECT_EQ(at(first, 36), "022");
    decode(first);
    EXPECT_EQ(*write(), first);
}

} // namespace

namespace {

// The real layout after a read: it shows the kzr zero point where the sensor
// holds it, even below the foreground suppression, and moves no point with it.
TEST_F(RoundTrip, KzrZeroPointAndItsPointsSurviveTheLayout)
{
    expert::resetOutside();
    const QStringList block = fixture("qelV3_kzr");
    decode(block);
    EXPECT_LT(Wert_VN5, Wert_FS) << "as the sensor holds it";
    const std::optional<QStringList> written = write();
    ASSERT_TRUE(written);
    // The zero point, the analog limits and the D2 points.
    for (int a : {67, 68, 41, 42, 43, 44, 49, 50, 71, 72})
        EXPECT_EQ(at(*written, a), at(block, a)) << "address " << a;
}

} // namespace
