/*
 * Runs the lamp model against a recording panel instead of a window and checks which lamps light,
 * in which colours, how often they are written and what the analogue readout says. A test builds a
 * LampContext holding the sensor identity, output configuration, limits and switch points, passes
 * it with a distance to LEDS, and reads the panel back. The panel's Tags are the memory between
 * calls: a code already in the Tag causes no new write, and the hysteresis bands keep the earlier
 * state. The order of distances on one panel therefore matters, and a test that needs a clean
 * history makes a new panel.
 */
#include "measure/lamps.h"

#include <gtest/gtest.h>
#include <functional>

using namespace measure;

namespace {

// A panel that records what the model wrote; every lamp starts dark with Tag 0, as a
// lamp created with its window does.
class FakePanel : public LampPanel {
public:
    // Both colours start as ButtonFace, so a test that finds green, yellow or red knows that LEDS
    // has set them.
    struct Lamp {
        bool lit = false;
        int tag = 0;
        int litWrites = 0; // setLampLit calls: each one repaints
        LampColour dark = LampColour::ButtonFace;
        LampColour lightColour = LampColour::ButtonFace;
        bool visible = true;
    };
    // Element 0 is padding, so that a lamp number is its own index. Access goes through at(),
    // which throws for a number above 4 instead of reading past the array.
    std::array<Lamp, 5> lamps; // 1..4
    QString volts, milliamps;
    int readouts = 0;

    int lampTag(int l) const override { return lamps.at(size_t(l)).tag; }
    void setLampTag(int l, int code) override { lamps.at(size_t(l)).tag = code; }
    // Counts the call even when the state is unchanged, so that a needless repaint shows up in
    // writes().
    void setLampLit(int l, bool lit) override
    {
        lamps.at(size_t(l)).lit = lit;
        ++lamps.at(size_t(l)).litWrites;
    }
    void setLampColours(int l, LampColour dark, LampColour lit) override
    {
        lamps.at(size_t(l)).dark = dark;
        lamps.at(size_t(l)).lightColour = lit;
    }
    void setLampVisible(int l, bool visible) override { lamps.at(size_t(l)).visible = visible; }
    // Stores the formatted text rather than the numbers, so the tests compare what a user would
    // read, including rounding and the decimal comma.
    void setAnalogReadout(double v, double ma) override
    {
        volts = voltsText(v);
        milliamps = milliampsText(ma);
        ++readouts;
    }

    bool lit(int l) const { return lamps.at(size_t(l)).lit; }
    int tag(int l) const { return lamps.at(size_t(l)).tag; }
    int writes() const
    {
        int n = 0;
        for (const Lamp &l : lamps)
            n += l.litWrites;
        return n;
    }
};

// The callback fills in the identity alone; limits, switch points and reported states keep their
// defaults until the test sets them. It runs before the return, so the callback may capture
// short-lived values.
LampContext identity(const std::function<void(SensorIdentity &)> &set, int configuration)
{
    LampContext c;
    set(c.id);
    c.Ausgangskonfiguration = configuration;
    return c;
}

// D2 switches at 100 and 410 with hysteresis points 110 and 400.
void d2Points(LampContext &c, QChar d2Character)
{
    // The order is ascending: outer lower, inner lower, inner upper, outer upper. The state can
    // change at the outer points on the way out and at the inner points on the way in.
    c.D2 = {100, 110, 400, 410};
    // The string needs its five characters before index 3 is replaced. That character chooses the
    // D2 behaviour: "1" normally closed, "0" normally open.
    c.Wert_OM = QStringLiteral("00000");
    c.Wert_OM[3] = d2Character;
}

LampContext vrtCode(const char *code, int configuration)
{
    return identity([code](SensorIdentity &id) {
        id.Sensor_Familie = QStringLiteral("vrt");
        id.Typcode_vrt = QLatin1String(code);
    }, configuration);
}

} // namespace

