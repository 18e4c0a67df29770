/*
 * Converts between millimetres, register counts and the value texts of a block's address lines.
 */
#include "codecs/registermap.h"

#include "link/helpers.h"

#include <cmath>

namespace codecs {

QStringList writeAddresses(const QString &tag, int first, int last, const std::function<QString(int)> &valueOf)
{
    QStringList out{tag};
    for (int a = first; a <= last; ++a) {
        QString value;
        try {
            value = valueOf(a);
        } catch (const ConversionError &) {
            value.clear();
        }
        if (!value.isEmpty())
            out << fmt3(a) + QLatin1Char(':') + value;
    }
    return out;
}

double DistanceScale::toMm(quint32 counts) const
{
    // With factor 10, offset 5 and mmPerCount false, 1000 counts give 1000 / 10 - 5 = 95 mm.
    const double mm = (mmPerCount ? counts * factor : counts / factor) - offset;
    return negative == Negative::Zero && mm < 0 ? 0.0 : mm;
}

long DistanceScale::toCounts(double mm) const
{
    // Clamped before the offset is added, so a negative distance becomes the count of 0 mm, not
    // count 0.
    if (written == Negative::Zero && mm < 0)
        mm = 0;
    return std::lrint(mmPerCount ? (mm + offset) / factor : (mm + offset) * factor);
}

QString wordByte(long counts, int k)
{
    // -2 gives "254" for k = 0 and "255" for k = 1.
    return fmt3((quint32(counts) >> (8 * k)) & 0xFFu);
}

} // namespace codecs
