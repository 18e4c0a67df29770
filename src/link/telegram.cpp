#include "link/telegram.h"
#include "link/helpers.h"

namespace telegram {

namespace {
std::optional<int> hexValue(QStringView text)
{
    if (text.isEmpty() || text.size() > 7)
        return std::nullopt;
    int v = 0;
    for (QChar c : text) {
        const int d = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
        if (d < 0)
            return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

std::optional<int> decValue(QStringView text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool allDigits(QStringView text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Line i of a memo, empty past its end, as a memo reads.
QString lineAt(const QStringList &lines, int i)
{
    return (i >= 0 && i < lines.size()) ? lines.at(i) : QString();
}
} // namespace

int xorOfBytes(const QByteArray &bytes)
{
    int x = 0;
    for (char b : bytes)
        x ^= quint8(b);
    return x;
}

int xorOfChars(QStringView text)
{
    int x = 0;
    for (QChar c : text)
        x ^= c.unicode();
    return x;
}

QString xorCheck(QStringView frame)
{
    return hex(xorOfChars(frame), 2);
}

int dumpXor(QStringView groups)
{
    int x = 0;
    for (qsizetype i = 0; i < groups.size(); i += 3)
        x ^= decValue(groups.mid(i, 3)).value_or(0) & 0xFF;
    return x;
}

QString hex(int value, int width)
{
    return QStringLiteral("%1").arg(uint(value), width, 16, QLatin1Char('0')).toUpper();
}

QString rdFrame(int start, int count)
{
    const QString f = QStringLiteral("RD") + hex(start, 4) + hex(count, 4);
    return f + xorCheck(f);
}

QString wrTelegram(int start, int count, const QString &dataHex)
{
    const QString f = QStringLiteral("WR") + hex(start, 4) + hex(count, 4) + dataHex;
    return f + xorCheck(f);
}

bool RpFrame::checkOk() const
{
    if (!isRp || count < 0 || check.size() != 2)
        return false;
    const std::optional<int> c = hexValue(check);
    return c && *c == computed;
}

bool RpFrame::sound() const
{
    if (!whole || !checkOk())
        return false;
    for (qsizetype i = 0; i < data.size(); i += 2)
        if (!hexValue(QStringView(data).mid(i, 2)))
            return false;
    return true;
}

std::optional<int> RpFrame::byteAt(int i) const
{
    if (i < 0 || i >= count || 2 * i + 2 > data.size())
        return std::nullopt;
    return hexValue(QStringView(data).mid(2 * i, 2));
}

RpFrame parseRp(QStringView line)
{
    RpFrame f;
    f.isRp = line.startsWith(QLatin1String("RP"));
    f.count = hexValue(line.mid(2, 4)).value_or(-1);
    if (f.count >= 0) {
        f.data = line.mid(6, 2 * f.count).toString();
        f.check = line.mid(2 * f.count + 6, 2).toString();
        f.whole = line.size() == 2 * f.count + 8;
    }
    if (line.size() >= 2)
        f.computed = xorOfChars(line.chopped(2));
    return f;
}

qsizetype findRpLine(const QStringList &lines, qsizetype from)
{
    for (qsizetype i = qMax<qsizetype>(0, from); i < lines.size(); ++i) {
        const QStringView l(lines.at(i));
        if (l.startsWith(QLatin1String("RP")) && hexValue(l.mid(2, 4)) && l.mid(2, 4).size() == 4)
            return i;
    }
    return -1;
}

std::optional<int> typeNumber(const RpFrame &frame)
{
    if (frame.count != 2 || !frame.checkOk())
        return std::nullopt;
    const std::optional<int> lo = frame.byteAt(0), hi = frame.byteAt(1);
    if (!lo || !hi)
        return std::nullopt;
    return *lo + 256 * *hi;
}

QString statusCode(const RpFrame &frame)
{
    return frame.data.left(4);
}

QByteArray zeroProbe() { return QByteArray(40, '0') + '\r'; }
QByteArray wakeUp() { return QByteArrayLiteral("\r"); }
QByteArray typeQuery() { return QByteArrayLiteral("000\r"); }
QByteArray variantQuery() { return QByteArrayLiteral("078\r"); }
QByteArray escAnswer() { return QByteArray(1, '\x1b'); }
QByteArray pefAnswer(bool restarted) { return restarted ? QByteArrayLiteral("y\r") : QByteArrayLiteral("x\r"); }

QByteArray dumpRead(DumpArea area)
{
    switch (area) {
    case DumpArea::Work: return QByteArrayLiteral("HR\r");
    case DumpArea::Default: return QByteArrayLiteral("DR\r");
    case DumpArea::X: return QByteArrayLiteral("XR\r");
    case DumpArea::Y: return QByteArrayLiteral("YR\r");
    }
    return {};
}

DumpValues dumpValues(const QStringList &blockLines, int count)
{
    DumpValues d;
    for (int i = 1; i <= count; ++i) {
        const QString v = lineAt(blockLines, i).mid(4, 3);
        d.values += v.toLatin1();
        if (const std::optional<int> n = decValue(v))
            d.check ^= *n;
    }
    return d;
}

QByteArray dumpBody(int count, const QByteArray &values, int sensorChk, int newChk)
{
    return fmt3(count).toLatin1() + values + fmt3(sensorChk).toLatin1() + fmt3(newChk).toLatin1();
}

QByteArray dumpTelegram(const QByteArray &prefix, const QByteArray &body)
{
    return prefix + body + '\r';
}

bool DumpReply::checkOk() const
{
    return count >= 0 && check >= 0 && dumpXor(values) == check;
}

DumpReply parseDumpReply(QStringView joined)
{
    DumpReply r;
    r.count = decValue(joined.left(3)).value_or(-1);
    if (r.count < 0)
        return r;
    r.values = joined.mid(3, 3 * r.count).toString();
    const QStringView check = joined.mid(3 + 3 * r.count, 3);
    r.check = check.size() == 3 ? decValue(check).value_or(-1) : -1;
    return r;
}

QString joinDumpReply(const QString &first, const QString &second)
{
    return first + second;
}

DumpReplyLines findDumpReply(const QStringList &lines)
{
    using State = DumpReplyLines::State;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &first = lines.at(i);
        if (first.size() < 3 || !allDigits(first))
            continue;
        const qsizetype need = 3 * first.left(3).toInt() + 6;
        if (first.size() >= need)
            return {first.size() == need ? State::Whole : State::Damaged, first};
        if (i + 1 == lines.size())
            return {State::Partial, first};
        const QString &second = lines.at(i + 1);
        if (!allDigits(second))
            return {State::Damaged, first};
        const QString joined = joinDumpReply(first, second);
        return {joined.size() == need ? State::Whole : State::Damaged, joined};
    }
    return {};
}

std::optional<QByteArray> weloData(const QStringList &blockLines, int count)
{
    QByteArray out;
    for (int i = 1; i <= count; ++i) {
        const QString line = lineAt(blockLines, i);
        const std::optional<int> v = decValue(QStringView(line).mid(line.indexOf(QLatin1Char(':')) + 1, 3));
        if (!v || *v < 0 || *v > 255)
            return std::nullopt;
        out += hex(*v, 2).toLatin1();
    }
    return out;
}

QByteArray registerRead(int address, bool classicQel)
{
    return (classicQel ? QByteArrayLiteral("rd") : QByteArray()) + fmt3(address).toLatin1() + '\r';
}

QByteArray registerWrite(int address, int value, bool classicQel, int valueDigits)
{
    return (classicQel ? QByteArrayLiteral("wr") : QByteArray()) + fmt3(address).toLatin1() + ':'
        + fmtDigits(value, valueDigits).toLatin1() + '\r';
}

QString blockLine(int address, int value, int digits)
{
    return fmt3(address) + QLatin1Char(':') + fmtDigits(value, digits);
}

std::optional<QStringList> rpBlockLines(const QString &dataHex, int firstAddress)
{
    QStringList lines;
    for (qsizetype i = 0; i + 1 < dataHex.size(); i += 2) {
        const std::optional<int> v = hexValue(QStringView(dataHex).mid(i, 2));
        if (!v)
            return std::nullopt;
        lines << blockLine(firstAddress + int(i / 2), *v);
    }
    return lines;
}

QStringList dumpBlockLines(QStringView values, int count)
{
    QStringList lines;
    for (int k = 0; k < count; ++k)
        lines << fmt3(k) + QLatin1Char(':') + values.mid(3 * k, 3).toString();
    return lines;
}

std::optional<int> registerValue(QStringView line, bool pef)
{
    const QStringView v = line.trimmed();
    const bool width = pef ? v.size() >= 3 && v.size() <= 5 : v.size() == 3;
    if (!width || !allDigits(v))
        return std::nullopt;
    const int value = v.toInt();
    if (value > (pef ? 0xFFFF : 0xFF))
        return std::nullopt;
    return value;
}

std::optional<RegisterReply> findRegisterReply(const QStringList &lines, const QByteArray &request, bool pef)
{
    const QString echo = QString::fromLatin1(request).trimmed();
    qsizetype i = 0;
    while (i < lines.size() && lines.at(i).trimmed() != echo)
        ++i;
    for (qsizetype j = i + 1; j < lines.size(); ++j)
        if (const std::optional<int> v = registerValue(lines.at(j), pef))
            return RegisterReply{lines.at(i), lines.at(j), *v};
    return std::nullopt;
}

QString registerBlockLine(QStringView echo, int value, bool pef)
{
    const QStringView address = echo.startsWith(QLatin1String("rd")) ? echo.mid(2) : echo;
    return address.toString() + QLatin1Char(':') + fmtDigits(value, pef ? 5 : 3);
}

} // namespace telegram
