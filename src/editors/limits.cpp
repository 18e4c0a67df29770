/*
 * Turns sensor settings into permitted distances: the foreground suppression runs through a chain
 * of limits, an entered detect range is accepted or put back, and strobe start and cycle time are
 * computed from such values. Kind, family and range class pick rows from small tables, and a
 * search ends at the first match, so row order matters. limitFs hands one running value from step
 * to step, while checkDr takes its bounds from drRange and then compares with the output points.
 * Apart from kzrModel, which reads the connected sensor's globals, and the translated texts,
 * results depend on the arguments alone.
 */
#include "editors/limits.h"
#include "link/state.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace editors {

namespace {
// The catalogue files these texts under the namespace.
QString tr(const char *text) { return QCoreApplication::translate("editors", text); }
// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4. Inside
// this namespace the name hides the C library's round, which would give 3 and 4.
qint64 round(double v) { return qint64(std::nearbyint(v)); }

constexpr double kUnitsPerMm = 5.822; // echo-time units per millimetre

QString threeTimesMessage()
{
    return tr("Die Vordergrundausblendung wurde 3 x kleinster teachbarer Wert begrenzt.");
}
} // namespace

bool textIs(const QString &s, const char *t) { return s == QLatin1String(t); }

bool kzrModel() { return textIs(Sensor_Typ, "V3") && textIs(Modellvariante, "kzr"); }

// With vn5 = 1000 the permitted span is 10 to 1990, so 2100 becomes 1990 and 5 becomes 10.
double clampToZeroPoint(double v, double vn5)
{
    constexpr double kSpan = 990;
    return qBound(vn5 - kSpan, v, vn5 + kSpan);
}

bool zefaOrHub(const QString &typ) { return textIs(typ, "zefa") || textIs(typ, "hub+"); }

bool kiboFamily(const QString &typ)
{
    return textIs(typ, "kibo") || textIs(typ, "welo") || textIs(typ, "fyrf") || textIs(typ, "hovf");
}

bool hasSwitchingChannels(const QString &typ) { return textIs(typ, "vrt+") || textIs(typ, "q_ta"); }

bool isKtKind(const QString &typ)
{
    return textIs(typ, "V3") || textIs(typ, "fyr") || zefaOrHub(typ) || kiboFamily(typ) || hasSwitchingChannels(typ);
}

// ---- foreground suppression ----

