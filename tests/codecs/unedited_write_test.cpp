// An unedited write leaves the sensor as it was: every fixture of the built codecs,
// each address from 18 on set in turn to values across a byte (and each address
// with its successor to the extremes of a word), read, shown, set up and written
// again gives the block read, but for the one-time changes listed below with the
// rule that causes each. A new codec adds its fixtures to kFixtures and the
// changes its window makes once to kOneTimeChanges (a refusal of an unedited set,
// which sends nothing, to kKnownRefusals).
#include "codecs/qel/qel14_fixture.h"
#include "codecs/typecode/vrt_fixture.h"
#include "support/codecfixture.h"

#include "model/dispatch.h"

#include <QRegularExpression>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

// How a fixture's block is read and written.
enum class Kind { QelV3, Qel14, VrtPlus, Qelta, Vrt, Gavx, Dump, Kibo, Nyl113, Vqe, Qrv, Tag, VrtCode };

// One parameter of the suite. `name` does double duty: the patterns in kOneTimeChanges and
// kKnownRefusals are matched against it, and the gtest case name is built from it, so renaming a
// fixture can silently move it in or out of a rule. Names must also stay distinct once every
// character other than a letter or digit has become an underscore.
struct Fixture {
    const char *name;
    // Picks three things at once: how decodeBlock sets up the read, which codec writeBlock takes,
    // and which runs of kAlikeRuns thin out the sweep.
    Kind kind;
    // For the Dump, Kibo and Tag kinds this is more than the name of a text block: decodeBlock
    // derives the decode tag from it, and VrtCode uses it as the sensor's designation. Renaming
    // such a block therefore changes how it is decoded.
    const char *block;  // shared fixture block; empty: the classic qel block of qel14_fixture.h
    // Also read for VrtCode, where it becomes the three-digit type code (5 gives "005"). The
    // remaining kinds ignore it and keep -1.
    int type = -1;      // vrt+: the type word written into the block
    // Ends up in bit 1 of address 66, see readBlock. Type 20 leaves that address as the fixture
    // has it, so the flag has no effect there.
    bool mm = false;    // vrt+: the measurement flags select the 1 mm unit
};
// clang-format off
const Fixture kFixtures[] = {
    {"qelV3 V3",   Kind::QelV3,   "qelV3"},
    {"qelV3 V5",   Kind::QelV3,   "qelV3_V5"},
    {"qelV3 V5-3", Kind::QelV3,   "qelV3_V5-3"},
    {"kzr",        Kind::QelV3,   "qelV3_kzr"},
    {"qel",        Kind::Qel14,   ""},
    {"vrt+ 6 0.1mm",  Kind::VrtPlus, "vrt+",    6, false},
    {"vrt+ 6 1mm",    Kind::VrtPlus, "vrt+",    6, true},
    {"vrt+ 7 0.1mm",  Kind::VrtPlus, "vrt+_7",  7, false},
    {"vrt+ 7 1mm",    Kind::VrtPlus, "vrt+_7",  7, true},
    {"vrt+ 8 0.1mm",  Kind::VrtPlus, "vrt+",    8, false},
    {"vrt+ 8 1mm",    Kind::VrtPlus, "vrt+",    8, true},
    {"vrt+ 10 0.1mm", Kind::VrtPlus, "vrt+",   10, false},
    {"vrt+ 10 1mm",   Kind::VrtPlus, "vrt+",   10, true},
    {"vrt+ 20",       Kind::VrtPlus, "vrt+_20", 20, false},
    {"vrt+ 21 0.1mm", Kind::VrtPlus, "vrt+_21", 21, false},
    {"vrt+ 21 1mm",   Kind::VrtPlus, "vrt+_21", 21, true},
    // One qelta fixture: its map is vrt+'s, which the vrt+ cases sweep at both units.
    {"qelta",         Kind::Qelta,   "q_ta"},
    {"vrt short",     Kind::Vrt,     "vrt"},
    {"vrt pic",       Kind::Vrt,     "pic"},
    {"vrt ssi",       Kind::Vrt,     "ssi"},
    {"gavx",          Kind::Gavx,    "gavx"},
    {"nyl+",          Kind::Dump,    "nyl+"},
    {"gavm",          Kind::Dump,    "gavm"},
    // One fixture per writer column, and the type-5 sensor that mixes two.
    {"welo",          Kind::Kibo,    "welo"},
    {"fyrf",          Kind::Kibo,    "fyrf"},
    {"hovf",          Kind::Kibo,    "hovf"},
    {"hovf 5",        Kind::Kibo,    "hovf_5"},
    {"nyl113",        Kind::Nyl113,  "nyl113"},
    {"vqe",           Kind::Vqe,     "vqe"},
    {"vrt yqs-15",    Kind::Vrt,     "yqs"},
    {"vrt yqs-24",    Kind::Vrt,     "yqs24"},
    {"vrt yq4",       Kind::Vrt,     "yq4"},
    {"qrv",           Kind::Qrv,     "qrv"},
    {"fyr",           Kind::Tag,     "fyr"},
    {"pef",           Kind::Tag,     "pef"},
    // The type code is the fixture's `type`.
    {"nyl",           Kind::VrtCode, "nyl", 5},
    {"gak",           Kind::VrtCode, "gak", 11},
    {"gav",           Kind::VrtCode, "gav", 12},
    {"zefa",          Kind::Tag,     "zefa"},
    {"hub+",          Kind::Tag,     "hub+"},
};
// clang-format on

void PrintTo(const Fixture &f, std::ostream *os) { *os << f.name; }

// Runs of addresses that one routine treats alike (the characters of a text, the
// lines of a list, reserved bytes): only the first and the last of each are swept.
struct AlikeRun {
    // A run holds for the kind, not for a single fixture: the Dump runs thin the sweep of gavm as
    // well as that of nyl+, and the VrtPlus runs apply to all its type words and units.
    Kind kind;
    // Both ends are inclusive and both are still swept. With 111 to 142 the sweep sets 111 and 142
    // and passes over the 30 addresses between them.
    int first, last;
};
// Neighbouring runs such as 181 to 212 and 213 to 244 stay separate on purpose of coverage: joined
// into one, 212 and 213 would become inner addresses and the border between the two fields would
// no longer be swept. A run hides only swept addresses; a change written anywhere inside it is
// still compared.
const AlikeRun kAlikeRuns[] = {
    {Kind::VrtPlus, 111, 142}, {Kind::VrtPlus, 149, 180}, {Kind::VrtPlus, 181, 212}, {Kind::VrtPlus, 213, 244},
    {Kind::VrtPlus, 245, 276}, {Kind::VrtPlus, 277, 308}, {Kind::VrtPlus, 324, 335}, {Kind::VrtPlus, 336, 347},
    {Kind::VrtPlus, 372, 403}, {Kind::VrtPlus, 404, 435}, {Kind::VrtPlus, 444, 499},
    {Kind::Qelta, 111, 142}, {Kind::Qelta, 149, 180}, {Kind::Qelta, 181, 212}, {Kind::Qelta, 213, 244},
    {Kind::Qelta, 245, 276}, {Kind::Qelta, 277, 308}, {Kind::Qelta, 315, 318}, {Kind::Qelta, 328, 499},
    {Kind::Nyl113, 59, 106}, {Kind::Nyl113, 121, 152}, {Kind::Nyl113, 153, 184}, {Kind::Nyl113, 185, 216},
    {Kind::Nyl113, 223, 254}, {Kind::Nyl113, 255, 286}, {Kind::Nyl113, 287, 318}, {Kind::Nyl113, 319, 350},
    {Kind::Nyl113, 351, 382}, {Kind::Nyl113, 383, 499},
    {Kind::Vqe, 20, 1279}, // no control: every byte goes back from the image
    {Kind::QelV3, 132, 142}, {Kind::QelV3, 159, 189}, {Kind::QelV3, 190, 221}, {Kind::QelV3, 238, 249},
    {Kind::Gavx, 46, 51}, {Kind::Gavx, 53, 75}, {Kind::Gavx, 79, 92}, {Kind::Gavx, 111, 142},
    {Kind::Gavx, 149, 180}, {Kind::Gavx, 181, 212}, {Kind::Gavx, 213, 244}, {Kind::Gavx, 245, 276},
    {Kind::Gavx, 277, 308}, {Kind::Gavx, 315, 499},
    {Kind::Dump, 80, 99}, {Kind::Dump, 104, 224}, {Kind::Dump, 225, 254}, // nyl+: product ID, linearisation, reserve
    {Kind::Kibo, 104, 109}, {Kind::Kibo, 112, 115}, {Kind::Kibo, 116, 119}, {Kind::Kibo, 120, 123},
};

