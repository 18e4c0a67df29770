/*
 * Turns numbers into the texts that edits and block lines show, and block lines back into numbers.
 * The line readers build on each other: columnValue parses the digits of one line, lineValue and
 * lineText add the check of the line index, and lineField joins the low bytes that addressLine
 * returns. Display texts follow the default QLocale at the time of the call, and thread_local
 * caches hold the last result and the last locale's symbols for each thread. Abbild hands out
 * references into the shared Parameter_Abbild, so a write through one changes the image at once.
 */
#include "codecs/format.h"

#include "link/helpers.h"
#include "model/blocktext.h"
#include "model/expert/common.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/forms.h"
#include "ui/memo.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

// 1000 is 3 * 256 + 232, so this gives the text of 232 and LongwordToHi that of 3.
QString LongwordToLo(quint32 Inp) { return fmt3(Inp & 0xFFu); }
QString LongwordToHi(quint32 Inp) { return fmt3((Inp >> 8) & 0xFFu); }
QString LongwordToHiHi(quint32 Inp) { return fmt3((Inp >> 16) & 0xFFu); }
QString LongwordToHiHiHi(quint32 Inp) { return fmt3((Inp >> 24) & 0xFFu); }

namespace codecs {

QStringList blockLines() { return Form1->TabSheet_parameter->MemoParams->lines()->list(); }

QString flagString(quint32 value, int width)
{
    // Position k shows bit width - 1 - k: the value 5 in eight characters is "00000101". The width
    // must not exceed 32, as a shift by 32 or more is undefined for a quint32.
    QString bits(width, QLatin1Char('-'));
    for (int k = 0; k < width; ++k)
        bits[k] = (value >> (width - 1 - k)) & 1u ? QLatin1Char('1') : QLatin1Char('0');
    return bits;
}

QString distanceText(double mm, int decimals)
{
    // One memo serves every call on this thread, so it helps when the same value is asked for
    // several times in a row; another value or number of decimals replaces the entry.
    thread_local NumberTextMemo memo;
    return memo.text(mm, decimals, [&](QLocale locale) {
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        if (!std::isfinite(mm) || std::fabs(mm) >= 1e7)
            return locale.toString(mm, 'e', 6);
        // Seven significant digits first, then the decimals shown.
        const double significant = QString::number(mm, 'g', 7).toDouble();
        // 1234.56789 is first cut to 1234.568 and shows as 1234.57 with two decimals; 123456.789
        // with three decimals shows as 123456.800, since its eighth and ninth digits are already
        // gone.
        return fixedText(locale, significant, qBound(0, decimals, 15));
    });
}

namespace {

// The symbols of the last locale asked for; a locale whose digits or signs are not
// single characters takes Qt's own path.
struct LocaleSigns {
    QLocale locale = QLocale::c();
    QChar point = QLatin1Char('.');
    QChar minus = QLatin1Char('-');
    bool simple = true;

