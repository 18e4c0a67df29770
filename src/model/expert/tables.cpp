/*
 * Turns TAB-separated text into rows of string cells and searches them for filter settings and
 * material classes. Both tables load the same way: readTable tries the two folders, the built-in
 * numbers step in when it returns no lines, and either source passes through fromLines, so the
 * lookups see one format. Cells stay text until a lookup converts them with cellNumber. A filter
 * lookup stops at a bad cell and reports it, while a material lookup treats it as a mismatch.
 * Filter rows leave out the header; material rows keep it as row 0.
 */
#include "model/expert/tables.h"
#include "model/textfile.h"

namespace expert {
namespace {

// Type, strength and the seven values of each built-in filter row; the tenth column is 0.
// clang-format off
const int kBuiltInFilter[][9] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 2, 2, 0, 0, 0, 1, 0},     {1, 1, 2, 4, 0, 0, 0, 1, 0},     {1, 2, 2, 6, 0, 0, 0, 1, 0},
    {1, 3, 2, 10, 0, 0, 0, 1, 0},    {1, 4, 2, 14, 0, 0, 0, 0, 1},    {1, 5, 2, 30, 0, 0, 0, 0, 1},
    {1, 6, 2, 80, 0, 0, 0, 0, 1},    {1, 7, 2, 200, 0, 0, 0, 0, 1},   {1, 8, 2, 500, 0, 0, 0, 0, 1},
    {1, 9, 2, 1000, 0, 0, 0, 0, 1},
    {2, 0, 3, 2, 0, 2, 0, 1, 0},     {2, 1, 3, 2, 0, 4, 0, 1, 0},     {2, 2, 3, 2, 0, 6, 0, 1, 0},
    {2, 3, 3, 2, 0, 8, 0, 1, 0},     {2, 4, 3, 2, 0, 10, 0, 0, 1},    {2, 5, 3, 0, 0, 20, 0, 0, 1},
    {2, 6, 3, 0, 0, 32, 0, 0, 1},    {2, 7, 3, 0, 0, 64, 0, 0, 1},    {2, 8, 3, 0, 0, 128, 0, 0, 1},
    {2, 9, 3, 0, 0, 255, 0, 0, 1},
    {5, 0, 2, 4, 126, 0, 0, 0, 1},   {5, 1, 2, 4, 250, 0, 0, 0, 1},   {5, 2, 2, 4, 376, 0, 0, 0, 1},
    {5, 3, 2, 4, 500, 0, 0, 0, 1},   {5, 4, 2, 4, 626, 0, 0, 0, 1},   {5, 5, 2, 4, 750, 0, 0, 0, 1},
    {5, 6, 2, 4, 876, 0, 0, 0, 1},   {5, 7, 2, 4, 1000, 0, 0, 0, 1},  {5, 8, 2, 4, 1126, 0, 0, 0, 1},
    {5, 9, 2, 4, 1250, 0, 0, 0, 1},
    {6, 0, 1, 2, 2, 4, 10, 1, 0},    {6, 1, 1, 4, 2, 6, 10, 1, 0},    {6, 2, 1, 6, 2, 8, 10, 1, 0},
    {6, 3, 1, 10, 2, 10, 10, 1, 0},  {6, 4, 1, 14, 2, 14, 10, 0, 1},  {6, 5, 1, 30, 4, 20, 10, 0, 1},
    {6, 6, 1, 80, 4, 40, 10, 0, 1},  {6, 7, 1, 200, 4, 60, 10, 0, 1}, {6, 8, 1, 500, 4, 80, 10, 0, 1},
    {6, 9, 1, 1000, 4, 100, 10, 0, 1},
};
// clang-format on

const char *const kFilterHeader[] = {"Filter", "Stärke", "Methode", "Entf.", "Annäh.",
                                     "Mittel.", "Tol.band", "a", "a2a", "-"};

// Class number and its nine values.
const int kBuiltInMaterial[][10] = {
    {1, 100, 10, 10, 0, 4, 4, 1, 4, 0},
    {2, 200, 12, 15, 0, 4, 4, 1, 4, 1},
    {3, 20, 8, 7, 0, 4, 4, 1, 4, 0},
};

const char *const kMaterialHeader[] = {"Nr.", "Verstärkung", "Schwelle", "Sendeimp.", "Ausschaltv. DB",
                                       "Einschaltv. DB", "Einschaltv. EB", "Einschaltv. FB",
                                       "Einschaltv. ÜS", "Filter 1/0"};