// True for the inner addresses alone. The comparisons are strict, so the first and the last
// address of a run return false and are swept, and a run of two addresses would hide nothing.
bool insideARun(Kind kind, int address)
{
    // The kind is compared first because the same numbers recur under several kinds: 111 to 142 is
    // listed for VrtPlus, Qelta and Gavx, each time as a row of its own.
    for (const AlikeRun &r : kAlikeRuns)
        if (r.kind == kind && address > r.first && address < r.last)
            return true;
    // An address that no run mentions is swept in full, so a new kind without rows here is covered
    // completely, only more slowly.
    return false;
}

// A change the window makes once: written addresses `first`..`last` may differ from
// the block read when the swept address lies in `from`..`to` and holds a value in
// `min`..`max` (from = -1: also for the fixture as it stands). `fixtures` is a
// regular expression over the fixture names.
struct OneTimeChange {
    // Matched as a search, so the anchors matter: "^(qelV3|kzr)" takes in all the qelV3 layouts,
    // "^qelV3 V5$" leaves out V5-3, and "^hovf" covers "hovf 5" while "^hovf$" does not. A plus
    // sign in a name has to be escaped. Every fixture the pattern matches must itself show the
    // change, or the stale check at the end of the test fails for that fixture.
    const char *fixtures;
    // Addresses in the written block that may differ, both ends included. They need not be the
    // swept ones: setting 44 to 48 on "qelV3 V5" moves the hysteresis at 228 and 229.
    int first, last;
    // The swept address, both ends included. `from` is often one below the register concerned,
    // because a word case is filed under its first address: the case that sets 28 and 29 together
    // has from = 28, so a rule about register 29 has to begin at 28. With from = -1 neither `to`
    // nor the value bounds are looked at, and the rule covers its addresses in every case of the
    // fixture.
    int from, to;
    // Byte cases carry 0 to 255, word cases 256 or 511. So 0 to kWord65535 admits every value, 255
    // to kWord65535 admits the byte 255 and both word cases, and kWord0 for both bounds admits
    // nothing but the word set to 0.
    int min, max;
    // Printed when no case produces the change any more, so it should name the cause well enough
    // to find the row by.
    const char *rule;
};
// Markers rather than register contents: 256 + 0 and 256 + 255, the byte written into both
// addresses plus 256. Lying above 255, they cannot be mistaken for a byte case in the `min` and
// `max` comparison.
constexpr int kWord0 = 256, kWord65535 = 511; // the word cases' values
// clang-format off
const OneTimeChange kOneTimeChanges[] = {
    // qelV3 and kzr
    {"^(qelV3 V3|kzr)", 29, 29, 28, 29, 0, kWord65535, "multiplex address 11 is synchronisation off: the set-up clears the synchronisation bit 4 of FR1"},
    {"^(qelV3|kzr)", 35, 36, 34, 36, 0, kWord65535, "the detect range goes back on whole millimetres, one count higher"},
    {"^(qelV3|kzr)", 86, 86, 85, 86, 0, kWord65535, "a switch-on delay beyond t20 is shown and written as t00"},
    {"^qelV3", 87, 87, 86, 87, 255, kWord65535, "the deactivated output 255 is shown and written as 0 (all outputs active)"},
    {"^(qelV3|kzr)", 95, 95, 94, 95, 0, kWord65535, "the low sensitivity's value is a row of the gain-ramp table, 1 to 100"},
    {"^(qelV3|kzr)", 97, 97, 96, 97, 0, kWord65535, "synchronisation off writes the model's multiplex address for it (011 for qel+ and kzr)"},
    {"^qelV3 V5-3", 97, 97, 64, 65, 0, kWord65535, "address 65 at 0 makes the block the V5 layout: a qel-M of that layout has no \"aktiv\" box, so synchronisation off writes 000"},
    {"^qelV3 V5-3", 100, 254, 64, 65, 0, kWord65535, "address 65 at 0 makes the block the V5 layout, written with its 255 registers"},
    {"^(qelV3|kzr)", 98, 98, 97, 98, 0, kWord65535, "the highest multiplex address is 1 to 10"},
    {"^qelV3 V5$", 154, 157, 153, 157, 0, kWord65535, "the analog end values are shown and written on whole millimetres"},
    {"^qelV3 V5$", 228, 229, 44, 48, 0, kWord65535, "the fixed hysteresis of D2 follows its points (YA - XA)"},
    {"^qelV3 V5$", 236, 237, 52, 56, 0, kWord65535, "the fixed hysteresis of D1 follows its points (YC - XC)"},
    {"^qelV3 V5$", 228, 229, 227, 229, 0, kWord65535, "the fixed hysteresis of D2 follows its points (YA - XA)"},
    {"^qelV3 V5$", 236, 237, 235, 237, 0, kWord65535, "the fixed hysteresis of D1 follows its points (YC - XC)"},
    {"^kzr", 30, 30, 29, 30, 0, kWord65535, "the kzr block has 255 at address 30"},
    {"^kzr", 33, 34, 32, 34, 0, kWord65535, "the blind zone is shown and written on whole millimetres"},
    {"^kzr", 39, 40, 32, 34, 0, kWord65535, "the foreground suppression is kept beyond the blind zone shown"},
    {"^kzr", 84, 85, 83, 85, 0, kWord65535, "KT is shown and written on whole millimetres"},
    {"^kzr", 128, 129, 127, 129, 0, kWord65535, "ST_AB is shown and written on whole millimetres"},
    // classic qel
    {"^qel$", 22, 24, 21, 24, 0, kWord65535, "the classic qel writes 013, 000, 000 at the registers 022 to 024, which it ignores"},
    {"^qel$", 29, 31, 28, 31, 0, kWord65535, "the classic qel writes 255 at the registers it ignores"},
    {"^qel$", 44, 45, 43, 45, 0, kWord65535, "the classic qel writes 255 at the registers it ignores"},
    {"^qel$", 48, 49, 47, 49, 0, kWord65535, "the classic qel writes 255 at the registers it ignores"},
    {"^qel$", 80, 83, 79, 83, 0, kWord65535, "the classic qel writes 255 at the registers it ignores"},
    {"^qel$", 27, 27, 26, 27, 0, kWord65535, "KP is always 128"},
    {"^qel$", 32, 32, 31, 32, 0, kWord65535, "the unit menu sets PC from its first digit (0, 1 or 2)"},
    {"^qel$", 35, 35, 34, 35, 0, kWord65535, "bits 3 to 7 of the output modes are written 0"},
    {"^qel$", 37, 38, 36, 38, 0, kWord65535, "filter method 1 is shown as \"kein\"; \"kein\" and \"Standard\" have no mean value (AT 0)"},
    {"^qel$", 94, 97, 36, 38, 0, kWord65535, "the filter methods \"kein\" and \"Mittelwert\" have no hold times"},
    {"^qel$", 94, 97, 93, 97, 0, kWord65535, "a hold time is at most 1000 (its scroll bar)"},
    // vrt+ (type 20 has none)
    {"^vrt\\+ (6|7|8|10|21)", 111, 142, -1, -1, 0, 0, "a text goes back without its zero bytes, filled up with blanks; a tag byte that is no UTF-8 goes back as ?"},
    {"^vrt\\+ (6|7|8|10|21)", 149, 308, -1, -1, 0, 0, "a text goes back without its zero bytes, filled up with blanks"},
    {"^vrt\\+ (6|7|8|10|21)", 372, 435, -1, -1, 0, 0, "a text goes back without its zero bytes, filled up with blanks; a tag byte that is no UTF-8 goes back as ?"},
    {"^vrt\\+ (6|7|10|21)", 360, 368, -1, -1, 0, 0, "zones 2 and 3, off in the block, get their default start (range end - 30 mm) and width (30 mm)"},
    {"^vrt\\+ (7|21) 0.1mm", 24, 24, -1, -1, 0, 0, "the hysteresis of 0.5 mm is raised to its least, 1 mm"},
    {"^vrt\\+ (7|21) 0.1mm", 35, 35, -1, -1, 0, 0, "the hysteresis of 0.5 mm is raised to its least, 1 mm"},
    {"^vrt\\+ (7|21) 0.1mm", 357, 357, -1, -1, 0, 0, "zone 1's width of 3 mm is raised to its least, 10 mm"},
    {"^vrt\\+ (7|21) 1mm", 24, 24, 65, 67, 0, kWord65535, "at the 0.1 mm unit the hysteresis of 5 counts is 0.5 mm, raised to its least, 1 mm"},
    {"^vrt\\+ (7|21) 1mm", 35, 35, 65, 67, 0, kWord65535, "at the 0.1 mm unit the hysteresis of 5 counts is 0.5 mm, raised to its least, 1 mm"},
    {"^vrt\\+ 21", 20, 36, 435, 443, 0, kWord65535, "the shortened blind zone and its KT (436 to 443) set the editor's limits, within which the switch points are held"},
    {"^vrt\\+ 21", 355, 368, 435, 443, 0, kWord65535, "the shortened blind zone and its KT (436 to 443) set the measuring range the zones are kept in"},
    {"^vrt\\+ (6|7|10|21)", 355, 368, 54, 67, 0, kWord65535, "the zones are kept within the measuring range, which the blind zone, the range end and the unit set"},
    {"^vrt\\+ (6|7|10|21)", 355, 368, 354, 369, 0, kWord65535, "a zone is kept within the measuring range and at least its least width"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 20, 25, 19, 25, 0, kWord65535, "SSC1's set point and hysteresis are held within the distance editor's limits (hysteresis at least 1 mm)"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 20, 25, 54, 65, 0, kWord65535, "SSC1's set point and hysteresis follow the editor's limits, which the blind zone and the range set"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 31, 36, 30, 36, 0, kWord65535, "SSC2's window points are put in order and held within the editor's limits"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 31, 36, 54, 65, 0, kWord65535, "SSC2's points follow the editor's limits, which the blind zone and the range set"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 28, 28, 27, 28, 0, kWord65535, "the offset is 2 to 20 % (its spin edit)"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 39, 39, 38, 39, 0, kWord65535, "the offset is 2 to 20 % (its spin edit)"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 30, 30, 29, 30, 0, kWord65535, "a mode code the list lacks is shown and written as \"aus\""},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 41, 41, 40, 41, 0, kWord65535, "a mode code the list lacks is shown and written as \"aus\""},
    {"^vrt\\+ (7|21)", 69, 69, 68, 69, 0, kWord65535, "an undefined filter is shown and written as F01"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 75, 75, 75, 75, 0, kWord65535, "the reference temperature is -25 to 100 \u00b0C (its spin edit)"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 102, 102, 101, 102, 0, kWord65535, "with synchronisation off the multiplex address is written 0"},
    {"^(vrt\\+ (6|7|8|10|21)|qelta)", 103, 103, 102, 104, 0, kWord65535, "a subscriber count the list (2 to 10) lacks leaves it without a selection, written as 1"},
    // qelta (its channel and analog rows are vrt+'s, listed above)
    {"^qelta", 111, 308, -1, -1, 0, 0, "a text goes back without its zero bytes, filled up with zeros"},
    {"^qelta", 102, 102, 103, 104, 0, kWord65535, "with synchronisation off the multiplex address is written 0"},
    {"^qelta", 104, 104, 101, 103, 0, kWord65535, "a multiplex address the list lacks shows \"Aus\", which writes the synchronisation bit off"},
    {"^qelta", 319, 324, 318, 324, 0, kWord65535, "the sensitivity values are 1 to 100 (their spin edits)"},
    {"^qelta", 326, 327, 326, 327, 0, kWord65535, "the ramp start is held beyond the foreground suppression and within the detect range"},
    {"^qelta", 326, 327, 56, 63, 0, kWord65535, "the ramp start follows the foreground suppression and the detect range it is held within"},
    // gavx
    {"^gavx", 20, 23, 19, 23, 0, kWord65535, "a threshold above 102.3 % is refused by the panel's edit, which puts back the value it held when last entered"},
    {"^gavx", 31, 34, 30, 34, 0, kWord65535, "a threshold above 102.3 % is refused by the panel's edit, which puts back the value it held when last entered"},
    {"^gavx", 93, 93, 92, 93, 0, kWord65535, "the splice threshold is held to 5 to 50 % (its spin edit)"},
    {"^gavx", 111, 308, 110, 308, 0, kWord65535, "a text goes back without its inner zero bytes, filled up with zeros"},
    // nyl+ and gavm
    {"^nyl\\+$", 21, 21, 20, 21, 0, kWord65535, "the filter type is 0 to 2 (its spin edits)"},
    {"^nyl\\+$", 22, 22, 21, 22, 0, kWord65535, "the filter strength is 0 to 9 (its spin edits)"},
    {"^nyl\\+$", 42, 45, 41, 46, 0, kWord65535, "the window centre and width go back at the positions of their scroll bars"},
    {"^nyl\\+$", 42, 45, 100, 101, 0, kWord65535, "bit 6 of F0_1 sets the window's range (35 or 12), at whose scroll positions centre and width go back"},
    {"^gavm$", 37, 37, 36, 37, 0, kWord65535, "the switching threshold is 50 to 95 % (its spin edit)"},
    // nyl113
    {"^nyl113", 26, 31, 26, 31, 0, kWord65535, "the set points and the hysteresis are 0 to 4095 (their spin edits)"},
    {"^nyl113", 37, 40, 37, 40, 0, kWord65535, "the analog set points are 0 to 4095 (their spin edits)"},
    {"^nyl113", 32, 33, 31, 33, 0, kWord65535, "the delays are shown and written in whole seconds, at most 25 s"},
    {"^nyl113", 35, 35, 34, 35, 0, kWord65535, "a switching logic past the last item shows and writes the last (\"Öffner\")"},
    {"^nyl113", 41, 41, 40, 41, 0, kWord65535, "the analog flags are as the output-type and characteristic handlers leave them"},
    {"^nyl113", 107, 107, 106, 107, 0, kWord65535, "the filter type is 0 to 2 (its spin edit)"},
    {"^nyl113", 108, 108, 107, 108, 0, kWord65535, "the filter strength is 0 to 9 (its spin edit)"},
    {"^nyl113", 121, 216, 120, 217, 0, kWord65535, "a tag goes back without its zero bytes, filled up with zeros; a byte that is no UTF-8 goes back as ?"},
    {"^nyl113", 223, 382, 222, 382, 0, kWord65535, "a text goes back without its zero bytes, filled up with zeros"},
    // vrt group
    {"^vrt (short|pic|ssi)", 27, 29, -1, -1, 0, 0, "outside the production mode the serial number is not written (\"-\")"},
    {"^vrt (short|pic)", 49, 49, -1, -1, 0, 0, "outside the production mode the trim value is not written (\"-\")"},
    {"^vrt (short|pic|ssi)", 72, 79, -1, -1, 0, 0, "no writer emits a line for the unused addresses 72 to 79"},
    {"^vrt (short|pic|ssi)", 32, 53, 31, 53, kWord0, kWord0, "a distance under 22 counts reads 0 mm and goes back as 22 counts"},
    {"^vrt short", 32, 35, 31, 35, 0, kWord65535, "D1 in normal mode writes 000 into its near pair"},
    {"^vrt (short|pic)", 32, 47, 31, 53, 0, kWord65535, "the switch points are held in order within the distance editor's limits, which the blind zone and the detect range set"},
    {"^vrt pic", 48, 48, 67, 68, 0, kWord65535, "the temperature compensation box follows bit 1 of F2 into the pic's F1 bit 7"},
    {"^vrt (short|pic)", 48, 48, 47, 48, 0, kWord65535, "the filter bits of F1 follow the filter that hold times, mean value and tolerance band give"},
    {"^vrt (short|pic|ssi)", 56, 59, 55, 59, 0, kWord65535, "a hold time is at most its scroll bar's maximum (1000)"},
    {"^vrt (short|pic)", 56, 59, 63, 65, 0, kWord65535, "with a mean value (AT) the filter has no hold times"},
    {"^vrt (short|pic)", 64, 65, 64, 66, 0, kWord65535, "the mean-value damping AT is at most 255 (its scroll bar)"},
    {"^vrt (short|pic)", 66, 67, 65, 67, 0, kWord65535, "the tolerance band TB counts only with the tolerance-band filter (F1 bit 6)"},
    // kibo group (welo base 0; fyrf, hovf and the type-5 sensor base 32)
    {"^welo", 2, 5, -1, -1, 0, 0, "out of window mode output 1's near pair is written 000 (its points go to the far pair)"},
    {"^welo", 10, 13, -1, -1, 0, 0, "out of window mode output 2's near pair is written 000 (its points go to the far pair)"},
    {"^(fyrf|hovf)", 34, 37, -1, -1, 0, 0, "out of window mode output 1's near pair is written 000 (its points go to the far pair)"},
    {"^fyrf", 42, 45, -1, -1, 0, 0, "out of window mode output 2's near pair is written 000 (its points go to the far pair)"},
    {"^hovf 5", 42, 45, 31, 32, 0, kWord65535, "a type byte other than 5 writes relative 10..17 as output 2's points, not as the hovf values"},
    {"^welo", 48, 49, -1, -1, 0, 0, "the largest teachable value read above the detect range goes back as the detect range"},
    {"^hovf", 80, 81, -1, -1, 0, 0, "the largest teachable value read above the detect range goes back as the detect range"},
    {"^fyrf", 80, 81, 54, 55, 0, kWord65535, "the largest teachable value above a lowered detect range goes back as the detect range"},
    {"^fyrf", 80, 81, 80, 81, 0, kWord65535, "the largest teachable value read above the detect range goes back as the detect range"},
    {"^welo", 26, 29, -1, -1, 0, 0, "the older filter panel: a mean value (AT) has no hold times"},
    {"^welo", 34, 35, -1, -1, 0, 0, "the older filter panel: a mean value (AT) has no tolerance band"},
    {"^welo", 32, 33, 18, 18, 0, kWord65535, "the kibo list of the older filter panel has no tolerance band (F1 bit 6): it shows and writes \"kein\""},
    {"^welo", 32, 33, 32, 33, 0, kWord65535, "the mean value is at most its scroll bar's maximum"},
    {"^(fyrf|hovf)", 58, 61, 58, 61, 0, kWord65535, "a hold time is at most its scroll bar's maximum (2000, the halved on-delay 1000)"},
    {"^(fyrf|hovf)", 85, 85, 83, 84, 0, kWord65535, "filter type F00 has no strength: it is written 0"},
    {"^hovf$", 0, 31, 18, 31, 0, kWord65535, "the AST goes back without its zero bytes, filled up with zeros"},
    {"^hovf$", 72, 73, -1, -1, 0, 0, "type 4 writes the hysteresis the window takes from output 1's points"},
    {"^hovf$", 96, 110, 95, 110, 0, kWord65535, "the product name goes back without its zero bytes, filled up with zeros"},
    {"^welo", 20, 49, 20, 49, kWord0, kWord0, "a distance under the transit-time offset reads 0 mm and goes back as the offset"},
    {"^(fyrf|hovf)", 38, 81, 38, 81, kWord0, kWord0, "a distance under the transit-time offset reads 0 mm and goes back as the offset"},
    // yqs and yq4
    {"^vrt yq", 27, 29, -1, -1, 0, 0, "outside the production mode the serial number is not written (\"-\")"},
    {"^vrt yqs", 72, 79, -1, -1, 0, 0, "no writer emits a line for the unused addresses 72 to 79"},
    {"^vrt yq4", 66, 79, -1, -1, 0, 0, "the yq4 writer emits no line from 66 on: the sensor keeps them"},
    {"^vrt yqs", 32, 39, 31, 39, 0, kWord65535, "32 to 39 are not read: D1 takes D2's points and is written by its window rule"},
    {"^vrt yqs", 32, 47, 39, 53, 0, kWord65535, "the switch points are held in order within the distance editor's limits, which the blind zone and the detect range set; the window bits of F1 pick the pairs"},
    {"^vrt yq4", 32, 39, 31, 45, 0, kWord65535, "the switch points are held in order within the distance editor's limits, which the blind zone and the detect range set; F1 bit 2 picks the pairs"},
    {"^vrt yqs", 52, 53, 51, 53, kWord0, kWord0, "a distance under 27 counts reads 0 mm and goes back as 27 counts"},
    {"^vrt yq4", 44, 45, 43, 45, kWord0, kWord0, "a distance under 18 counts reads 0 mm and goes back as 18 counts"},
    {"^vrt yqs", 48, 48, 47, 48, 0, kWord65535, "the filter bits of F1 follow the filter that hold times, mean value and tolerance band give"},
    {"^vrt yqs", 56, 59, 55, 59, 0, kWord65535, "a hold time is at most its scroll bar's maximum"},
    {"^vrt yq4", 48, 51, 47, 51, 0, kWord65535, "a hold time is at most its scroll bar's maximum"},
    {"^vrt yqs-15", 44, 47, 61, 63, 0, kWord65535, "a larger SI lengthens the blind zone, beyond which the switch points are held"},
    {"^vrt yq4", 32, 35, 53, 54, 0, kWord65535, "a larger SI lengthens the blind zone, beyond which the switch points are held"},
    {"^vrt yqs", 32, 39, 62, 64, 0, kWord65535, "the type byte picks the output configuration (one the table lacks keeps the set before's): an analog one writes NT from the blind zone and the analog limits there"},
    {"^vrt yqs", 64, 65, 64, 66, 0, kWord65535, "the mean-value damping AT is at most 255 (its scroll bar)"},
    // qrv
    {"^qrv$", 27, 29, -1, -1, 0, 0, "outside the production mode the serial number is not written (\"-\")"},
    {"^qrv$", 71, 71, -1, -1, 0, 0, "the firmware version is never written"},
    {"^qrv$", 34, 39, 33, 39, 0, kWord65535, "the spin edits hold their ranges: 34 is 50 to 90, 35 0 to 20, 36 to 39 0 to 5"},
    {"^qrv$", 44, 44, 43, 44, 0, kWord65535, "the mounting distance is held within the variant's range and its byte stored again from the whole millimetres shown"},
    {"^qrv$", 48, 48, 47, 48, 0, kWord65535, "F1 takes the bits of the operating mode it names"},
    {"^fyr$", 25, 25, 24, 25, 0, kWord65535, "the output mode keeps bits 0 to 4 (the NO/NC characters and the slope)"},
    {"^fyr$", 27, 27, 26, 27, 128, kWord65535, "a filter type the list lacks is not written: the sensor keeps it"},
    {"^fyr$", 28, 28, 26, 27, 0, kWord0, "filter type 0 has no filter parameter: the filter-type handler sets it 0"},
    {"^fyr$", 28, 28, 27, 28, 128, kWord65535, "a filter parameter the list lacks is not written: the sensor keeps it"},
    {"^fyr$", 27, 56, 28, 30, 254, kWord65535, "flag bit 2 (one-way barrier) sets the barrier's values: filter type 0, detect range 1204 mm, its switch points, flags 0, 1 and 7 cleared"},
    {"^fyr$", 33, 40, 32, 35, 0, kWord65535, "the blind zone is shown and written on whole millimetres, the foreground suppression kept relative to it"},
    {"^fyr$", 84, 85, 83, 85, 0, kWord65535, "KT is shown and written on whole millimetres"},
    {"^fyr$", 86, 86, 85, 86, 0, kWord65535, "a switch-on delay beyond t20 (21 to 254) is written 0"},
    {"^fyr$", 87, 87, 86, 87, 255, kWord65535, "the deactivated output 255 is shown and written as 0 (all outputs active)"},
    {"^fyr$", 97, 97, 96, 97, 0, kWord65535, "the multiplex address is 0 to 11 (its spin edit)"},
    {"^fyr$", 98, 98, 97, 98, 0, kWord65535, "the highest multiplex address is 1 to 10"},
    // nyl, gak and gav
    {"^(nyl|gak|gav)$", 27, 29, -1, -1, 0, 0, "outside the production mode the serial number is not written (\"-\")"},
    {"^nyl$", 52, 59, -1, -1, 0, 0, "the calibration is never written"},
    {"^nyl$", 62, 71, -1, -1, 0, 0, "the nyl writer has no lines from 62 on"},
    {"^(gak|gav)$", 63, 63, -1, -1, 0, 0, "the type byte is never written"},
    {"^(gak|gav)$", 71, 71, -1, -1, 0, 0, "the firmware version is never written"},
    {"^nyl$", 49, 50, 48, 51, 0, kWord65535, "D1 (0 to 3.0 mm) and D2 (-3.0 to 0 mm) go back on the 0.1 mm steps of their scroll bars"},
    {"^(gak|gav)$", 34, 34, 33, 35, 0, kWord65535, "the threshold goes back in whole percent within 50 to 95 % (its spin edit)"},
    {"^(gak|gav)$", 44, 44, 43, 45, 0, kWord65535, "the mounting distance is held within 20 to 40 mm (30 mm at 500 kHz) and its byte stored again from the whole millimetres shown"},
    {"^(gak|gav)$", 44, 44, 50, 52, 0, kWord65535, "F8 bit 2 (500 kHz) chooses the other formula and range, by which the mounting-distance byte is stored again"},
    {"^(gak|gav)$", 62, 62, 60, 63, 0, kWord65535, "the start value of the pulses is 1 to 14 and below the pulse count (its spin edit)"},
    // zefa and hub+
    {"^(zefa|hub\\+)$", 25, 25, 24, 25, 0, kWord65535, "the output mode keeps bits 0 to 4 (the NO/NC characters and the slope)"},
    {"^zefa$", 27, 28, 26, 27, 3, kWord65535, "a filter method a zefa cannot take (3 and up) goes back to the works setting, F01 P00, with a warning"},
    {"^(zefa|hub\\+)$", 28, 28, 26, 27, 0, kWord0, "filter type 0 has no filter parameter: the filter-type handler sets it 0"},
    {"^(zefa|hub\\+)$", 28, 28, 28, 28, kWord65535, kWord65535, "a filter parameter the list lacks read with 029 at 255 goes back as the item the flag handlers' filter run leaves"},
    {"^(zefa|hub\\+)$", 84, 85, 83, 85, 0, kWord65535, "KT is shown and written on whole millimetres"},
    {"^zefa$", 86, 86, 85, 86, 1, kWord65535, "an on-delay a zefa cannot take (any but 0) is switched off, with a warning"},
    {"^hub\\+$", 86, 86, 85, 86, 21, 254, "a switch-on delay beyond t20 (21 to 254) is written 0"},
    {"^(zefa|hub\\+)$", 87, 87, 86, 87, 255, kWord65535, "the deactivated output 255 is shown and written as 0 (all outputs active)"},
    {"^(zefa|hub\\+)$", 90, 90, 89, 90, 1, kWord65535, "bit 0 of 090 (highest gain against noise) is cleared on every load"},
    {"^(zefa|hub\\+)$", 94, 95, 44, 48, 0, kWord65535, "the fixed hysteresis of D2 follows its points (YA - XA, 0 below)"},
    {"^(zefa|hub\\+)$", 94, 95, 93, 95, 0, kWord65535, "the fixed hysteresis of D2 follows its points (YA - XA)"},
    {"^(zefa|hub\\+)$", 97, 97, 96, 97, 0, kWord65535, "the multiplex address is 0 to 11 (its spin edit)"},
    {"^(zefa|hub\\+)$", 98, 98, 97, 98, 0, kWord65535, "the highest multiplex address is 1 to 10"},
};