namespace {

enum class FsUpper { ThreeKt, DrMinus50, DrMinus100 };
enum class FsLower { Bz, Kt };
// A row gives the upper and lower limit of step 5. The fourth row takes every kind without
// switching channels that the earlier rows left over, V3 among them, so a new family row has to
// stand before it.
struct FsFamilyRow {
    bool (*matches)(const QString &typ);
    FsUpper upper;
    bool message; // the 3 x message when the upper limit applies
    FsLower lower;
};
// By family, the first matching row.
const FsFamilyRow kFsFamilies[] = {
    {zefaOrHub, FsUpper::ThreeKt, true, FsLower::Bz},
    {[](const QString &t) { return textIs(t, "fyr"); }, FsUpper::DrMinus50, false, FsLower::Bz},
    {kiboFamily, FsUpper::ThreeKt, true, FsLower::Bz},
    {[](const QString &t) { return !hasSwitchingChannels(t); }, FsUpper::DrMinus100, false, FsLower::Bz},
    {hasSwitchingChannels, FsUpper::ThreeKt, true, FsLower::Kt},
};

// The nearest points by output configuration. A step tests a point; with a
// set point it first tests that switching channel's set point, and the point
// only when the set point did not limit. `mode` names the channel whose mode
// must not be "aus" for the point test.
enum class Near { XA, XC, XE, XG, LO };
struct NearStep {
    int setPoint; // 0 none, 1 SSC1, 2 SSC2
    Near point;
    int mode; // 0 none, 1 SSC1, 2 SSC2
};
struct NearRow {
    int config;
    // Entries of steps beyond count are zero-filled and would read as a test of XA, so the loop
    // must stop at count.
    int count;
    NearStep steps[4];
};
// Looked up by equality with the whole configuration value. The steps of a row run in order on the
// same running value, so each one can only tighten what the one before it left.
const NearRow kNearest[] = {
    {1, 2, {{1, Near::XA, 1}, {2, Near::XC, 0}}},
    {2, 1, {{1, Near::XA, 1}}},
    {4, 1, {{0, Near::LO, 0}}},
    {8, 2, {{1, Near::XA, 1}, {0, Near::LO, 0}}},
    {16, 4, {{1, Near::XA, 1}, {2, Near::XC, 2}, {0, Near::XC, 0}, {0, Near::LO, 0}}},
    {32, 4, {{0, Near::XA, 1}, {0, Near::XC, 0}, {0, Near::XE, 0}, {0, Near::XG, 0}}},
    {64, 3, {{0, Near::XA, 1}, {0, Near::XC, 0}, {0, Near::XG, 0}}},
};

double nearValue(const FsInput &in, Near p)
{
    switch (p) {
    case Near::XA: return in.xa;
    case Near::XC: return in.xc;
    case Near::XE: return in.xe;
    case Near::XG: return in.xg;
    case Near::LO: return in.lo;
    }
    // Not reached for the enumerators above; it gives the function a value on every path.
    return 0;
}

QString nearMessage(Near p)
{
    // Indexed by the enumerator's number, so the order must follow Near: XA is D2, XC is D1, XE is
    // D4 and XG is D3. LO has no entry and is therefore handled before the lookup.
    static const char *const kOutputs[] = {"D2", "D1", "D4", "D3"};
    if (p == Near::LO)
        return tr("Die Vordergrundausblendung wurde auf den sensornahe Kennlinien-Knickpunkt begrenzt.");
    return tr("Die Vordergrundausblendung wurde auf den sensornahen Schaltpunkt von %1 begrenzt.")
        .arg(QLatin1String(kOutputs[int(p)]));
}

} // namespace