// Lit when "1" (normally closed) between the hysteresis points; the bands keep the state.
TEST(LampModel, SwitchingSequenceNormallyClosedAndOpen)
{
    // The bands are visited from both sides: 105 follows 50 and 95 and stays off, 405 follows 200
    // and stays on. The values 110, 400 and 410 show that the inner points already count as inside
    // and the upper outer point as outside.
    const struct {
        double v;
        bool litNc; // character "1"
    } sequence[] = {{50, false}, {105, false}, {200, true}, {405, true}, {410, false}, {95, false},
                    {105, false}, {110, true}, {400, true}, {409.9, true}, {99.9, false}};
    for (const QChar c : {QChar(u'1'), QChar(u'0')}) {
        SCOPED_TRACE(c.toLatin1());
        LampContext ctx = vrtCode("001", 2); // codes 0/1
        d2Points(ctx, c);
        // One panel serves the whole sequence, because the result in a band depends on the Tag
        // left by the step before. A new one per character gives both runs the same dark start.
        FakePanel panel;
        for (const auto &step : sequence) {
            SCOPED_TRACE(step.v);
            LEDS(step.v, ctx, panel);
            const bool expected = c == QLatin1Char('1') ? step.litNc : !step.litNc;
            EXPECT_EQ(panel.lit(2), expected);
            EXPECT_EQ(panel.tag(2), expected ? 1 : 0);
        }
        // One repaint per change of state: NC starts dark (Tag 0) and changes 4 times; NO
        // lights at once and changes 5 times.
        EXPECT_EQ(panel.lamps[2].litWrites, c == QLatin1Char('1') ? 4 : 5);
        EXPECT_EQ(panel.lamps[2].lightColour, LampColour::Yellow);
        EXPECT_EQ(panel.lamps[2].dark, LampColour::Green);
    }
}

TEST(LampModel, NoRepaintWhileTheCodeStaysTheSame)
{
    LampContext ctx = vrtCode("000", 8); // row 10: D2 codes 2/1, LUMI1 in-range 0/2/1
    d2Points(ctx, QChar(u'1'));
    ctx.Wert_LO = 100;
    ctx.Wert_HI = 500;
    FakePanel panel;
    resetLamps(panel);
    const int afterReset = panel.writes();

    LEDS(50, ctx, panel); // D2 off: code 2 is already there; LUMI1 below LO: code 0
    // Zero covers the reset as well: it marks LUMI2 with Tag 2 without calling setLampLit, and
    // that Tag equals the D2 off code, so LEDS has nothing to write.
    EXPECT_EQ(panel.lamps[2].litWrites, 0);
    EXPECT_EQ(panel.lamps[1].litWrites, 2); // the reset's and code 0's
    const int settled = panel.writes();
    // The values 60 to 64 stay below both the lower D2 point and Wert_LO, so no lamp code changes
    // and the write count must stand still.
    for (int i = 0; i < 5; ++i)
        LEDS(60 + i, ctx, panel);
    EXPECT_EQ(panel.writes(), settled);
    EXPECT_EQ(panel.readouts, 6); // the readout follows every value
    // Guards the check above: a model that wrote nothing at all would also keep its count
    // constant.
    EXPECT_GT(settled, afterReset);
}

TEST(LampModel, ResetHidesAndMarksEveryLamp)
{
    FakePanel panel;
    // Lit by hand, so that the dark state checked at the end must come from the reset and not from
    // the panel's default.
    panel.lamps[1].lit = true;
    resetLamps(panel);
    for (int l = 1; l <= 4; ++l) {
        EXPECT_FALSE(panel.lamps[size_t(l)].visible);
        EXPECT_EQ(panel.tag(l), 2);
    }
    EXPECT_FALSE(panel.lit(1));
}