// Fields that a TAB ends; the rest of the line after the last TAB is no field.
QStringList filterFields(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char('\t'));
    QStringList fields;
    for (int k = 0; k < FilterTable::kColumns; ++k)
        fields << (k + 1 < parts.size() ? parts.at(k) : QString());
    return fields;
}

// With "1", "100" and "10" as the only fields, the cells are "1", "100", seven empty ones and "10"
// in the last column. The split yields at least one part even for an empty line, so parts.last()
// always exists.
QStringList materialFields(const QString &line)
{
    constexpr int last = MaterialTable::kColumns - 1;
    const QStringList parts = line.split(QLatin1Char('\t'));
    QStringList fields;
    for (int k = 0; k < last; ++k)
        fields << (k + 1 < parts.size() ? parts.at(k) : QString());
    fields << (parts.size() > last ? parts.mid(last).join(QLatin1Char('\t')) : parts.last());
    return fields;
}

// Cells holding only blanks count as empty, so blank lines in a file don't stop a filter lookup as
// bad cells.
bool emptyRow(const QStringList &row)
{
    for (const QString &c : row)
        if (!c.trimmed().isEmpty())
            return false;
    return true;
}

// A file that is missing or can't be read in the first folder leads on to the second. A successful
// read ends the search even if it gave no lines; the caller then takes the built-in table.
QStringList readTable(const QString &name, const QString &parameterDir, const QString &programDir)
{
    for (const QString &dir : {parameterDir, programDir}) {
        if (dir.isEmpty())
            continue;
        const QString path = textfile::findFile(dir, name);
        QStringList lines;
        if (!path.isEmpty() && textfile::readLines(path, &lines))
            return lines;
    }
    return {};
}

// The cells of a row in `columns`, read in order; the first that is no number stops.
bool readCells(const QStringList &row, std::initializer_list<int> columns, int *out,
               std::optional<BadCell> *bad)
{
    for (int c : columns) {
        // value() gives an empty string for a column the row lacks, which then counts as a bad
        // cell.
        const std::optional<int> n = cellNumber(row.value(c));
        if (!n) {
            *bad = BadCell{row.value(c)};
            return false;
        }
        *out++ = *n;
    }
    return true;
}

} // namespace

// Surrounding blanks are allowed. Empty text, "1.5" and numbers beyond the int range give nullopt.
// The fixed base 10 reads "010" as 10.
std::optional<int> cellNumber(const QString &cell)
{
    bool ok = false;
    const int n = cell.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(n) : std::nullopt;
}

FilterTable FilterTable::builtIn()
{
    QStringList lines;
    QString header;
    for (const char *h : kFilterHeader)
        header += QString::fromUtf8(h) + QLatin1Char('\t');
    lines << header;
    for (const auto &row : kBuiltInFilter) {
        QString line;
        for (int v : row)
            line += QString::number(v) + QLatin1Char('\t');
        // The closing TAB is needed: filterFields drops text that no TAB ends, so the tenth cell
        // would otherwise be empty.
        lines << line + QStringLiteral("0\t");
    }
    return fromLines(lines);
}

FilterTable FilterTable::fromLines(const QStringList &lines)
{
    FilterTable t;
    t.m_lines = lines;
    // Starts at 1 to leave out the header; m_lines still holds it, so a row's index is one less
    // than its line's.
    for (int i = 1; i < lines.size(); ++i)
        t.m_rows << filterFields(lines.at(i));
    return t;
}

FilterTable FilterTable::load(const QString &parameterDir, const QString &programDir)
{
    const QStringList lines = readTable(QStringLiteral("vrtFilter"), parameterDir, programDir);
    return lines.isEmpty() ? builtIn() : fromLines(lines);
}

// With the built-in table, type 6 and strength 3 give EM 1, groesser 10, kleiner 2, AT 10, TB 10,
// a 1, a2a 0. If a bad cell stops the scan after a match, the result carries both the values found
// so far and the bad cell, so callers must look at both.
FilterTable::Forward FilterTable::lookup(int type, int strength) const
{
    Forward result;
    for (const QStringList &row : m_rows) {
        if (emptyRow(row))
            continue;
        int key[2];
        // The strength cell is read before the type cell, so it is the one reported when both are
        // bad.
        if (!readCells(row, {1, 0}, key, &result.bad))
            return result;
        if (key[0] != strength || key[1] != type)
            continue;
        int v[7];
        // Reached only for a matching row; bad value cells in other rows go unnoticed in this
        // direction.
        if (!readCells(row, {2, 3, 4, 5, 6, 7, 8}, v, &result.bad))
            return result;
        result.values = FilterValues{v[0], v[1], v[2], v[3], v[4], v[5], v[6]};
    }
    return result;
}