// A write refused for a set read unedited: nothing is sent, the sensor keeps its set.
struct KnownRefusal {
    // Matched against the fixture name in the same way as in OneTimeChange, so the same care with
    // anchors and escaped plus signs applies.
    const char *fixtures;
    // The swept address, inclusive at both ends; the value is not asked for, so a row excuses a
    // refusal at any of the values tried there. As with the changes, the range begins one address
    // early where the word case pairs that address with the next. No row reaches -1, hence a
    // refusal of the fixture as it stands is always a fault.
    int from, to;
    const char *why;
};
// A row excuses a refusal but does not demand one. If the write at a listed address goes through
// for some value, its block is compared like any other and has to be explained by kOneTimeChanges.
const KnownRefusal kKnownRefusals[] = {
    {"^vrt\\+ (6|7|10|21)", 357, 358, "zone 1 wider than the measuring range starts before 0, which its register cannot hold"},
    {"^vrt (short|pic)", 50, 52, "a blind zone beyond 13 m pushes the switch points beyond what their registers hold"},
    {"^vrt short", 63, 63, "a type byte the output table lacks keeps the parked points of the set before, which no register holds"},
    {"^hovf$", 38, 39, "a far point beyond 3.6 m makes the hysteresis the window takes from the points a count beyond 16 bits"},
    {"^vrt yq4", 42, 43, "a blind zone beyond 3.6 m pushes the switch points beyond what their registers hold"},
    {"^(zefa|hub\\+)$", 84, 85, "KT of 65535 counts shows as 4503 mm on whole millimetres, a count beyond its register"},
};
// clang-format on

