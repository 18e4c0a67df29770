/*
 * Drives the signal lamps and the volt and milliamp readout of a LampPanel from one measured value
 * and the settings in a LampContext. LEDS walks a table of rows and runs each one whose condition
 * holds. A row takes its lamp states from the reported switching states, or computes them from
 * switching points and the analog range. The rows write through Lamps, which stores the last code
 * of a lamp in the panel's Tag, the only memory between two calls. resetLamps and showNoValue
 * overwrite the Tags and so decide which coded write takes effect next.
 */
#include "measure/lamps.h"

#include "codecs/format.h"
#include <QLocale>
#include <initializer_list>
#include <optional>

namespace measure {

using Step = AnalogOutput::Step;
using C = LampColour;

// Maps v to 0..10 V and 0..16 mA; the 4 mA base of the current output is added later in
// Lamps::readout. With lo 100 and hi 300, v 150 gives 2.5 V and 4 mA, which is shown as 8 mA. lo
// itself is already Linear, hi is already Full. When lo is not below hi, the result jumps from Off
// to Full without a linear part.
AnalogOutput rangeRule(double v, double lo, double hi)
{
    if (v < lo)
        return {Step::Off, 0.0, 0.0};
    if (v < hi) // only reached when lo < hi: nothing divides by zero
        return {Step::Linear, 10 * (v - lo) / (hi - lo), 16 * (v - lo) / (hi - lo)};
    return {Step::Full, 10.0, 16.0};
}

// Like rangeRule, but from mp on the output drops back to zero. With lo 100, hi 300 and mp 400, a
// value of 350 is Full and 400 is Off.
AnalogOutput rangeRuleWithEnd(double v, double lo, double hi, double mp)
{
    // The end value is tested first, so an mp below hi cuts the linear part short, and an mp at or
    // below lo makes everything Off.
    if (v < lo || v >= mp)
        return {Step::Off, 0.0, 0.0};
    if (v < hi)
        return {Step::Linear, 10 * (v - lo) / (hi - lo), 16 * (v - lo) / (hi - lo)};
    return {Step::Full, 10.0, 16.0};
}

namespace {

// Writes to one panel. A coded write changes the lamp only when its code differs from
// the lamp's Tag; reported states, opposite lamps and colours are written every time.
class Lamps {
public:
    explicit Lamps(LampPanel &panel) : m_panel(panel) {}

    // True when the lamp was written.
    bool coded(int lamp, int code, bool lit)
    {
        // The code stands for a state of the lamp, not just for lit or dark: 0 and 2 can both be
        // dark and still count as a change. The return value lets a row update the opposite lamp
        // only on a change.
        if (m_panel.lampTag(lamp) == code)
            return false;
        m_panel.setLampLit(lamp, lit);
        m_panel.setLampTag(lamp, code);
        return true;
    }
    // Short form in which code 1 alone is lit. Rows whose codes mean something else pass lit
    // explicitly.
    bool coded(int lamp, int code) { return coded(lamp, code, code == 1); }
    // Leaves the Tag untouched, so a later coded write still compares with the last code and not
    // with what was drawn here.
    void direct(int lamp, bool lit) { m_panel.setLampLit(lamp, lit); }
    // Chosen for the quint8 entries of Schaltzustand: each nonzero state counts as on.
    void direct(int lamp, quint8 reported) { m_panel.setLampLit(lamp, reported != 0); }
    void colours(std::initializer_list<int> lamps, C dark, C lit)
    {
        for (int lamp : lamps)
            m_panel.setLampColours(lamp, dark, lit);
    }
    int tag(int lamp) const { return m_panel.lampTag(lamp); }

