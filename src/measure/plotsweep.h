#pragma once
// The arithmetic of the recorder's strip chart, apart from any pixels: where a step
// goes, when the chart scrolls, when a trigger starts and ends a sweep, where a value
// lies on the chart. The window draws what these say.
#include <QtGlobal>

namespace measure {

enum class TriggerMode { FreeRun, Triggered, SingleShot };
enum class TriggerEdge { Rising, Falling };

// Where one plot step draws.
struct PlotStep {
    enum class Kind { Inside, Partial, Scroll };
    Kind kind;
    int x0;    // curves start here (at their previous value, or flat for Partial)
    int x1;    // and end here at their current value
    int wipeX; // the background strip is copied in here; -1: nothing is wiped
};

class PlotSweep {
public:
    static constexpr int kWaiting = 9999;

    int counter = -1;     // step index; -1 next step at x 0, kWaiting nothing drawn
    bool triggered = false;
    bool doPaint = true;
    int zeitmarker = 0;   // steps since the last time mark

    TriggerMode mode() const { return m_mode; }
    // A new trigger mode restarts the sweep (the caller clears the chart).
    void setMode(TriggerMode mode);
    TriggerEdge edge = TriggerEdge::Rising;
    int level = 0; // trigger level, scale units

    // A cleared chart: the sweep restarts at the left edge, or waits in a trigger mode.
    void restart();
    // "&Reset" of a single shot: armed again.
    void rearm();
    // The line "y": the next sweep starts at the left edge.
    void startOver();

    // The trigger decision for a line with value v after vp; sets doPaint.
    void decide(double v, double vp, int addX, int width);

    // One step on (a drawn line).
    void advance();
    // The step at the current counter (call after counter was increased).
    static PlotStep step(int counter, int addX, int width);

    // Counts one step towards a time mark every n steps; true when a mark is drawn
    // now (only while the chart scrolls; otherwise the count starts again).
    bool timeMark(bool enabled, int n, int addX, int width);

private:
    TriggerMode m_mode = TriggerMode::FreeRun;
};

// Chart row of a value on the scale minmm..maxmm of a chart h pixels high;
// sensorTop: minmm at the top edge, else at the bottom. An empty scale counts as
// one unit wide.
int chartY(double v, int minmm, int maxmm, int h, bool sensorTop);
// Strip row of an amplitude or quality value (66 full scale) in a strip hg high.
int stripY(double q, int hg);

} // namespace measure
