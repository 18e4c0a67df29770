#include "shell/panels/filtersteps.h"

#include <QLocale>
#include <cmath>

namespace filtersteps {

namespace {

// Positions 0 to 25 of the mean-value scroll bar: the strength written for a
// position and the highest strength shown there (the lowest is the row above's + 1).
struct MeanStep {
    int written;
    int highest;
};
// clang-format off
const MeanStep kMeanSteps[] = {
    {0, 0},     {15, 26},   {45, 56},   {70, 83},   {95, 104},  {115, 121}, {125, 134},
    {140, 146}, {150, 155}, {160, 163}, {167, 170}, {173, 176}, {179, 181}, {183, 185},
    {188, 190}, {192, 193}, {195, 196}, {198, 199}, {201, 201}, {203, 204}, {206, 206},
    {208, 208}, {210, 210}, {212, 212}, {215, 215}, {219, 219},
};
// clang-format on
constexpr int kTableSteps = int(std::size(kMeanSteps));
// From position 26 on, position and strength differ by a constant.
constexpr int kLinearOffset = 194;

// Decimal texts as the user's locale writes them, without thousands separators.
QString fixed(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

QString timeLabel(const QString &value, const char *unit)
{
    return QLatin1Char(' ') + value + QLatin1Char(' ') + QLatin1String(unit) + QLatin1Char(' ');
}

// The filter types by kind, in the order they are tested; the first match wins.
struct TypeRow {
    bool (*matches)(const Kind &);
    int count;        // items F00 onwards
    bool vrtGaps;     // items 3 and 4 read "---", and F05, F06 follow
};
bool oneOf(const QString &s, std::initializer_list<const char *> list)
{
    for (const char *t : list)
        if (s == QLatin1String(t))
            return true;
    return false;
}
const TypeRow kTypeRows[] = {
    {[](const Kind &k) { return k.familie == QLatin1String("vrt"); }, 7, true},
    {[](const Kind &k) { return oneOf(k.typ, {"kibo", "welo"}); }, 3, false},
    {[](const Kind &k) { return oneOf(k.typ, {"V3", "fyrf", "hovf", "vrt+", "q_ta"}); }, 5, false},
    {[](const Kind &k) { return k.bezeichnung != QLatin1String("zefa"); }, 5, false},
    {[](const Kind &) { return true; }, 3, false},
};

} // namespace

int strengthAt(int position)
{
    if (position < 0)
        return 0;
    if (position < kTableSteps)
        return kMeanSteps[position].written;
    return qMin(position, kMeanPositions - 1) + kLinearOffset;
}

int positionOf(int strength)
{
    for (int p = 0; p < kTableSteps; ++p)
        if (strength <= kMeanSteps[p].highest)
            return p;
    return qMin(strength - kLinearOffset, kMeanPositions - 1);
}

QString delayText(int holdCycles, int cycleUs)
{
    const double ms = std::nearbyint(double(qint64(holdCycles) * cycleUs) / 1000.0);
    if (ms >= 1000)
        return timeLabel(fixed(ms / 1000.0, 2), "s");
    return timeLabel(fixed(ms, 0), "ms");
}

std::optional<qint64> settlingCycles(Averaging kind, int strength, double blindZone, double detectRange)
{
    qint64 n = 0;
    if (kind == Averaging::MovingSum) {
        if (strength == 0)
            return 0;
        // The sensor's sum of the last `strength` values; its quotients are 16 bit.
        double s = strength * blindZone;
        auto mean = [&] { return quint16(qint64(std::trunc(s / strength))); };
        do {
            s = s - mean() + detectRange;
            ++n;
        } while (mean() < detectRange && n < kMaxSettlingCycles);
        return n;
    }
    if (detectRange == 0)
        return std::nullopt;
    const double w = 256 - strength;
    const double target = std::nearbyint(detectRange);
    double e = std::nearbyint(blindZone);
    do {
        e = target * w / 256 + (1 - w / 256) * e;
        ++n;
    } while ((detectRange - e) / detectRange > 0.01 && n < kMaxSettlingCycles);
    return n;
}

QString settlingText(qint64 cycles, int cycleUs)
{
    const double ms = double(cycles * qint64(cycleUs)) / 1000.0;
    if (ms > 3600000)
        return timeLabel(fixed(ms / 3600000, 2), "h");
    if (ms > 60000)
        return timeLabel(fixed(ms / 60000, 2), "min");
    if (ms > 1000)
        return timeLabel(fixed(ms / 1000, 3), "s");
    return timeLabel(fixed(ms, 0), "ms");
}

QString toleranceBandText(int width)
{
    return fixed(width * 69 / 1000.0, 1) + QStringLiteral(" mm ");
}

QStringList filterTypeItems(const Kind &kind)
{
    for (const TypeRow &row : kTypeRows) {
        if (!row.matches(kind))
            continue;
        QStringList items;
        for (int i = 0; i < row.count; ++i)
            items << (row.vrtGaps && (i == 3 || i == 4) ? QStringLiteral("---") : QStringLiteral("F%1").arg(i, 2, 10, QLatin1Char('0')));
        return items;
    }
    return {};
}

} // namespace filtersteps
