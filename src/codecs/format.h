#pragma once
// What every family codec shares: the byte formatters of the writers, the flag-string
// and distance display forms, the positional reading of an address line with the
// spare slot of each family, and the one bounds-checked access to the image.
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <bit>
#include <optional>

// The bytes of a 32-bit value in the three-digit value form, bits 0-7, 8-15, 16-23
// and 24-31; a signed value goes in as its two's-complement pattern.
QString LongwordToLo(quint32 Inp);
QString LongwordToHi(quint32 Inp);
QString LongwordToHiHi(quint32 Inp);
QString LongwordToHiHiHi(quint32 Inp);

namespace codecs {

// The lines of the block in work (the expert form's MemoParams), as the readers walk them.
QStringList blockLines();

// Flag-string form: `width` characters "0"/"1", the first one the highest bit.
QString flagString(quint32 value, int width = 8);

// Distance display form: fixed point with seven significant digits and `decimals`
// decimals, the locale's separator and no group separator; a value of more than
// seven integer digits in scientific notation.
QString distanceText(double mm, int decimals);

// `value` with `decimals` decimals as QLocale::toString(value, 'f', decimals) writes it,
// without the group separator. The digits come from the C locale and the symbols of
// `locale` are put in; asking the system locale for them on every call costs more than
// the rest of a measured line.
QString fixedText(const QLocale &locale, double value, int decimals);

// The last number one place formatted, in the locale then in force. A measured line
// shows the same values in several windows, and every formatting call in the system
// locale asks it for its symbols again, which costs more than the rest of the line.
class NumberTextMemo {
public:
    // `format` makes the text of `value` in the given locale.
    template <class Format>
    const QString &text(double value, int decimals, Format format)
    {
        const QLocale locale;
        const auto bits = std::bit_cast<quint64>(value); // tells -0 from 0
        if (!m_valid || bits != m_bits || decimals != m_decimals || locale != m_locale) {
            m_text = format(locale);
            m_bits = bits;
            m_decimals = decimals;
            m_locale = locale;
            m_valid = true;
        }
        return m_text;
    }

private:
    bool m_valid = false;
    quint64 m_bits = 0;
    int m_decimals = 0;
    QLocale m_locale;
    QString m_text;
};

// A number with as many decimals as it needs (the general number format).
QString generalText(double value);

// The number a control's text holds, where a codec expects one: text that holds none
// raises ConversionError with the platform's message, which ends the routine there.
qint64 integerOf(const QString &text);
double numberOf(const QString &text);

// Where a reader sends a line whose address does not parse (no number in columns
// 1-3 or no ":" in column 4), by the family tag of line 0.
int spareSlot(const QString &familyTag);

// The value (columns 5 on) of line `i` when the line exists and its value is a
// number.
std::optional<int> lineValue(const QStringList &lines, int i, int width = 3);

// The text of `count` lines from line `i` on, one character code (its low eight
// bits) per line; nothing when one of them is missing or no number.
std::optional<QString> lineText(const QStringList &lines, int i, int count, int width = 3);

struct AddressLine {
    int address = 0;
    quint8 value = 0; // the low eight bits: 300 is kept as 44
};
// Line `i` of a block text as an address line. A value that is no number reads 0;
// a line beyond the last one reads as an empty line (spare slot, value 0).
AddressLine addressLine(const QStringList &lines, int i, int spare, int width = 3);
// The same for one line on its own.
AddressLine addressLine(const QString &line, int spare, int width = 3);
// A 16- or 32-bit field low byte first over the values of lines i, i+1, ...: the
// bytes come from the following lines, not from the following addresses.
quint32 lineField(const QStringList &lines, int i, int bytes, int width = 3);

// The refusal of a value that the byte of `field` cannot hold: nothing is written,
// saved or listed.
QString byteRefusalText(const QString &field, const QString &value);
// The same for a 16-bit value (signed or unsigned).
QString wordRefusalText(const QString &field, const QString &value);

// Element `element` of Parameter_Abbild; outside the image the last element (the spare
// past the 1280-address block), so that no reader or writer ever reaches beyond it.
quint8 &Abbild(int element);

} // namespace codecs
