/*
 * Parses, sorts and filters the lines of the sensor list without reading a file or keeping any
 * state. split is the common base: sorting builds keys from its fields and canonical splits those
 * keys again, while directory keeps the lines whose article number passes offeredArticle.
 */
#include "model/sensorlist.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace sensorlist {
namespace {
struct Range {
    int first;
    int last;
};
// Article numbers the chooser offers (inclusive).
const Range kOffered[] = {
    {0, 999},         {12000, 14999}, {16430, 17999}, {19000, 24999}, {26000, 29999},
    {32000, 32999},   {34000, 36999}, {41000, 41999}, {43000, 43999}, {60000, 61999},
    {63000, 65999},   {67000, 67999}, {69000, 78999}, {80000, 84999},
};

const QChar kTab = QLatin1Char('\t');

// Nine digits at most, so that toInt cannot overflow: 999999999 still fits an int. Comparing with
// '0' to '9' also rejects signs, blanks and the digits of other scripts, and the empty test is
// needed because all_of is true for an empty text.
bool digitsOnly(const QString &s)
{
    if (s.isEmpty() || s.size() > 9)
        return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
} // namespace

Entry split(const QString &line)
{
    Entry e;
    const qsizetype t1 = line.indexOf(kTab);
    if (t1 < 0) {
        e.designation = line;
        return e;
    }
    e.designation = line.left(t1);
    const qsizetype t2 = line.indexOf(kTab, t1 + 1);
    if (t2 < 0) {
        e.article = line.mid(t1 + 1);
        return e;
    }
    e.article = line.mid(t1 + 1, t2 - t1 - 1);
    e.id = line.mid(t2 + 1);
    return e;
}

QString padId(const QString &id)
{
    // Text comparison puts "42" before "7"; padded, "007" comes before "042".
    if (id.size() <= 1)
        return QStringLiteral("00") + id;
    if (id.size() == 2)
        return QStringLiteral("0") + id;
    return id;
}

QStringList sortedKeys(const QStringList &lines, SortBy by)
{
    QStringList keyed;
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        const Entry e = split(line);
        if (e.article == QLatin1String("0"))
            continue;
        const QString id = padId(e.id);
        keyed.append(by == SortBy::Sensorname ? e.designation + kTab + e.article + kTab + id
                                              : e.article + kTab + e.designation + kTab + id);
    }
    // The order of a sorted list box: case-insensitive and locale-aware over the whole line.
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Digits compare as text, so article "12000" sorts before "999".
    collator.setNumericMode(false);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return keyed;
}

QStringList canonical(const QStringList &keys, SortBy by)
{
    if (by == SortBy::Sensorname)
        return keys;
    QStringList out;
    out.reserve(keys.size());
    for (const QString &k : keys) {
        // split names fields by position, so for such a key e.designation holds the article and
        // e.article the designation. Writing them in swapped order turns "12345 TAB ABC TAB 007"
        // into "ABC TAB 12345 TAB 007"; the ID stays padded.
        const Entry e = split(k); // article, designation, id in this order
        out.append(e.article + kTab + e.designation + kTab + e.id);
    }
    return out;
}

int offeredArticle(const QString &article)
{
    if (!digitsOnly(article))
        return -1;
    const int n = article.toInt();
    // Both ends count: 14999 is offered, 15000 lies in a gap and gives -1.
    for (const Range &r : kOffered)
        if (n >= r.first && n <= r.last)
            return n;
    return -1;
}

Directory directory(const QStringList &lines)
{
    Directory d;
    for (const QString &line : lines) {
        const Entry e = split(line);
        if (offeredArticle(e.article) < 0)
            continue;
        // The four lists grow together, so one index finds the same sensor in each.
        d.files.append(e.article);
        d.names.append(e.designation);
        d.ids.append(e.id);
        d.entries.append(e.article + QStringLiteral("    ") + e.designation);
    }
    return d;
}

bool version(const QStringList &lines, int *value)
{
    if (lines.isEmpty())
        return false;
    bool ok = false;
    const int v = split(lines.first()).designation.trimmed().toInt(&ok);
    // On failure *value keeps what the caller put there.
    if (ok)
        *value = v;
    return ok;
}

} // namespace sensorlist
