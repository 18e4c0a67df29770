#pragma once
// The limits of the six points of a switching output: near switch point X, near
// hysteresis point Y, near hysteresis H, far hysteresis point Y', far switch
// point X', far hysteresis H'. Pure functions over the points, the sensor kind
// and what differs between the outputs.
#include <QString>

namespace editors {

enum class SwitchPoint { X, Y, H, Y2, X2, H2 };
constexpr int kSwitchPoints = 6;

struct SwitchValues {
    double X = 0, Y = 0, H = 0, Y2 = 0, X2 = 0, H2 = 0;
};

// What the limits of one output do differently from the others.
struct OutputLimitRules {
    bool halfWindowStep = false;   // X keeps the near hysteresis at half the window first
    bool freeMarginOne = false;    // free mode keeps X and Y 1 mm apart (else the far margin)
    bool xGtCapKiboOnly = false;   // the GT cap of a fixed X holds for kibo alone
    bool fsFloorAfterFar = false;  // X pulled back before Y' stays at FS or beyond
    bool farHystGtCap = false;     // Y' is capped at GT for the GT kinds
    bool farSwitchGtMargin = false; // X' capped at GT less the far margin (else at GT)
};

// The sensor's distances and what its kind asks of the limits.
struct SwitchLimits {
    double bz = 0, fs = 0, dr = 0, kt = 0, gt = 0, vn5 = 0;
    double m = 1;      // far margin
    double f = 1;      // foreground margin
    double hmin = 0;   // smallest hysteresis
    bool ktKind = false; // near switch points stay at KT or beyond
    bool gtKind = false; // GT caps several points
    bool kibo = false;   // the kind kibo itself
    bool kzr = false;    // switch points within 990 mm of the virtual zero point
};

// The kind-dependent part, from Sensor_Typ and the kzr model; the distances are left 0.
SwitchLimits switchLimitsFor(const QString &typ, bool kzr);

// Each returns the limited value of its point from the proposed one in `v`;
// `fixed` is "Hysterese fix", `window` the window box.
double limitX(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r, bool fixed, bool window);
double limitY(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r, bool fixed);
double limitH(const SwitchValues &v, const SwitchLimits &l, bool window);
double limitY2(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r);
double limitX2(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r, bool fixed);
double limitH2(const SwitchValues &v, const SwitchLimits &l, bool window);

// Where a window is set up at the end of the range R with the gap g: the far
// triple, and the near triple moved in front of it when Y lies in the way.
SwitchValues windowSetup(const SwitchValues &v, double R, double g, double fs, double hysteresisStandard);

} // namespace editors