// The order of the steps is part of the result, as is the message: each step that reports
// overwrites the text of an earlier one. No lower limit follows step 7, so the nearest point has
// the last word over the blind zone.
FsResult limitFs(double fs, const FsInput &in)
{
    const QString &typ = in.typ;
    FsResult r;

    // 1, 2: the margin below the nearest point.
    double tempo = 1;
    // The margin is 1 for a V3 with v5 set and for kinds not named here, otherwise 0. With a point
    // at 200 and fs = 250 the result is 199 or 200 accordingly.
    if (textIs(typ, "fyr") || zefaOrHub(typ) || kiboFamily(typ) || hasSwitchingChannels(typ))
        tempo = 0;
    else if (!in.v5 && textIs(typ, "V3"))
        tempo = 0;
    r.tempo = tempo;

    // 3: not nearer than the blind zone of the expert form.
    if (in.formBz && *in.formBz > fs)
        fs = *in.formBz;

    // 4
    if (zefaOrHub(typ) && (in.reichweitentyp == 4 || in.reichweitentyp == 1) && in.zefaWr1ms &&
        fs > in.dr - 100 + in.bz)
        fs = in.dr - 100 + in.bz;

    // 5
    for (const FsFamilyRow &row : kFsFamilies) {
        if (!row.matches(typ))
            continue;
        // For dr = 1000 and kt = 100 the three choices give 300, 950 and 900.
        const double upper = row.upper == FsUpper::ThreeKt   ? 3 * in.kt
                             : row.upper == FsUpper::DrMinus50 ? in.dr - 50
                                                               : in.dr - 100;
        if (fs > upper) {
            fs = upper;
            if (row.message)
                r.message = threeTimesMessage();
        }
        // The lower limit is applied after the upper one and wins when the two cross: dr = 120 and
        // bz = 50 under the dr - 100 rule gives first 20, then 50.
        const double lower = row.lower == FsLower::Bz ? in.bz : in.kt;
        if (fs < lower)
            fs = lower;
        // Without this the broader rows further down would also apply their limits.
        break;
    }

    // 6
    if (textIs(typ, "V3")) {
        // A V3 has already been held to dr - 100 by its table row; this adds the second ceiling.
        // With dr = 1000 and kt = 100, an entry of 950 goes to 900 and then to 300.
        if (fs > 3 * in.kt) {
            fs = 3 * in.kt;
            r.message = threeTimesMessage();
        }
        // These ceilings set no message, so a text from an earlier step stays. Range types outside
        // 0 to 6 get no ceiling here.
        const int rt = in.reichweitentyp;
        if ((rt == 0 || rt == 1 || rt == 6) && fs > 999)
            fs = 999;
        else if (rt >= 2 && rt <= 5 && fs > 9990)
            fs = 9990;
    }

    // 7: the switching-channel conditions hold only where there are channels;
    // a combo left over from an earlier set must not switch a point test off.
    const bool channels = hasSwitchingChannels(typ);
    auto modus = [&](int ssc) { return ssc == 1 ? in.ssc1Modus : in.ssc2Modus; };
    for (const NearRow &row : kNearest) {
        if (row.config != in.config)
            continue;
        // A lowered fs carries over to the next step. In configuration 1 with xa = 200, xc = 150,
        // no margin and fs = 300, the value goes to 200 and then to 150, and the message names D1.
        // With the two points swapped the second test does not hold and the message stays with D2.
        for (int i = 0; i < row.count; ++i) {
            const NearStep &s = row.steps[i];
            if (channels && s.setPoint != 0) {
                const double sp = s.setPoint == 1 ? in.ssc1Sp1 : in.ssc2Sp1;
                // A set point counts only while its channel's mode is item 4. The value lands
                // exactly on the set point, without the margin, and the step's own point is then
                // skipped.
                if (modus(s.setPoint) == 4 && fs >= sp) {
                    fs = sp;
                    r.message = tr("Die Vordergrundausblendung wurde auf SSC%1 begrenzt.").arg(s.setPoint);
                    continue;
                }
            }
            // Mode 0 skips just this step; later steps of the row still run. A missing combo gives
            // -1 and therefore does not skip.
            if (channels && s.mode != 0 && modus(s.mode) == 0)
                continue;
            const double p = nearValue(in, s.point);
            // Equality also limits. With a margin of 0 the value then stays the same, yet the
            // message is set.
            if (fs >= p) {
                fs = p - tempo;
                r.message = nearMessage(s.point);
            }
        }
        break;
    }

    r.fs = fs;
    return r;
}

// ---- detect range ----

namespace {

// One row of a range table: when the key matches, both limits are replaced together.
struct ClassLimit {
    int key;
    double lower, upper;
};
// qel V5 by range class.
const ClassLimit kV5Classes[] = {
    {0, 350, 999}, {1, 600, 999}, {2, 2000, 9990}, {3, 5000, 9990}, {4, 8000, 9990}, {5, 1300, 9990}, {6, 250, 999},
};
// qel by a range variant (Wert_TY_hps) other than 0.
const ClassLimit kHpsVariants[] = {
    {100, 990, 999}, {101, 1500, 9990}, {104, 1500, 9990}, {102, 5000, 9990}, {103, 8000, 9990},
};
// zefa and hub+ by range class.
const ClassLimit kZefaClasses[] = {
    {1, 350, 500}, {2, 600, 1000}, {3, 1300, 2000}, {4, 250, 500},
};

// Leaves r untouched when no row has the key, so limits set earlier by the caller remain in force.
bool applyRow(const ClassLimit *begin, const ClassLimit *end, int key, DrRange &r)
{
    for (const ClassLimit *row = begin; row != end; ++row)
        if (row->key == key) {
            r.lower = row->lower;
            r.upper = row->upper;
            return true;
        }
    return false;
}

// A point of an output beyond which the detect range must lie.
struct BeyondRow {
    int configs; // bit set of the output configurations that have the output
    // A pointer to member lets one loop in checkDr serve all four outputs.
    OutputPoints DrInput::*output;
    const char *name;
};
// Row order is the order of the messages, D2 first. The configurations are powers of two, so a
// single mask can name several of them.
const BeyondRow kBeyond[] = {
    {1 | 2 | 8 | 16 | 32 | 64, &DrInput::d2, "D2"},
    {1 | 16 | 32 | 64, &DrInput::d1, "D1"},
    {32 | 64, &DrInput::d3, "D3"},
    {32, &DrInput::d4, "D4"},
};
// The configurations with an analogue output, as in the output tabs that show IU.
constexpr int kAnalogConfigs = 4 | 8 | 16;

QString resetLine() { return QLatin1Char('\n') + tr("Setze Tastweite zurück"); }

} // namespace

