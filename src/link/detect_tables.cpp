/*
 * Holds three recognition tables and scans each from the top, so the first fitting row wins and
 * the order of the rows is part of the data. Banner lines are matched by text, type answers by
 * their first five characters, and type numbers by value once a reply line has been parsed. The
 * lookups return pointers into constant arrays, or null when nothing fits, so callers own nothing
 * and free nothing. The reply functions build on one another: findTypeReply() parses each line,
 * and isFinal() consults the type number table to decide whether the search may stop.
 */
#include "link/detect_tables.h"
#include "link/telegram.h"

#include <QByteArray>
#include <iterator>

namespace detect {

namespace {

using M = Match;
using B = BannerAction;

// clang-format off
const BannerRow kBanner[] = {
 // #  match          texts                                                               only_le familie typ     typcode bezeichnung  flagpic warn  38400  "0"    clear  wait   action
 {  1, M::BeginsWith, {"<esc>"},                                                          false, "qel", nullptr, nullptr, "1.4 ",       false, true,  false, false, true,  true,  B::ClassicMenu},
 {  2, M::EqualsAny,  {"OM Schliesser/Oeffner", "OM n.o./n.c", "MP Topmarke", "MP topmark"}, false, nullptr, nullptr, nullptr, nullptr, false, false, false, false, false, false, B::MenuEnd},
 {  3, M::BeginsWith, {"pef"},                                                            false, "qel", "pef",   nullptr, "pef",        false, true,  false, false, true,  true,  B::Pef},
 {  4, M::Contains,   {"zyq"},                                                            false, "qel", "vrt+",  nullptr, "vrt+",       false, false, true,  true,  true,  true,  B::Probe},
 {  5, M::Contains,   {"yqs+"},                                                           false, "qel", "vrt+",  nullptr, "vrt+",       false, false, true,  false, true,  true,  B::Probe},
 {  6, M::Contains,   {"vqe"},                                                            false, "qel", "qrv+",  nullptr, "qrv++",      false, false, true,  false, true,  true,  B::Probe},
 {  7, M::EndsWith,   {"vrt"},                                                            false, "vrt", "000",   "000",   "kurzer vrt", true,  false, false, false, true,  true,  B::AnswerRead},
 {  8, M::EndsWith,   {"YQ12"},                                                           false, "vrt", nullptr, nullptr, "YQ12",       true,  false, false, false, false, true,  B::YQ12},
 {  9, M::EndsWith,   {"YQ4"},                                                            false, "vrt", "000",   "004",   "YQ4",        true,  false, false, false, true,  true,  B::AnswerRead},
 { 10, M::EndsWith,   {"ypz"},                                                            false, "vrt", "000",   "007",   "ypz",        true,  false, false, false, true,  true,  B::AnswerRead},
 { 11, M::EndsWith,   {"nyl"},                                                            false, "vrt", "000",   "005",   "nyl",        true,  false, false, false, true,  true,  B::AnswerRead},
 { 12, M::EndsWith,   {"qrv"},                                                            false, "vrt", nullptr, "009",   "qrv",        true,  false, false, false, true,  true,  B::EscProbe},
 { 13, M::EndsWith,   {"gak"},                                                            false, "vrt", nullptr, "011",   "gak",        true,  false, false, false, true,  true,  B::EscProbe},
 { 14, M::EndsWith,   {"gav"},                                                            false, "vrt", nullptr, "012",   "gav",        true,  false, false, false, true,  true,  B::EscProbe},
 { 15, M::EndsWith,   {"kibo"},                                                           false, "qel", nullptr, nullptr, "kibo",       false, false, false, false, true,  true,  B::EscRead},
 { 16, M::EndsWith,   {"welo"},                                                           false, "qel", "welo",  nullptr, "welo",       false, false, true,  false, true,  true,  B::Probe},
 { 17, M::EndsWith,   {"fyrf"},                                                           false, "qel", "fyrf",  nullptr, "fyrf",       false, false, true,  false, true,  true,  B::Probe},
 { 18, M::EndsWith,   {"hovf"},                                                           false, "qel", "hovf",  nullptr, "hovf",       false, false, true,  false, true,  true,  B::Probe},
 { 19, M::EndsWith,   {"fyr"},                                                            false, "qel", "fyr",   nullptr, "fyr",        false, false, false, false, true,  false, B::Read},
 { 20, M::EndsWith,   {"pic"},                                                            false, "qel", "zefa",  nullptr, "zefa",       false, false, false, false, true,  false, B::Read},
 { 21, M::Contains,   {"<qel>"},                                                          true,  "qel", nullptr, nullptr, "V3",         false, false, false, false, true,  false, B::QelV3},
 { 22, M::Contains,   {"<nyl+>"},                                                         false, "qel", nullptr, nullptr, "nyl+",       false, false, false, false, true,  false, B::DumpRead},
 { 23, M::Contains,   {"<gavm>"},                                                         false, "qel", nullptr, nullptr, "gavm",       false, false, false, false, true,  false, B::DumpRead},
 { 24, M::Contains,   {"<hub+>"},                                                         false, "qel", nullptr, nullptr, "hub+",       false, false, false, false, true,  false, B::DumpRead},
 { 25, M::Contains,   {"gavx"},                                                           false, "qel", "gavx",  nullptr, "gavx",       false, false, true,  false, true,  true,  B::Probe},
};

using A = AnswerAction;

// A key may have five characters at most ("qelV3" and "Error" use them all), because findAnswer()
// cuts the answer to five before comparing; a longer key would never match.
const AnswerRow kAnswers[] = {
 // answers          familie typ      typcode  bezeichnung  shown  max  action
 {{"qelV3"},         "qel", nullptr, nullptr, "V3",         false,   0, A::DumpV3},
 {{"nyl+"},          "qel", nullptr, nullptr, "nyl+",       false,   0, A::DumpTM},
 {{"hub+"},          "qel", "hub+",  nullptr, "hub+",       true,    0, A::DumpTM},
 {{"gavm"},          "qel", nullptr, nullptr, "gavm",       false,   0, A::DumpTM},
 {{"Error"},         "qel", "1.4 ",  nullptr, "1.4 ",       true,  200, A::Read},
 {{"255", "000"},    "vrt", "000",   "000",   nullptr,      true,   80, A::VariantRead},
 {{"001"},           "vrt", "000",   "001",   "yqs-15",     true,   80, A::Read},
 {{"002"},           "vrt", "000",   "002",   "yqs-24",     true,   80, A::Read},
 {{"003"},           "vrt", "000",   "003",   "ssi",        true,   80, A::Read},
 {{"004"},           "vrt", "000",   "004",   "yq4",        true,   80, A::Read},
 {{"005"},           "vrt", "000",   "005",   "nyl",        true,   80, A::Read},
 {{"007"},           "vrt", "000",   "007",   "ypz",        true,   80, A::Read},
 {{"006", "227"},    "qel", "fyr",   nullptr, "fyr",        true,   80, A::ReadUnlessWriting},
 {{"008"},           "qel", "zefa",  nullptr, "zefa",       true,   80, A::ReadUnlessWriting},
 {{"009"},           "vrt", "qrv",   "009",   "qrv",        true,   80, A::ReadUnlessWriting},
 {{"010"},           "qel", "pef",   nullptr, "pef",        true,   18, A::ReadUnlessWriting},
 {{"011"},           "vrt", "gak",   "011",   "gak",        true,   80, A::ReadUnlessWriting},
 {{"012"},           "vrt", "gav",   "012",   "gav",        true,   80, A::ReadUnlessWriting},
 {{"013"},           "qel", "kibo",  nullptr, "kibo",       true,   80, A::ReadUnlessWriting},
};

// The designation stands before the kind here, the reverse of the other two tables: number 5 gives
// designation "fyrf" but kind "hovf". Unused number slots are filled with 0, so type 0 cannot be
// listed. The row starting with 6 uses all seven slots and has no closing 0.
const TypeNumberRow kTypeNumbers[] = {
 {{1, 2},                      "welo", "welo"},
 {{3, 1024},                   "fyrf", "fyrf"},
 {{4},                         "hovf", "hovf"},
 {{5},                         "fyrf", "hovf"},
 {{6, 7, 8, 10, 20, 21, 22},   "vrt+", "vrt+"},
 {{9},                         "gavx", "gavx"},
 {{11},                        "vqe",  "vqe"},
 {{19},                        "q_ta", "q_ta"},
};
// clang-format on

} // namespace

// Row numbers run one ahead of the index: row 8 is at index 7. Passing a row's number as `from` to
// findBanner() therefore resumes with the row after it. A row inserted in the middle must keep
// this numbering.
const BannerRow *bannerRows() { return kBanner; }
int bannerRowCount() { return int(std::size(kBanner)); }

// Stricter than QString::endsWith(): with text "nyl", the line "nyl nyl" fails, because the first
// occurrence is at 0 and not at 4.
bool endsWithFirst(const QString &line, const QString &text)
{
    const qsizetype at = line.indexOf(text);
    // The test for at >= 0 is needed: a line one character shorter than the text gives -1 on both
    // sides of the comparison and would otherwise match.
    return at >= 0 && at == line.size() - text.size();
}

// All comparisons are case-sensitive, which is why row 2 lists "MP Topmarke" and "MP topmark"
// separately.
bool bannerTextMatches(const BannerRow &row, const QString &line)
{
    for (const char *t : row.texts) {
        // Texts fill the slots from the left, so the first null ends the list. Row 2 uses all four
        // slots and ends with the array instead.
        if (!t)
            break;
        const QString text = QLatin1String(t);
        switch (row.match) {
        case Match::BeginsWith:
            if (line.startsWith(text))
                return true;
            break;
        case Match::EqualsAny:
            if (line == text)
                return true;
            break;
        case Match::Contains:
            if (line.contains(text))
                return true;
            break;
        // Matching at the end keeps short names apart from longer ones: a line "gavx" fails the
        // "gav" of row 14 and goes on to row 25.
        case Match::EndsWith:
            if (endsWithFirst(line, text))
                return true;
            break;
        }
    }
    return false;
}

// Only the skipped row is passed over, not the search: with onlyLe set, the line "<qel>" misses
// row 21, is still tested against rows 22 to 25, and ends as null.
const BannerRow *findBanner(const QString &line, bool onlyLe, int from)
{
    // A negative `from` starts at the first row; one at or past the row count runs no test and
    // gives null.
    for (int i = qMax(0, from); i < bannerRowCount(); ++i) {
        const BannerRow &row = kBanner[i];
        if (row.unlessOnlyLe && onlyLe)
            continue;
        if (bannerTextMatches(row, line))
            return &row;
    }
    return nullptr;
}

const AnswerRow *answerRows() { return kAnswers; }
int answerRowCount() { return int(std::size(kAnswers)); }

const AnswerRow *findAnswer(const QString &answer)
{
    // The whole cut answer must equal the key, not just begin with it: "001" finds its row, "0011"
    // finds none, and "Error 5" is cut to "Error" and is found.
    const QString five = answer.left(5);
    // The null check on the unused slot matters: a null QLatin1String equals an empty string, so
    // an empty answer would otherwise pick the first row.
    for (const AnswerRow &row : kAnswers)
        for (const char *a : row.answers)
            if (a && five == QLatin1String(a))
                return &row;
    return nullptr;
}

const TypeNumberRow *typeNumberRows() { return kTypeNumbers; }
int typeNumberRowCount() { return int(std::size(kTypeNumbers)); }

const TypeNumberRow *findTypeNumber(quint16 number)
{
    for (const TypeNumberRow &row : kTypeNumbers)
        for (quint16 n : row.numbers) {
            // Padding is reached before it can be compared, so a lookup of number 0 gives null.
            // findTypeReply() relies on this to treat type 0 as unknown.
            if (n == 0)
                break;
            if (n == number)
                return &row;
        }
    return nullptr;
}

// Goes by the kind, not the designation. Kinds not named here, such as "welo", "fyrf" and "hovf",
// get the last pair. The CR is already part of each frame, so the caller must not add one.
QByteArray readFrameFor(const QString &typ, bool geschuetzt)
{
    if (typ == QLatin1String("vrt+") || typ == QLatin1String("q_ta") || typ == QLatin1String("gavx"))
        return geschuetzt ? "RD020001F467\r" : "RD000001F465\r";
    // Shares the protected frame with the kinds above but has an unprotected frame of its own,
    // hence the separate branch.
    if (typ == QLatin1String("vqe"))
        return geschuetzt ? "RD020001F467\r" : "RD0000050013\r";
    return geschuetzt ? "RD0080008016\r" : "RD000000801E\r";
}

// Starts from Kind::None, so each early return before a kind is set means "no answer" and the
// caller can go on looking.
TypeReply parseTypeReply(const QString &line)
{
    TypeReply r;
    // Everything before the marker is cut off: with two stray characters in front, `at` is 2 and
    // parsing starts at the "R".
    const qsizetype at = line.indexOf(QLatin1String("RP000"));
    if (at < 0)
        return r;
    // Bytes garbled at a rate change may stand before the frame; the frame itself
    // must be whole and its check right, or it is no answer.
    const telegram::RpFrame frame = telegram::parseRp(QStringView(line).mid(at));
    // Must come before the count is looked at, since a damaged frame could show a count of 0 and
    // pass for a retry.
    if (!frame.sound())
        return r;
    // Decided before the type number is asked for, so that an empty frame is reported as a retry
    // and not as Other.
    if (frame.count == 0) {
        r.kind = TypeReply::Kind::Retry;
        return r;
    }
    const std::optional<int> number = telegram::typeNumber(frame);
    if (!number) {
        r.kind = TypeReply::Kind::Other;
        return r;
    }
    r.kind = TypeReply::Kind::Type;
    r.typeNumber = quint16(*number);
    return r;
}

// A type number outside the table is not final: 11 ends the wait, while 0 or 12 leaves it open for
// a better reply.
bool isFinal(const TypeReply &r)
{
    return r.kind == TypeReply::Kind::Retry || (r.kind == TypeReply::Kind::Type && findTypeNumber(r.typeNumber));
}

// Ranks the replies rather than taking the first. For type 0 followed by type 9 the result is 9;
// for type 0 followed by type 12, both unknown, it is 0. An Other frame is returned only when no
// type frame was found.
TypeReply findTypeReply(const QStringList &lines)
{
    // A write's status reply has the type reply's form ("0000" reads as type 0): one
    // that comes late, after the probe, must not stand in for the sensor's own type.
    TypeReply unknownType, other;
    for (const QString &line : lines) {
        const TypeReply r = parseTypeReply(line);
        // Returns at once, so of two final replies the earlier one counts.
        if (isFinal(r))
            return r;
        // Keeps the first unknown type; later ones do not replace it.
        if (r.kind == TypeReply::Kind::Type && unknownType.kind == TypeReply::Kind::None)
            unknownType = r;
        // The last one is kept, which gives the same result as the first, because an Other reply
        // carries no type number.
        if (r.kind == TypeReply::Kind::Other)
            other = r;
    }
    // With no usable line at all, `other` is still in its initial state, and the caller receives
    // Kind::None.
    return unknownType.kind == TypeReply::Kind::Type ? unknownType : other;
}

} // namespace detect
