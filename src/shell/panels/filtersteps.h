#pragma once
// The arithmetic behind the filter and delay controls of the main window: the
// mean-value steps, the delay and settling-time texts and the filter types a kind
// offers. Pure functions over explicit values; the panel feeds them.
#include <QString>
#include <QStringList>
#include <optional>

namespace filtersteps {

// Positions of the mean-value scroll bar outside the vrt group: 0 to 61.
constexpr int kMeanPositions = 62;
// The strength a position stands for (Wert_AT written for it).
int strengthAt(int position);
// The position whose range holds a strength (0 to 255).
int positionOf(int strength);

// " 1,50 s " / " 990 ms ": a hold time in measuring cycles with the cycle time in µs.
QString delayText(int holdCycles, int cycleUs);

// Settling of the mean value after a jump from the blind zone to the detect range.
enum class Averaging { MovingSum, Exponential };
// Cycles beyond which the count stops: far above any real settling (a strength of
// 255 settles in some thousand cycles), and it ends a count that never would.
constexpr qint64 kMaxSettlingCycles = 100000;
// Measuring cycles until settled; none for the exponential average over a detect
// range of 0, which has nothing to settle against.
std::optional<qint64> settlingCycles(Averaging kind, int strength, double blindZone, double detectRange);
// " 12,00 min " and the like; the cycle count with the cycle time in µs.
QString settlingText(qint64 cycles, int cycleUs);

// "6,9 mm ": the width of the tolerance band in mm.
QString toleranceBandText(int width);

// The identity that chooses the filter types offered.
struct Kind {
    QString familie;     // Sensor_Familie
    QString typ;         // Sensor_Typ
    QString bezeichnung; // Sensor_Bezeichnung
};
QStringList filterTypeItems(const Kind &kind);

} // namespace filtersteps