class UneditedWrite : public CodecTest, public ::testing::WithParamInterface<Fixture> {
protected:
    // The line of `address`: line address + 1 in a block from 000, else searched.
    static int lineOf(const QStringList &block, int address)
    {
        // At least three digits and the colon: the padding matches the blocks' own notation, and
        // the colon keeps address 100 from matching a line for 1000, since "100:" is no prefix of
        // "1000:".
        const QString head = QString::asprintf("%.3d:", address);
        if (block.value(address + 1).startsWith(head))
            return address + 1;
        // Needed for blocks that begin at another address or have gaps, where index and address no
        // longer run together. The first matching line wins.
        for (int i = 1; i < block.size(); ++i)
            if (block.at(i).startsWith(head))
                return i;
        // value() turns this into 0 through an empty string, but set() indexes with it directly,
        // so set() may be called only for an address the block has.
        return -1;
    }
    // Replaces the whole line in the same three-digit form the comparison uses: set(b, 66, 2)
    // leaves "066:002". The address must exist in the block; the sweep guarantees this by taking
    // its addresses from the block and checking for the successor before it writes a pair.
    static void set(QStringList &block, int address, int v) { block[lineOf(block, address)] = QString::asprintf("%.3d:%.3d", address, v); }
    // Decimal in spite of leading zeros, so "013" is 13. An absent address reads as 0 just like a
    // stored 0, which is why the sweep asks for the presence of a + 1 separately.
    static int value(const QStringList &block, int address) { return block.value(lineOf(block, address)).section(QLatin1Char(':'), 1).toInt(); }
    // The addresses of a block's lines, in order.
    static QList<int> addresses(const QStringList &block)
    {
        // Read from the lines themselves instead of being counted up, so the sweep visits exactly
        // the registers a fixture has, whatever its base address and gaps.
        QList<int> out;
        for (int i = 1; i < block.size(); ++i)
            out << block.at(i).section(QLatin1Char(':'), 0, 0).toInt();
        // The order is that of the lines. The test visits the addresses in this order, and so its
        // fault list is sorted the same way.
        return out;
    }