// kibo, configuration 4: LUMI2 is the in-range lamp, the readout follows the range rule.
TEST(LampModel, RangeRuleRisingAndFalling)
{
    // Rising output is (v - LO) / (HI - LO) of full scale: 300 gives 200 / 400, so 5 V and 4 + 8 =
    // 12 mA. With ai 1 the scale is reversed. LO belongs to the range and HI does not: at 500 the
    // output is at its end but the lamp is dark, while 499.99 is still in range and merely rounds
    // to 10,0 V.
    const struct {
        double v;
        int ai;
        const char *volts;
        const char *milliamps;
        bool inRange;
    } cases[] = {
        {300, 0, "5,0 V", "12,0 mA", true},    {300, 1, "5,0 V", "12,0 mA", true},
        {100, 0, "0,0 V", "4,0 mA", true},     {100, 1, "10,0 V", "20,0 mA", true},
        {500, 0, "10,0 V", "20,0 mA", false},  {500, 1, "0,0 V", "4,0 mA", false},
        {50, 0, "0,0 V", "4,0 mA", false},     {200, 0, "2,5 V", "8,0 mA", true},
        {499.99, 0, "10,0 V", "20,0 mA", true}, // German separator in tests
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        LampContext ctx = identity([](SensorIdentity &id) { id.Sensor_Typ = QStringLiteral("kibo"); }, 4);
        ctx.Wert_LO = 100;
        ctx.Wert_HI = 500;
        ctx.Wert_AI = c.ai;
        FakePanel panel;
        LEDS(c.v, ctx, panel);
        EXPECT_EQ(panel.volts, QLatin1String(c.volts));
        EXPECT_EQ(panel.milliamps, QLatin1String(c.milliamps));
        EXPECT_EQ(panel.lit(2), c.inRange);
    }
}

// With equal limits the range has no width to divide by, so the rule becomes a step: off below the
// limit, full from the limit on.
TEST(LampModel, RangeRuleWithEqualLimitsNeverDivides)
{
    const struct {
        double v;
        AnalogOutput::Step step;
        double volts;
        double milliamps;
    } cases[] = {
        {99, AnalogOutput::Step::Off, 0, 0},
        {100, AnalogOutput::Step::Full, 10, 16},
        {101, AnalogOutput::Step::Full, 10, 16},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        const AnalogOutput a = rangeRule(c.v, 100, 100);
        EXPECT_EQ(a.step, c.step);
        EXPECT_EQ(a.volts, c.volts);
        EXPECT_EQ(a.milliamps, c.milliamps);
        // All three distances lie below the end value 800, so the variant with an end must give
        // the same step and voltage.
        const AnalogOutput e = rangeRuleWithEnd(c.v, 100, 100, 800);
        EXPECT_EQ(e.step, c.step);
        EXPECT_EQ(e.volts, c.volts);
    }
    LampContext ctx = identity([](SensorIdentity &id) { id.Sensor_Typ = QStringLiteral("kibo"); }, 4);
    ctx.Wert_LO = ctx.Wert_HI = 100;
    FakePanel panel;
    LEDS(100, ctx, panel);
    EXPECT_EQ(panel.volts, QLatin1String("10,0 V"));
    // The rule itself returns 16 mA for full scale; the readout shows the span on top of the 4 mA
    // base, hence 20.
    EXPECT_EQ(panel.milliamps, QLatin1String("20,0 mA"));
}

