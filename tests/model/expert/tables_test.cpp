/*
 * Checks the filter and material tables, which are TAB-separated text turned into rows and then
 * searched. A filter row is found forward by type and strength or backward by its values, and a
 * material class by two of its columns. The tests go from the built-in text through hand-made odd
 * lines to files on disk, where load() picks the source by folder. The mapping from flag bits to a
 * filter method is tested alongside, without a table.
 */
#include "model/expert/tables.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using expert::FilterTable;
using expert::FilterValues;
using expert::MaterialTable;

// ASSERT_TRUE returns from this helper only, so the calling test goes on after a failed open. The
// QFile is closed when it leaves scope, which puts the text on disk before load() reads it.
void write(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The 42 lines are one heading and 41 rows; the heading is kept in lines() but not in rows().
TEST(FilterTable, BuiltInRowsAreFoundBothWaysUpToTheLast)
{
    const FilterTable t = FilterTable::builtIn();
    ASSERT_EQ(t.lines().size(), 42);
    ASSERT_EQ(t.rows().size(), 41);
    EXPECT_EQ(t.lines().first(), QStringLiteral("Filter\tStärke\tMethode\tEntf.\tAnnäh.\tMittel.\tTol.band\ta\ta2a\t-\t"));
    EXPECT_EQ(t.lines().last(), QStringLiteral("6\t9\t1\t1000\t4\t100\t10\t0\t1\t0\t"));

    // The values are the third to ninth cells of a line: the 6/9 line reads 1, 1000, 4, 100, 10,
    // 0, 1 after its type and strength. The tenth cell is not part of them.
    const struct {
        int type, strength;
        FilterValues values;
    } rows[] = {
        {0, 0, {0, 0, 0, 0, 0, 0, 0}},
        {1, 5, {2, 30, 0, 0, 0, 0, 1}},
        {2, 3, {3, 2, 0, 8, 0, 1, 0}},
        {5, 9, {2, 4, 1250, 0, 0, 0, 1}},
        {6, 9, {1, 1000, 4, 100, 10, 0, 1}}, // the last row of the text
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.type << "/" << r.strength);
        const FilterTable::Forward f = t.lookup(r.type, r.strength);
        ASSERT_TRUE(f.values.has_value());
        EXPECT_EQ(*f.values, r.values);
        EXPECT_FALSE(f.bad.has_value());
        // The way back works only because these values lead to a single type and strength.
        const FilterTable::Reverse b = t.lookup(r.values);
        ASSERT_TRUE(b.typeStrength.has_value());
        EXPECT_EQ(*b.typeStrength, std::make_pair(r.type, r.strength));
    }
    // Types 3 and 4 have no rows; values of no row find nothing.
    EXPECT_FALSE(t.lookup(3, 0).values.has_value());
    EXPECT_FALSE(t.lookup(FilterValues{2, 7, 0, 0, 0, 0, 1}).typeStrength.has_value());
}

TEST(FilterTable, TextRowsTheirTabsAndTheirFaults)
{
    // A long table, a line without its tenth TAB, an empty line and a later
    // match that overrides an earlier one.
    QStringList lines{QStringLiteral("header")};
    // Strengths repeat every ten lines, so 7/9 occurs for s = 9, 19 and so on up to 59. The
    // forward lookup must give 59, the last of them.
    for (int s = 0; s < 60; ++s)
        lines << QStringLiteral("7\t%1\t2\t%2\t0\t0\t0\t1\t0\t0\t").arg(s % 10).arg(s);
    lines << QString() << QStringLiteral("8\t0\t3\t1\t2\t3\t4\t0\t1\t5");
    const FilterTable t = FilterTable::fromLines(lines);
    // 60 generated lines, the empty one and the last one: an empty line counts as a row but does
    // not stop a lookup, since 8/0 behind it is still found.
    ASSERT_EQ(t.rows().size(), 62);
    // A cell counts only when a TAB closes it. The final 5 has none, so the tenth cell stays
    // empty.
    EXPECT_EQ(t.rows().last(), QStringList({"8", "0", "3", "1", "2", "3", "4", "0", "1", ""}));
    EXPECT_EQ(t.lookup(7, 9).values->groesser, 59);
    EXPECT_EQ(t.lookup(FilterValues{2, 59, 0, 0, 0, 1, 0}).typeStrength, std::make_pair(7, 9));
    EXPECT_EQ(t.lookup(8, 0).values, (FilterValues{3, 1, 2, 3, 4, 0, 1}));

    // A cell that is no number ends the lookup; what earlier rows gave stays.
    const FilterTable bad = FilterTable::fromLines({QStringLiteral("h"), QStringLiteral("1\t0\t2\t5\t0\t0\t0\t1\t0\t0\t"),
                                                   QStringLiteral("1\tx\t2\t6\t0\t0\t0\t1\t0\t0\t")});
    const FilterTable::Forward f = bad.lookup(1, 0);
    ASSERT_TRUE(f.bad.has_value());
    EXPECT_EQ(f.bad->text, QStringLiteral("x"));
    EXPECT_EQ(f.values->groesser, 5);
    // The second row holds exactly these values, but its x ends the search first.
    EXPECT_EQ(bad.lookup(FilterValues{2, 6, 0, 0, 0, 1, 0}).bad->text, QStringLiteral("x"));
}

