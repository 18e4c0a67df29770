/*
 * Table-driven checks of the lookups behind the parameter files: first-line tag to group, file
 * name to number, number to vrt type code, and the tab-separated sensor list. applyFamilyTag gives
 * its answer partly as a return value and partly through the globals Sensor_Typ, Version_Text and
 * Flag_pic, so its test presets them before each call. The other functions are judged by what they
 * return for literal input, with no dialog or parameter folder involved.
 */
#include "link/state.h"
#include "model/family.h"
#include "model/sensorlist.h"

#include <gtest/gtest.h>

namespace {

TEST(FamilyTag, EveryTagOfTheTable)
{
    // One tag and its expected effect; an empty group stands for a tag that is not recognised.
    struct Case {
        const char *line0;
        const char *group;
        const char *typ;     // null: unchanged
        const char *version; // null: unchanged
        int pic;             // -1: unchanged
    };
    // Matching is exact: a leading or trailing blank or another letter case makes a tag unknown.
    // The blank at the end of "1.4 " and "3.0 " belongs to the value. Several tags may share a
    // type, as "vrt+" and "zyq" do.
    const Case cases[] = {
        {"pic", "vrt", nullptr, nullptr, 1},    {"vrt", "vrt", nullptr, nullptr, 0},
        {"qel", "qel", "1.4 ", "1.4 ", -1},     {"qelV3", "qel", "V3", "3.0 ", -1},
        {"qelV3a", "qel", "V3", "3.0 ", -1},    {"fyr", "qel", "fyr", nullptr, -1},
        {"zefa", "qel", "zefa", nullptr, -1},   {"hub+", "qel", "hub+", nullptr, -1},
        {"kibo", "qel", "kibo", nullptr, -1},   {"welo", "qel", "welo", nullptr, -1},
        {"fyrf", "qel", "fyrf", nullptr, -1},   {"hovf", "qel", "hovf", nullptr, -1},
        {"pef", "qel", "pef", nullptr, -1},     {"nyl+", "qel", "nyl+", nullptr, -1},
        {"gavm", "qel", "gavm", nullptr, -1},   {"gavx", "qel", "gavx", nullptr, -1},
        {"vrt+", "qel", "vrt+", nullptr, -1},   {"qelta", "qel", "q_ta", nullptr, -1},
        {"zyq", "qel", "vrt+", nullptr, -1},    {"line 0", "qel", "1.4 ", "1.4 ", -1},
        // The tags the writers of these kinds produce.
        {"ssi", "vrt", nullptr, nullptr, 0},    {"q_ta", "qel", "q_ta", nullptr, -1},
        {"vqe", "qel", "vqe", nullptr, -1},
        // Unknown: nothing changes.
        {" vrt", "", nullptr, nullptr, -1},     {"VRT", "", nullptr, nullptr, -1},
        {"QelV3", "", nullptr, nullptr, -1},    {"vrt ", "", nullptr, nullptr, -1},
        {"xyz", "", nullptr, nullptr, -1},      {"", "", nullptr, nullptr, -1},
    };
    // Both start values are needed for the rows with pic -1: a tag that wrongly cleared the flag
    // would go unnoticed if it were false beforehand.
    for (const bool picBefore : {false, true}) {
        for (const Case &c : cases) {
            // "old" occurs nowhere in the table, so a global left alone can be told from one that
            // was written.
            Sensor_Typ = QStringLiteral("old");
            Version_Text = QStringLiteral("old");
            Flag_pic = picBefore;
            EXPECT_EQ(applyFamilyTag(QString::fromUtf8(c.line0)), QLatin1String(c.group)) << c.line0;
            EXPECT_EQ(Sensor_Typ, QLatin1String(c.typ ? c.typ : "old")) << c.line0;
            EXPECT_EQ(Version_Text, QLatin1String(c.version ? c.version : "old")) << c.line0;
            EXPECT_EQ(Flag_pic, c.pic < 0 ? picBefore : c.pic == 1) << c.line0;
        }
    }
    // The loop leaves the last row's values in globals shared by the whole test process.
    linkstate::reset();
}

TEST(FamilyTag, FileNumbers)
{
    // The results fit a number read from the first five characters: "01234" gives 1234, while
    // "1234." is no number and gives -1.
    EXPECT_EQ(fileNumberOf(QStringLiteral("12345.QEL")), 12345);
    EXPECT_EQ(fileNumberOf(QStringLiteral("1234.QEL")), -1);
    EXPECT_EQ(fileNumberOf(QStringLiteral("01234x.QE1")), 1234);
    EXPECT_EQ(fileNumberOf(QStringLiteral("mein Sensor.QE1")), -1);
    EXPECT_EQ(fileNumberOf(QStringLiteral("----")), -1);
    EXPECT_EQ(fileNumberOf(QString()), -1);
}

TEST(FamilyTag, VrtTypeCodesOfFileNumbers)
{
    // Mostly the two ends of each range and a neighbour just outside: 16429 has no code, 16430 to
    // 16799 give "009", 16800 starts "011". An empty code means that no range matches.
    const std::pair<int, const char *> cases[] = {
        {14000, "005"}, {14999, "005"}, {16429, ""},    {16430, "009"}, {16799, "009"}, {16800, "011"},
        {16899, "011"}, {16900, "012"}, {16999, "012"}, {17000, "000"}, {17999, "000"}, {19000, "001"},
        {19001, "001"}, {19002, "002"}, {19003, "002"}, {19004, ""},    {23000, "003"}, {23999, "003"},
        {64000, "000"}, {64999, "000"}, {67000, "001"}, {67001, "001"}, {67002, "002"}, {67003, "002"},
        {67004, ""},    {73000, "004"}, {73003, "004"}, {73004, ""},    {82430, "009"}, {82799, "009"},
        {82800, ""},    {-1, ""},
    };
    for (const auto &[nr, code] : cases)
        EXPECT_EQ(vrtTypeOfFileNumber(nr), QLatin1String(code)) << nr;
}

TEST(SensorList, PaddedIds)
{
    EXPECT_EQ(sensorlist::padId(QStringLiteral("7")), QLatin1String("007"));
    EXPECT_EQ(sensorlist::padId(QStringLiteral("42")), QLatin1String("042"));
    EXPECT_EQ(sensorlist::padId(QStringLiteral("1234")), QLatin1String("1234"));
    // An empty ID becomes two zeros, not three; the "delta" line without an ID field below shows
    // the same "00".
    EXPECT_EQ(sensorlist::padId(QString()), QLatin1String("00"));
}

TEST(SensorList, SortOrders)
{
    // Covers a "0" article in the first line and in a later one, an empty line, and a line whose
    // third field is missing.
    const QStringList list{"5\t0\t0",          "beta\t9\t1",  "Alpha\t12000\t22", "",
                           "gamma\t100\t333",  "alpha 2\t0\t4", "delta\t12001"};
    // By name, case-insensitively; "0" entries and empty lines are gone.
    EXPECT_EQ(sensorlist::sorted(list, sensorlist::SortBy::Sensorname),
              (QStringList{"Alpha\t12000\t022", "beta\t9\t001", "delta\t12001\t00", "gamma\t100\t333"}));
    // By the text of the article: 100 before 12000 before 9.
    EXPECT_EQ(sensorlist::sortedKeys(list, sensorlist::SortBy::Artikelnummer),
              (QStringList{"100\tgamma\t333", "12000\tAlpha\t022", "12001\tdelta\t00", "9\tbeta\t001"}));
    // Same order as the keys above, but each line is back in its name, article, ID layout.
    EXPECT_EQ(sensorlist::sorted(list, sensorlist::SortBy::Artikelnummer),
              (QStringList{"gamma\t100\t333", "Alpha\t12000\t022", "delta\t12001\t00", "beta\t9\t001"}));
}

// Only plain decimal articles inside the offered ranges reach the chooser; the
// name of a default file is made of these digits alone.
TEST(SensorList, OfferedArticles)
{
    // A refused article gives -1, since 0 is itself a valid result. A leading zero is dropped, so
    // "012001" gives 12001, and a number too large for int is refused.
    const std::pair<const char *, int> cases[] = {
        {"0", 0},          {"999", 999},      {"1000", -1},   {"12000", 12000}, {"15000", -1},
        {"84999", 84999},  {"85000", -1},     {"69001", 69001}, {"012001", 12001},
        {"abc", -1},       {"12a", -1},       {" 12001", -1}, {"-5", -1},       {"", -1},
        {"../../x", -1},   {"99999999999", -1},
    };
    for (const auto &[article, nr] : cases)
        EXPECT_EQ(sensorlist::offeredArticle(QLatin1String(article)), nr) << article;

    // The four result lists run in parallel, so a refused line has to vanish from all of them, or
    // a row would pair one sensor's name with another's file.
    const sensorlist::Directory d =
        sensorlist::directory({"qel\t12001\t001", "kaputt\t..\\x\t002", "hoch\t85000\t003", "vrt\t14001\t004"});
    EXPECT_EQ(d.files, (QStringList{"12001", "14001"}));
    EXPECT_EQ(d.names, (QStringList{"qel", "vrt"}));
    EXPECT_EQ(d.ids, (QStringList{"001", "004"}));
    EXPECT_EQ(d.entries, (QStringList{"12001    qel", "14001    vrt"}));
}

TEST(SensorList, VersionLine)
{
    int v = 0;
    // Only the first field of the first line counts, and it must be a plain number.
    EXPECT_TRUE(sensorlist::version({"7\t0\t0", "x\t1\t2"}, &v));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(sensorlist::version({"V7\t0\t0"}, &v));
    EXPECT_FALSE(sensorlist::version({}, &v));
}

} // namespace
