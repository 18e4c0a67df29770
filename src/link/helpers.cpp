/*
 * Converts between text and numbers for the sensor link: hexadecimal and locale-dependent input,
 * bit strings, and words split into low and high bytes written as three decimal digits. Malformed
 * hexadecimal or bit strings throw ConversionError, while the byte functions give "000" for text
 * that is no number and throw CodecError for one that does not fit a word. A last check sorts
 * sensor types by the shared family and type state.
 */
#include "link/helpers.h"
#include "link/state.h"
#include "codecs/format.h"
#include "model/dispatch.h"

#include <QLocale>
#include <cmath>

int HexStrToInt(const QString &text)
{
    if (text.isEmpty() || text.size() > 8)
        throw ConversionError(QStringLiteral("'%1' is not a valid hexadecimal value").arg(text));
    quint32 v = 0;
    for (QChar c : text) {
        // The position in the digit string is the digit's value: "7F" gives 7, then 7 * 16 + 15 =
        // 127.
        const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (d < 0)
            throw ConversionError(QStringLiteral("'%1' is not a valid hexadecimal value").arg(text));
        v = (v << 4) | quint32(d);
    }
    // "FFFFFFFF" therefore returns -1.
    return int(v); // eight digits wrap like a 32-bit integer
}

bool parseLocaleDouble(const QString &text, double *value)
{
    // Group separators are refused so that "1.234" is not read as 1234 in a locale that groups
    // with a point. On failure *value stays untouched.
    QLocale loc;
    loc.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = loc.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

QString fmtDigits(qint64 value, int digits)
{
    // C's "%.3d": the minus sign does not count as a digit ("-007").
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    // The width is a minimum, so 1234 with three digits stays "1234". The magnitude is unsigned
    // because the smallest qint64 has no positive counterpart.
    const QString d = QStringLiteral("%1").arg(magnitude, digits, 10, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + d : d;
}

QString fmt3(qint64 value)
{
    return fmtDigits(value, 3);
}

namespace {
// The rounded value, or false when the text is no number or out of range.
bool roundedValue(const QString &text, double divisor, qint64 *out)
{
    double v = 0;
    if (!parseLocaleDouble(text, &v))
        return false;
    v /= divisor;
    // A zero divisor ends here as infinity or NaN. The limit lies below 2^53, where a double still
    // holds every integer exactly.
    if (!std::isfinite(v) || std::fabs(v) > 9.0e15)
        return false;
    *out = qint64(std::nearbyint(v)); // default rounding mode: halves to even
    return true;
}

// The range admits signed and unsigned words: "300" gives low "044" and high "001" (256 + 44), and
// "-1" gives "255" for both.
QString byteOf(const QString &text, double divisor, int shift, const QString &field)
{
    qint64 r = 0;
    if (!roundedValue(text, divisor, &r))
        return QStringLiteral("000");
    // Masked, 70000 would reach the sensor as 4464.
    if (r < -32768 || r > 65535)
        throw CodecError(codecs::wordRefusalText(field, text.trimmed()));
    return fmt3((quint64(r) >> shift) & 0xFF);
}
} // namespace

QString FloatStrToLo(const QString &text, const QString &field) { return byteOf(text, 1.0, 0, field); }
QString FloatStrToHi(const QString &text, const QString &field) { return byteOf(text, 1.0, 8, field); }
// Division comes before rounding: "25" with divisor 10 is 2.5, rounds to the even 2 and gives
// "002".
QString FloatStrDivToLo(const QString &text, double divisor, const QString &field)
{
    return byteOf(text, divisor, 0, field);
}
QString FloatStrDivToHi(const QString &text, double divisor, const QString &field)
{
    return byteOf(text, divisor, 8, field);
}

bool ByteIsOne(quint8 b) { return b == 1; }
void raiseNoInteger(const QString &text)
{
    throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

bool IntIsOne(int i) { return i == 1; }
bool CharIsOne(QChar c) { return c == QLatin1Char('1'); }

namespace {
int digitAt(const QString &bits, int i)
{
    const QChar c = bits.at(i);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        raiseNoInteger(c);
    return c.unicode() - '0';
}
} // namespace

// The first character is bit 7, so "00000101" gives "005". Characters after the eighth are
// ignored.
QString binToByte(const QString &bits)
{
    if (bits.size() < 8)
        throw ConversionError(QStringLiteral("'%1' is not a bit string of 8 characters").arg(bits));
    quint16 sum = 0;
    for (int i = 0; i < 8; ++i)
        sum = quint16(sum + digitAt(bits, i) * (1 << (7 - i)));
    return fmt3(sum);
}

QString binToLongword(const QString &bits)
{
    if (bits.size() < 32)
        throw ConversionError(QStringLiteral("'%1' is not a bit string of 32 characters").arg(bits));
    // A double holds 32-bit sums exactly, and the result stays unsigned: 32 ones give
    // "4294967295", not -1.
    double sum = 0;
    for (int i = 0; i < 32; ++i)
        sum += digitAt(bits, i) * std::ldexp(1.0, 31 - i);
    return QString::number(qint64(sum));
}

bool IsClassic_qel()
{
    static const char *const kNotClassic[] = {
        "V3", "nyl+", "hub+", "fyr", "zefa", "kibo", "welo", "fyrf",
        "hovf", "vrt+", "vqe", "q_ta", "gavx", "pef", "gavm",
    };
    // Flag_pym lets any family through, but the type list below still applies. A type missing from
    // that list counts as classic, so a new non-classic type must be added there.
    if (Sensor_Familie != QLatin1String("qel") && !Flag_pym)
        return false;
    for (const char *t : kNotClassic)
        if (Sensor_Typ == QLatin1String(t))
            return false;
    return true;
}