// Starts from a general range and lets more specific rules overwrite it, so the last rule that
// applies wins. For a qel V3 with v5, bz = 50 and range class 2 the range goes from 150..9990 to
// 2000..9990; a tyHps of 101 then makes it 1500..9990.
DrRange drRange(const DrInput &in)
{
    const QString &typ = in.typ;
    DrRange r{in.bz + 100, 9990};
    if (textIs(typ, "fyr"))
        r.lower = in.bz + 79;
    else if (kiboFamily(typ) || hasSwitchingChannels(typ))
        r.lower = in.gt;

    if (textIs(in.familie, "qel")) {
        r.upper = in.vsNummer <= 35 ? 8800 : 9990;
        if (in.reichweitentyp == 0 || in.reichweitentyp == 1)
            r.upper = 999;
        // Class 6, for instance, replaces both limits by 250 and 999, so the blind zone no longer
        // counts in the lower one.
        if (in.v5)
            applyRow(std::begin(kV5Classes), std::end(kV5Classes), in.reichweitentyp, r);
        if (in.tyHps != 0)
            applyRow(std::begin(kHpsVariants), std::end(kHpsVariants), in.tyHps, r);
    }
    if (textIs(in.familie, "vrt"))
        r.upper = 500;
    // The lower limit is already gt for this kind, which leaves a window of 200 above it.
    if (textIs(typ, "hovf"))
        r.upper = in.gt + 200;
    if (textIs(typ, "fyr") && textIs(in.familie, "qel"))
        r.upper = 500;
    // Stands after the family rule, so these kinds reach 2000 even in the vrt family.
    if (textIs(typ, "kibo") || textIs(typ, "welo"))
        r.upper = 2000;
    // Comes last and replaces both limits for classes 1 to 4; other classes keep what was worked
    // out above.
    if (zefaOrHub(typ))
        applyRow(std::begin(kZefaClasses), std::end(kZefaClasses), in.reichweitentyp, r);
    return r;
}

