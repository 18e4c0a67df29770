#pragma once
// Conversion helpers used all over the program. They hold no state.
#include <QString>
#include <stdexcept>

// A text that does not convert; callers catch it where they know what to do instead.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &what) : std::runtime_error(what.toStdString()) {}
};
// The conversion error of a text that is no integer.
[[noreturn]] void raiseNoInteger(const QString &text);

// Hexadecimal text (no prefix, either case) to a number; raises ConversionError.
int HexStrToInt(const QString &text);

// Split a number typed in an edit into the register values of a block text line:
// decimal with the locale's separator, rounded half to even, bits 0..7 or 8..15 of
// the two's complement, "%3.3d". What does not convert gives "000". A value that a
// 16-bit field cannot hold (outside -32768..65535) is never masked into another
// one: it raises CodecError with the refusal naming `field`.
QString FloatStrToLo(const QString &text, const QString &field);
QString FloatStrToHi(const QString &text, const QString &field);
QString FloatStrDivToLo(const QString &text, double divisor, const QString &field);
QString FloatStrDivToHi(const QString &text, double divisor, const QString &field);

bool ByteIsOne(quint8 b);
bool IntIsOne(int i);
bool CharIsOne(QChar c);

// Eight characters, the first bit 7, to a "%3.3d" value; digits other than 0/1
// count with their value. Raises ConversionError on a non-digit.
QString binToByte(const QString &bits);
// Thirty-two characters, the first bit 31, to a plain decimal text.
QString binToLongword(const QString &bits);

// The oldest qel generation, which speaks the "rd"/"wr" register protocol.
bool IsClassic_qel();

// Reads a decimal number with the locale's separator, as the helpers above do.
bool parseLocaleDouble(const QString &text, double *value);
// "%3.3d" / "%0.3d": at least three digits, zero-padded, as C's "%.3d".
QString fmt3(qint64 value);
// The same with another number of digits ("%5.5d").
QString fmtDigits(qint64 value, int digits);
