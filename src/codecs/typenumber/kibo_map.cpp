/*
 * Describes the kibo group's memory block as constant tables, plus three small lookups by type
 * number. A read row ties a byte range to a conversion, the type numbers it applies to and the
 * variable or edit that receives the result; a write row gives one byte source per writer column
 * for its range. The small builder functions ahead of the write table assemble those sources, so
 * that each row stays on one line. Code that walks the spans returned at the end has to add
 * layoutBase(type) to the address of a relative row. The tables keep pointers to shared variables,
 * not values, so they can be built before a block has been read.
 */
#include "codecs/typenumber/kibo_map.h"

#include "codecs/qel/qel14.h"
#include "codecs/typenumber/state.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/state.h"

#include <iterator>

namespace kibo {

namespace {

constexpr TypeSet kBase32 = typeBit(3) | kHovf;

// clang-format off
const Row kParameterLayout[] = {
    {0,  1, Take::TypeNumber,     true},
    {2,  2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_XA},
    {4,  2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_YA},
    {6,  2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_YB},
    {8,  2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_XB},
    {10, 2, Take::MmOffset,       true, kNotHovf,   FromFile::Taken, &Wert_XC},
    {10, 2, Take::Raw,            true, kHovf,      FromFile::Taken, nullptr, nullptr, &hovf_Wort10},
    {12, 2, Take::MmOffset,       true, kNotHovf,   FromFile::Taken, &Wert_YC},
    {12, 2, Take::Raw,            true, kHovf,      FromFile::Taken, nullptr, nullptr, &hovf_Wort12},
    {14, 2, Take::MmOffset,       true, kNotHovf,   FromFile::Taken, &Wert_YD},
    {14, 1, Take::Raw,            true, kHovf,      FromFile::Taken, nullptr, &hovf_Byte14},
    {16, 2, Take::MmOffset,       true, kNotHovf,   FromFile::Taken, &Wert_XD},
    {18, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Flags_F1},
    {19, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Flags_F2},
    {20, 2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_BZ},
    {22, 2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_DR},
    {24, 2, Take::RepetitionRate, true, kEveryType, FromFile::Taken, &Wert_RR},
    {26, 2, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, nullptr, nullptr, &Haltezeit_kleiner},
    {28, 2, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, nullptr, nullptr, &Haltezeit_groesser},
    {30, 2, Take::Raw,            true, kEveryType, FromFile::Taken, &Wert_MD},
    {32, 2, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, nullptr, &Wert_AT},
    {34, 2, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, nullptr, &Wert_TB},
    {36, 2, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, nullptr, &Wert_TM},
    {38, 2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_KT},
    {40, 2, Take::MmPlain,        true, kEveryType, FromFile::Taken, &Wert_HY},
    {40, 2, Take::MmPlain,        true, kHovf,      FromFile::Taken, &Hysterese_HA},
    {40, 2, Take::MmPlain,        true, kHovf,      FromFile::Taken, &Hysterese_HB},
    {42, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, nullptr, &Wert_SI},
    {43, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Flags_F8},
    {44, 2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_LO},
    {46, 2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_HI},
    {48, 2, Take::MmOffset,       true, kEveryType, FromFile::Taken, &Wert_GT},
    {50, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Flags_FA},
    {51, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Wert_Frei51},
    {52, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Filtertyp},
    {53, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Filterparameter},
    {54, 1, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, &Wert_TKF9Ref},
    {55, 1, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, &Wert_TKF0Ref},
    {56, 1, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, &Wert_TKF45},
    {57, 1, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, &Wert_TOFF},
    {58, 1, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, &Wert_TKF9},
    {59, 1, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, &Wert_TKF0},
    {60, 2, Take::Raw,            true, kEveryType, FromFile::UnderDefault, nullptr, nullptr, &Wert_TAU},
    {62, 1, Take::Raw,            true, kEveryType, FromFile::Taken, nullptr, &Wert_LT},
    {63, 1, Take::Version,        true},
};

// Bytes 96..110 have two meanings, so the rows come with complementary type sets: calibration
// words and the potentiometer byte for welo, a 15-character name for the rest. Without the sets
// both readings would run over the same bytes. The row at absolute 47 is relative 15 of a base-32
// layout (32 + 15 = 47), where the hovf writer column puts the same edit's first byte. The nullptr
// entries hold the places of number, byte, word and dword, so that the last entry lands in edit.
const Row kFixedPart[] = {
    {96,  2,  Take::Raw,  false, kWelo,    FromFile::Never, nullptr, nullptr, &Wert_VL},
    {98,  2,  Take::Raw,  false, kWelo,    FromFile::Never, nullptr, nullptr, &Wert_VH},
    {100, 2,  Take::Raw,  false, kWelo,    FromFile::Never, nullptr, nullptr, &Wert_CL},
    {102, 2,  Take::Raw,  false, kWelo,    FromFile::Never, nullptr, nullptr, &Wert_CH},
    {110, 1,  Take::Raw,  false, kWelo,    FromFile::Never, nullptr, &Wert_poti},
    {96,  15, Take::Text, false, kNotWelo, FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "Edit_Produktname_hov"},
    {111, 1,  Take::Raw,  false, kNotWelo, FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "Edit_Device_ID_hov"},
    {47,  3,  Take::Raw,  false, kNotWelo, FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "MaskEdit_Product_ID"},
    {116, 4,  Take::Raw,  false, kEveryType, FromFile::Never, nullptr, nullptr, nullptr, &FAN1_Nummer},
    {120, 4,  Take::Raw,  false, kEveryType, FromFile::Never, nullptr, nullptr, nullptr, &FAN2_Nummer},
    {124, 2,  Take::Raw,  false, kEveryType, FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "Edit_DI"},
};

// The AST sits before the layout only where the layout starts at 32; a base-0 block
// holds switch points there.
const Row kIdentity[] = {
    {15,  3,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "MaskEdit_Product_ID"},
    {36,  2,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, nullptr, &Wert_TM},
    {54,  1,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, &Wert_TKF9Ref},
    {55,  1,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, &Wert_TKF0Ref},
    {56,  1,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, &Wert_TKF45},
    {57,  1,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, &Wert_TOFF},
    {58,  1,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, &Wert_TKF9},
    {59,  1,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, &Wert_TKF0},
    {60,  2,  Take::Raw,     true,  kEveryType, FromFile::Taken, nullptr, nullptr, &Wert_TAU},
    {63,  1,  Take::Version, true},
    {96,  2,  Take::Raw,     false, kWelo,      FromFile::Taken, nullptr, nullptr, &Wert_VL},
    {98,  2,  Take::Raw,     false, kWelo,      FromFile::Taken, nullptr, nullptr, &Wert_VH},
    {100, 2,  Take::Raw,     false, kWelo,      FromFile::Taken, nullptr, nullptr, &Wert_CL},
    {102, 2,  Take::Raw,     false, kWelo,      FromFile::Taken, nullptr, nullptr, &Wert_CH},
    {110, 1,  Take::Raw,     false, kWelo,      FromFile::Taken, nullptr, &Wert_poti},
    {kAstFirst, kAstLength, Take::Text, false, kBase32, FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "Edit_AST_hov"},
    {96,  15, Take::Text,    false, kNotWelo,   FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "Edit_Produktname_hov"},
    {111, 1,  Take::Raw,     false, kNotWelo,   FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "Edit_Device_ID_hov"},
    {112, 4,  Take::Signed,  false, kEveryType, FromFile::Taken, nullptr, nullptr, nullptr, nullptr, "Edit_serial"},
    {116, 4,  Take::Raw,     false, kEveryType, FromFile::Taken, nullptr, nullptr, nullptr, &FAN1_Nummer},
    {120, 4,  Take::Raw,     false, kEveryType, FromFile::Taken, nullptr, nullptr, nullptr, &FAN2_Nummer},
};
// clang-format on

struct TypeValue {
    // Compared for equality, so this is a plain type number and not a typeBit() mask.
    int type;
    // The unit depends on the table: an address in kBases, millimetres per count in kFactors,
    // Wert_RR per count in kRepetitionScales.
    double value;
};
// Lists just the types that differ from base 0. The base is kept as a double because the struct is
// shared; 32 is exact in a double, so the conversion back to int in layoutBase loses nothing.
const TypeValue kBases[] = {{3, 32}, {4, 32}, {5, 32}};
// Exceptions to the default factor in distanceFactor. A count of 1000 is 68.6844 mm for type 1,
// but 56.152344 mm for type 2, which has no row here.
const TypeValue kFactors[] = {{1, 0.0686844}, {13, 0.0686844}};
// The divisions are written with decimal points so that they stay floating-point; 400 / 1000 in
// integers would be 0 and wipe out the rate. A count of 250 becomes 100 for type 1 and 25000 for
// type 4.
const TypeValue kRepetitionScales[] = {{1, 400.0 / 1000.0}, {13, 400.0 / 1000.0}, {4, 100.0}, {5, 100.0}};

// Scans the rows from the front and returns the first match, so a second row for the same type
// would have no effect. A type without a row gets `otherwise`, and the caller is not told that
// nothing matched.
double byType(std::span<const TypeValue> rows, int type, double otherwise)
{
    for (const TypeValue &r : rows)
        if (r.type == type)
            return r.value;
    // Reached by unlisted type numbers as well as by numbers that belong to no sensor; both get
    // the group's default.
    return otherwise;
}

// ---- the writers' table ------------------------------------------------------------------

constexpr Out image() { return {}; }
constexpr Out zero()
{
    Out o;
    o.from = From::Zero;
    return o;
}
// A distance of the main window, as a count over two bytes.
constexpr Out mm(const char *edit, const double *value, From from = From::Mm)
{
    // The `from` argument lets the hysteresis row at relative 40 share this builder: it passes
    // MmPlain, which leaves out the transit-time offset just as Take::MmPlain does on the reading
    // side. Using a different kind on the two sides would shift the value by the offset with every
    // read and write.
    Out o;
    o.from = from;
    o.source = edit;
    o.main = true;
    // Keeps the address of the variable, so a writer that follows it sees the value at the time of
    // writing and not the one at program start.
    o.mm = value;
    // The width of the whole distance, even where a row covers one byte of it; `part` then says
    // which byte the row begins with.
    o.width = 2;
    return o;
}
// A switch point: in window mode its own, else `alone` (or "000").
constexpr Out point(PointWindow w, const char *edit, const double *value, const double *alone, int part = 0)
{
    // Begins as an ordinary distance, which is what applies in window mode; the fields set below
    // add what happens outside it.
    Out o = mm(edit, value);
    o.window = w;
    // Outside window mode relative 6 and 8 repeat the near pair, and relative 2 and 4 (null here)
    // become zero. With XA = 200 and YA = 210 the writer puts 200 at YB's address and 210 at XB's.
    // That undoes parkPoints() in the set-up code, which had moved the far points into the near
    // pair.
    o.alone = alone;
    // Needed for YD, whose two bytes have separate rows at relative 14 and 15, with parts 0 and 1.
    // They are split because the hovf column stores two unrelated things there: hovf_Byte14, and
    // the first byte of the product ID.
    o.part = part;
    return o;
}
// Callers pass exactly one of the three pointers and null for the others; which one is set tells
// the size of the variable. The width is given separately because it can be smaller than the
// variable: both Haltezeit values are 32 bits wide in memory but take two bytes in the block, so
// values above 65535 do not fit there.
constexpr Out variable(const char *field, const quint8 *b, const quint16 *w, const quint32 *dw, int width)
{
    Out o;
    o.from = From::Variable;
    o.source = field;
    o.byte = b;
    o.word = w;
    o.dword = dw;
    o.width = width;
    return o;
}
// Ties pointer type and width together, so that a row cannot pair a byte variable with a two-byte
// width.
constexpr Out byteOf(const char *field, const quint8 *b) { return variable(field, b, nullptr, nullptr, 1); }
constexpr Out wordOf(const char *field, const quint16 *w) { return variable(field, nullptr, w, nullptr, 2); }
// The repetition rate from its variable, or (null) as typed in Edit_RR.
constexpr Out rate(const double *value)
{
    Out o;
    o.from = From::Rate;
    o.source = "Edit_RR";
    // The pointer is also the switch between the two sources: the kibo and fyrf columns pass
    // Wert_RR, the hovf column passes null and so works from the text of the edit.
    o.mm = value;
    o.width = 2;
    return o;
}
// `main` defaults to false, which means a control of the expert form; the two filter combo boxes
// pass true because they sit in the main window. `width` and `part` describe the whole value and
// not the row, which lets several rows share one control.
constexpr Out control(From from, const char *name, int width = 1, int part = 0, bool main = false)
{
    Out o;
    o.from = from;
    o.source = name;
    o.width = width;
    o.part = part;
    o.main = main;
    return o;
}
// The width is fixed at two because the rows that use it (calibration, Edit_DI, Edit_MD and
// Edit_TAU) each cover a two-byte word.
constexpr Out typed(const char *edit) { return control(From::Typed, edit, 2); }
// Works on a copy and returns it, so it can wrap another builder inside a table row. A type
// outside the set gets back the bytes that were read: in the kibo column type 2 writes Edit_VL at
// 96, while type 13 keeps both bytes there unchanged.
constexpr Out only(Out o, TypeSet types)
{
    o.types = types;
    return o;
}
// Changes nothing in normal operation; the source still supplies the bytes unless an opened file
// is being dispatched. The serial number uses it in the hovf column, Edit_VS in the fyrf and hovf
// columns.
constexpr Out zeroFromFile(Out o)
{
    o.zeroFromFile = true;
    return o;
}

constexpr PointWindow W1 = PointWindow::Output1;
constexpr PointWindow W2 = PointWindow::Output2;
// Relative 15 takes part 0 of the three bytes, and the two-byte row at relative 16 starts at part
// 1, so the ID fills 15..17 without a gap.
constexpr int kProductIdWidth = 3;
// The name runs over six rows whose parts must follow on from each other: 0, 2, 4 and 6 with two
// bytes each, 8 with six bytes, and 14 with one. 8 + 6 = 14 and 14 + 1 = 15, so the last character
// lands at 110. Changing the size of one row means changing the parts after it.
constexpr int kProductNameWidth = 15;

// One source for all three columns, which leaves hovfForType5 without meaning for the row. As this
// function is not constexpr, kWriteRows may be filled during start-up; do not walk writeRows()
// from a static initialiser in another source file.
WriteRow same(int address, int bytes, bool relative, Out all) { return {address, bytes, relative, all, all, all}; }
// For rows where fyrf and hovf agree and only the base-0 column differs. hovfForType5 can stay
// false here, since both columns it chooses between are equal.
WriteRow fyrfAsHovf(int address, int bytes, bool relative, Out kibo, Out fyrf) { return {address, bytes, relative, kibo, fyrf, fyrf}; }

// clang-format off
const WriteRow kWriteRows[] = {
    // The fixed part (absolute addresses).
    {0,   kAstLength, false, image(), image(), control(From::Text, "Edit_AST_hov", kAstLength)},
    // Calibration and potentiometer: only a welo block holds them; the others hold
    // their product name there, which these edits do not show.
    {96,  2, false, only(typed("Edit_VL"), kWelo), only(typed("Edit_VL"), kWelo), control(From::Text, "Edit_Produktname_hov", kProductNameWidth, 0)},
    {98,  2, false, only(typed("Edit_VH"), kWelo), only(typed("Edit_VH"), kWelo), control(From::Text, "Edit_Produktname_hov", kProductNameWidth, 2)},
    {100, 2, false, only(typed("Edit_CL"), kWelo), only(typed("Edit_CL"), kWelo), control(From::Text, "Edit_Produktname_hov", kProductNameWidth, 4)},
    {102, 2, false, only(typed("Edit_CH"), kWelo), only(typed("Edit_CH"), kWelo), control(From::Text, "Edit_Produktname_hov", kProductNameWidth, 6)},
    {104, 6, false, image(), image(), control(From::Text, "Edit_Produktname_hov", kProductNameWidth, 8)},
    {110, 1, false, only(control(From::Integer, "Edit_kibo_poti"), kWelo), image(), control(From::Text, "Edit_Produktname_hov", kProductNameWidth, 14)},
    {111, 1, false, image(), image(), control(From::Integer, "Edit_Device_ID_hov")},
    {112, 4, false, control(From::Integer, "Edit_serial", 4), control(From::Integer, "Edit_serial", 4), zeroFromFile(control(From::Integer, "Edit_serial", 4))},
    same(116, 4, false, control(From::Integer, "Edit_FAN1", 4)),
    same(120, 4, false, control(From::Integer, "Edit_FAN2", 4)),
    fyrfAsHovf(124, 2, false, image(), typed("Edit_DI")),
    same(126, 2, false, image()),

    // The parameter layout (relative addresses).
    {0,  1, true, image(), image(), control(From::TypeNumber, "Sensor_Typnummer")},
    same(1,  1, true, image()),
    same(2,  2, true, point(W1, "Edit_XA", &Wert_XA, nullptr)),
    same(4,  2, true, point(W1, "Edit_YA", &Wert_YA, nullptr)),
    same(6,  2, true, point(W1, "Edit_YB", &Wert_YB, &Wert_XA)),
    same(8,  2, true, point(W1, "Edit_XB", &Wert_XB, &Wert_YA)),
    {10, 2, true, point(W2, "Edit_XC", &Wert_XC, nullptr), point(W2, "Edit_XC", &Wert_XC, nullptr), wordOf("hovf_Wort10", &hovf_Wort10), true},
    {12, 2, true, point(W2, "Edit_YC", &Wert_YC, nullptr), point(W2, "Edit_YC", &Wert_YC, nullptr), wordOf("hovf_Wort12", &hovf_Wort12), true},
    {14, 1, true, point(W2, "Edit_YD", &Wert_YD, &Wert_XC), point(W2, "Edit_YD", &Wert_YD, &Wert_XC), byteOf("hovf_Byte14", &hovf_Byte14), true},
    {15, 1, true, point(W2, "Edit_YD", &Wert_YD, &Wert_XC, 1), point(W2, "Edit_YD", &Wert_YD, &Wert_XC, 1), control(From::Integer, "MaskEdit_Product_ID", kProductIdWidth, 0), true},
    {16, 2, true, point(W2, "Edit_XD", &Wert_XD, &Wert_YC), point(W2, "Edit_XD", &Wert_XD, &Wert_YC), control(From::Integer, "MaskEdit_Product_ID", kProductIdWidth, 1), true},
    same(18, 1, true, control(From::Flags, "Set_kiboFlags1")),
    same(19, 1, true, control(From::Flags, "Set_kiboFlags2")),
    same(20, 2, true, mm("Edit_BZ", &Wert_BZ)),
    same(22, 2, true, mm("Edit_DR", &Wert_DR)),
    // The repetition rate goes back on the scale its reader took it with (type 3 has
    // none in a kibo block: its bytes go back).
    {24, 2, true, only(rate(&Wert_RR), ~typeBit(3)), rate(&Wert_RR), rate(nullptr), true},
    same(26, 2, true, variable("ScrollBar_OnDelay", nullptr, nullptr, &Haltezeit_kleiner, 2)),
    same(28, 2, true, variable("ScrollBar_OffDelay", nullptr, nullptr, &Haltezeit_groesser, 2)),
    same(30, 2, true, typed("Edit_MD")),
    same(32, 2, true, wordOf("Edit_AT", &Wert_AT)),
    same(34, 2, true, wordOf("Label_TB", &Wert_TB)),
    same(36, 2, true, wordOf("Edit_kibo_TM", &Wert_TM)),
    same(38, 2, true, mm("Edit_kibo_KT", &Wert_KT)),
    {40, 2, true, mm("Edit_kibo_HY", &Wert_HY, From::MmPlain), mm("Edit_kibo_HY", &Wert_HY, From::MmPlain), mm("Edit_HA", &Hysterese_HA, From::MmPlain)},
    same(42, 1, true, control(From::Integer, "Edit_SI")),
    same(43, 1, true, control(From::Flags, "Set_kiboFlags8")),
    {44, 2, true, mm("Edit_LO", &Wert_LO), mm("Edit_LO", &Wert_LO), image()},
    {46, 2, true, mm("Edit_HI", &Wert_HI), mm("Edit_HI", &Wert_HI), image()},
    same(48, 2, true, mm("Edit_kibo_GT", &Wert_GT)),
    fyrfAsHovf(50, 1, true, image(), byteOf("Set_kiboFlagsA", &Flags_FA)),
    fyrfAsHovf(51, 1, true, image(), byteOf("Wert_Frei51", &Wert_Frei51)),
    fyrfAsHovf(52, 1, true, image(), control(From::Item, "ComboBox_Filtertyp", 1, 0, true)),
    fyrfAsHovf(53, 1, true, image(), control(From::Item, "ComboBox_Filterparameter", 1, 0, true)),
    same(54, 1, true, control(From::Integer, "Edit_TKF9Ref")),
    same(55, 1, true, control(From::Integer, "Edit_TKF0Ref")),
    same(56, 1, true, control(From::Integer, "Edit_TKF45")),
    same(57, 1, true, control(From::Integer, "Edit_TOFF")),
    same(58, 1, true, control(From::Integer, "Edit_TKF9")),
    same(59, 1, true, control(From::Integer, "Edit_TKF0")),
    same(60, 2, true, typed("Edit_TAU")),
    same(62, 1, true, byteOf("Edit_kibo_LT", &Wert_LT)),
    fyrfAsHovf(63, 1, true, control(From::Integer, "Edit_VS"), zeroFromFile(control(From::Integer, "Edit_VS"))),
};
// clang-format on

const char *const kCaptions[] = {
    "Sensor ID\t",
    "\t",
    "low Byte Schaltausgang 1, Schaltpunkt 1\t",
    "high Byte Schaltausgang 1, Schaltpunkt 1\t",
    "low Byte Schaltausgang 1, Schaltpunkt 2\t",
    "high Byte Schaltausgang 1, Schaltpunkt 2\t",
    "low Byte Schaltausgang 1, Schaltpunkt 3\t",
    "high Byte Schaltausgang 1, Schaltpunkt 3\t",
    "low Byte Schaltausgang 1, Schaltpunkt 4\t",
    "high Byte Schaltausgang 1, Schaltpunkt 4\t",
    "low Byte Schaltausgang 2, Schaltpunkt 1\t",
    "high Byte Schaltausgang 2, Schaltpunkt 1\t",
    "low Byte Schaltausgang 2, Schaltpunkt 2\t",
    "high Byte Schaltausgang 2, Schaltpunkt 2\t",
    "low Byte Schaltausgang 2, Schaltpunkt 3\t",
    "high Byte Schaltausgang 2, Schaltpunkt 3\t",
    "low Byte Schaltausgang 2, Schaltpunkt 4\t",
    "high Byte Schaltausgang 2, Schaltpunkt 4\t",
    "Flagregister 1\t",
    "Flagregister 2\t",
    "low byte Nahbereich\t",
    "high byte Nahbereich\t",
    "low byte Erfassungsbereich\t",
    "high Byte Erfassungsbereich\t",
    "low byte Wiederholrate\t",
    "high Byte Wiederholrate\t",
    "low byte on_delay_max: Delay = Wiederholrate * HDmax\t",
    "high byte on_delay_max: Delay = Wiederholrate * HDmax\t",
    "low byte off_delay_max: Delay = Wiederholrate * HUmax\t",
    "high byte off_delay_max: Delay = Wiederholrate * HUmax\t",
    "low byte Maximaldifferenz zwischen 2 Messungen\t",
    "high byte Maximaldifferenz zwischen 2 Messungen\t",
    "low byte Mittelwertdämpfung\t",
    "high byte Mittelwertdämpfung\t",
    "low byte Toleranzband\t",
    "high byte Toleranzband\t",
    "low Byte Temperatur-Korrekturfaktor für Eigenerwärmung des Sensors\t",
    "high Byte Temperatur-Korrekturfaktor für Eigenerwärmung des Sensors\t",
    "low byte kleinster teachbarer Wert\t",
    "high byte kleinster teachbarer Wert\t",
    "low byte Hysterese\t",
    "high byte Hysterese\t",
    "Anzahl der Sendeimpulse / Sendelänge\t",
    "Flagregister 8\t",
    "low Byte untere Fenstergrenze\t",
    "high Byte untere Fenstergrenze\t",
    "low Byte obere Fenstergrenze\t",
    "high Byte obere Fenstergrenze\t",
    "low byte größter teachbarer Wert\t",
    "high byte größter teachbarer Wert\t",
    "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", // 050..056
    "T_Offset (Temperaturdifferenz, bei der entschieden wird, ob kompensiert wird)\t",
    "TKF9 (Temperaturdifferenz für Aufheizphase)\t",
    "TKF0 (Temperaturdifferenz zwischen 4 mA und 20 mA Ausgabewert)\t",
    "low Byte Tau\t",
    "high Byte Tau\t",
    "Laufzeit-Offset im Wandler\t",
    "Softwareversion\t",
    "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", // 064..071
    "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", // 072..079
    "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", // 080..087
    "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", "frei\t", // 088..095
    " low Byte unterer Abgleichwert Spannung\t",
    "high Byte unterer Abgleichwert Spannung\t",
    "low Byte oberer Abgleichwert Spannung\t",
    "high Byte oberer Abgleichwert Spannung\t",
    "low Byte unterer Abgleichwert Strom\t",
    "high Byte unterer Abgleichwert Strom\t",
    "low Byte oberer Abgleichwert Strom\t",
    "high Byte oberer Abgleichwert Strom\t",
    "low Byte Temperaturabgleichwert\t",
    "high Byte Temperaturabgleichwert\t",
    "frei\t", "frei\t", "frei\t", "frei\t", // 106..109
    "Wert für DigPot\t",
    "frei\t",
    "Seriennummer\t", "Seriennummer\t", "Seriennummer\t", "Seriennummer\t",
    "Fertigungsauftragsnummer 1\t", "Fertigungsauftragsnummer 1\t", "Fertigungsauftragsnummer 1\t",
    "Fertigungsauftragsnummer 1\t",
    "Fertigungsauftragsnummer 2\t", "Fertigungsauftragsnummer 2\t", "Fertigungsauftragsnummer 2\t",
    "Fertigungsauftragsnummer 2\t",
    "low Byte Sensor ID\t",
    "high Byte Sensor ID\t",
    "frei\t",
    "don't use\t",
};
// The index of a caption is its block address, so one missing or extra string would shift each
// caption behind it. This check catches a wrong count, but not two captions that have changed
// places; the range notes beside the "frei" rows help with counting.
static_assert(std::size(kCaptions) == 128);

} // namespace

// One address may have several rows. At relative 10..17 the type sets exclude each other, so a
// count becomes either a distance or a raw hovf value. At relative 40 they overlap on purpose: for
// hovf the same count fills Wert_HY, Hysterese_HA and Hysterese_HB.
std::span<const Row> parameterLayout() { return kParameterLayout; }
// The addresses need no base. Rows marked FromFile::Never keep their variables untouched when a
// file is decoded, so the values of the connected sensor survive opening a file.
std::span<const Row> fixedPart() { return kFixedPart; }
// Repeats some rows of the other two tables with looser file conditions: temperature values,
// calibration and order numbers are UnderDefault or Never there, but Taken here. A change of
// address or width therefore has to be made in both places.
std::span<const Row> identityRows() { return kIdentity; }
// The order carries meaning. With base 32 the layout fills 32..95, exactly between the AST and the
// fixed part, and nothing overlaps. With base 0 it covers 0..63, so its rows must come after the
// 32-byte row at address 0 to have the last word. In that case no row describes 64..95.
std::span<const WriteRow> writeRows() { return kWriteRows; }

// Types 3, 4 and 5 give 32, and any other number gives 0. A relative address of 18 is thus
// absolute 50 for type 4 and absolute 18 for type 1.
int layoutBase(int type) { return int(byType(kBases, type, 0)); }
// Reading multiplies a count by this factor and writing has to divide by the same one, so the type
// number must not change between the two.
double distanceFactor(int type) { return byType(kFactors, type, 0.056152344); }
// The default gives 0.3255208 per count, so a count of 100 becomes 32.55208 for type 2. Rates go
// back to the sensor on this same scale.
double repetitionScale(int type) { return byType(kRepetitionScales, type, 325.5208 / 1000.0); }

// Indexed by absolute address 0..127. For a base-32 block the index has to be chosen with care,
// since its layout lies 32 addresses higher than the captions assume.
std::span<const char *const> captions() { return kCaptions; }

} // namespace kibo