TEST(LampModel, NylPlusWindow)
{
    // Centre 2000 and width 500 give a window from 1750 to 2250, both edges included. The halves
    // 1749.5 and 2250.5 fall outside, so the distance must not be rounded before the comparison.
    const struct {
        double v;
        int litLamp;
    } cases[] = {{1749, 1}, {1750, 2}, {2000, 2}, {2250, 2}, {2251, 3}, {1749.5, 1}, {2250.5, 3}};
    LampContext ctx = identity([](SensorIdentity &id) { id.Sensor_Typ = QStringLiteral("nyl+"); }, 2);
    ctx.SpinEdit_Fenstermitte = 2000;
    ctx.SpinEdit_Fensterbreite = 500;
    // Shared by all cases, so each step must also darken the lamp that the previous one lit.
    FakePanel panel;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        LEDS(c.v, ctx, panel);
        for (int l = 1; l <= 3; ++l)
            EXPECT_EQ(panel.lit(l), l == c.litLamp) << "LUMI" << l;
    }
    EXPECT_EQ(panel.lamps[2].lightColour, LampColour::Green);
    EXPECT_EQ(panel.lamps[3].lightColour, LampColour::Yellow);

    // An odd width puts the window's edges on halves.
    ctx.SpinEdit_Fensterbreite = 501;
    // 2000 - 501 / 2 is 1749.5. Halving the width as an integer would put the edge at 1750 and
    // light LUMI1 here.
    LEDS(1749.5, ctx, panel);
    EXPECT_TRUE(panel.lit(2));
    LEDS(1749.4, ctx, panel);
    EXPECT_TRUE(panel.lit(1));
}

TEST(LampModel, ClassicQelEndValue)
{
    // Beyond the end value 800 the output drops back to 0 V and LUMI2 lights, as it does below LO;
    // between HI and the end it is full with LUMI1 lit. The distance 300 comes twice, once after
    // each lamp was lit, to show that both go dark.
    const struct {
        double v;
        const char *volts;
        bool lumi1, lumi2;
    } cases[] = {{900, "0,0 V", false, true}, {600, "10,0 V", true, false}, {300, "5,0 V", false, false},
                 {50, "0,0 V", false, true}, {300, "5,0 V", false, false}};
    LampContext ctx = identity([](SensorIdentity &id) {
        id.Sensor_Familie = QStringLiteral("qel");
        id.classicQel = true;
    }, 4);
    ctx.Wert_LO = 100;
    ctx.Wert_HI = 500;
    ctx.Wert_MP = 800;
    FakePanel panel;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v);
        LEDS(c.v, ctx, panel);
        EXPECT_EQ(panel.volts, QLatin1String(c.volts));
        EXPECT_EQ(panel.lit(1), c.lumi1);
        EXPECT_EQ(panel.lit(2), c.lumi2);
    }
    EXPECT_EQ(panel.lamps[1].lightColour, LampColour::Red);
    EXPECT_EQ(panel.lamps[2].dark, LampColour::Green);
}

// Inside the range LUMI2 is darkened with code 2 only when its Tag is not 0.
TEST(LampModel, ClassicQelLinearStepLeavesATagOfZero)
{
    LampContext ctx = identity([](SensorIdentity &id) { id.classicQel = true; }, 4);
    ctx.Wert_LO = 100;
    ctx.Wert_HI = 500;
    ctx.Wert_MP = 800;
    FakePanel panel;
    LEDS(600, ctx, panel); // LUMI2 code 0
    LEDS(300, ctx, panel);
    EXPECT_EQ(panel.tag(2), 0);
    LEDS(900, ctx, panel); // LUMI2 code 1
    LEDS(300, ctx, panel);
    // The same distance now ends with Tag 2 because LUMI2 was lit before. Dark can thus be stored
    // as 0 or 2, depending on the previous step.
    EXPECT_EQ(panel.tag(2), 2);
    EXPECT_FALSE(panel.lit(2));
}

// Rows 11 and 12 both run for a pym sensor that counts as classic; row 12 decides.
TEST(LampModel, LaterRowOverridesEarlierOne)
{
    LampContext ctx = identity([](SensorIdentity &id) {
        id.Flag_pym = true;
        id.classicQel = true;
    }, 2);
    d2Points(ctx, QChar(u'1'));
    FakePanel panel;
    // Starts lit, so that the dark result has to come from the rows and not from the panel's
    // default.
    panel.lamps[2].tag = 1;
    panel.lamps[2].lit = true;
    LEDS(50, ctx, panel);
    EXPECT_FALSE(panel.lit(2));
    EXPECT_EQ(panel.tag(2), 0); // row 11 wrote 2, row 12 wrote 0
    EXPECT_EQ(panel.lamps[2].litWrites, 2);
    EXPECT_EQ(panel.lamps[2].dark, LampColour::Green); // row 12's colours
}

