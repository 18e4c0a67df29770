#pragma once
// What the codecs of the register families share: the walk over a block's address
// lines, the writers' loop over their addresses with one guard per line, and the
// distance converter between a 16-bit register and millimetres.
#include "codecs/format.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

namespace codecs {

struct WalkedLine {
    int index;     // line of the block (from 1)
    int address;   // `spare` when the line's address does not parse
    quint8 value;  // v: low eight bits, 0 when no number
    quint32 word;  // v + 256 * w, w being the value of the next line
};

// Lines 1 to `count` of `lines` in order; a line beyond the last one reads as an empty
// line (the spare address, value 0).
template <class Act>
void walkLines(const QStringList &lines, int count, int spare, Act act)
{
    for (int i = 1; i <= count; ++i) {
        const AddressLine l = addressLine(lines, i, spare);
        act(WalkedLine{i, l.address, l.value, lineField(lines, i, 2)});
    }
}

// The writers' loop: line 0 `tag`, then a line "aaa:value" for each address from
// `first` to `last` whose value text is not empty. A control text that does not
// convert (ConversionError) leaves its line out; a refusal (CodecError) ends the
// loop and reaches the caller, so nothing is written half.
QStringList writeAddresses(const QString &tag, int first, int last, const std::function<QString(int)> &valueOf);

// A distance register: millimetres = counts / factor (or counts * factor when
// `mmPerCount`) - offset.
struct DistanceScale {
    enum class Negative { Keep, Zero };

    double factor;
    bool mmPerCount;
    double offset;
    Negative negative;
    Negative written = Negative::Keep; // Zero: a negative distance is written as 0

    double toMm(quint32 counts) const;
    // Nearest count, ties to even; never masked.
    long toCounts(double mm) const;
};

// Byte k (0 low, 1 high) of a 16-bit count in the three-digit value form; a negative
// count goes as its two's complement.
QString wordByte(long counts, int k);

} // namespace codecs
