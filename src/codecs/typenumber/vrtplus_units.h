#pragma once
// Distances of the vrt+ family: 16-bit counts whose unit the sensor's measurement
// flags choose (bit 1 of the measurement flags: 1 mm, else 0.1 mm). Every caller
// reads the unit when it converts; nothing caches it.
#include <QString>
#include <optional>

namespace codecs {

// The count unit in millimetres, from the expert form's CheckBox_Messung_Flags_1.
double distanceUnit_vrtplus();

// A count text to millimetres at `unit`: the whole number times the unit, a negative
// product 0.0; nothing when the text is no whole number.
std::optional<double> countTextToMm(const QString &text, double unit);
// Millimetres to the count at `unit`: rounded half to even, modulo 65536.
quint16 mmToCount(double mm, double unit);

} // namespace codecs

// The conversions at the sensor's current unit. A count text that is no whole
// number gives nothing; the count texts are "%3.3d" of the rounded count (bits
// 0-7, 8-15, or the whole 16-bit word).
std::optional<double> ParamStrToMm_vrtplus(const QString &text);
QString MmToLoStr_vrtplus(double mm);
QString MmToHiStr_vrtplus(double mm);
QString MmToWordStr_vrtplus(double mm);
