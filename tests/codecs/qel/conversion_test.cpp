#include "qel14_fixture.h"

#include "codecs/qel/conversion.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"

#include <QLineEdit>

namespace {

TEST(ConversionTables, AveragingValueByPosition)
{
    const struct {
        int position;
        int value;
    } cases[] = {{0, 0}, {1, 15}, {13, 183}, {25, 219}, {26, 220}, {30, 224}};
    for (const auto &c : cases)
        EXPECT_EQ(conversion::averagingValue(c.position), c.value) << c.position;
}

TEST(ConversionTables, StandardFilterStrengthFromTheOffDelay)
{
    const struct {
        int step;
        int parameter;
    } cases[] = {{0, 0},   {3, 0},   {4, 1},   {6, 1},   {7, 2},    {11, 3},   {12, 4},  {22, 4},
                 {23, 5},  {50, 6},  {99, 6},  {100, 7}, {182, 7},  {183, 8},  {347, 8}, {348, 9},
                 {2000, 9}, {2001, 0}, {-1, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(conversion::offDelayParameter(c.step), c.parameter) << c.step;
}

TEST(ConversionTables, MeanFilterStrengthByRangeClass)
{
    const struct {
        int rangeClass;
        int value;
        int parameter;
    } cases[] = {
        {0, 0, 0},   {0, 125, 0}, {0, 126, 1}, {0, 173, 1}, {0, 174, 2}, {0, 208, 3}, {0, 209, 4},
        {0, 239, 5}, {0, 246, 6}, {0, 247, 7}, {0, 253, 8}, {0, 254, 9}, {0, 255, 9}, {0, 256, 0},
        {2, 160, 0}, {2, 161, 1}, {2, 201, 1}, {2, 202, 2}, {2, 224, 3}, {2, 225, 4}, {2, 244, 5},
        {2, 249, 6}, {2, 253, 7}, {2, 254, 8}, {2, 255, 9}, {2, 256, 0}, {6, 161, 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(conversion::averagingParameter(c.value, c.rangeClass), c.parameter)
            << "class " << c.rangeClass << " value " << c.value;
}

TEST(ConversionTables, SwitchOnDelayItemRoundsHalvesUp)
{
    const struct {
        double delay;
        std::optional<int> item;
    } cases[] = {{0, 0}, {0.49, 0}, {0.5, 1}, {1.5, 2}, {2.5, 3}, {19.49, 19}, {19.5, 20}, {500, 20}, {-0.1, std::nullopt}};
    for (const auto &c : cases)
        EXPECT_EQ(conversion::switchOnItem(c.delay), c.item) << c.delay;
}

// Whole millimetres: the editors recompute a point from its neighbour and the
// hysteresis, and the check compares exactly.
class Conversion : public Qel14Test {
protected:
    void SetUp() override
    {
        Qel14Test::SetUp();
        Nachkommastellen = 0;
    }
};

// The check compares, by output configuration, the model values with the values the
// main window showed when they were saved: a change outside the compared outputs
// passes, one inside does not. The classic set has no D3 and D4 points, whose far
// points the editors park: they are never compared.
TEST_F(Conversion, CheckComparesTheOutputsOfItsConfiguration)
{
    const struct {
        int configuration;
        double *changed;
        bool passes;
        bool unchangedPasses;
    } cases[] = {
        {1, &Wert_XC, false, true},       {1, &Hysterese_HB, false, true}, {1, &Wert_LO, true, true},
        {1, &Wert_XG, true, true},        {2, &Wert_YB, false, true},      {2, &Wert_XC, true, true},
        {4, &Wert_HI, false, true},       {4, &Wert_XA, true, true},       {8, &Wert_XA, false, true},
        {8, &Wert_LO, false, true},       {8, &Wert_YD, true, true},       {16, &Wert_XA, true, true},
        {16, &Wert_LO, true, true},       {0, &Wert_XA, true, true},       {64, &Wert_XC, false, true},
        {64, &Wert_YG, true, true},       {32, &Hysterese_HE, true, true}, {32, &Wert_YA, false, true},
    };
    decode(block());
    Merke_Einstellungen();
    // The conversion runs with the new sensor's set open.
    Sensor_Typ = QStringLiteral("V3");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.configuration);
        Setze_Einstellungen();
        Ausgangskonfiguration = quint8(c.configuration);
        EXPECT_EQ(Pruefe_Konvertierung(), c.unchangedPasses);
        *c.changed += 1;
        EXPECT_EQ(Pruefe_Konvertierung(), c.passes);
    }
}

// What the main window showed is saved, an edit without a number as 0.
TEST_F(Conversion, SavedFromTheMainWindow)
{
    decode(block());
    MainDlg->findChild<QLineEdit *>(QStringLiteral("Edit_XC"))->setText(QStringLiteral("abc"));
    Merke_Einstellungen();
    EXPECT_EQ(Konv_Abbild.Reichweitentyp, 2);
    EXPECT_EQ(Konv_Abbild.Ausgangskonfiguration, 1);
    EXPECT_EQ(Konv_Abbild.XC, 0);
    EXPECT_EQ(Konv_Abbild.XA, 300);
    EXPECT_EQ(Konv_Abbild.YA, 310);
    EXPECT_EQ(Konv_Abbild.HA, 10);
    EXPECT_EQ(Konv_Abbild.DR, 1300);
    EXPECT_FALSE(Konv_Abbild.Schliesser[0] && Konv_Abbild.Fenster[0]);
}

} // namespace
