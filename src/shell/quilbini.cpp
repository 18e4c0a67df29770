/*
 * Translates between the text lines of the settings file and a Values object, and finds the folder
 * that holds the file. Reading tolerates short or odd input: a bad number becomes an empty
 * optional, which the caller must handle, and a missing line reads as an empty string.
 */
#include "shell/quilbini.h"
#include "model/textfile.h"

#include <QDir>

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
    // Checked by hand because toInt() also accepts signs and spaces: "Port+5" is refused here,
    // while "Port007" gives 7.
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const int n = digits.toInt(&ok);
    // A number too long for int clears ok and is refused like one out of range.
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

} // namespace

Values parse(const QStringList &lines)
{
    Values v;
    v.port = parsePort(lines.value(0));
    const QString locks = lines.value(1);
    // Only a '0' locks. With the line "01" the first input is locked, the second allowed, and the
    // other seventeen, which have no character, are allowed too.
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
    // An empty pause is written as 100, which parseWait() reads back as empty, so "not set"
    // survives a round trip.
    return {kPortPrefix + QString::number(v.port.value_or(kMinPort)),
            locks,
            v.language,
            v.parameterPath,
            QString::number(v.wait.value_or(kDefaultWait)),
            QString::number(v.waitEsc.value_or(kDefaultWait))};
}

QString fileIn(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("QUILB.INI"));
}

QString existingFileIn(const QString &folder)
{
    return folder.isEmpty() ? QString() : textfile::findFile(folder, QStringLiteral("QUILB.INI"));
}

QString chooseFolder(const QString &publicFolder, const QString &programFolder, const QString &current,
                     const QString &fallback)
{
    // The order gives the public folder precedence when both hold a file.
    for (const QString &folder : {publicFolder, programFolder})
        if (!existingFileIn(folder).isEmpty())
            return QDir::cleanPath(folder);
    return current.isEmpty() ? QDir::cleanPath(fallback) : current;
}

} // namespace quilbini
