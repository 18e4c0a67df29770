#pragma once
// Shared by the libFuzzer target (tools/fuzz) and the replay of its seed corpus:
// a sensor list of any bytes, as an update may deliver it.
#include "model/sensorlist.h"
#include "model/textfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>

namespace sensorlistfuzz {

inline bool digitsOnly(const QString &s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit() && c.unicode() < 0x80; });
}

// Empty when everything held; else what went wrong.
inline QString exercise(const QByteArray &bytes)
{
    const QStringList lines = textfile::splitLines(textfile::fromAnsi(bytes));
    // Default files are named by the article: only plain numbers reach the chooser.
    const sensorlist::Directory d = sensorlist::directory(lines);
    if (d.names.size() != d.files.size() || d.ids.size() != d.files.size() || d.entries.size() != d.files.size())
        return QStringLiteral("chooser lists of different lengths");
    for (const QString &article : d.files) {
        if (!digitsOnly(article) || sensorlist::offeredArticle(article) < 0)
            return QStringLiteral("article offered that is no offered number: ") + article;
    }
    // Either sort keeps every entry once, in canonical form.
    qsizetype kept = 0;
    for (const QString &line : lines)
        kept += !line.isEmpty() && sensorlist::split(line).article != QLatin1String("0");
    QStringList byName = sensorlist::sorted(lines, sensorlist::SortBy::Sensorname);
    QStringList byArticle = sensorlist::sorted(lines, sensorlist::SortBy::Artikelnummer);
    if (byName.size() != kept || byArticle.size() != kept)
        return QStringLiteral("sort lost or added entries");
    byName.sort();
    byArticle.sort();
    if (byName != byArticle)
        return QStringLiteral("the two sorts hold different entries");
    int version = 0;
    sensorlist::version(lines, &version);
    return {};
}

} // namespace sensorlistfuzz
