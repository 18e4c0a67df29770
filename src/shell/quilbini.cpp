#include "shell/quilbini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quilbini {

namespace {

const QLatin1String kPortPrefix("Port");
constexpr int kMinPort = 1;
constexpr int kMaxPort = 100;
constexpr int kDefaultWait = 100;

// A port line is "Port" and a decimal number 1..100, nothing else.
std::optional<int> parsePort(const QString &line)
{
    if (!line.startsWith(kPortPrefix))
        return std::nullopt;
    const QString digits = line.mid(kPortPrefix.size());
    if (digits.isEmpty())
        return std::nullopt;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || n < kMinPort || n > kMaxPort)
        return std::nullopt;
    return n;
}

// Only 100 < v < 1000 is taken.
std::optional<int> parseWait(const QString &line)
{
    bool ok = false;
    const int v = line.trimmed().toInt(&ok);
    if (!ok || v <= 100 || v >= 1000)
        return std::nullopt;
    return v;
}

// 0x80..0x9F of Windows-1252; 0 where the code page has no character.
constexpr char16_t kAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

Values parse(const QStringList &lines)
{
    Values v;
    v.port = parsePort(lines.value(0));
    const QString locks = lines.value(1);
    for (int i = 0; i < kLockCount; ++i)
        v.allowed[size_t(i)] = i >= locks.size() || locks.at(i) != QLatin1Char('0');
    v.language = lines.value(2);
    v.parameterPath = lines.value(3);
    v.wait = parseWait(lines.value(4));
    v.waitEsc = parseWait(lines.value(5));
    return v;
}

QStringList lines(const Values &v)
{
    QString locks;
    for (bool allowed : v.allowed)
        locks += allowed ? QLatin1Char('1') : QLatin1Char('0');
    return {kPortPrefix + QString::number(v.port.value_or(kMinPort)),
            locks,
            v.language,
            v.parameterPath,
            QString::number(v.wait.value_or(kDefaultWait)),
            QString::number(v.waitEsc.value_or(kDefaultWait))};
}

QString fromAnsi(const QByteArray &bytes)
{
    QString s;
    s.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = quint8(ch);
        const char16_t high = (b >= 0x80 && b < 0xA0) ? kAnsiHigh[b - 0x80] : 0;
        s += QChar(high ? high : char16_t(b));
    }
    return s;
}

QByteArray toAnsi(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out += char(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i)
            if (kAnsiHigh[i] && kAnsiHigh[i] == u)
                b = char(0x80 + i);
        out += b;
    }
    return out;
}

QStringList decode(const QByteArray &bytes)
{
    QString text = fromAnsi(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

QByteArray encode(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines)
        out += toAnsi(line) + "\r\n";
    return out;
}

QString fileIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("QUILB.INI"));
}

QString existingFileIn(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QString exact = fileIn(folder);
    if (QFileInfo(exact).isFile())
        return exact;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        if (name.compare(QLatin1String("QUILB.INI"), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

bool read(const QString &path, QStringList *out)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *out = decode(file.readAll());
    return true;
}

bool write(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = encode(lines);
    // Flushed here: commit() alone would put a file in place whose last write
    // went out only in part (disk full, size limit).
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString chooseFolder(const QString &publicFolder, const QString &programFolder, const QString &current,
                     const QString &fallback)
{
    for (const QString &folder : {publicFolder, programFolder})
        if (!existingFileIn(folder).isEmpty())
            return QDir::cleanPath(folder);
    return current.isEmpty() ? QDir::cleanPath(fallback) : current;
}

} // namespace quilbini