    // Builds the block a sensor of this fixture would deliver, before any sweep. The test calls it
    // once and derives each case from a copy. For VrtPlus the shared text is adapted here, which
    // lets one block such as "vrt+" serve the types 6, 8 and 10 at both units.
    QStringList readBlock() const
    {
        // The parameter is the same for the whole life of the test object, so reading it here
        // gives the fixture that the test body works on.
        const Fixture &f = GetParam();
        // The classic qel has no shared fixture block and an empty `block` field, so it must leave
        // before fixture() is asked for one.
        if (f.kind == Kind::Qel14)
            return Qel14Test::block();
        // A copy of its own: the edits to addresses 2 and 66 below stay within this fixture.
        QStringList b = fixture(QLatin1String(f.block));
        // A global, not a part of the block. decodeBlock sets it again ahead of each decode of
        // this kind.
        if (f.kind == Kind::Nyl113)
            Sensor_Typnummer = 22;
        // Both edits rely on the fixture text having lines for 2 and 66, as set() needs an
        // existing line.
        if (f.kind == Kind::VrtPlus) {
            set(b, 2, f.type);
            // Clears bit 1 and then sets it again for the 1 mm unit, leaving the other flags
            // alone: a stored 7 becomes 5 at 0.1 mm and stays 7 at 1 mm. As 66 is itself swept
            // later, single cases flip the unit back, which is what the rows with from = 65 allow
            // for.
            if (f.type != 20)
                set(b, 66, (value(b, 66) & ~2) | (f.mm ? 2 : 0));
        }
        // From here on the block counts as the truth: whatever the writer gives is measured
        // against it, including the type word and unit bit just put in.
        return b;
    }