TEST(FilterTable, MethodFromTheFlagBits)
{
    // vrt and kibo: band bit, then averaging, then the hold times.
    EXPECT_EQ(expert::filterMethodFromBits(true, 8, 4, 0), 1);
    // Averaging 8 and a hold time of 4 are both given; averaging is asked first, so the result is
    // 3 and not 2.
    EXPECT_EQ(expert::filterMethodFromBits(false, 8, 4, 0), 3);
    EXPECT_EQ(expert::filterMethodFromBits(false, 0, 0, 4), 2);
    EXPECT_EQ(expert::filterMethodFromBits(false, 0, 0, 0), 0);
    // yq4: the filter bit decides between standard and mean value; hold times do not count.
    EXPECT_EQ(expert::filterMethodFromBits_yq4(true, false, 0), 1);
    EXPECT_EQ(expert::filterMethodFromBits_yq4(false, true, 3), 3);
    EXPECT_EQ(expert::filterMethodFromBits_yq4(false, true, 0), 2);
    EXPECT_EQ(expert::filterMethodFromBits_yq4(false, false, 3), 0);
}

// Unlike the filter table, rows() here includes the heading, so the four rows are the heading and
// three classes.
TEST(MaterialTable, EveryLineIsARowAndTheLastClassIsRecognised)
{
    const MaterialTable t = MaterialTable::builtIn();
    ASSERT_EQ(t.rows().size(), 4);
    EXPECT_EQ(t.rows().at(0).at(1), QStringLiteral("Verstärkung"));
    EXPECT_EQ(t.rows().at(0).at(9), QStringLiteral("Filter 1/0"));
    EXPECT_EQ(t.rows().at(3), QStringList({"3", "20", "8", "7", "0", "4", "4", "1", "4", "0"}));
    EXPECT_EQ(t.classOf(100, 10), 1);
    // The second and third columns must both match, and the first is returned: 20 and 8 give class
    // 3, while 20 and 9 give nothing.
    EXPECT_EQ(t.classOf(20, 8), 3);
    EXPECT_EQ(t.classOf(20, 9), std::nullopt);

    // A short line's last field goes to the last column; a long one keeps its rest there.
    const MaterialTable odd = MaterialTable::fromLines({QStringLiteral("h"), QStringLiteral("4\t50\t1"),
                                                       QStringLiteral("5\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10")});
    EXPECT_EQ(odd.rows().at(1), QStringList({"4", "50", "", "", "", "", "", "", "", "1"}));
    EXPECT_EQ(odd.rows().at(2).at(9), QStringLiteral("9\t10"));
}

TEST(TableFiles, ParameterFolderFirstThenProgramFolderThenBuiltIn)
{
    QTemporaryDir root;
    const QString parameters = root.filePath(QStringLiteral("p"));
    const QString program = root.filePath(QStringLiteral("x"));
    QDir().mkpath(parameters);
    QDir().mkpath(program);

    // Both folders exist but are empty, so the built-in sizes come back.
    EXPECT_EQ(FilterTable::load(parameters, program).rows().size(), 41);
    EXPECT_EQ(MaterialTable::load(parameters, program).rows().size(), 4);

    // The names differ in case from those written to the parameter folder below, and the lines end
    // in CRLF here and LF there; both spellings and both endings must load.
    write(QDir(program).filePath(QStringLiteral("VRTFILTER")), "h\r\n1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t\r\n");
    write(QDir(program).filePath(QStringLiteral("qrvklasse")), "h\r\n9\t1\t2\t3\t0\t0\t0\t0\t0\t0\r\n");
    EXPECT_EQ(FilterTable::load(parameters, program).rows().size(), 1);
    EXPECT_EQ(MaterialTable::load(parameters, program).classOf(1, 2), 9);

    // The program folder keeps its files, so two rows and class 7 show that the parameter folder
    // wins, not just that it is read.
    write(QDir(parameters).filePath(QStringLiteral("vrtFilter")), "h\n1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t\n2\t2\t2\t2\t2\t2\t2\t2\t2\t2\t\n");
    write(QDir(parameters).filePath(QStringLiteral("qrvKlasse")), "h\n7\t1\t2\t3\t0\t0\t0\t0\t0\t0\n");
    EXPECT_EQ(FilterTable::load(parameters, program).rows().size(), 2);
    EXPECT_EQ(MaterialTable::load(parameters, program).classOf(1, 2), 7);
}

} // namespace