    void readout(const AnalogOutput &a, bool falling)
    {
        double u = a.volts;
        double i = a.milliamps;
        // A falling characteristic mirrors the value before the 4 mA base is added. 2.5 V and 4 mA
        // become 7.5 V and 12 mA, shown as 16 mA. Step Off therefore reads 10 V and 20 mA here,
        // not zero.
        if (falling) {
            u = 10 - u;
            i = 16 - i;
        }
        m_panel.setAnalogReadout(u, i + 4);
    }

private:
    LampPanel &m_panel;
};

// Outputs with a switch rule: their points, lamp and NO/NC character in Wert_OM.
enum class Output { D1, D2, D3 };

// Ties an output to its lamp and to its place in Wert_OM. The places do not follow the output
// numbers, so a new output needs both values set.
struct OutputRule {
    int lamp;
    int omCharacter; // 1-based
};

OutputRule outputRule(Output o)
{
    switch (o) {
    case Output::D1: return {1, 5};
    case Output::D2: return {2, 4};
    case Output::D3: return {3, 2};
    }
    // Reached only by a value outside the enumeration; points() falls back to D2 as well, so that
    // lamp and switching points still match.
    return {2, 4};
}

const SwitchPoints &points(const LampContext &c, Output o)
{
    switch (o) {
    case Output::D1: return c.D1;
    case Output::D2: return c.D2;
    case Output::D3: return c.D3;
    }
    return c.D2;
}

// The switch rule: on, off, or nothing in the hysteresis bands.
std::optional<bool> switchState(double v, const SwitchPoints &p, bool closedBetween)
{
    // Expects X <= Y <= Y2 <= X2. With 100, 110, 190, 200 and closedBetween true, 99 and 200 give
    // off, 110 to 190 give on, and 105 or 195 give nothing, so the lamp keeps its state. The outer
    // test comes first and wins if the points overlap. With closedBetween false, on and off swap.
    if (v < p.X || v >= p.X2)
        return !closedBetween;
    if (p.Y <= v && v <= p.Y2)
        return closedBetween;
    return std::nullopt;
}

// The switch rule written to the output's lamp with the given dark code; the state
// when the lamp was written.
std::optional<bool> switchLamp(Lamps &l, const LampContext &c, double v, Output o, int darkCode)
{
    const OutputRule r = outputRule(o);
    // The size test keeps at() within the string; a Wert_OM that is too short counts as not closed
    // between the points.
    const bool closedBetween = c.Wert_OM.size() >= r.omCharacter
        && c.Wert_OM.at(r.omCharacter - 1) == QLatin1Char('1');
    const std::optional<bool> on = switchState(v, points(c, o), closedBetween);
    // An empty result has two causes: the value lies in a hysteresis band, or the lamp already
    // carries this code. Callers must not read it as off.
    if (!on || !l.coded(r.lamp, *on ? 1 : darkCode, *on))
        return std::nullopt;
    return on;
}

// The direction of the analog output for the rows that use analog() or endValueAnalog(); row 1
// takes it from RadioButton_fallend instead.
bool falling(const LampContext &c) { return c.Wert_AI == 1; }

// Range rule and readout.
AnalogOutput analog(Lamps &l, const LampContext &c, double v)
{
    const AnalogOutput a = rangeRule(v, c.Wert_LO, c.Wert_HI);
    l.readout(a, falling(c));
    return a;
}

// The in-range lamp with the codes 0 below LO, 2 inside (lit) and 1 from HI on (dark).
void inRangeLamp021(Lamps &l, int lamp, const AnalogOutput &a)
{
    // Lit is passed explicitly because code 1 means dark here. Below and above the range look the
    // same but keep separate codes.
    switch (a.step) {
    case Step::Off: l.coded(lamp, 0, false); break;
    case Step::Linear: l.coded(lamp, 2, true); break;
    case Step::Full: l.coded(lamp, 1, false); break;
    }
}

bool inRange(const AnalogOutput &a) { return a.step == Step::Linear; }

// Analog output alone (configuration 4): lamp 2 dark, lamp 1 lit inside the range.
void analogOnLamp1(Lamps &l, const LampContext &c, double v)
{
    l.coded(2, 0);
    const AnalogOutput a = analog(l, c, v);
    // Off and Full share code 0, so a jump from below the range to above it does not rewrite the
    // lamp. The readout has been updated all the same.
    l.coded(1, inRange(a) ? 1 : 0);
}

// Switch output D2 on lamp 2 beside the analog output on lamp 1 (configuration 8).
void switchD2BesideAnalog(Lamps &l, const LampContext &c, double v)
{
    // Lamp 2 depends only on the switching points and lamp 1 only on LO and HI, so both can be lit
    // at once.
    switchLamp(l, c, v, Output::D2, 2);
    inRangeLamp021(l, 1, analog(l, c, v));
}

bool config(const LampContext &c, std::initializer_list<int> codes)
{
    for (int code : codes)
        if (c.Ausgangskonfiguration == code)
            return true;
    return false;
}

bool typnummer(const LampContext &c, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        if (c.id.Sensor_Typnummer == n)
            return true;
    return false;
}

bool typ(const LampContext &c, const char *t) { return c.id.Sensor_Typ == QLatin1String(t); }
bool familie(const LampContext &c, const char *f) { return c.id.Sensor_Familie == QLatin1String(f); }

// ---------------------------------------------------------------------------
// The rows; every row whose condition holds runs, in this order.

void row1ReportedPins(double v, const LampContext &c, Lamps &l)
{
    if (c.Ausgangskonfiguration == 16) {
        l.colours({1, 2}, C::ButtonFace, C::Yellow);
        l.direct(1, c.Schaltzustand[0]);
        l.direct(2, c.Schaltzustand[1]);
        // The lamps show the reported states in either case; a ComboBox_Pin2 of 1 only suppresses
        // the analog readout.
        if (c.ComboBox_Pin2 != 1)
            l.readout(rangeRule(v, c.Wert_LO, c.Wert_HI), c.RadioButton_fallend);
    } else if (c.Ausgangskonfiguration == 2) {
        l.colours({1, 2}, C::ButtonFace, C::Yellow);
        // Both lamps show the second switching state, so in this configuration they light
        // together.
        l.direct(1, c.Schaltzustand[1]);
        l.direct(2, c.Schaltzustand[1]);
    }
}

void row2VrtPlusD2(double, const LampContext &c, Lamps &l)
{
    // Lamp 1 gets its colours here but no state: it keeps the lit or dark state it had.
    l.colours({1, 2}, C::Green, C::Yellow);
    l.direct(2, c.Schaltzustand[1]);
}

void row3VrtPlus8Antivalent(double, const LampContext &c, Lamps &l)
{
    l.colours({1}, C::ButtonFace, C::Green);
    l.colours({2}, C::ButtonFace, C::Yellow);
    // Only the value 1 counts as on here, unlike the direct write of a quint8, which accepts each
    // nonzero value. The two lamps are therefore always opposite.
    const bool d2 = c.Schaltzustand[1] == 1;
    l.direct(1, !d2);
    l.direct(2, d2);
}

void row4VrtPlus8(double, const LampContext &c, Lamps &l)
{
    l.colours({1, 2}, C::Green, C::Yellow);
    l.direct(1, c.Schaltzustand[0]);
    l.direct(2, c.Schaltzustand[1]);
}

void row5Kibo(double v, const LampContext &c, Lamps &l)
{
    // Other configurations leave colours, lamps and readout as they are.
    if (!config(c, {2, 4}))
        return;
    // The same colour for dark and lit makes the state of lamp 1 invisible, so it needs no write
    // of its own.
    l.colours({1}, C::ButtonFace, C::ButtonFace);
    l.colours({2}, C::Green, C::Yellow);
    if (c.Ausgangskonfiguration == 2) {
        switchLamp(l, c, v, Output::D2, 0);
    } else {
        const AnalogOutput a = analog(l, c, v);
        l.coded(2, inRange(a) ? 1 : 0);
    }
}

void row6NylPlusWindow(double v, const LampContext &c, Lamps &l)
{
    l.colours({1}, C::ButtonFace, C::Yellow);
    l.colours({2}, C::ButtonFace, C::Green);
    l.colours({3}, C::ButtonFace, C::Yellow);
    // Dividing by 2.0 keeps the half step of an odd width: centre 100 and width 5 give a window
    // from 97.5 to 102.5. Both edges belong to the window and light lamp 2.
    const double half = c.SpinEdit_Fensterbreite / 2.0;
    const int litLamp = v < c.SpinEdit_Fenstermitte - half ? 1
        : v <= c.SpinEdit_Fenstermitte + half            ? 2
                                                         : 3;
    // All three lamps are written on each run, so that the one lit before goes dark as soon as
    // another takes over.
    for (int lamp = 1; lamp <= 3; ++lamp)
        l.coded(lamp, lamp == litLamp ? 1 : 0);
}

void row7Fyr(double v, const LampContext &c, Lamps &l)
{
    l.colours({1}, C::ButtonFace, C::Green);
    l.colours({2}, C::ButtonFace, C::Yellow);
    switch (c.Ausgangskonfiguration) {
    case 2:
        switchLamp(l, c, v, Output::D2, 2);
        break;
    case 4:
        analogOnLamp1(l, c, v);
        break;
    case 8:
        switchD2BesideAnalog(l, c, v);
        break;
    default:
        break;
    }
}

void row8ZefaGroup(double v, const LampContext &c, Lamps &l)
{
    l.colours({1}, C::ButtonFace, C::Green);
    l.colours({2}, C::ButtonFace, C::Yellow);
    switch (c.Ausgangskonfiguration) {
    case 2:
        // Lamp 1 shows the opposite of D2. It is written only when lamp 2 was, so in the
        // hysteresis band both keep their last state and stay opposite.
        if (const std::optional<bool> on = switchLamp(l, c, v, Output::D2, 2))
            l.direct(1, !*on);
        break;
    case 4: {
        const AnalogOutput a = analog(l, c, v);
        // Lamp 1 follows the change of lamp 2 as the opposite: lit outside the range, dark inside.
        if (l.coded(2, inRange(a) ? 1 : 0))
            l.direct(1, !inRange(a));
        break;
    }
    case 8:
        // Here lamp 1 is not the opposite of lamp 2 but the in-range lamp of the analog output.
        switchD2BesideAnalog(l, c, v);
        break;
    default:
        break;
    }
}

void row9Vrt001(double v, const LampContext &c, Lamps &l)
{
    l.colours({1, 2}, C::Green, C::Yellow);
    // The switch rule for D2 runs whatever Ausgangskonfiguration says; lamp 1 receives colours
    // only.
    switchLamp(l, c, v, Output::D2, 0);
}

void row10Vrt(double v, const LampContext &c, Lamps &l)
{
    l.colours({1, 2}, C::ButtonFace, C::Yellow);
    switch (c.Ausgangskonfiguration) {
    case 2:
        switchLamp(l, c, v, Output::D2, 2);
        break;
    case 1:
        switchLamp(l, c, v, Output::D2, 2);
        // D1 has its own lamp, switching points and Wert_OM character, so the two calls do not
        // influence each other.
        switchLamp(l, c, v, Output::D1, 2);
        break;
    case 4:
        analogOnLamp1(l, c, v);
        break;
    case 8:
        switchD2BesideAnalog(l, c, v);
        break;
    default:
        break;
    }
}

// Analog output with an end-value limit: LUMI2 lit before LO and beyond the end
// value, LUMI1 lit from HI to the end value.
AnalogOutput endValueAnalog(Lamps &l, const LampContext &c, double v)
{
    // Wert_MP is the end value: from there on the step is Off again, the same as below Wert_LO,
    // and callers cannot tell the two cases apart.
    const AnalogOutput a = rangeRuleWithEnd(v, c.Wert_LO, c.Wert_HI, c.Wert_MP);
    l.readout(a, falling(c));
    return a;
}

void row11Pym(double v, const LampContext &c, Lamps &l)
{
    l.colours({1, 2}, C::ButtonFace, C::Yellow);
    switch (c.Ausgangskonfiguration) {
    case 2:
        switchLamp(l, c, v, Output::D2, 2);
        break;
    case 1:
        switchLamp(l, c, v, Output::D2, 2);
        switchLamp(l, c, v, Output::D1, 2);
        break;
    case 4:
        switch (endValueAnalog(l, c, v).step) {
        case Step::Off: l.coded(1, 0); l.coded(2, 1); break;
        // Code 2 is dark on both lamps, so inside the linear range neither is lit.
        case Step::Linear: l.coded(1, 2); l.coded(2, 2); break;
        case Step::Full: l.coded(1, 1); l.coded(2, 0); break;
        }
        break;
    default:
        break;
    }
}

void row12ClassicQel(double v, const LampContext &c, Lamps &l)
{
    switch (c.Ausgangskonfiguration) {
    case 2:
        l.colours({1, 2}, C::Green, C::Yellow);
        switchLamp(l, c, v, Output::D2, 0);
        break;
    case 1:
        switchLamp(l, c, v, Output::D2, 0);
        switchLamp(l, c, v, Output::D1, 0);
        break;
    case 4:
        l.colours({1, 2}, C::Green, C::Red);
        switch (endValueAnalog(l, c, v).step) {
        case Step::Off: l.coded(1, 0); l.coded(2, 1); break;
        case Step::Linear:
            l.coded(1, 0);
            // Code 0 is already dark. Coming from Full, lamp 2 carries 0 and is left alone; coming
            // from Off it carries 1 and goes dark with code 2.
            if (l.tag(2) != 0)
                l.coded(2, 2);
            break;
        case Step::Full: l.coded(1, 1); l.coded(2, 0); break;
        }
        break;
    default:
        break;
    }
}

// Colours of the V3 generation by output configuration (the V5 variant adds 32 with
// four lamps and treats 16 like 8).
void v3Colours(const LampContext &c, Lamps &l, bool v5)
{
    int cfg = c.Ausgangskonfiguration;
    // Only the local copy is changed, for the choice of colours. row14V5 still sees 16 and handles
    // it in its own branches.
    if (v5 && cfg == 16)
        cfg = 8;
    switch (cfg) {
    case 2:
        l.colours({1}, C::ButtonFace, C::ButtonFace);
        l.colours({2}, C::Green, C::Yellow);
        break;
    case 1:
    case 16:
        l.colours({1, 2}, C::Green, C::Yellow);
        break;
    case 32:
        if (v5)
            l.colours({1, 2, 3, 4}, C::Green, C::Yellow);
        else
            l.colours({1, 2}, C::Green, C::Yellow);
        break;
    case 64:
        l.colours({1, 2, 3}, C::Green, C::Yellow);
        break;
    case 4:
        // Red is the lit colour because this lamp is lit outside the analog range, see
        // outOfRangeLamp1; inside the range it shows green.
        l.colours({1}, C::Green, C::Red);
        l.colours({2}, C::ButtonFace, C::ButtonFace);
        break;
    case 8:
        l.colours({1}, C::Green, C::Red);
        l.colours({2}, C::Green, C::Yellow);
        break;
    default:
        break;
    }
}

void outOfRangeLamp1(Lamps &l, const LampContext &c, double v)
{
    // Below LO and from HI on share code 1, so a jump across the whole range does not rewrite the
    // lamp.
    l.coded(1, inRange(analog(l, c, v)) ? 0 : 1);
}

void row13V3(double v, const LampContext &c, Lamps &l)
{
    // Colours come first, then the states. This row computes the states from the measured value
    // and the switching points, while row14V5 takes them from Schaltzustand.
    v3Colours(c, l, false);
    switch (c.Ausgangskonfiguration) {
    case 2:
        switchLamp(l, c, v, Output::D2, 0);
        break;
    case 1:
    case 16:
        switchLamp(l, c, v, Output::D2, 0);
        switchLamp(l, c, v, Output::D1, 0);
        break;
    case 4:
        outOfRangeLamp1(l, c, v);
        break;
    case 8:
        switchLamp(l, c, v, Output::D2, 0);
        outOfRangeLamp1(l, c, v);
        break;
    case 32:
    case 64:
        switchLamp(l, c, v, Output::D3, 0);
        switchLamp(l, c, v, Output::D2, 0);
        switchLamp(l, c, v, Output::D1, 0);
        break;
    default:
        break;
    }
}

void row14V5(double v, const LampContext &c, Lamps &l)
{
    v3Colours(c, l, true);
    const int cfg = c.Ausgangskonfiguration;
    // In configurations 8 and 16 the reported state drives lamp 2 only, since lamp 1 belongs to
    // the analog range below.
    if (cfg == 2 || cfg == 8 || cfg == 16) {
        l.direct(2, c.Schaltzustand[1]);
    } else if (cfg == 1) {
        l.direct(1, c.Schaltzustand[0]);
        l.direct(2, c.Schaltzustand[1]);
    } else if (cfg == 32 || cfg == 64) {
        // Lamp n shows entry n - 1 of Schaltzustand: configuration 32 uses all four entries, 64
        // the first three.
        for (int lamp = 1; lamp <= (cfg == 32 ? 4 : 3); ++lamp)
            l.direct(lamp, c.Schaltzustand[size_t(lamp - 1)]);
    }
    // None of these configurations writes lamp 1 directly above, so the coded write and its Tag
    // are the only source of its state.
    if (cfg == 4 || cfg == 8 || cfg == 16)
        outOfRangeLamp1(l, c, v);
}

void row15VrtPlus9999(double v, const LampContext &c, Lamps &l)
{
    // The first switch sets only colours, the second only states. A new configuration needs a case
    // in both.
    switch (c.Ausgangskonfiguration) {
    case 2:
    case 4:
        l.colours({1}, C::ButtonFace, C::Green);
        l.colours({2}, C::ButtonFace, C::Yellow);
        break;
    case 1:
    case 8:
    case 16:
    case 32:
        l.colours({1, 2}, C::Green, C::Yellow);
        break;
    case 64:
        l.colours({1, 2, 3}, C::Green, C::Yellow);
        break;
    default:
        break;
    }
    switch (c.Ausgangskonfiguration) {
    case 2:
        // As in row8ZefaGroup, lamp 1 is the opposite of D2 and changes only together with lamp 2.
        if (const std::optional<bool> on = switchLamp(l, c, v, Output::D2, 0))
            l.direct(1, !*on);
        break;
    case 1:
    case 16:
        switchLamp(l, c, v, Output::D2, 0);
        switchLamp(l, c, v, Output::D1, 0);
        break;
    case 4: {
        const bool inside = inRange(analog(l, c, v));
        // Each lamp has its own Tag, and opposite codes keep exactly one of the two lit once both
        // are written.
        l.coded(1, inside ? 0 : 1);
        l.coded(2, inside ? 1 : 0);
        break;
    }
    case 8: {
        switchLamp(l, c, v, Output::D2, 0);
        const bool inside = inRange(analog(l, c, v));
        // Inside the range the code is 0 and the lamp is lit, outside it is 1 and dark, so the
        // short form of coded() would show the reverse.
        l.coded(1, inside ? 0 : 1, inside); // this row codes the in-range lamp the other way round
        break;
    }
    case 32:
    case 64:
        switchLamp(l, c, v, Output::D3, 0);
        switchLamp(l, c, v, Output::D2, 0);
        switchLamp(l, c, v, Output::D1, 0);
        break;
    default:
        break;
    }
}

// One table entry: the condition and the action run when it holds. Both are plain function
// pointers, so a lambda used here must not capture anything.
struct LampRow {
    int number;
    bool (*holds)(const LampContext &);
    void (*run)(double, const LampContext &, Lamps &);
};

// The conditions are not all exclusive: a kibo with Sensor_Typnummer 21 runs rows 1 and 5. When
// two rows write the same lamp or colour, the later one has the last word, and its coded writes
// compare with the Tag the earlier one left. Rows 9 and 10, and likewise 13 and 14, exclude each
// other through their opposite tests.
const LampRow kRows[] = {
    {1, [](const LampContext &c) { return typnummer(c, {7, 21}); }, row1ReportedPins},
    {2, [](const LampContext &c) { return typ(c, "vrt+") && typnummer(c, {6, 10}); }, row2VrtPlusD2},
    {3, [](const LampContext &c) { return typ(c, "vrt+") && typnummer(c, {8}) && config(c, {2, 4}); },
     row3VrtPlus8Antivalent},
    {4, [](const LampContext &c) { return typ(c, "vrt+") && typnummer(c, {8}) && !config(c, {2, 4}); },
     row4VrtPlus8},
    {5, [](const LampContext &c) { return typ(c, "kibo"); }, row5Kibo},
    {6, [](const LampContext &c) { return typ(c, "nyl+"); }, row6NylPlusWindow},
    {7, [](const LampContext &c) { return familie(c, "qel") && typ(c, "fyr"); }, row7Fyr},
    {8, [](const LampContext &c) {
         return typ(c, "zefa") || typ(c, "hub+") || typ(c, "welo") || typ(c, "fyrf") || typ(c, "hovf");
     }, row8ZefaGroup},
    {9, [](const LampContext &c) {
         return familie(c, "vrt")
             && (c.id.Typcode_vrt == QLatin1String("001") || c.id.Typcode_vrt == QLatin1String("002"));
     }, row9Vrt001},
    {10, [](const LampContext &c) {
         return familie(c, "vrt") && c.id.Typcode_vrt != QLatin1String("001")
             && c.id.Typcode_vrt != QLatin1String("002");
     }, row10Vrt},
    {11, [](const LampContext &c) { return c.id.Flag_pym && !typ(c, "V3"); }, row11Pym},
    {12, [](const LampContext &c) { return c.id.classicQel; }, row12ClassicQel},
    {13, [](const LampContext &c) { return familie(c, "qel") && typ(c, "V3") && !c.id.V5_Protokoll; },
     row13V3},
    {14, [](const LampContext &c) { return familie(c, "qel") && typ(c, "V3") && c.id.V5_Protokoll; },
     row14V5},
    {15, [](const LampContext &c) { return typ(c, "vrt+") && typnummer(c, {9999}); }, row15VrtPlus9999},
};

} // namespace

void LEDS(double Wert, const LampContext &ctx, LampPanel &panel)
{
    // The wrapper holds nothing but the panel reference, so building it anew for each value loses
    // no state.
    Lamps lamps(panel);
    for (const LampRow &row : kRows)
        if (row.holds(ctx))
            row.run(Wert, ctx, lamps);
}

QString voltsText(double volts)
{
    // Each thread has its own memo, so no lock is needed. The unit is part of the text, which is
    // why volts and milliamps use separate memos.
    thread_local codecs::NumberTextMemo memo;
    return memo.text(volts, 1, [volts](const QLocale &l) { return codecs::fixedText(l, volts, 1) + QStringLiteral(" V"); });
}

QString milliampsText(double milliamps)
{
    thread_local codecs::NumberTextMemo memo;
    return memo.text(milliamps, 1,
                     [milliamps](const QLocale &l) { return codecs::fixedText(l, milliamps, 1) + QStringLiteral(" mA"); });
}

void showNoValue(LampPanel &panel)
{
    // A Tag no state of the model uses, so that no code counts as drawn.
    constexpr int kNothingDrawn = -1;
    // Equal colours hide the lamps' state, and the Tag of -1 makes the next coded write go through
    // whatever its code. The analog readout and the visibility of the lamps are not touched.
    for (int lamp = 1; lamp <= 4; ++lamp) {
        panel.setLampColours(lamp, LampColour::ButtonFace, LampColour::ButtonFace);
        panel.setLampLit(lamp, false);
        panel.setLampTag(lamp, kNothingDrawn);
    }
}

void resetLamps(LampPanel &panel)
{
    // LEDS does not make lamps visible again, so that has to happen elsewhere after a reset.
    for (int lamp = 1; lamp <= 4; ++lamp)
        panel.setLampVisible(lamp, false);
    panel.setLampLit(1, false);
    // With Tag 2 on all lamps, the next coded write with 0 or 1 takes effect, while one with 2 is
    // skipped as already drawn.
    for (int lamp = 1; lamp <= 4; ++lamp)
        panel.setLampTag(lamp, 2);
}

} // namespace measure