// The kinds that report their output states show them whatever the distance.
TEST(LampModel, ReportedStates)
{
    LampContext v5 = identity([](SensorIdentity &id) {
        id.Sensor_Familie = QStringLiteral("qel");
        id.Sensor_Typ = QStringLiteral("V3");
        id.V5_Protokoll = true;
    }, 32);
    // The lowest bit comes first: 0x0A is 2 + 8, which sets elements 1 and 3 and so lights LUMI2
    // and LUMI4.
    v5.Schaltzustand = {0, 1, 0, 1}; // flag character 0x0A
    d2Points(v5, QChar(u'1'));
    // The switch points would turn D2 on at 200 and off at 0 and 5000. The same lamps at all three
    // distances show that they are not consulted.
    for (double v : {0.0, 200.0, 5000.0}) {
        FakePanel panel;
        LEDS(v, v5, panel);
        EXPECT_FALSE(panel.lit(1));
        EXPECT_TRUE(panel.lit(2));
        EXPECT_FALSE(panel.lit(3));
        EXPECT_TRUE(panel.lit(4));
        EXPECT_EQ(panel.lamps[4].lightColour, LampColour::Yellow);
        EXPECT_EQ(panel.readouts, 0);
    }

    LampContext type8 = identity([](SensorIdentity &id) {
        id.Sensor_Typ = QStringLiteral("vrt+");
        id.Sensor_Typnummer = 8;
    }, 2);
    FakePanel panel8;
    LEDS(100, type8, panel8); // Schaltzustand_D2 = 0
    EXPECT_TRUE(panel8.lit(1));
    EXPECT_FALSE(panel8.lit(2));
    EXPECT_EQ(panel8.lamps[1].lightColour, LampColour::Green);
    type8.Schaltzustand = {0, 1, 0, 0};
    LEDS(100, type8, panel8);
    EXPECT_FALSE(panel8.lit(1));
    EXPECT_TRUE(panel8.lit(2));

    LampContext type8Other = type8;
    type8Other.Ausgangskonfiguration = 16;
    type8Other.Schaltzustand = {1, 0, 0, 0};
    FakePanel panelOther;
    LEDS(100, type8Other, panelOther);
    EXPECT_TRUE(panelOther.lit(1));
    EXPECT_FALSE(panelOther.lit(2));

    // Type 21 with output configuration 16: pins and the readout; the falling choice
    // comes from the main window's radio button, not from Wert_AI.
    LampContext type21 = identity([](SensorIdentity &id) { id.Sensor_Typnummer = 21; }, 16);
    type21.Schaltzustand = {1, 0, 0, 0};
    type21.Wert_LO = 100;
    type21.Wert_HI = 500;
    // Would give the falling 7,5 V if it were used; the first readout of 2,5 V, a quarter of the
    // range from 100 to 500, shows that it is not.
    type21.Wert_AI = 1;
    FakePanel panel21;
    LEDS(200, type21, panel21);
    EXPECT_TRUE(panel21.lit(1));
    EXPECT_FALSE(panel21.lit(2));
    EXPECT_EQ(panel21.volts, QLatin1String("2,5 V"));
    type21.RadioButton_fallend = true;
    LEDS(200, type21, panel21);
    EXPECT_EQ(panel21.volts, QLatin1String("7,5 V"));
    type21.ComboBox_Pin2 = 1;
    // A new readout would say 5,0 V at mid-range, so the old 7,5 V proves that none was written.
    LEDS(300, type21, panel21);
    EXPECT_EQ(panel21.volts, QLatin1String("7,5 V")); // no readout with pin 2 item 1
}

