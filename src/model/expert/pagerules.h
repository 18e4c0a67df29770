#pragma once
// Which pages of the expert form belong to which sensor kind.
#include <QString>
#include <bitset>

namespace expert {

// The pages of PageControl1 in design order, then the inner calibration page of kibo.
enum class Page {
    parameter, Settings, Tabelle, divs, qel_family, qel_plus, qelV5_Flags, qelV5, zefa_plus, fyr,
    qel_14, vrt, vrtFilter, qrv, gak, Prod, Abgleich_qel, snyl, Abg_snyl, Abgleich_zefa, kibo, gavm,
    vrtplus, gavx, qelta_Empfindlichkeit, qel_plus_Renesas, nyl113, Abgleich_kibo,
    Count
};
constexpr int kPageCount = int(Page::Count);
using PageSet = std::bitset<kPageCount>;

inline PageSet pageSet(std::initializer_list<Page> pages)
{
    PageSet s;
    for (Page p : pages)
        s.set(size_t(p));
    return s;
}

// A group box or control that a row shows, hides or leaves as it is.
enum class Show { Keep, Shown, Hidden };

struct GroupBoxRule {
    Show Display = Show::Keep;
    Show TT = Show::Keep;
    Show Edit_TT = Show::Keep;
    Show DF = Show::Keep;
    Show Strobezeitpunkt = Show::Keep;
    Show RM = Show::Keep;
};

struct FamilyPages {
    PageSet pages;
    GroupBoxRule boxes;
};

struct SensorKind {
    QString familie;   // Sensor_Familie
    QString typ;       // Sensor_Typ
    QString typcode;   // Typcode_vrt
    int typnummer = 0; // Sensor_Typnummer
    bool v5 = false;   // V5_Protokoll
};

// The family pages of a sensor kind (the first matching row decides).
FamilyPages familyPages(const SensorKind &kind);

// Pages every showing hides before the family's pages are shown again.
PageSet pagesHiddenOnShow();

} // namespace expert