    // Takes a block through the read as the application would see it and leaves the result in
    // global state, from which writeBlock works afterwards. The globals live on from case to case,
    // and what a decode does not set again comes from the case before it; some rows of
    // kOneTimeChanges describe just that. The order of the cases can therefore matter to a result.
    static void decodeBlock(const Fixture &f, const QStringList &block)
    {
        // There is no default branch, so a compiler that warns about unhandled enumerators points
        // out a Kind added without a decode.
        switch (f.kind) {
        // One tag for all four fixtures of this kind, kzr included. They differ in the block
        // alone, so a swept address can turn one layout into another, as the rows for address 65
        // of V5-3 show.
        case Kind::QelV3: decodeAs("V3", block, false); break;
        case Kind::Qel14: decodeAs("1.4 ", block, false); break;
        case Kind::VrtPlus: decodeAs("vrt+", block, false); break;
        case Kind::Qelta: decodeAs("q_ta", block, false); break;
        // This group goes through its own helper, which receives the fixture's name along with the
        // block.
        case Kind::Vrt: vrtfixture::decode(f.block, block); break;
        case Kind::Gavx: decodeAs("gavx", block, false); break;
        case Kind::Dump: decodeAs(f.block, block, false); break;
        // Cutting at the underscore makes "hovf_5" decode under the tag "hovf", while "welo",
        // "fyrf" and "hovf" pass unchanged.
        case Kind::Kibo: {
            // The tag is the kind; the type-5 sensor's designation is fyrf.
            const QByteArray kind = QByteArray(f.block).split('_').first();
            decodeAs(kind.constData(), block, false);
            // Set after the decode and before the write, so the writer works with this designation
            // although the tag was "hovf". It has to be repeated for each case because each one
            // decodes anew.
            if (QByteArray(f.block) == "hovf_5")
                Sensor_Bezeichnung = QStringLiteral("fyrf");
            break;
        }
        case Kind::Nyl113:
            // Has to stand before decodeAs: the tag is the same "vrt+" that the VrtPlus kind uses,
            // so apart from the block this number is all that marks the sensor as different.
            Sensor_Typnummer = 22;
            decodeAs("vrt+", block, false);
            break;
        case Kind::Vqe: decodeAs("vqe", block, false); break;
        // No decodeAs here: the identity is put into the globals by hand, then the block is stored
        // and Handle_Parameter runs on both. The identity and the list must be complete before
        // that call.
        case Kind::Qrv:
            Sensor_Familie = QStringLiteral("vrt");
            Typcode_vrt = QStringLiteral("009");
            Sensor_Typ = Sensor_Bezeichnung = QStringLiteral("qrv");
            params()->setList(block);
            Handle_Parameter();
            break;
        case Kind::Tag: decodeAs(f.block, block, false); break; // the tag is the kind
        // The same hand-made set-up as for Qrv, but with the type code taken from the fixture: nyl
        // runs as "005", gak as "011" and gav as "012". Sensor_Typ is the fixed "000", and the
        // block's name serves as designation.
        case Kind::VrtCode:
            Sensor_Familie = QStringLiteral("vrt");
            Typcode_vrt = QString::asprintf("%.3d", f.type);
            Sensor_Typ = QStringLiteral("000");
            Sensor_Bezeichnung = QLatin1String(f.block);
            params()->setList(block);
            Handle_Parameter();
            break;
        }
    }