// All seven values must be equal. With the built-in table, {2, 14, 0, 0, 0, 0, 1} gives type 1,
// strength 4. Here the value cells of each non-empty row are converted until one matches, so a bad
// value cell ahead of the match ends the search without a result. The type and strength cells are
// converted only in the matching row.
FilterTable::Reverse FilterTable::lookup(const FilterValues &values) const
{
    Reverse result;
    for (const QStringList &row : m_rows) {
        if (emptyRow(row))
            continue;
        int v[7];
        if (!readCells(row, {2, 3, 4, 5, 6, 7, 8}, v, &result.bad))
            return result;
        if (FilterValues{v[0], v[1], v[2], v[3], v[4], v[5], v[6]} != values)
            continue;
        int key[2];
        if (!readCells(row, {0, 1}, key, &result.bad))
            return result;
        result.typeStrength = std::make_pair(key[0], key[1]);
        return result;
    }
    return result;
}

// The order of the tests ranks the methods, since several inputs can be set together. Built-in
// type 6 has hold times and averaging as well, yet is method 1; type 2, strength 1 has groesser 2
// and AT 4 and must come out as 3, not 2.
int filterMethodFromBits(bool toleranceBand, int AT, int groesser, int kleiner)
{
    if (toleranceBand)
        return 1;
    if (AT != 0)
        return 3;
    if (groesser != 0 || kleiner != 0)
        return 2;
    return 0;
}

// Here the on flag decides instead of the hold times: with it off and no tolerance band, the
// result is 0 even if AT is set.
int filterMethodFromBits_yq4(bool toleranceBand, bool filterOn, int AT)
{
    if (toleranceBand)
        return 1;
    if (filterOn)
        return AT != 0 ? 3 : 2;
    return 0;
}

MaterialTable MaterialTable::builtIn()
{
    QStringList header;
    for (const char *h : kMaterialHeader)
        header << QString::fromUtf8(h);
    QStringList lines{header.join(QLatin1Char('\t'))};
    for (const auto &row : kBuiltInMaterial) {
        QStringList cells;
        for (int v : row)
            cells << QString::number(v);
        // No closing TAB is needed here, unlike in the filter table, because the last column takes
        // whatever remains of the line.
        lines << cells.join(QLatin1Char('\t'));
    }
    return fromLines(lines);
}

MaterialTable MaterialTable::fromLines(const QStringList &lines)
{
    MaterialTable t;
    t.m_lines = lines;
    for (const QString &line : lines)
        t.m_rows << materialFields(line);
    return t;
}

MaterialTable MaterialTable::load(const QString &parameterDir, const QString &programDir)
{
    const QStringList lines = readTable(QStringLiteral("qrvKlasse"), parameterDir, programDir);
    return lines.isEmpty() ? builtIn() : fromLines(lines);
}

// Gain 200 and threshold 12 give class 2 in the built-in table. A cell that is no number converts
// to nullopt, which never equals an int, so its row is passed over. A row that matches but has an
// unreadable class number is passed over too, and the search goes on.
std::optional<int> MaterialTable::classOf(int gain, int threshold) const
{
    for (int r = 1; r < m_rows.size(); ++r) {
        const QStringList &row = m_rows.at(r);
        if (cellNumber(row.value(1)) == gain && cellNumber(row.value(2)) == threshold)
            if (const std::optional<int> n = cellNumber(row.value(0)))
                return n;
    }
    return std::nullopt;
}

// The result is an index into rows(). Row 0 is the header and is never searched, which frees 0 to
// mean no match. Gain 20, threshold 8 and pulses 7 give row 3 in the built-in table.
int MaterialTable::rowOf(int gain, int threshold, int pulses) const
{
    int found = 0;
    for (int r = 1; r < m_rows.size(); ++r) {
        const QStringList &row = m_rows.at(r);
        if (cellNumber(row.value(1)) == gain && cellNumber(row.value(2)) == threshold
            && cellNumber(row.value(3)) == pulses)
            found = r;
    }
    return found;
}

} // namespace expert