DrOutcome checkDr(double entry, double drTemp, const DrInput &in)
{
    DrOutcome o{entry, {}};
    // Every refusal falls back to drTemp, and drTemp is not exempt from the checks that follow.
    // With a range of 150 to 9990, an entry of 12000, drTemp = 500 and a D2 point at 600, there
    // are two messages and the value is 500.
    auto refuse = [&](const QString &text) {
        o.messages << text + resetLine();
        o.value = drTemp;
    };

    const DrRange range = drRange(in);
    const QString limitText = tr("gewählte Tastweite");
    if (o.value > range.upper)
        refuse(limitText + QLatin1Char('>') + QString::number(round(range.upper)) + QStringLiteral(" mm"));
    if (o.value < range.lower)
        refuse(limitText + QLatin1Char('<') + QString::number(round(range.lower)) + QStringLiteral(" mm"));

    for (const BeyondRow &row : kBeyond) {
        if (!(in.config & row.configs))
            continue;
        const OutputPoints &p = in.*row.output;
        // Written as a negated "greater than" so that equality is refused, and a NaN as well,
        // which passes both range comparisons above.
        if (p.fenster && !(o.value > p.far))
            refuse(tr("Tastweite <= sensorferner Schaltpunkt %1").arg(QLatin1String(row.name)));
        else if (!p.fenster && !(o.value > p.near))
            refuse(tr("Tastweite <= sensornaher Hysteresepunkt %1").arg(QLatin1String(row.name)));
    }
    if (in.config & kAnalogConfigs) {
        // With the end-value limit on, hi is not looked at, and mp is compared for a classic qel
        // only.
        if (in.mpOn) {
            if (in.classicQel && !(o.value > in.mp))
                refuse(tr("Tastweite <= Endwertbegrenzung"));
        } else if (!(o.value > in.hi)) {
            refuse(tr("Tastweite <= sensorferne Fenstergrenze"));
        }
    }
    return o;
}

// ---- strobe start and cycle time ----

StrobeStart strobeStart(int spinMm, double fs, double dr)
{
    StrobeStart s;
    // The low 16 bits are kept before the lower bound is compared, matching the width of st.
    qint64 st = round(spinMm * kUnitsPerMm) & 0xFFFF;
    // For fs = 50 the bound is 291 + 34 = 325 units. A spin value of 50 mm gives 291 and is raised
    // to 325, shown as 56; 100 mm gives 582 and stays, shown as 100.
    const qint64 floor = round(fs * kUnitsPerMm) + 34;
    if (st < floor)
        st = floor;
    s.st = quint16(st & 0xFFFF);
    s.lower = int(round(fs + 34 / kUnitsPerMm));
    s.upper = int(round(dr));
    s.shown = int(round(s.st / kUnitsPerMm));
    return s;
}

// Picks a formula by family and kind. A qel V3 with dr = 1000 and rr = 200 takes dr * 5.822 + rr =
// 6022, shown as "6 ms"; a qel fyr with rr = 100 takes 100 * 5.21 * 16 = 8336, shown as "8 ms".
int zykluszeit(const QString &familie, const QString &typ, double rr, double dr)
{
    struct Row {
        bool (*matches)(const QString &familie, const QString &typ);
        double (*time)(double rr, double dr);
    };
    // The first matching row.
    static const Row kRows[] = {
        {[](const QString &f, const QString &) { return textIs(f, "vrt"); }, [](double rr, double) { return rr * 1000; }},
        {[](const QString &f, const QString &t) { return textIs(f, "qel") && textIs(t, "fyr"); },
         [](double rr, double) { return rr * 5.21 * 16; }},
        {[](const QString &f, const QString &t) { return textIs(f, "qel") && zefaOrHub(t); },
         [](double rr, double) { return rr * 6.4 * 16; }},
        {[](const QString &, const QString &t) { return kiboFamily(t); }, [](double rr, double) { return rr; }},
        {[](const QString &, const QString &t) { return !hasSwitchingChannels(t); },
         [](double rr, double dr) { return dr * kUnitsPerMm + rr; }},
        {[](const QString &, const QString &) { return true; }, [](double rr, double) { return rr * 1000; }},
    };
    for (const Row &row : kRows)
        if (row.matches(familie, typ)) {
            const double t = row.time(rr, dr);
            // The bound of 2e9 keeps the conversion inside a 32-bit int; an infinite or NaN time
            // becomes 0.
            return std::isfinite(t) ? int(std::nearbyint(qBound(-2e9, t, 2e9))) : 0;
        }
    // Not reached, because the last row matches everything.
    return 0;
}

QString zykluszeitText(int us)
{
    return QString::number(round(us / 1000.0)) + QStringLiteral(" ms");
}

} // namespace editors
