/*
 * Computes the permitted value of a switching point from the proposed values, the sensor kind's
 * limits and the rules of one output. switchLimitsFor supplies the margins and kind flags; the
 * caller must fill in the distances before a limit function is used. The bounds in each function
 * are applied in sequence, so where two of them conflict the later one wins.
 */
#include "editors/switchlimits.h"
#include "editors/limits.h"

#include <QtGlobal>

namespace editors {

namespace {

double kzrBound(double x, const SwitchLimits &l)
{
    if (!l.kzr)
        return x;
    return clampToZeroPoint(x, l.vn5);
}
} // namespace

SwitchLimits switchLimitsFor(const QString &typ, bool kzr)
{
    SwitchLimits l;
    const bool channels = hasSwitchingChannels(typ);
    const bool kiboKinds = kiboFamily(typ);
    l.m = channels ? 0 : 1;
    l.f = (textIs(typ, "fyr") || zefaOrHub(typ) || kiboKinds || channels) ? 0 : 1;
    l.ktKind = isKtKind(typ);
    l.hmin = l.ktKind ? 1 : 0;
    l.gtKind = kiboKinds || channels;
    l.kibo = textIs(typ, "kibo");
    l.kzr = kzr;
    return l;
}

double limitX(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r, bool fixed, bool window)
{
    double X = v.X;
    // With X = 100, Y = 180 and X' = 220 half the window is 60; Y - X = 80 exceeds it, so X moves
    // to 120.
    if (r.halfWindowStep && window) {
        const double b = (v.X2 - X) / 2;
        if (v.Y - X > b)
            X = v.Y - b;
    }
    X = qMax(X, l.fs + l.f);
    X = qMax(X, l.ktKind ? l.kt : l.bz + 1);
    if (!fixed) {
        X = qMin(X, v.Y - (r.freeMarginOne ? 1 : l.m));
    } else {
        const bool gtCap = r.xGtCapKiboOnly ? l.kibo : l.gtKind;
        if (gtCap && X > l.gt - v.H)
            X = l.gt - v.H;
        else
            X = qMin(X, l.dr - v.H - l.m);
        // X + H is where a fixed hysteresis puts Y, which must not pass Y'. Pulling X back can
        // undo the foreground floor set above.
        if (X + v.H >= v.Y2) {
            X = v.Y2 - v.H;
            if (r.fsFloorAfterFar)
                X = qMax(X, l.fs);
        }
    }
    return kzrBound(X, l);
}

double limitY(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r, bool fixed)
{
    double Y = qMin(v.Y, v.Y2);
    if (l.gtKind && Y > l.gt)
        Y = l.gt;
    else
        Y = qMin(Y, l.dr - l.m);
    // With a fixed hysteresis Y follows from X + H, so the margin to X is kept in free mode alone.
    if (!fixed)
        Y = qMax(Y, v.X + (r.freeMarginOne ? 1 : l.m));
    return Y;
}

double limitH(const SwitchValues &v, const SwitchLimits &l, bool window)
{
    double H = qMax(v.H, l.hmin);
    // Cutting after the minimum lets H drop below hmin: X = 100, H = 50 and Y' = 130 give 30.
    if (v.X + H > v.Y2)
        H = v.Y2 - v.X;
    if (window)
        H = qMin(H, (v.X2 - v.X) / 2);
    return H;
}

double limitY2(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r)
{
    double Y2 = qMax(v.Y2, v.Y);
    Y2 = qMin(Y2, v.X2 - l.m);
    if (r.farHystGtCap && l.gtKind && Y2 > l.gt)
        Y2 = l.gt;
    else
        Y2 = qMin(Y2, l.dr - l.m);
    return Y2;
}

double limitX2(const SwitchValues &v, const SwitchLimits &l, const OutputLimitRules &r, bool fixed)
{
    double X2 = v.X2;
    if (l.gtKind && X2 > l.gt)
        X2 = l.gt - (r.farSwitchGtMargin ? l.m : 0);
    else
        X2 = qMin(X2, l.dr - l.m);
    X2 = fixed ? qMax(X2, v.Y + v.H2) : qMax(X2, v.Y2 + l.m);
    return kzrBound(X2, l);
}

double limitH2(const SwitchValues &v, const SwitchLimits &l, bool window)
{
    double H2 = qMax(v.H2, l.hmin);
    if (v.X2 - H2 < v.Y)
        H2 = v.X2 - v.Y;
    if (window)
        H2 = qMin(H2, (v.X2 - v.X) / 2);
    return H2;
}

SwitchValues windowSetup(const SwitchValues &v, double R, double g, double fs, double hysteresisStandard)
{
    SwitchValues w = v;
    w.H = hysteresisStandard;
    if (R - 2 * w.H < fs)
        w.H = (R - fs) / 2 - g;
    w.H2 = w.H;
    w.X2 = R - 1;
    w.Y2 = w.X2 - w.H2;
    // The left side equals Y'. With R = 1000, g = 50 and H = 20, Y' is 979; a Y of 979 or more
    // moves to 929 and X to 909.
    if (R - w.H - 1 <= w.Y) {
        w.Y = w.Y2 - g;
        w.X = w.Y - w.H;
    }
    return w;
}

} // namespace editors
