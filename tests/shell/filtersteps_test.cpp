// The arithmetic of the filter and delay controls, with the locale the user reads.
#include "shell/panels/filtersteps.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace filtersteps;

class FilterSteps : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// A strength is shown at the step whose range holds it and written back as that
// step's value, so a strength between table values comes back quantised.
TEST_F(FilterSteps, MeanValueStepsBothWays)
{
    struct Case {
        int strength, position, written;
    };
    const Case cases[] = {
        {0, 0, 0},       {1, 1, 15},      {20, 1, 15},     {26, 1, 15},     {27, 2, 45},
        {104, 4, 95},    {105, 5, 115},   {200, 18, 201},  {201, 18, 201},  {202, 19, 203},
        {216, 25, 219},  {219, 25, 219},  {220, 26, 220},  {254, 60, 254},  {255, 61, 255},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.strength);
        EXPECT_EQ(positionOf(c.strength), c.position);
        EXPECT_EQ(strengthAt(c.position), c.written);
    }
    // Every position's own value is shown at that position again.
    for (int p = 0; p < kMeanPositions; ++p)
        EXPECT_EQ(positionOf(strengthAt(p)), p) << p;
}

TEST_F(FilterSteps, DelayTexts)
{
    struct Case {
        int hold, cycleUs;
        const char *text;
    };
    const Case cases[] = {
        {150, 10000, " 1,50 s "},
        {99, 10000, " 990 ms "},
        {100, 10000, " 1,00 s "},
        {0, 10000, " 0 ms "},
        {1, 1500, " 2 ms "},   // 1.5 ms: half to even
        {1, 2500, " 2 ms "},   // 2.5 ms
        {2000, 1000000, " 2000,00 s "}, // no thousands separator
    };
    for (const Case &c : cases)
        EXPECT_EQ(delayText(c.hold, c.cycleUs), QLatin1String(c.text)) << c.hold << " x " << c.cycleUs;
}

TEST_F(FilterSteps, SettlingTexts)
{
    struct Case {
        qint64 cycles;
        int cycleUs;
        const char *text;
    };
    const Case cases[] = {
        {720, 1000000, " 12,00 min "}, {7200, 1000000, " 2,00 h "}, {0, 10000, " 0 ms "},
        {100, 10000, " 1000 ms "},     {101, 10000, " 1,010 s "},   {60, 1000000, " 60,000 s "},
        {3600, 1000000, " 60,00 min "},
        // The product of a long count and a long cycle does not overflow.
        {100000, 100000000, " 2777,78 h "},
    };
    for (const Case &c : cases)
        EXPECT_EQ(settlingText(c.cycles, c.cycleUs), QLatin1String(c.text)) << c.cycles << " x " << c.cycleUs;
}

TEST_F(FilterSteps, SettlingCycles)
{
    struct Case {
        const char *what;
        Averaging kind;
        int strength;
        double blindZone, detectRange;
        std::optional<qint64> cycles;
    };
    const Case cases[] = {
        {"moving sum without averaging", Averaging::MovingSum, 0, 30, 1000, 0},
        {"moving sum of two", Averaging::MovingSum, 2, 0, 100, 8},
        {"exponential without averaging", Averaging::Exponential, 0, 30, 1000, 1},
        {"exponential halving", Averaging::Exponential, 128, 0, 1000, 7},
        {"detect range 0", Averaging::Exponential, 128, 30, 0, std::nullopt},
        // The rounded range lies 2 % below the range: never within 1 %, yet it ends.
        {"rounded range too low", Averaging::Exponential, 10, 0, 20.4, kMaxSettlingCycles},
        // The 16-bit mean never reaches a range beyond 16 bits, yet it ends.
        {"range beyond 16 bits", Averaging::MovingSum, 1, 0, 70000, kMaxSettlingCycles},
    };
    for (const Case &c : cases)
        EXPECT_EQ(settlingCycles(c.kind, c.strength, c.blindZone, c.detectRange), c.cycles) << c.what;
}

TEST_F(FilterSteps, ToleranceBand)
{
    EXPECT_EQ(toleranceBandText(100), QStringLiteral("6,9 mm "));
    EXPECT_EQ(toleranceBandText(0), QStringLiteral("0,0 mm "));
}

// The first row that matches the kind chooses the list.
TEST_F(FilterSteps, FilterTypesByKind)
{
    const QStringList vrt{"F00", "F01", "F02", "---", "---", "F05", "F06"};
    const QStringList three{"F00", "F01", "F02"};
    const QStringList five{"F00", "F01", "F02", "F03", "F04"};
    struct Case {
        Kind kind;
        QStringList items;
    };
    const Case cases[] = {
        {{"vrt", "000", "kurzer vrt"}, vrt},
        {{"vrt", "kibo", "zefa"}, vrt},
        {{"qel", "kibo", "kibo"}, three},
        {{"qel", "welo", "zefa"}, three},
        {{"qel", "V3", "zefa"}, five},
        {{"qel", "fyrf", "fyrf"}, five},
        {{"qel", "q_ta", "q_ta"}, five},
        {{"qel", "1.4 ", "1.4 "}, five},
        {{"qel", "hub+", "hub+"}, five},
        {{"qel", "zefa", "zefa"}, three},
        {{"", "", ""}, five},
    };
    for (const Case &c : cases)
        EXPECT_EQ(filterTypeItems(c.kind), c.items) << c.kind.typ.toStdString() << " " << c.kind.bezeichnung.toStdString();
}

} // namespace
