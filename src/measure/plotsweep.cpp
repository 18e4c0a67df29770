#include "measure/plotsweep.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace measure {

void PlotSweep::setMode(TriggerMode mode)
{
    m_mode = mode;
    doPaint = mode == TriggerMode::FreeRun;
    triggered = false;
    counter = mode == TriggerMode::FreeRun ? -1 : kWaiting;
}

void PlotSweep::restart() { counter = m_mode == TriggerMode::FreeRun ? -1 : kWaiting; }

void PlotSweep::rearm()
{
    counter = kWaiting;
    triggered = false;
}

void PlotSweep::startOver()
{
    triggered = false;
    counter = -1;
}

void PlotSweep::decide(double v, double vp, int addX, int width)
{
    if (m_mode == TriggerMode::FreeRun) {
        doPaint = true;
        return;
    }
    if (!triggered) {
        const bool fires = edge == TriggerEdge::Rising ? (vp < level && level <= v) : (v <= level && level < vp);
        if (fires) {
            counter = -1;
            triggered = true;
        }
    }
    const bool inside = qint64(addX) * counter <= width - 10;
    if (m_mode == TriggerMode::Triggered) {
        if (!inside) {
            doPaint = false;
            counter = kWaiting;
            triggered = false;
        } else {
            doPaint = true;
        }
    } else {
        doPaint = inside;
    }
}

void PlotSweep::advance()
{
    // A free run counts for as long as the stream lasts; past the edge it only scrolls.
    if (counter < std::numeric_limits<int>::max())
        ++counter;
}

PlotStep PlotSweep::step(int counter, int addX, int width)
{
    const qint64 x = qint64(addX) * counter;
    if (x <= width - addX)
        return {PlotStep::Kind::Inside, int(x), int(x) + addX, int(x) + 1};
    if (x < width)
        return {PlotStep::Kind::Partial, int(x), int(x) + addX, -1};
    const int x0 = width - addX - 1;
    return {PlotStep::Kind::Scroll, x0, x0 + addX, width - addX};
}

bool PlotSweep::timeMark(bool enabled, int n, int addX, int width)
{
    ++zeitmarker;
    // At or past n: a count that ran on while the marks were off still gives the next one.
    if (!enabled || zeitmarker < n)
        return false;
    zeitmarker = 0;
    return width - addX < qint64(addX) * counter;
}

int chartY(double v, int minmm, int maxmm, int h, bool sensorTop)
{
    const int range = maxmm == minmm ? 1 : maxmm - minmm;
    // Far outside the chart a row only needs to stay far outside.
    const double raw = std::clamp((v - minmm) * h / range, -1e6, 1e6);
    const int y = int(std::nearbyint(raw));
    return sensorTop ? y : h - y;
}

int stripY(double q, int hg) { return hg - int(std::nearbyint(q * hg / 66.0)) - 1; }

} // namespace measure
