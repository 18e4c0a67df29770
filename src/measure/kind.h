#pragma once
// Tests of the connected sensor's kind and output configuration that the measurement
// displays choose their set-up by.
#include "link/state.h"
#include "model/state.h"

#include <initializer_list>

namespace measure {

inline bool typ(const char *t) { return Sensor_Typ == QLatin1String(t); }
inline bool anyTyp(std::initializer_list<const char *> kinds)
{
    for (const char *k : kinds)
        if (typ(k))
            return true;
    return false;
}
inline bool vrtPlus() { return typ("vrt+"); }
inline bool vrtPlus(int n) { return vrtPlus() && Sensor_Typnummer == n; }
inline bool konfig(std::initializer_list<int> values)
{
    for (int v : values)
        if (Ausgangskonfiguration == v)
            return true;
    return false;
}

} // namespace measure