    // Runs the writer on whatever decodeBlock left behind and returns the block it produced. It
    // must follow a decodeBlock of the same fixture. An empty result means that no codec was found
    // or that the writer declined; the caller treats the two alike.
    static std::optional<QStringList> writeBlock(const Fixture &f)
    {
        // Six kinds name their codec outright, Vqe being written by qrvplus. For the others
        // writeCodec() chooses, and as it takes no argument it can go only by the state the decode
        // left, so a swept value that alters this state may also alter the choice of writer.
        const std::optional<Codec> c = f.kind == Kind::Qel14     ? Codec::qel14
                                       : f.kind == Kind::VrtPlus ? Codec::vrtplus
                                       : f.kind == Kind::Qelta   ? Codec::qelta
                                       : f.kind == Kind::Gavx    ? Codec::gavx
                                       : f.kind == Kind::Nyl113  ? Codec::nyl113
                                       : f.kind == Kind::Vqe     ? Codec::qrvplus
                                                                 : writeCodec();
        // The test for a codec comes first, since *c may not be evaluated on an empty optional.
        if (!c || !runRoutine(familyRoutines(*c).writer))
            return std::nullopt;
        // The same store that setList fills for a read, so it is fetched only after the writer has
        // succeeded. After a refusal it could still hold the block read, which would compare as
        // equal and hide the refusal.
        return params()->list();
    }

    // Describes what was altered in a block, so that a difference can be matched with the rules.
    // The default, with no address, stands for the fixture untouched.
    struct Case {
        int from = -1; // swept address, -1: none
        // 0 to 255 for a single byte; kWord0 or kWord65535 when `from` and its successor were set
        // together.
        int value = 0;
    };

    // Whether each listed change and refusal concerns this fixture.
    void SetUp() override
    {
        // The base class prepares first; only the flags below belong to this class.
        CodecTest::SetUp();
        const QString name = QLatin1String(GetParam().name);
        // One flag per row, in table order, so index k means the same row in m_rules and in
        // kOneTimeChanges. The patterns are evaluated once per fixture here, and the comparison of
        // each case then tests a flag instead of a regular expression.
        for (const OneTimeChange &r : kOneTimeChanges)
            m_rules.push_back(QRegularExpression(QLatin1String(r.fixtures)).match(name).hasMatch());
        // Built in the same manner, with m_refusals[k] belonging to kKnownRefusals[k].
        for (const KnownRefusal &r : kKnownRefusals)
            m_refusals.push_back(QRegularExpression(QLatin1String(r.fixtures)).match(name).hasMatch());
    }

    // The value text of each address of a block.
    static std::map<int, QString> byAddress(const QStringList &block)
    {
        // Keyed by address because the two blocks need not have the same lines: some writers leave
        // registers out, and a comparison line by line would then be shifted. If an address
        // appeared twice, the later line would count.
        std::map<int, QString> m;
        // The value stays text, so a difference in notation counts too: "5" is not equal to "005".
        for (int i = 1; i < block.size(); ++i)
            m[block.at(i).section(QLatin1Char(':'), 0, 0).toInt()] = block.at(i).section(QLatin1Char(':'), 1);
        return m;
    }

    // The addresses where `written` differs from `read` and no listed change covers.
    QStringList unexplained(const Case &c, const QStringList &read, const QStringList &written)
    {
        // Besides returning the differences, the method records in m_used which rows explained
        // something. The stale check depends on it having run for all cases of the fixture first.
        QStringList out;
        const std::map<int, QString> r = byAddress(read), w = byAddress(written);
        // The union of both address sets, so that a line the writer drops and a line it adds both
        // show up as differences. A walk over the block read alone would miss the second sort.
        std::set<int> all;
        for (const auto &[a, v] : r)
            all.insert(a);
        for (const auto &[a, v] : w)
            all.insert(a);
        for (const int address : all) {
            // An absent address gives an empty text. A dropped register thus appears as a change
            // from, say, "000" to nothing and needs a row like any other change, as the rows for
            // addresses no writer emits do.
            const QString rv = r.count(address) ? r.at(address) : QString();
            const QString wv = w.count(address) ? w.at(address) : QString();
            if (rv == wv)
                continue;
            bool covered = false;
            // Rows are tried in table order and the first fit gets the credit. For fyr, the case
            // 28 := 254 with a change at 28 goes to the filter-parameter row, not to the barrier
            // row after it. A row placed behind a broader one can therefore end up without any
            // case and be reported as stale.
            for (size_t k = 0; k < std::size(kOneTimeChanges); ++k) {
                const OneTimeChange &r = kOneTimeChanges[k];
                if (!m_rules[k])
                    continue;
                if (address < r.first || address > r.last)
                    continue;
                // Example with the row 29, 29, 28, 29: the word case at 28 has from = 28 and value
                // 511 and fits, while the same change under a case at 30 stays unexplained. The
                // untouched fixture has from = -1, below every real range, so only rows marked -1
                // can excuse it.
                if (r.from != -1 && (c.from < r.from || c.from > r.to || c.value < r.min || c.value > r.max))
                    continue;
                covered = true;
                // Marked per row and not per address: one explained difference in one case is
                // enough to keep the row alive for this fixture.
                m_used.insert(int(k));
                break;
            }
            // Carries the register and both texts, so a failure can be traced without running the
            // case again. Nothing after "written" means that the writer gave no line.
            if (!covered)
                out << QStringLiteral("%1 read %2 written %3").arg(address).arg(rv, wv);
        }
        return out;
    }

