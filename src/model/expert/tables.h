#pragma once
// The filter table of the vrt and kibo families and the material class table of
// the qrv sensors: each a text of TAB-separated whole numbers under a header line,
// loaded from its file ("vrtFilter", "qrvKlasse") or built in. The expert form's
// grids show them; the lookups work on these values.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace expert {

// The seven filter values in the order of the table's columns 2 to 8.
struct FilterValues {
    int EM = 0;       // method: 0 none, 1 tolerance band, 2 standard, 3 mean value
    int groesser = 0; // hold time, growing distance
    int kleiner = 0;  // hold time, shrinking distance
    int AT = 0;       // averaged measurements
    int TB = 0;       // tolerance band
    int a = 0;
    int a2a = 0;
    bool operator==(const FilterValues &) const = default;
};

// Where a lookup stopped at a cell that is no whole number.
struct BadCell {
    QString text;
};

class FilterTable {
public:
    static constexpr int kColumns = 10;

    static FilterTable builtIn();
    static FilterTable fromLines(const QStringList &lines);
    // "vrtFilter" of the parameter folder, else of the program folder (letter case
    // ignored); without either the built-in table.
    static FilterTable load(const QString &parameterDir, const QString &programDir);

    const QStringList &lines() const { return m_lines; }
    // The data rows (every line after the header), ten cells each. A field that no
    // TAB follows is empty: a line without its tenth TAB leaves the tenth cell empty.
    const QList<QStringList> &rows() const { return m_rows; }

    struct Forward {
        std::optional<FilterValues> values; // of the last matching row
        std::optional<BadCell> bad;
    };
    // Type and strength to the filter values; every data row is scanned, empty ones
    // skipped, and a later match overrides an earlier one.
    Forward lookup(int type, int strength) const;

    struct Reverse {
        std::optional<std::pair<int, int>> typeStrength; // of the first matching row
        std::optional<BadCell> bad;
    };
    Reverse lookup(const FilterValues &values) const;

private:
    QStringList m_lines;
    QList<QStringList> m_rows;
};

// The filter method the flag bits of a sensor stand for.
int filterMethodFromBits(bool toleranceBand, int AT, int groesser, int kleiner);
int filterMethodFromBits_yq4(bool toleranceBand, bool filterOn, int AT);

class MaterialTable {
public:
    static constexpr int kColumns = 10;

    static MaterialTable builtIn();
    static MaterialTable fromLines(const QStringList &lines);
    // "qrvKlasse" of the parameter folder, else of the program folder.
    static MaterialTable load(const QString &parameterDir, const QString &programDir);

    const QStringList &lines() const { return m_lines; }
    // Every line, the header as row 0. The columns before the last take the fields
    // in turn; the last takes the rest of the line, so the final value needs no
    // TAB, and a short line's last field lands in the last column.
    const QList<QStringList> &rows() const { return m_rows; }

    // The class number of the first data row with this gain and threshold.
    std::optional<int> classOf(int gain, int threshold) const;
    // The last data row with this gain, threshold and pulses, 0 when none; a row whose
    // cells there are no integers (the file is the user's) matches nothing.
    int rowOf(int gain, int threshold, int pulses) const;

private:
    QStringList m_lines;
    QList<QStringList> m_rows;
};

// A cell as a whole number.
std::optional<int> cellNumber(const QString &cell);

} // namespace expert
