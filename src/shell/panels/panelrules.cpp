/*
 * Computes what a control's choice means for registers, flag bits and panel layouts, as plain
 * functions from values to values or to rows of constant tables. They keep no state and may be
 * called in any order; only the gavx threshold texts depend on something outside, the default
 * QLocale. Pointers and references returned lead into the static tables, so callers never free
 * them. Several functions come in pairs that must agree, such as the two trigger rules and the two
 * nyl limits.
 */
#include "shell/panels/panelrules.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>

namespace panels {

namespace {
// Round half to even under the default rounding mode.
long roundEven(double v) { return std::lrint(v); }
} // namespace

int mountingDistance(int maximum, int offset, int position) { return maximum + offset - position; }

uint8_t mountingRegister(int d, bool alternative)
{
    // Standard example: d = 20 gives 61.32 - 22.307 = 39.013, so 39. A short distance goes
    // negative and wraps in the mask: d = 5 gives -6.977, rounded to -7, stored as 249.
    const double v = alternative ? ((d * 3.1025 + 10.67) / 0.8138) - 40 : d * 3.066 - 22.307;
    return uint8_t(roundEven(v) & 0xFF);
}

int mountingPictureTop(int position) { return int(roundEven(position * 0.8)) + 16; }

int responseTimeGak(int code, bool fixedRate)
{
    if (fixedRate)
        return 1950;
    if (code < 0 || code > 15)
        return 0;
    if (code <= 2)
        return 300;
    // Codes 3 to 12 give 450 to 1800 µs in steps of 150; 13 to 15 fall through to 1950.
    if (code <= 12)
        return 150 * code;
    return 1950;
}

int responseTimeGavm(const QString &recipe0)
{
    bool ok = false;
    const int value = recipe0.trimmed().toInt(&ok);
    // The low five bits alone count: "35" gives 35 & 31 = 3 and so 450 µs, while 16 to 31 give
    // 1950.
    const int c = (ok ? value : 0) & 31;
    if (c >= 16)
        return 1950;
    return responseTimeGak(c, false);
}

// The rows of ComboBox_Ansprechzeit: "automatisch", "für senkrechte Montage",
// "<= 900 µs", "<= 450 µs".
const AnsprechzeitRow kAnsprechzeit[] = {
    {false, 15},
    {true, -1},
    {false, 6},
    {false, 3},
};

const AnsprechzeitRow *ansprechzeitRow(int index)
{
    if (index < 0 || index >= int(std::size(kAnsprechzeit)))
        return nullptr;
    return &kAnsprechzeit[index];
}

SpliceBoxes spliceBoxes(bool upper, bool lower, bool upperFirst)
{
    // With both boxes off, the first test ticks one and the second then finds it ticked:
    // upperFirst ends with lower alone, the other order with upper alone.
    if (upperFirst) {
        if (!upper)
            lower = true;
        if (!lower)
            upper = true;
    } else {
        if (!lower)
            upper = true;
        if (!upper)
            lower = true;
    }
    return {upper, lower};
}

// ComboBox_gavm_Funktion_D2; the last row is index 3 without bit 18.
const GavmFunction kGavmFunctions[] = {
    {true, false, false, 0, -1},
    {true, true, false, 1, -1},
    {false, false, true, -1, -1},
    {true, true, true, 2, -1},
    {true, false, false, 0, 0},
};

GavmFunction gavmFunction(int index, bool bit18)
{
    if (index < 0 || index > 3)
        return kGavmFunctions[0];
    // The fifth row is no combo item: it equals row 0 but also sends the combo back to index 0.
    if (index == 3 && !bit18)
        return kGavmFunctions[4];
    return kGavmFunctions[index];
}

// gak by the SwiftLearn index 0 (standard), 1 (label), 2 (splice).
const TeachLayout kGakTeach[] = {
    {true, 420, true, 211, true, 570, 212, 2, false},
    {true, 646, false, 9, false, -1, -1, 0, true},
    {false, -1, false, -1, true, 135, 646, 1, true},
};

const TeachLayout *gakTeachLayout(int index)
{
    if (index < 0 || index >= int(std::size(kGakTeach)))
        return nullptr;
    return &kGakTeach[index];
}

const TeachLayout &gavmTeachLayout(bool swiftLearn, bool etikett)
{
    // The gavm page has the gak page's three layouts: standard, label, splice.
    if (!swiftLearn)
        return kGakTeach[0];
    return kGakTeach[etikett ? 1 : 2];
}

namespace {
constexpr double kGavxMax = 102.3;
std::optional<double> localNumber(const QString &text)
{
    bool ok = false;
    const double v = QLocale().toDouble(text.trimmed(), &ok);
    // Texts such as "inf" or "nan" can convert successfully, so the finite test has to follow.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}
} // namespace

bool gavxThresholdValid(const QString &text)
{
    const std::optional<double> v = localNumber(text);
    return v && *v >= 0 && *v <= kGavxMax;
}

QString gavxThresholdRestore(int tag) { return QLocale().toString(tag / 100.0, 'g', 15); }

int gavxWorkingMode(int flags) { return (flags & 240) / 16; }

int gavxResponseTimeUs(int flags)
{
    const int n = flags & 15;
    // Flags 53 hold mode 3 in the upper bits and n = 5 here, which gives 750 µs.
    return n <= 2 ? 300 : n <= 13 ? n * 150 : 1950;
}

int gavxThresholdTag(const QString &text)
{
    const std::optional<double> v = localNumber(text);
    // The tag counts hundredths: 12.5 becomes 1250. The range is not tested here but in
    // gavxThresholdValid.
    return v ? int(roundEven(*v * 100)) : 0;
}

// RadioGroup_Triggermode: bit 6, bit 7 with pnp, bit 7 with npn.
struct TriggerRow {
    bool bit6, pnp7, npn7;
};
const TriggerRow kTrigger[] = {
    {false, true, false}, // "Zustandswechsel von 0 auf 1"
    {false, false, true}, // "Zustandswechsel von 1 auf 0"
    {true, true, false},  // "Logischer Zustand = 1"
    {true, false, true},  // "Logischer Zustand = 0"
};

TriggerBits qrvTrigger(int index, bool npn)
{
    const TriggerRow &r = kTrigger[index < 0 || index > 3 ? 0 : index];
    return {npn ? r.npn7 : r.pnp7, r.bit6};
}

// Agrees with bit 7 in the first two rows of kTrigger: index 0 sets it with pnp, index 1 with npn.
bool qrvPTrigger(int index, bool npn) { return (index == 0) != npn; }

struct QrvOutputRow {
    const char *f2d2off; // D2 "Öffner"
    const char *f2d2on;  // D2 "Schließer"
    const char *f3;
};
const QrvOutputRow kQrvOutputs[] = {
    {"11011110", "10001011", "00011110"},
    {"01110110", "00100011", "00011110"},
    {"01111110", "00101011", "00111110"},
    {"11010100", "10000001", "00111110"},
};

QrvOutputs qrvOutputs(int d1, int d2)
{
    if (d1 < 0 || d1 > 3 || d2 < 0 || d2 > 1)
        return {nullptr, nullptr};
    const QrvOutputRow &r = kQrvOutputs[d1];
    return {d2 == 0 ? r.f2d2off : r.f2d2on, r.f3};
}

int nylplusRange(bool wide) { return wide ? 35 : 12; }

NylplusCentre nylplusCentre(int position, int range)
{
    // Maps -range/2..range/2 onto 0..4095. Range 12 and position 2 give 8 * 4095 / 12 = 2730, and
    // a largest width of 10.8 - 4 = 6.8, so 7.
    const int mitte = int(roundEven((range / 2.0 + position) * 4095 / range));
    int widthMax = int(roundEven(range * 0.9 - 2 * std::abs(position)));
    // Near the edge the width would vanish or go negative: range 12 and position 6 give -1.2, so
    // the maximum is held at 1.
    if (widthMax <= 0)
        widthMax = 1;
    return {mitte, widthMax};
}

int nylplusWidth(int position, int range) { return int(roundEven(position * 4095.0 / range)); }

const NylplusAnalog kNylplusAnalog[] = {
    {"snyl_steigend", 54, " 0 V", 9, "10 V", true, true, false},
    {"snyl_fallend", 9, "10 V", 54, " 0 V", true, true, true},
    {"snyl_steigend", 54, " 4 mA", 9, "20 mA", false, true, false},
    {"snyl_fallend", 9, "20 mA", 54, " 4 mA", false, true, true},
};

const NylplusAnalog *nylplusAnalog(int index)
{
    if (index < 0 || index >= int(std::size(kNylplusAnalog)))
        return nullptr;
    return &kNylplusAnalog[index];
}

// D2 moved up to 50 pushes a D1 of 50 to 51; D1 moved down to 50 pulls a D2 of 60 to 49.
int nylD1After(int d1, int d2) { return d2 >= d1 ? d2 + 1 : d1; }
int nylD2After(int d1, int d2) { return d2 >= d1 ? d1 - 1 : d2; }

double nylSheetClamp(double pos) { return std::clamp(pos, -3000.0, 3000.0); }
// The clamp keeps Left between 11 and 71, with 41 for position 0.
int nylSheetLeft(double pos) { return int(roundEven(nylSheetClamp(pos) / 100)) + 41; }

// Keeps bit 2, replaces the two bits below it and drops the rest: flags 7 with voltage give 4 | 2
// = 6.
int nyl113AscFlags(int flags, int outputType) { return (flags & 4) | (outputType == 1 ? 2 : 1); }
// Touches bit 2 alone, the one nyl113AscFlags carries over, so the two can be applied in either
// order.
int nyl113Characteristic(int flags, bool falling) { return falling ? flags | 4 : flags & ~4; }
int nyl113Leds(int value, bool off) { return off ? value | 1 : value & ~1; }

} // namespace panels