TEST(LampModel, InRangeLampCodes)
{
    // zefa, configuration 8: LUMI1 in range lit with code 2, D2 off.
    LampContext zefa = identity([](SensorIdentity &id) { id.Sensor_Typ = QStringLiteral("zefa"); }, 8);
    d2Points(zefa, QChar(u'1'));
    zefa.Wert_LO = 100;
    zefa.Wert_HI = 500;
    FakePanel panel;
    LEDS(50, zefa, panel);
    EXPECT_FALSE(panel.lit(1));
    LEDS(105, zefa, panel); // in range, D2 in its hysteresis band: still off
    EXPECT_TRUE(panel.lit(1));
    // Code 2 means lit here, while for D2 in other rows it means dark. A Tag can be read only
    // together with the row that wrote it.
    EXPECT_EQ(panel.tag(1), 2);
    EXPECT_FALSE(panel.lit(2));
    LEDS(600, zefa, panel);
    EXPECT_FALSE(panel.lit(1));
    EXPECT_EQ(panel.tag(1), 1);

    // zefa, configuration 2: every write of LUMI2 sets LUMI1 to the opposite state.
    zefa.Ausgangskonfiguration = 2;
    // A new panel, since the Tags of the first one were written under configuration 8 and could
    // suppress writes here.
    FakePanel antivalent;
    LEDS(200, zefa, antivalent);
    EXPECT_TRUE(antivalent.lit(2));
    EXPECT_FALSE(antivalent.lit(1));
    LEDS(50, zefa, antivalent);
    EXPECT_FALSE(antivalent.lit(2));
    EXPECT_TRUE(antivalent.lit(1));

    // vrt+ type 9999, configuration 8: the in-range lamp lit with code 0.
    LampContext t9999 = identity([](SensorIdentity &id) {
        id.Sensor_Typ = QStringLiteral("vrt+");
        id.Sensor_Typnummer = 9999;
    }, 8);
    t9999.Wert_LO = 100;
    t9999.Wert_HI = 500;
    FakePanel panel9999;
    // A new panel's Tag 0 equals the lit code 0, so LEDS would take the lamp as already set and
    // leave it dark. Any other Tag forces the write.
    panel9999.lamps[1].tag = 2;
    LEDS(300, t9999, panel9999);
    EXPECT_TRUE(panel9999.lit(1));
    EXPECT_EQ(panel9999.tag(1), 0);
    LEDS(600, t9999, panel9999);
    EXPECT_FALSE(panel9999.lit(1));
    EXPECT_EQ(panel9999.tag(1), 1);

    // V3, configuration 4: LUMI1 is the out-of-range lamp.
    LampContext v3 = identity([](SensorIdentity &id) {
        id.Sensor_Familie = QStringLiteral("qel");
        id.Sensor_Typ = QStringLiteral("V3");
    }, 4);
    v3.Wert_LO = 100;
    v3.Wert_HI = 500;
    FakePanel panelV3;
    LEDS(50, v3, panelV3);
    EXPECT_TRUE(panelV3.lit(1));
    LEDS(300, v3, panelV3);
    EXPECT_FALSE(panelV3.lit(1));
    EXPECT_EQ(panelV3.lamps[1].lightColour, LampColour::Red);
}

TEST(LampModel, KindsWithoutARowKeepTheirLamps)
{
    for (const char *bez : {"gavx", "gavm", "vqe", "q_ta"}) {
        LampContext ctx = identity([bez](SensorIdentity &id) { id.Sensor_Bezeichnung = QLatin1String(bez); }, 2);
        d2Points(ctx, QChar(u'1'));
        FakePanel panel;
        // At 200 a normally closed D2 would be lit, so zero writes come from the sensor kind and
        // not from a distance that happens to need no change.
        LEDS(200, ctx, panel);
        EXPECT_EQ(panel.writes(), 0) << bez;
        EXPECT_EQ(panel.readouts, 0) << bez;
    }
}
