/*
 * Converts between Windows-1252 bytes and text and moves whole files of lines between disk and
 * memory. Reading runs from fromAnsi to splitLines; writing turns each line into bytes with
 * toAnsi, gathers them in one buffer and hands that to writeFileAtomically. Both directions use
 * the kHigh table, so every byte value survives the way to text and back. findFile stands apart:
 * it looks a name up in a folder without regard to letter case.
 */
#include "model/textfile.h"
#include "shell/download/atomicwrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace textfile {
namespace {
// 0x80..0x9F of Windows-1252; 0 marks the five unassigned codes, which pass as
// the C1 control of the same number, as Windows does.
const char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

QString fromAnsi(const QByteArray &bytes)
{
    QString s(bytes.size(), Qt::Uninitialized);
    QChar *out = s.data();
    for (const char c : bytes) {
        // char may be signed; without the cast a byte such as 0xE4 could be negative and would
        // miss the range test. Byte 0x80 then takes kHigh[0], U+20AC, while 0x81 meets a 0 in the
        // table and stays U+0081.
        const uchar b = uchar(c);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80])
            *out++ = QChar(kHigh[b - 0x80]);
        else
            *out++ = QChar(b);
    }
    return s;
}

QByteArray toAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.append(char(u));
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i) {
            // U+20AC matches slot 0 and gives 0x80; U+0081 matches the unassigned slot 1 and gives
            // 0x81. U+0080 matches nothing, as slot 0 is assigned, and stays '?'. NUL never gets
            // here to match a 0 slot, since it is below 0x80.
            if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) {
                b = char(0x80 + i);
                break;
            }
        }
        out.append(b);
    }
    return out;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // Steps over the LF of a pair, which would otherwise end a second, empty line. In "a\r\nb"
        // the CR at 1 moves i to 2 and start to 3.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // After a final line end start equals n, so nothing is added; empty text gives an empty list.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool readLines(const QString &path, QStringList *lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *lines = splitLines(fromAnsi(f.readAll()));
    return true;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error)
{
    QByteArray data;
    for (const QString &l : lines) {
        data += toAnsi(l);
        data += "\r\n";
    }
    return writeFileAtomically(path, data, error);
}

QString findFile(const QString &folder, const QString &name)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // A slash would let the name point into another folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return {};
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // Sorting fixes which entry wins when several differ only in letter case.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

} // namespace textfile
