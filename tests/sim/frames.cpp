/*
 * Builds the text replies of the block and dump protocols and converts the register image to and
 * from block text. rpFrame() and dumpLine() append the check themselves, so callers pass only the
 * data. Text from readBlockFile() goes into RegisterImage::load(), and blockText() writes the same
 * form back.
 */
#include "sim/frames.h"

#include <QFile>
#include <QRegularExpression>

namespace sim {

quint8 xorCheck(const QByteArray &text)
{
    quint8 x = 0;
    for (char c : text)
        x ^= static_cast<quint8>(c);
    return x;
}

QByteArray hex(int value, int width)
{
    // Pads but does not cut: a value wider than `width` lengthens the field.
    return QByteArray::number(value, 16).toUpper().rightJustified(width, '0');
}

QByteArray dec(int value, int width)
{
    return QByteArray::number(value).rightJustified(width, '0');
}

QByteArray rpFrame(const QByteArray &data)
{
    QByteArray frame = "RP" + hex(int(data.size()), 4) + data.toHex().toUpper();
    // The check covers "RP" and the count as well as the data: type 1 gives "RP00020100" and the
    // check 01.
    return frame + hex(xorCheck(frame), 2);
}

QByteArray typeReply(int typeNumber)
{
    QByteArray data;
    data.append(char(typeNumber & 0xFF));
    data.append(char((typeNumber >> 8) & 0xFF));
    return rpFrame(data);
}

QByteArray statusReply(int code)
{
    QByteArray data;
    data.append(char((code >> 8) & 0xFF));
    data.append(char(code & 0xFF));
    return rpFrame(data);
}

int dumpCheck(const QList<int> &values)
{
    int x = 0;
    for (int v : values)
        x ^= v & 0xFF;
    return x;
}

QByteArray dumpLine(const QList<int> &values)
{
    // The values 1, 2, 3 give "003001002003000", since 1 ^ 2 ^ 3 is 0.
    QByteArray line = dec(int(values.size()), 3);
    for (int v : values)
        line += dec(v, 3);
    return line + dec(dumpCheck(values), 3);
}

QList<int> RegisterImage::values(int first, int count) const
{
    QList<int> out;
    out.reserve(count);
    for (int a = first; a < first + count; ++a)
        out.append(value(a));
    return out;
}

int RegisterImage::load(const QString &text, int base, QString *tag)
{
    static const QRegularExpression reg(QStringLiteral("^(\\d{3,5}):(\\d+)\\s*$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    if (tag)
        *tag = lines.isEmpty() ? QString() : lines.first().trimmed();
    int stored = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const auto m = reg.match(lines[i].trimmed());
        // "006:120" is stored, "006:-" is not. A repeated address overwrites the earlier value and
        // is counted again.
        if (!m.hasMatch())
            continue;
        set(base + m.captured(1).toInt(), m.captured(2).toInt());
        ++stored;
    }
    return stored;
}

QString RegisterImage::blockText(const QString &tag, int first, int count, int base,
                                 int digits) const
{
    QString out = tag;
    // The printed address leaves out `base`, so load() with the same base puts the values back
    // where they were.
    for (int a = first; a < first + count; ++a)
        out += QStringLiteral("\r\n%1:%2").arg(a, 3, 10, QLatin1Char('0'))
                   .arg(value(base + a), digits, 10, QLatin1Char('0'));
    return out + QStringLiteral("\r\n");
}

QString fixtureBlockPath(const QString &name)
{
    return QStringLiteral(QB_SIM_BLOCKS_DIR "/") + name + QStringLiteral(".txt");
}

QString readBlockFile(const QString &path)
{
    QFile f(path);
    // An unreadable file and an empty one give the same result.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromLatin1(f.readAll());
    text.remove(QLatin1Char('\r'));
    return text;
}

} // namespace sim
