/*
 * Decides from a sensor kind which pages of the form belong to it and how some group boxes are
 * set. familyPages walks a table from top to bottom and turns the first matching row into a page
 * set plus box rules. pagesHiddenOnShow supplies the counterpart, the set to hide first, so pages
 * of a previously shown kind don't linger.
 */
#include "model/expert/pagerules.h"

#include <initializer_list>

namespace expert {
namespace {
using P = Page;
static_assert(kPageCount <= 64, "page masks are 64 bits wide");
constexpr Show K = Show::Keep;
constexpr Show S = Show::Shown;
constexpr Show H = Show::Hidden;

// Bit n stands for the page with enum value n, the same numbering as PageSet. {divs, qrv} gives 1
// << 3 | 1 << 13 = 8200.
constexpr unsigned long long m(std::initializer_list<Page> pages)
{
    unsigned long long bits = 0;
    for (Page p : pages)
        bits |= 1ULL << int(p);
    return bits;
}

// One row per sensor kind; empty fields match anything. The first match decides.
struct Row {
    const char *familie;
    const char *typcodes[2];
    const char *typs[2];
    int typnummer; // -1: any
    unsigned long long pages;
    unsigned long long v5Pages; // shown in addition with V5_Protokoll
    GroupBoxRule boxes;         // Display, TT, Edit_TT, DF, Strobezeitpunkt, RM
};

// Order matters: the rows with a type code or type number must stand before the general row of the
// same family or type. If the plain "vrt" row came first, "009", "011" and "012" would never reach
// their own pages; likewise type 22 of "vrt+".
const Row kRows[] = {
    {"vrt", {"009", nullptr}, {}, -1, m({P::divs, P::qrv}), 0, {}},
    {"vrt", {"011", "012"}, {}, -1, m({P::divs, P::gak}), 0, {}},
    {"vrt", {}, {}, -1, m({P::divs, P::vrt, P::vrtFilter}), 0, {}},
    {nullptr, {}, {"gavm", nullptr}, -1, m({P::gavm}), 0, {}},
    {nullptr, {}, {"V3", nullptr}, -1, m({P::divs, P::qel_plus, P::qel_plus_Renesas, P::qel_family}),
     m({P::Abgleich_qel, P::qelV5_Flags, P::qelV5}), {S, S, K, S, S, H}},
    {nullptr, {}, {"fyr", nullptr}, -1, m({P::fyr, P::divs, P::qel_family}), 0, {H, H, K, H, H, S}},
    {nullptr, {}, {"zefa", nullptr}, -1, m({P::Abgleich_zefa, P::divs, P::zefa_plus, P::qel_family}), 0,
     {K, S, S, H, S, S}},
    {nullptr, {}, {"hub+", nullptr}, -1, m({P::divs, P::zefa_plus, P::Abg_snyl, P::qel_family}), 0,
     {K, S, S, H, S, S}},
    {nullptr, {}, {"kibo", "welo"}, -1, m({P::kibo, P::vrtFilter, P::divs, P::Abgleich_kibo}), 0, {}},
    {nullptr, {}, {"fyrf", "hovf"}, -1, m({P::kibo, P::divs, P::Abgleich_kibo}), 0, {}},
    {nullptr, {}, {"nyl+", nullptr}, -1, m({P::snyl, P::Abg_snyl}), 0, {}},
    {nullptr, {}, {"vrt+", nullptr}, 22, m({P::nyl113}), 0, {}},
    {nullptr, {}, {"1.4 ", nullptr}, -1, m({P::divs, P::qel_14}), 0, {}},
    {nullptr, {}, {"vrt+", "q_ta"}, -1, m({P::vrtplus}), 0, {}},
    {nullptr, {}, {"gavx", nullptr}, -1, m({P::gavx}), 0, {}},
};

// A null first entry means no restriction; a null second entry is just skipped.
bool oneOf(const QString &value, const char *const (&options)[2])
{
    if (!options[0])
        return true;
    for (const char *o : options)
        if (o && value == QLatin1String(o))
            return true;
    return false;
}

// Comparison is exact, including letter case and blanks: "1.4 " matches only with its trailing
// space.
bool matches(const Row &r, const SensorKind &k)
{
    if (r.familie && k.familie != QLatin1String(r.familie))
        return false;
    return oneOf(k.typcode, r.typcodes) && oneOf(k.typ, r.typs) && (r.typnummer < 0 || k.typnummer == r.typnummer);
}
} // namespace

FamilyPages familyPages(const SensorKind &kind)
{
    for (const Row &r : kRows) {
        if (!matches(r, kind))
            continue;
        FamilyPages f{PageSet(r.pages), r.boxes};
        // Rows without extra pages hold 0 here, so the flag changes nothing for them.
        if (kind.v5)
            f.pages |= PageSet(r.v5Pages);
        return f;
    }
    // An unknown kind gets no pages, and its box rules all stay at Keep.
    return {};
}

PageSet pagesHiddenOnShow()
{
    // Contains every page that a row of kRows can show. A page newly used in a row must be added
    // here too, or it stays visible after a change to another kind.
    return pageSet({P::Tabelle, P::divs, P::qel_family, P::qel_plus, P::qel_plus_Renesas, P::qelV5_Flags,
                    P::qelV5, P::zefa_plus, P::fyr, P::qel_14, P::vrt, P::vrtFilter, P::qrv, P::gak, P::gavm,
                    P::gavx, P::Abgleich_qel, P::snyl, P::Abg_snyl, P::Abgleich_zefa, P::kibo, P::Abgleich_kibo,
                    P::vrtplus, P::nyl113});
}

} // namespace expert
