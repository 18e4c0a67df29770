#pragma once
// The sensor list QUILB.LST: one sensor per line, "designation TAB article TAB
// device ID"; the first field of line 0 is the list's version. The file arrives
// by web update, so an article is taken only as a plain decimal number and the
// default file's name is made of its digits.
#include <QString>
#include <QStringList>

namespace sensorlist {

inline constexpr const char *kFileName = "QUILB.LST";

struct Entry {
    QString designation;
    QString article;
    QString id; // device identification number
};

// Fields by TAB; missing fields are empty, a third field keeps the rest of the line.
Entry split(const QString &line);
// 7 -> "007", 42 -> "042"; three or more characters stay as they are.
QString padId(const QString &id);

enum class SortBy { Sensorname, Artikelnummer };
// The work list of the sort: every entry with the chosen key first
// (designation TAB article TAB padded ID, or article TAB designation TAB ID),
// in order, without empty lines and without entries whose article is "0".
QStringList sortedKeys(const QStringList &lines, SortBy by);
// Keys back in canonical form: designation TAB article TAB ID.
QStringList canonical(const QStringList &keys, SortBy by);
inline QStringList sorted(const QStringList &lines, SortBy by) { return canonical(sortedKeys(lines, by), by); }

// The article number when the chooser offers the entry: decimal digits only and
// inside one of the offered ranges; -1 otherwise.
int offeredArticle(const QString &article);

// The position-parallel lists the chooser keeps.
struct Directory {
    QStringList files;   // article numbers
    QStringList names;   // designations
    QStringList ids;     // device IDs
    QStringList entries; // article + four blanks + designation
};
Directory directory(const QStringList &lines);

// The version in the first field of line 0.
bool version(const QStringList &lines, int *value);

} // namespace sensorlist
