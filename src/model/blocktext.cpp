/*
 * Splits a parameter text into tag, register lines and header text, and joins them again in the
 * same order. Lines pass through lineOf, which stores an address only when it stands in canonical
 * form and otherwise keeps the whole line as the value. append and setNumber take the digit count
 * from the tag, so the tag must be set before they are called.
 */
#include "model/blocktext.h"

namespace {
// Digits only, no sign or blank: QString::toInt would accept " 12" and "+12".
bool parseDigits(QStringView s, int *out)
{
    // Nine digits, at most 999999999, fit into an int; a tenth could overflow the sum below.
    if (s.isEmpty() || s.size() > 9)
        return false;
    int v = 0;
    for (const QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
    }
    *out = v;
    return true;
}

QString formatAddress(int address) { return QString::asprintf("%.3d", address); }

// The address of a register line, or -1.
int registerAddress(const QString &line)
{
    // A missing colon gives -1 and fails the same test as one that comes too early. "042:17"
    // yields 42 and "1000:5" yields 1000, but "0042:17" is turned down because 42 formats back as
    // "042".
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    int address = 0;
    if (colon < 3 || !parseDigits(QStringView(line).left(colon), &address))
        return -1;
    // Only the canonical form: anything else is kept as text so it comes back unchanged.
    return formatAddress(address) == QStringView(line).left(colon) ? address : -1;
}

BlockLine lineOf(const QString &text)
{
    BlockLine l;
    l.address = registerAddress(text);
    l.value = l.isRegister() ? text.mid(text.indexOf(QLatin1Char(':')) + 1) : text;
    return l;
}
} // namespace

bool BlockLine::isSkip() const
{
    return isRegister() && (value.isEmpty() || value == QLatin1String("-"));
}

int BlockLine::number() const
{
    int v = 0;
    return isRegister() && parseDigits(value, &v) ? v : 0;
}

QString BlockLine::text() const
{
    return isRegister() ? formatAddress(address) + QLatin1Char(':') + value : value;
}

int BlockText::valueWidth(const QString &familyTag)
{
    return familyTag == QLatin1String("pef") ? 5 : 3;
}

BlockText BlockText::parse(const QStringList &text, int registerLines)
{
    BlockText b;
    if (text.isEmpty())
        return b;
    b.tag = text.first();
    qsizetype i = 1;
    for (; i < text.size(); ++i) {
        if (registerLines >= 0 ? i > registerLines : !isRegisterLine(text.at(i)))
            break;
        b.lines.append(lineOf(text.at(i)));
    }
    b.header = text.mid(i);
    return b;
}

QStringList BlockText::blockLines() const
{
    QStringList out;
    out.reserve(lines.size() + 1);
    out.append(tag);
    for (const BlockLine &l : lines)
        out.append(l.text());
    return out;
}

QStringList BlockText::toLines() const
{
    return blockLines() + header;
}

void BlockText::append(int address, int value)
{
    lines.append(lineOf(formatLine(address, value, valueWidth(tag))));
}

void BlockText::appendSkip(int address)
{
    lines.append({address, QStringLiteral("-")});
}

// The address must be 0 or more, since -1 would match the first line that carries no register.
const BlockLine *BlockText::find(int address) const
{
    for (const BlockLine &l : lines)
        if (l.address == address)
            return &l;
    return nullptr;
}

int BlockText::number(int address, int fallback) const
{
    const BlockLine *l = find(address);
    return l ? l->number() : fallback;
}

// Changes the first line of the address, the same one find() returns, even if it holds "-". The
// value 42 is stored as "00042" in the pef family and as "042" elsewhere.
void BlockText::setNumber(int address, int value)
{
    const QString v = QString::asprintf("%.*d", valueWidth(tag), value);
    for (BlockLine &l : lines) {
        if (l.address == address) {
            l.value = v;
            return;
        }
    }
    lines.append({address, v});
}

QString BlockText::formatLine(int address, int value, int width)
{
    return QString::asprintf("%.3d:%.*d", address, width, value);
}

bool BlockText::isRegisterLine(const QString &line)
{
    return registerAddress(line) >= 0;
}

bool BlockText::readLine(const QString &line, int width, int *address, int *value)
{
    *value = 0;
    // *address is left untouched when this returns false.
    if (line.size() < 4 || line.at(3) != QLatin1Char(':') || !parseDigits(QStringView(line).left(3), address))
        return false;
    int v = 0;
    // With width 3, "042:0175" reads as 17, because the fourth digit is cut off; "042:" gives
    // address 42 with value 0.
    if (parseDigits(QStringView(line).mid(4, width), &v))
        *value = v;
    return true;
}

QStringList BlockText::notesBeforeStop(const QStringList &header)
{
    const qsizetype stop = header.indexOf(QStringLiteral("<<<"));
    return stop < 0 ? header : header.mid(0, stop);
}