    // When a symbol is not a single character, point and minus keep their old values; fixedText
    // tests simple before it uses them.
    void take(const QLocale &l)
    {
        locale = l;
        const QString p = l.decimalPoint(), m = l.negativeSign(), z = l.zeroDigit();
        simple = p.size() == 1 && m.size() == 1 && z == QLatin1String("0");
        if (simple) {
            point = p.front();
            minus = m.front();
        }
    }
};

} // namespace

QString fixedText(const QLocale &locale, double value, int decimals)
{
    thread_local LocaleSigns signs;
    if (locale != signs.locale)
        signs.take(locale);
    // Infinity and NaN have no digits to patch, so they take QLocale's own text as well.
    if (!signs.simple || !std::isfinite(value)) {
        QLocale l = locale;
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
        return l.toString(value, 'f', decimals);
    }
    QString text = QString::number(value, 'f', decimals);
    // The 'f' form of a finite number holds just digits, a point and a minus, so these two
    // replacements are enough: "-1.50" becomes "-1,50" where the locale uses a comma.
    for (QChar &c : text) {
        if (c == QLatin1Char('.'))
            c = signs.point;
        else if (c == QLatin1Char('-'))
            c = signs.minus;
    }
    return text;
}

QString generalText(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // A double keeps 15 significant decimal digits, so 0.1 shows as 0.1 without binary noise.
    return locale.toString(value, 'g', 15);
}

qint64 integerOf(const QString &text)
{
    qint64 n = 0;
    if (!expert::parseInt(text, &n))
        raiseNoInteger(text);
    return n;
}

double numberOf(const QString &text)
{
    double v = 0;
    if (!parseLocaleDouble(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

namespace {
// The spare slot of each family's readers.
struct SpareRow {
    const char *tag;
    int spare;
};
const SpareRow kSpareSlots[] = {
    {"nyl+", 255}, {"gavm", 255}, {"qelV3", 999}, {"qel", 255}, {"fyr", 255},  {"zefa", 255},
    {"hub+", 255}, {"qrv", 255},  {"nyl", 255},   {"ssi", 255}, {"yq4", 255},  {"yqs", 255},
    {"vrt", 255},  {"pic", 255},  {"gak", 255},   {"gav", 255}, {"pef", 255},
};
constexpr int kDefaultSpare = 255;
} // namespace

// Whole tags are compared, so "qelV3" gives 999 and "qel" 255 whatever the order of the rows. A
// tag without a row gets kDefaultSpare.
int spareSlot(const QString &familyTag)
{
    for (const SpareRow &row : kSpareSlots)
        if (familyTag == QLatin1String(row.tag))
            return row.spare;
    return kDefaultSpare;
}

namespace {
// The value columns of one line (5 on) as a number, when they hold only digits.
std::optional<int> columnValue(const QString &line, int width)
{
    // Column 5 is index 4. The view is clipped to the line, so a short line gives an empty view
    // and no value, and fewer digits than width are accepted. A blank or a sign inside the columns
    // makes the whole value invalid.
    const QStringView v = QStringView(line).mid(4, width);
    if (v.isEmpty())
        return std::nullopt;
    int n = 0;
    for (const QChar c : v) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
    }
    return n;
}
} // namespace

std::optional<int> lineValue(const QStringList &lines, int i, int width)
{
    if (i < 0 || i >= lines.size())
        return std::nullopt;
    return columnValue(lines.at(i), width);
}

std::optional<QString> lineText(const QStringList &lines, int i, int count, int width)
{
    QString text;
    for (int k = 0; k < count; ++k) {
        const std::optional<int> code = lineValue(lines, i + k, width);
        if (!code)
            return std::nullopt;
        // The code 321 leaves 65, the letter A.
        text += QChar(*code & 0xFF);
    }
    return text;
}

AddressLine addressLine(const QString &line, int spare, int width)
{
    int address = 0;
    int value = 0;
    const bool ok = BlockText::readLine(line, width, &address, &value);
    // The value is read apart from the address, so a line with an unreadable address still carries
    // its value to the spare slot.
    return {ok ? address : spare, quint8(columnValue(line, width).value_or(0) & 0xFF)};
}

AddressLine addressLine(const QStringList &lines, int i, int spare, int width)
{
    if (i < 0 || i >= lines.size())
        return {spare, 0};
    return addressLine(lines.at(i), spare, width);
}

quint32 lineField(const QStringList &lines, int i, int bytes, int width)
{
    quint32 v = 0;
    // The values 210 and 4 on two lines give 210 + 4 * 256 = 1234. Lines past the end add 0, and
    // bytes must be at most 4 to keep the shift below 32. The spare slot passed here has no
    // effect, as the address is dropped.
    for (int k = 0; k < bytes; ++k)
        v |= quint32(addressLine(lines, i + k, 0, width).value) << (8 * k);
    return v;
}

QString byteRefusalText(const QString &field, const QString &value)
{
    // Both arguments go in with one arg() call, so a "%1" typed into the value is not replaced in
    // turn.
    return QCoreApplication::translate("Codec", "Der Wert \"%2\" im Feld %1 liegt nicht im Bereich 0 bis 255.\r"
              "Die Parameter werden weder geschrieben noch gespeichert.")
        .arg(field, value);
}

QString wordRefusalText(const QString &field, const QString &value)
{
    return QCoreApplication::translate("Codec", "Der Wert \"%2\" im Feld %1 liegt nicht im Bereich -32768 bis 65535.\r"
              "Die Parameter werden weder geschrieben noch gespeichert.")
        .arg(field, value);
}

// All outside elements share one byte: a write to element -1 is what a later read of any other
// outside element returns. The image must hold at least one element.
quint8 &Abbild(int element)
{
    // The spare past every block: element 255 is a live address of the larger blocks.
    if (element < 0 || element >= int(Parameter_Abbild.size()))
        return Parameter_Abbild.back();
    return Parameter_Abbild[size_t(element)];
}

} // namespace codecs