    // Asked only once a write has come back empty. It looks at the swept address and not at the
    // value, and the untouched fixture, with from = -1, never qualifies.
    bool knownRefusal(const Case &c) const
    {
        for (size_t k = 0; k < std::size(kKnownRefusals); ++k)
            if (m_refusals[k] && c.from >= kKnownRefusals[k].from && c.from <= kKnownRefusals[k].to)
                return true;
        return false;
    }

    // Filled in SetUp, one entry for each row of the two tables, and not altered afterwards.
    std::vector<bool> m_rules, m_refusals;
    // Gathers row numbers over all cases of one fixture. gtest makes a new object for each
    // parameter, so nothing is carried over: a row used by "qelV3 V3" still has to be used by
    // "qelV3 V5" if its pattern matches both.
    std::set<int> m_used;
};

// First builds the whole list of cases, then reads and writes each in turn, and collects the
// faults instead of stopping at the first, so that one run shows everything a changed codec has
// upset. The check for stale rows comes last because it needs the record of all the cases.
TEST_P(UneditedWrite, GivesTheBlockReadBack)
{
    const Fixture &f = GetParam();
    // Concerns the classic qel alone and must be in place before its first decode.
    if (f.kind == Kind::Qel14)
        Nachkommastellen = 2;
    const QStringList base = readBlock();
    // Taken from the unswept block. A case changes values only and never lines, so the list is
    // valid for all of them.
    const QList<int> swept = addresses(base);

    // A byte at values across its range; a word (this address and the next) at its
    // extremes, marked as values 256 (0) and 511 (65535).
    QList<std::pair<Case, QStringList>> cases{{Case{}, base}};
    // Both ends, their neighbours and 128, the byte with just the top bit set. 254 is tried beside
    // 255 because several registers give 255 a meaning of its own: 254 is still a delay beyond t20
    // at address 86 of hub+, whereas 255 is not covered by that row.
    static const int kBytes[] = {0, 1, 128, 254, 255};
    // An address yields up to seven cases, five bytes and two words. The untouched block comes
    // first in the list, so it is decoded before any altered one.
    for (const int a : swept) {
        if (a < 18 || insideARun(f.kind, a))
            continue;
        for (int v : kBytes) {
            // The value already in the block would only repeat the untouched fixture.
            if (v == value(base, a))
                continue;
            QStringList b = base;
            set(b, a, v);
            cases.append({Case{a, v}, b});
        }
        // Both addresses receive the same byte, so the byte order of the register does not matter:
        // 0 and 0 make 0, 255 and 255 make 65535 either way.
        for (int v : {0, 255}) {
            // The last address of a block, or one before a gap, has no successor and gets no word
            // case. The pair is left out only if both bytes already hold the value; if one of them
            // differs, the case is still new.
            if (!swept.contains(a + 1) || (value(base, a) == v && value(base, a + 1) == v))
                continue;
            QStringList b = base;
            set(b, a, v);
            set(b, a + 1, v);
            // 256 + 0 gives kWord0 and 256 + 255 gives kWord65535. The case is filed under the
            // first address of the pair, although the second was set as well.
            cases.append({Case{a, 256 + v}, b});
        }
    }

    QStringList faults;
    // The pair keeps the altered block as `read`, which means that the written block is compared
    // with the swept values and not with the fixture's own.
    for (const auto &[c, read] : cases) {
        // Made anew for each case, so the messages quoted for a refusal belong to that case. It
        // lives until the end of the loop body and thus serves the read and the write together.
        ui::DialogScript quiet; // what a read reports is not this test's matter
        // Four answers are laid in for each case, to be used by the read and the write between
        // them.
        for (int k = 0; k < 4; ++k)
            quiet.answer(ui::Answer::Ok);
        // Read and write must stay paired and in this order, since the writer has no other input
        // than the state this call leaves.
        decodeBlock(f, read);
        const std::optional<QStringList> written = writeBlock(f);
        // Examples of the three forms: "as it stands", "28/29 := 65535" for a word and "29 := 255"
        // for a byte. A word case is told by its value lying above 255.
        const QString head = c.from < 0 ? QStringLiteral("as it stands")
                             : c.value > 255 ? QStringLiteral("%1/%2 := %3").arg(c.from).arg(c.from + 1).arg(c.value == 256 ? 0 : 65535)
                                             : QStringLiteral("%1 := %2").arg(c.from).arg(c.value);
        // There is no block to compare in this case. Unless the refusal is listed, it counts as a
        // fault, and the text the dialogs showed is added because it usually tells which value the
        // writer objected to.
        if (!written) {
            if (!knownRefusal(c))
                faults << head + QStringLiteral(": refused: ") + quiet.messages().join(QLatin1String(" | "));
            continue;
        }
        // Also reached for addresses listed in kKnownRefusals when the write goes through, so that
        // a listed refusal excuses no wrong block.
        const QStringList wrong = unexplained(c, read, *written);
        if (!wrong.isEmpty())
            faults << head + QStringLiteral(": ") + wrong.join(QLatin1String("; "));
    }
    // An expectation and not an assertion, so the check for stale rows below still runs after a
    // failure here.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " cases change the sensor:\n" << faults.join(QLatin1Char('\n')).toStdString();
    // A listed change that no case makes any more is stale.
    for (size_t k = 0; k < std::size(kOneTimeChanges); ++k) {
        // Rows for other fixtures are passed over. The demand is made per fixture, so when a
        // pattern fits several names and one of them does not make the change, the pattern has to
        // be narrowed.
        if (m_rules[k]) {
            EXPECT_TRUE(m_used.count(int(k))) << "no case makes the listed change: " << kOneTimeChanges[k].rule;
        }
    }
}

// One test for each row of kFixtures, so a new fixture needs no registration beyond its line in
// the table.
INSTANTIATE_TEST_SUITE_P(Fixtures, UneditedWrite, ::testing::ValuesIn(kFixtures),
                         [](const ::testing::TestParamInfo<Fixture> &info) {
                             // gtest accepts only letters, digits and underscores in a parameter
                             // name and requires the names to be unique. Each other character
                             // becomes one underscore, so "vrt+ 6 0.1mm" turns into
                             // "vrt__6_0_1mm", and "nyl+" stays apart from "nyl" as "nyl_".
                             return QString::fromLatin1(info.param.name)
                                 .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"))
                                 .toStdString();
                         });

} // namespace
