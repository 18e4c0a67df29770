/*
 * Translates between the register block of a qel sensor, a text list with one "address:value" line
 * per register, and the program's decoded variables and form edits, for two kinds of block: fyr,
 * and the one zefa and hub+ share. Tables of MapRow say how each address is decoded and encoded,
 * and a Kind bundles the scale, map and options that the shared reader and filler need. Reading
 * walks the lines into variables and byte image, filling then shows them in the edits, and writing
 * builds the list again address by address. The identity bytes recorded while reading from a
 * sensor are needed later, because a write outside production mode and save-as sends them back
 * instead of the edits.
 */
#include "codecs/typecode/fyr.h"

#include "codecs/format.h"
#include "codecs/identity.h"
#include "codecs/qelsetup.h"
#include "codecs/values.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/blocktext.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/page_qel_family.h"
#include "model/expert/page_qel_plus.h"
#include "model/expert/page_zefa_plus.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <vector>

namespace {

using codecs::echo::FormDistance;
using codecs::echo::FormNumber;
using codecs::echo::In;
using codecs::echo::MapRow;
using codecs::echo::Out;

// Counts per millimetre for the fyr block: 1000 mm is about 5822 counts, stored as low byte 190
// and high byte 22 (22 x 256 + 190).
constexpr codecs::DistanceScale kScale{5.822, false, 0.0, codecs::DistanceScale::Negative::Keep,
                                       codecs::DistanceScale::Negative::Zero};
constexpr int kSpare = 255;       // outside the decoded range: the line is ignored
constexpr int kLastDecoded = 99;
constexpr int kLastWritten = 100; // 100 has no source and yields no line
constexpr int kLastIdentity = 17; // version, serial and calibration: the sensor's own
constexpr int kCopyOffset = 128;  // the default bank
const QString kTag = QStringLiteral("fyr");
// zefa and hub+: 5.822 x 2.5 counts per millimetre, addresses 000 to 127.
constexpr codecs::DistanceScale kZefaScale{14.555, false, 0.0, codecs::DistanceScale::Negative::Keep,
                                           codecs::DistanceScale::Negative::Zero};
constexpr int kZefaLast = 127;
constexpr int kZefaLastDecoded = 98;

// The foreground suppression is stored relative to the blind zone: held until the
// walk has the blind zone.
double fsHeld = 0;

// Gives -1 when the main window has no such control or it is no spin box, so a caller can't tell a
// missing control from a box that really holds -1.
int spinValue(const char *name)
{
    const auto *s = qobject_cast<QSpinBox *>(expert::mainControl(name));
    return s ? s->value() : -1;
}
// Also gives -1 for a combo box without a selection, since that is Qt's index for none.
int itemOf(const char *name)
{
    const auto *c = qobject_cast<QComboBox *>(expert::mainControl(name));
    return c ? c->currentIndex() : -1;
}

// These macros make lambdas without captures, so a table entry looks up its variable or widget at
// each call. The tables are built at program start, when Form1 need not exist yet; naming the
// widget directly in a row would read the pointer too early. The setter casts to the variable's
// own type, so an integer variable drops the fraction.
#define QB_SET(var) [](double v) { var = decltype(var)(v); }
#define QB_VAL(var) []() -> double { return double(var); }
#define QB_EDIT(expr) []() -> QLineEdit * { return Form1->expr; }
#define QB_MM(var) In::Mm, Out::MmValue, QB_SET(var), nullptr, QB_VAL(var)

// The address map from 010 on; 000 to 009 are the version and serial characters.
// clang-format off
const MapRow kMap[] = {
    {10, 2, In::Calibration, Out::FloatStr,    QB_SET(Wert_VH),               QB_EDIT(TabSheet_Prod->Edit_VH),        nullptr, nullptr},
    {12, 2, In::Calibration, Out::FloatStr,    QB_SET(Wert_VL),               QB_EDIT(TabSheet_Prod->Edit_VL),        nullptr, nullptr},
    {14, 2, In::Calibration, Out::FloatStr,    QB_SET(Wert_CH),               QB_EDIT(TabSheet_Prod->Edit_CH),        nullptr, nullptr},
    {16, 2, In::Calibration, Out::FloatStr,    QB_SET(Wert_CL),               QB_EDIT(TabSheet_Prod->Edit_CL),        nullptr, nullptr},
    {18, 1, In::Byte,        Out::RangeClass,  QB_SET(Reichweitentyp),        nullptr,                                nullptr, nullptr},
    {19, 1, In::Byte,        Out::Byte,        QB_SET(Ausgangskonfiguration), QB_EDIT(Edit_OT),                       nullptr, nullptr},
    {20, 1, In::Byte,        Out::Byte,        QB_SET(Wert_MF),               QB_EDIT(TabSheet_qel_14->Edit_MF),      nullptr, nullptr},
    {21, 2, In::DeviceId,    Out::FloatStr,    nullptr,                       QB_EDIT(Edit_DI),                       nullptr, nullptr},
    {23, 1, In::Byte,        Out::FlagLabel,   QB_SET(Wert_PC),               nullptr,                                nullptr, "Set_PCfyr"},
    {24, 1, In::Byte,        Out::Byte,        QB_SET(Wert_BD),               QB_EDIT(TabSheet_divs->Edit_BD),        nullptr, nullptr},
    {25, 1, In::Mode,        Out::Mode,        nullptr,                       nullptr,                                nullptr, nullptr},
    {26, 1, In::Byte,        Out::Byte,        QB_SET(Wert_TV),               QB_EDIT(TabSheet_divs->Edit_TV),        nullptr, nullptr},
    {27, 1, In::Byte,        Out::Item,        QB_SET(Filtertyp),             nullptr,  [] { return double(itemOf("ComboBox_Filtertyp")); }, nullptr},
    {28, 1, In::Byte,        Out::Item,        QB_SET(Filterparameter),       nullptr,  [] { return double(itemOf("ComboBox_Filterparameter")); }, nullptr},
    {29, 1, In::Byte,        Out::FlagLabel,   QB_SET(Wert_EN),               nullptr,                                nullptr, "Set_Flagsfyr"},
    {30, 1, In::Image,       Out::Image,       nullptr,                       nullptr,                                nullptr, nullptr},
    {31, 1, In::Byte,        Out::Byte,        QB_SET(Wert_SI),               QB_EDIT(TabSheet_divs->Edit_SI),        nullptr, nullptr},
    {32, 1, In::Image,       Out::Image,       nullptr,                       nullptr,                                nullptr, nullptr},
    {33, 2, QB_MM(Wert_BZ), "BZ"},
    {35, 2, QB_MM(Wert_DR), "DR"},
    {37, 1, In::Byte,        Out::RoundedByte, QB_SET(Wert_RR),               QB_EDIT(TabSheet_divs->Edit_RR),        nullptr, nullptr},
    {38, 1, In::Byte,        Out::Byte,        QB_SET(Wert_RM),               QB_EDIT(TabSheet_qel_family->Edit_RMfyr), nullptr, nullptr},
    {39, 2, In::Mm,          Out::MmValue,     QB_SET(fsHeld),                nullptr,  [] { return Wert_FS - Wert_BZ; },   "FS"},
    {41, 2, QB_MM(Wert_LO), "LO"},
    {43, 2, QB_MM(Wert_HI), "HI"},
    {45, 2, QB_MM(Wert_XA), "XA"}, {47, 2, QB_MM(Wert_YA), "YA"}, {49, 2, QB_MM(Wert_XB), "XB"}, {51, 2, QB_MM(Wert_YB), "YB"},
    {53, 2, QB_MM(Wert_XC), "XC"}, {55, 2, QB_MM(Wert_YC), "YC"}, {57, 2, QB_MM(Wert_XD), "XD"}, {59, 2, QB_MM(Wert_YD), "YD"},
    {61, 2, In::Image,       Out::Image,       nullptr,                       nullptr,                                nullptr, nullptr},
    {63, 2, In::Trim,        Out::FloatStr,    QB_SET(Wert_TM),               QB_EDIT(TabSheet_qel_family->Edit_TM),  nullptr, nullptr},
    {65, 1, In::Image,       Out::Image,       nullptr,                       nullptr,                                nullptr, nullptr},
    {66, 1, In::Byte,        Out::Byte,        QB_SET(Wert_LT),               QB_EDIT(TabSheet_qel_family->Edit_LT),  nullptr, nullptr},
    {67, 2, QB_MM(Wert_XE), "XE"}, {69, 2, QB_MM(Wert_YE), "YE"}, {71, 2, QB_MM(Wert_XF), "XF"}, {73, 2, QB_MM(Wert_YF), "YF"},
    {75, 2, QB_MM(Wert_XG), "XG"}, {77, 2, QB_MM(Wert_YG), "YG"}, {79, 2, QB_MM(Wert_XH), "XH"}, {81, 2, QB_MM(Wert_YH), "YH"},
    {83, 1, In::Image,       Out::Image,       nullptr,                       nullptr,                                nullptr, nullptr},
    {84, 2, QB_MM(Wert_KT), "KT"},
    {86, 1, In::Delay,       Out::ByteValue,   nullptr,                       nullptr,                                QB_VAL(Einschaltverzoegerung), nullptr},
    {87, 1, In::Byte,        Out::ByteValue,   QB_SET(Wert_SNO),              nullptr,                                QB_VAL(Wert_SNO), nullptr},
    {88, 2, In::Word,        Out::FloatStr,    QB_SET(Wert_MD),               QB_EDIT(TabSheet_divs->Edit_MD),        nullptr, nullptr},
    {90, 7, In::Image,       Out::Image,       nullptr,                       nullptr,                                nullptr, nullptr},
    {97, 1, In::Byte,        Out::Item,        QB_SET(Wert_MA),               nullptr,  [] { return double(spinValue("SpinEdit_MA")); }, nullptr},
    {98, 1, In::Byte,        Out::Item,        QB_SET(Wert_MM),               nullptr,  [] { return double(spinValue("SpinEdit_MM")); }, nullptr},
    {99, 1, In::Image,       Out::Image,       nullptr,                       nullptr,                                nullptr, nullptr},
};
// clang-format on

// The zefa and hub+ map is the one above with these rows in place of those they
// overlap: device values and flag registers the expert form edits, the temperature
// value decoded, the strobe start and D2's fixed hysteresis, addresses up to 127.
// Addresses without a row (099 to 115, 126, 127) go back as read.
#define QB_ZEFA(n) QB_EDIT(TabSheet_zefa_plus->Edit_zefa_##n)
// A row with neither store nor edit: the byte is carried through the image and written back as it
// was read.
#define QB_IMAGE(a, w) {a, w, In::Image, Out::Image, nullptr, nullptr, nullptr, nullptr}
// Decoded like an image row, yet with an edit and a real output format. That combination is what
// deviceValue tests for, so an In::Image row given an edit for another purpose would be taken for
// a device value too.
#define QB_DEVICE(a, w, out, n) {a, w, In::Image, out, nullptr, QB_ZEFA(n), nullptr, nullptr}
#define QB_FLAGS(a, in, store, editor) {a, 1, in, Out::FlagLabel, store, nullptr, nullptr, editor}
// clang-format off
const MapRow kZefaDifferences[] = {
    QB_IMAGE(20, 1),
    QB_FLAGS(23, In::Byte, QB_SET(Wert_PC), "Set_zefaFlags023"),
    QB_IMAGE(26, 1),
    QB_FLAGS(29, In::Image, nullptr, "Set_zefaFlags029"),
    {61, 2, In::Trim,        Out::FloatStr,    QB_SET(Wert_TT),               QB_EDIT(TabSheet_qel_family->Edit_TT),  nullptr, nullptr},
    QB_DEVICE(63, 2, Out::FloatStr, 63_64),
    QB_FLAGS(65, In::Image, nullptr, "Set_zefaFlags065"),
    QB_DEVICE(67, 2, Out::FloatStr, 67_68), QB_DEVICE(69, 1, Out::Byte, 69), QB_DEVICE(70, 2, Out::FloatStr, 70_71),
    QB_DEVICE(72, 1, Out::Byte, 72),        QB_DEVICE(73, 2, Out::FloatStr, 73_74), QB_DEVICE(75, 2, Out::FloatStr, 75_76),
    QB_DEVICE(77, 1, Out::Byte, 77),        QB_DEVICE(78, 2, Out::FloatStr, 78_79), QB_DEVICE(80, 1, Out::Byte, 80),
    QB_DEVICE(81, 1, Out::Byte, 81),
    QB_IMAGE(82, 2),
    QB_FLAGS(90, In::Image, nullptr, "Set_zefaFlags090"),
    QB_FLAGS(91, In::Image, nullptr, "Set_zefaFlags091"),
    {92, 2, In::Word,        Out::Word,        QB_SET(Wert_ST),               nullptr,  [] { return double(Form1->TabSheet_qel_plus->SpinEdit_Strobetime->value()); }, nullptr},
    {94, 2, QB_MM(Hysterese_D2_fix), "D2"},
    QB_IMAGE(96, 1),
    QB_DEVICE(116, 1, Out::Byte, 116),      QB_DEVICE(117, 1, Out::Byte, 117),      QB_DEVICE(118, 1, Out::Byte, 118),
    QB_DEVICE(119, 1, Out::Byte, 119),      QB_DEVICE(120, 1, Out::Byte, 120),      QB_DEVICE(121, 1, Out::Byte, 121),
    QB_DEVICE(122, 2, Out::FloatStr, 122_123), QB_DEVICE(124, 1, Out::Byte, 124), QB_DEVICE(125, 1, Out::Byte, 125),
};
// clang-format on
#undef QB_FLAGS
#undef QB_DEVICE
#undef QB_IMAGE
#undef QB_ZEFA

// A device value: a register only the expert form's zefa page shows and edits.
bool deviceValue(const MapRow &r) { return r.in == In::Image && r.edit; }

// The fyr rows that no zefa row overlaps, with the zefa rows, by address.
std::span<const MapRow> zefaMap()
{
    // Built once at the first call and never changed afterwards, so the spans handed out stay
    // valid for the rest of the run.
    static const std::vector<MapRow> rows = [] {
        std::vector<MapRow> out(std::begin(kZefaDifferences), std::end(kZefaDifferences));
        for (const MapRow &r : kMap) {
            // A fyr row is dropped as a whole as soon as one of its addresses is taken. The fyr
            // row at 069 covers 069 and 070, both used by zefa rows, and the seven-byte row at 090
            // gives way to the zefa rows at 090, 091, 092, 094 and 096. A new zefa row must
            // therefore cover what it displaces, or the rest is left without a row.
            bool overlapped = false;
            for (int a = r.address; a < r.address + r.width; ++a)
                overlapped = overlapped || codecs::echo::rowAt(kZefaDifferences, a);
            if (!overlapped)
                out.push_back(r);
        }
        // The zefa rows were put in first, so the merged list needs sorting. No two rows start at
        // the same address, which makes the resulting order unique.
        std::sort(out.begin(), out.end(), [](const MapRow &x, const MapRow &y) { return x.address < y.address; });
        return out;
    }();
    return rows;
}

// The edits of the expert form the display filler sets.
const FormDistance kFormDistances[] = {
    {QB_EDIT(TabSheet_divs->Edit_BZ), &Wert_BZ},     {QB_EDIT(TabSheet_divs->Edit_RR), &Wert_RR},
    {QB_EDIT(TabSheet_qel_14->Edit_ML), &Wert_ML},   {QB_EDIT(TabSheet_qel_14->Edit_MH), &Wert_MH},
    {QB_EDIT(TabSheet_divs->Edit_MD), &Wert_MD},     {QB_EDIT(TabSheet_qel_family->Edit_KT), &Wert_KT},
};
// Values shown as plain numbers without the distance scale. fillEdits leaves out the entries whose
// edit is named in the kind's notFilled list.
const FormNumber kFormNumbers[] = {
    {QB_EDIT(TabSheet_qel_family->Edit_RMfyr), QB_VAL(Wert_RM)}, {QB_EDIT(TabSheet_qel_14->Edit_AI), QB_VAL(Wert_AI)},
    {QB_EDIT(TabSheet_divs->Edit_TV), QB_VAL(Wert_TV)},          {QB_EDIT(TabSheet_divs->Edit_TR), QB_VAL(Wert_TR)},
    {QB_EDIT(TabSheet_qel_14->Edit_PC), QB_VAL(Wert_PC)},        {QB_EDIT(Edit_OT), QB_VAL(Ausgangskonfiguration)},
    {QB_EDIT(TabSheet_divs->Edit_SI), QB_VAL(Wert_SI)},          {QB_EDIT(TabSheet_qel_14->Edit_PH), QB_VAL(Wert_PH)},
    {QB_EDIT(TabSheet_qel_14->Edit_DA), QB_VAL(Wert_DA)},        {QB_EDIT(TabSheet_qel_14->Edit_SL), QB_VAL(Wert_SL)},
    {QB_EDIT(TabSheet_qel_14->Edit_SH), QB_VAL(Wert_SH)},        {QB_EDIT(TabSheet_divs->Edit_BD), QB_VAL(Wert_BD)},
    {QB_EDIT(TabSheet_qel_14->Edit_RP), QB_VAL(Wert_RP)},        {QB_EDIT(TabSheet_qel_14->Edit_FC), QB_VAL(Wert_FC)},
    {QB_EDIT(TabSheet_qel_14->Edit_KP), QB_VAL(Wert_KP)},        {QB_EDIT(TabSheet_qel_family->Edit_TT), QB_VAL(Wert_TT)},
    {QB_EDIT(TabSheet_qel_family->Edit_LT), QB_VAL(Wert_LT)},    {QB_EDIT(TabSheet_qel_family->Edit_TM), QB_VAL(Wert_TM)},
    {QB_EDIT(TabSheet_qel_14->Edit_MF), QB_VAL(Wert_MF)},        {QB_EDIT(TabSheet_divs->Edit_HU), QB_VAL(Haltezeit_groesser)},
    {QB_EDIT(TabSheet_divs->Edit_HD), QB_VAL(Haltezeit_kleiner)},
};
#undef QB_SET
#undef QB_VAL
#undef QB_EDIT
#undef QB_MM

// The main window's distances; the hysteresis edits come after.
const codecs::MainDistanceEdit kMainDistances[] = {
    {"Edit_FS", &Wert_FS}, {"Edit_DR", &Wert_DR}, {"Edit_LO", &Wert_LO}, {"Edit_HI", &Wert_HI}, {"Edit_MP", &Wert_MP},
    {"Edit_XA", &Wert_XA}, {"Edit_XB", &Wert_XB}, {"Edit_XC", &Wert_XC}, {"Edit_XD", &Wert_XD}, {"Edit_XE", &Wert_XE},
    {"Edit_XF", &Wert_XF}, {"Edit_XG", &Wert_XG}, {"Edit_XH", &Wert_XH}, {"Edit_YA", &Wert_YA}, {"Edit_YB", &Wert_YB},
    {"Edit_YC", &Wert_YC}, {"Edit_YD", &Wert_YD}, {"Edit_YE", &Wert_YE}, {"Edit_YF", &Wert_YF}, {"Edit_YG", &Wert_YG},
    {"Edit_YH", &Wert_YH},
};

// ---- the character fields ------------------------------------------------------------

constexpr int kVersionAddress = 0;
constexpr int kSerialAddress = 4;
// One character per address, so the serial number takes 004 to 009 and the calibration follows
// directly at 010.
constexpr int kSerialChars = 6;

// The version of lines i to i + 3: the digit of the type code, then three characters;
// nothing when one of them is missing or no number.
std::optional<QString> versionText(const QStringList &lines, int i)
{
    const std::optional<int> type = codecs::lineValue(lines, i);
    const std::optional<QString> rest = codecs::lineText(lines, i + 1, 3);
    if (!type || !rest)
        return std::nullopt;
    // 48 is the code of "0", so a type code of 6 becomes the character "6". Only 0 to 9 give a
    // digit; 10 would give ":". The other three characters are appended as they are, so "6" and
    // ".12" make "6.12".
    return QString(QChar(48 + (*type & 0xFF))) + *rest;
}

// zefa and hub+: a.b.c.d, the digit of the type code, two characters, then the
// value of the fourth line in decimal (8.1.3.0).
std::optional<QString> zefaVersionText(const QStringList &lines, int i)
{
    const std::optional<int> type = codecs::lineValue(lines, i);
    const std::optional<QString> chars = codecs::lineText(lines, i + 1, 2);
    const std::optional<int> last = codecs::lineValue(lines, i + 3);
    if (!type || !chars || !last)
        return std::nullopt;
    // Each of the first three parts is a single character, which puts them at positions 0, 2 and 4
    // of the text. zefaVersionByte relies on those positions when it takes the text apart again,
    // while the last part may have up to three digits.
    return QStringList{QString(QChar(48 + (*type & 0xFF))), chars->left(1), chars->mid(1),
                       QString::number(*last & 0xFF)}
        .join(QLatin1Char('.'));
}

QString serialText(const QStringList &lines, int i)
{
    // A serial number that can't be read in full is shown as a single dash, not as the part that
    // was readable.
    return codecs::lineText(lines, i, kSerialChars).value_or(QStringLiteral("-"));
}

// ---- the two kinds of block ------------------------------------------------------------

// What tells the zefa and hub+ block from the fyr block, as data for the shared walk,
// filler and identity record.
struct FlagSource {
    // Name by which Form1 finds the flag editor; a name it doesn't find is passed over when the
    // form is filled.
    const char *editor;
    // Called at filling time, so it returns the register as last read, whether that sits in a
    // variable or in the byte image.
    quint8 (*value)();
};
struct Kind {
    codecs::DistanceScale scale;
    std::span<const MapRow> (*map)();
    // Address lines start at index 1 of the block, so this is also the index of the last one, and
    // the notes begin one further on.
    int lines;         // address lines walked
    // Lines above this address are walked but not decoded. With wholeImage set, their bytes still
    // reach the image, from which the writer can send them back.
    int lastDecoded;
    bool wholeImage;   // every line's byte at element address (else the map's image rows at address - 1)
    // When false, a block from a file leaves FAN1_Text as it was instead of replacing it by the
    // file's serial number.
    bool serialFromFile;
    int hysteresis;    // values derived and shown, HA on
    std::optional<QString> (*version)(const QStringList &, int);
    // Compared by object name in filled(), so renaming a widget means changing this list as well.
    std::span<const char *const> notFilled; // expert-form edits the filler leaves alone
    std::span<const FlagSource> flags;
    // Both hooks may be null. The first runs before any edit is set, to prepare variables that are
    // about to be shown; the second runs last, so what it sets stands.
    void (*beforeFill)();
    void (*afterFill)();
};

// Addresses 020 and 026 are image rows in this block, so Wert_MF and Wert_TV are not decoded from
// it and must not be shown as if they were. Edit_BZ is left out because the afterFill step sets it
// in its own number format.
const char *const kZefaNotFilled[] = {"Edit_BZ", "Edit_TV", "Edit_MF"};
const FlagSource kFyrFlags[] = {{"Set_PCfyr", [] { return Wert_PC; }}, {"Set_Flagsfyr", [] { return Wert_EN; }}};
const FlagSource kZefaFlags[] = {
    {"Set_zefaFlags023", [] { return Wert_PC; }},
    {"Set_zefaFlags029", [] { return codecs::Abbild(29); }},
    {"Set_zefaFlags065", [] { return codecs::Abbild(65); }},
    {"Set_zefaFlags090", [] { return codecs::Abbild(90); }},
    {"Set_zefaFlags091", [] { return codecs::Abbild(91); }},
};

// The initialiser goes by position, so its order has to follow the members of Kind: after the map
// come 100 lines, 99 as the last decoded address, no whole image, serial number also from a file,
// and 8 hysteresis values.
const Kind kFyr{kScale, [] { return std::span<const MapRow>(kMap); }, kLastWritten, kLastDecoded, false, true, 8,
                versionText, {}, kFyrFlags, nullptr,
                [] { Hysterese_Standard = 2; }}; // every range class
// Differs from the fyr kind mainly in keeping every walked byte at its own address in the image,
// which the writer falls back on, and in showing 4 hysteresis values instead of 8.
const Kind kZefa{kZefaScale, zefaMap, kZefaLast + 1, kZefaLastDecoded, true, false, 4, zefaVersionText,
                 kZefaNotFilled, kZefaFlags,
                 // The end-value limit and switch point XA are one value in this family.
                 [] { Wert_MP = Wert_XA; },
                 [] {
                     Form1->TabSheet_divs->Edit_BZ->setText(codecs::generalText(Wert_BZ));
                     Form1->TabSheet_qel_plus->SpinEdit_Strobetime->setValue(Wert_ST);
                     // A range class without a standard value leaves Hysterese_Standard as it was
                     // before.
                     if (const std::optional<double> h = codecs::standardHysteresis(Reichweitentyp,
                                                                                    codecs::RangeClasses::Zefa))
                         Hysterese_Standard = *h;
                 }};

// The kind is recognised by its address, so pass kFyr itself and never a copy, which would be
// treated as the other kind. The second kind serves two sensor types, so its tag is whatever
// Sensor_Typ holds; that must be set before a block is read or written.
QString tagOf(const Kind &k) { return &k == &kFyr ? kTag : Sensor_Typ; }

// Lines 1 to the kind's count in order; a bad address at the kind's spare slot.
template <class Act>
void walkKind(const Kind &k, const QStringList &lines, Act act)
{
    codecs::walkLines(lines, k.lines, &k == &kFyr ? kSpare : codecs::spareSlot(tagOf(k)), act);
}

// The walk over lines 1 to 100 that both fyr readers share; `act` gets each parsed
// line of an address up to 099.
template <class Act>
void walk(const QStringList &lines, Act act)
{
    walkKind(kFyr, lines, [&](const codecs::WalkedLine &l) {
        // Drops address 100 as well as the slot 255 that lines with a bad address are given.
        if (l.address <= kLastDecoded)
            act(l);
    });
}

// The identity registers of a block from the sensor, as far as they convert: the
// record a write outside the production mode gives back.
void recordIdentity(const Kind &k, const QStringList &lines)
{
    // A file says nothing about the connected sensor, so the record of the last sensor read stays
    // in force.
    if (aus_Datei)
        return;
    codecs::SensorIdentity identity;
    identity.begin(tagOf(k));
    walkKind(k, lines, [&](const codecs::WalkedLine &l) {
        // The walk also delivers lines whose value did not convert, hence the second look at the
        // line itself. Such a byte stays unrecorded, and a later write that needs it fails instead
        // of sending a made-up value.
        if (l.address <= kLastIdentity && codecs::lineValue(lines, l.index))
            identity.record(l.address, l.value);
    });
    // Replaced in one go after the walk, so bytes of a formerly read sensor can't remain among
    // those of the new one.
    codecs::sensorIdentity() = identity;
}

// The notes after the address lines. After a read of the protected area the lines of
// 128 to 255 follow the block: address lines, not notes.
QStringList notesOf(const Kind &k, const QStringList &lines)
{
    // Skips the line at index 0 and the address lines: the rest starts at index 101 for fyr and at
    // 129 for zefa and hub+.
    QStringList rest = lines.mid(k.lines + 1);
    if (k.wholeImage) {
        // Only the unbroken run at the start is skipped. The loop ends at the first line that is
        // no register line or lies outside 128 to 255, so a similar-looking line further down in
        // the notes is kept.
        int skipped = 0;
        while (skipped < rest.size() && BlockText::isRegisterLine(rest.at(skipped))
               && rest.at(skipped).left(3).toInt() > kZefaLast && rest.at(skipped).left(3).toInt() <= 255)
            ++skipped;
        rest = rest.mid(skipped);
    }
    return BlockText::notesBeforeStop(rest);
}

// The full read that both kinds share. One walk fills the variables, and the steps after it need
// the finished walk: the hystereses come from the decoded points, and the foreground suppression
// needs the blind zone.
void readBlock(const Kind &k)
{
    Sensor_Familie = QStringLiteral("qel");
    const QStringList lines = codecs::blockLines();
    // Without this, a block lacking address 039 would take over the foreground suppression of the
    // block read before. With it, Wert_FS then equals Wert_BZ.
    fsHeld = 0;
    walkKind(k, lines, [&](const codecs::WalkedLine &l) {
        // Comes before the range check below, so that the addresses beyond the decoded ones reach
        // the image too.
        if (k.wholeImage)
            codecs::Abbild(l.address) = l.value;
        if (l.address > k.lastDecoded)
            return;
        // The text is built from this line and the three after it. When the walk reaches 001 to
        // 003 itself, nothing more happens, because the maps start at 010; the same holds for 005
        // to 009 of the serial number.
        if (l.address == kVersionAddress) {
            Softwarestand_Text = k.version(lines, l.index).value_or(QStringLiteral("???"));
        } else if (l.address == kSerialAddress) {
            if (k.serialFromFile || !aus_Datei)
                FAN1_Text = serialText(lines, l.index);
        } else if (!k.wholeImage) {
            codecs::echo::decodeLine(k.map(), l.address, l.value, l.word, k.scale);
        } else if (const MapRow *r = codecs::echo::rowOf(k.map(), l.address)) {
            // The byte is already in the image at its own address, so the row is decoded directly.
            // decodeLine is left to the fyr block, whose image rows are kept one element lower.
            codecs::echo::decode(*r, l.value, l.word, k.scale);
        }
    });
    recordIdentity(k, lines);
    codecs::hysteresisFromPoints(k.hysteresis);
    // Inverse of the map's getter, which writes Wert_FS - Wert_BZ: with a blind zone of 200 mm, a
    // stored 50 mm gives 250 mm here and goes back as 50.
    Wert_FS = fsHeld + Wert_BZ;
    ParamList->Memo_Head->lines()->setList(notesOf(k, lines));
}

bool filled(const Kind &k, QLineEdit *(*edit)())
{
    // Calls the accessor to reach the widget, so Form1 and its pages must exist by now.
    const QString name = edit()->objectName();
    return std::none_of(k.notFilled.begin(), k.notFilled.end(), [&](const char *n) { return name == QLatin1String(n); });
}

// Shows what readBlock decoded. It reads the variables and, for some zefa flags, the byte image,
// so it belongs after a full read of the same kind.
void fillEdits(const Kind &k)
{
    // Has to precede showMapEdits: for zefa it sets Wert_MP from Wert_XA, and Edit_MP is among the
    // edits filled there.
    if (k.beforeFill)
        k.beforeFill();
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(Softwarestand_Text);
    std::vector<FormDistance> distances;
    std::copy_if(std::begin(kFormDistances), std::end(kFormDistances), std::back_inserter(distances),
                 [&](const FormDistance &d) { return filled(k, d.edit); });
    std::vector<FormNumber> numbers;
    std::copy_if(std::begin(kFormNumbers), std::end(kFormNumbers), std::back_inserter(numbers),
                 [&](const FormNumber &n) { return filled(k, n.edit); });
    codecs::echo::showMapEdits(kMainDistances, distances, numbers, k.hysteresis);
    // The register appears twice in each flag editor, as a flag string in the edit and as a
    // decimal number in the label, and both have to be set together to agree.
    for (const FlagSource &f : k.flags) {
        if (expert::FlagByteEditor *e = Form1->flagEditor(f.editor)) {
            e->edit()->setText(codecs::flagString(f.value()));
            e->label()->setText(QString::number(f.value()));
        }
    }
    // Calibration values of a file are not shown, as they don't belong to the connected sensor.
    if (!aus_Datei)
        codecs::showCalibration();
    if (MainDlg)
        MainDlg->addon->qel->resetLimits();
    // setValue clamps to the range of the spin box, so a register value outside it is shown, and
    // later read back through spinValue, as the nearest limit.
    for (const auto &[name, value] : {std::pair{"SpinEdit_MA", Wert_MA}, std::pair{"SpinEdit_MM", Wert_MM}})
        if (auto *s = qobject_cast<QSpinBox *>(expert::mainControl(name)))
            s->setValue(value);
    if (k.afterFill)
        k.afterFill();
}

// Decides where the identity addresses 000 to 017 come from: the edits in production mode or
// during save-as, otherwise the record of the connected sensor.
bool writesEdits() { return Modus_Wort.isProduktion() || Speichern_unter_aktiv; }

// The sensor's own identity byte: a failed version read or another set's edits must
// not rewrite its version, serial number or calibration.
QString ownIdentityByte(const QString &tag, int a)
{
    // The lookup takes the tag as well as the address, so a record begun for another sensor type
    // doesn't serve here. A missing byte raises CodecError, where an ordinary register would fall
    // back on some other value.
    const std::optional<quint8> own = codecs::sensorIdentity().byte(tag, a);
    if (!own)
        throw CodecError(codecs::identityMissingText());
    return fmt3(*own);
}

// Character k of an edit's text as its code; a missing character leaves the register
// as it is ("-").
QString typedChar(const QString &text, int k)
{
    // With "12345" in the serial edit, position 5 is past the end, so address 009 gets "-".
    if (k >= text.size())
        return QStringLiteral("-");
    return codecs::echo::charCode(text, k);
}

// The order of the tests matters: the identity check must come first, since the branches for
// version and serial number below it read the edits.
QString addressValue(int a)
{
    if (a <= kLastIdentity && !writesEdits())
        return ownIdentityByte(kTag, a);
    // The first character of the edit is not looked at; this address gets a fixed value.
    if (a == kVersionAddress)
        return QStringLiteral("006");
    // Address and text position coincide here: for "6.12", addresses 001 to 003 get ".", "1" and
    // "2".
    if (a < kSerialAddress)
        return typedChar(Form1->Edit_VS->text(), a); // characters 2 to 4
    if (a < kSerialAddress + kSerialChars)
        return typedChar(Form1->Edit_FAN1->text(), a - kSerialAddress);
    return codecs::echo::encodeAddress(kMap, a, kScale); // none for 100
}

// A zefa version byte from Edit_VS (a.b.c.d): 000 the digit of a, 001 and 002 the
// characters b and c, 003 the number d. A dump sends every address, so what the text
// lacks keeps the image byte rather than some stand-in.
QString zefaVersionByte(int a)
{
    const QString vs = Form1->Edit_VS->text();
    if (a == 3) {
        const qint64 d = codecs::integerOf(vs.section(QLatin1Char('.'), 3, 3));
        if (d < 0 || d > 255)
            throw ConversionError(QStringLiteral("no version byte"));
        return fmt3(d);
    }
    const int k = 2 * a; // characters 1, 3 and 5
    if (k >= vs.size() || (a == 0 && !vs.at(0).isDigit()))
        throw ConversionError(QStringLiteral("no version character"));
    return a == 0 ? fmt3(vs.at(0).digitValue()) : codecs::echo::charCode(vs, k);
}

QString zefaAddressValue(int a)
{
    // Stands outside the try block on purpose of its effect: a missing identity byte ends in an
    // error and is not replaced by the image byte below.
    if (a <= kLastIdentity && !writesEdits())
        return ownIdentityByte(Sensor_Typ, a);
    try {
        if (a < kSerialAddress)
            return zefaVersionByte(a);
        if (a < kSerialAddress + kSerialChars) {
            const QString fan = Form1->Edit_FAN1->text();
            // A serial text that is too short keeps the image byte for the missing positions,
            // unlike the fyr writer, which answers "-".
            if (a - kSerialAddress >= fan.size())
                throw ConversionError(QStringLiteral("no serial character"));
            return codecs::echo::charCode(fan, a - kSerialAddress);
        }
        const MapRow *r = codecs::echo::rowAt(zefaMap(), a);
        // Device values are decoded as images too but have another output format, so they pass
        // this test and are taken from their edits.
        if (!r || r->out == Out::Image)
            return fmt3(codecs::Abbild(a));
        // The shared converter writes 0 for a text that is no number; here the
        // register keeps its byte.
        if (r->out == Out::FloatStr && r->edit && r->edit())
            codecs::numberOf(r->edit()->text());
        // The offset picks the byte within a wider value: address 071 lies in the row that starts
        // at 070, so it asks for byte 1, the high one.
        return codecs::echo::encode(*r, a - r->address, kZefaScale);
    } catch (const ConversionError &) {
        // Works because this kind keeps each byte at its own address; an edit that doesn't convert
        // therefore leaves its register as last read.
        return fmt3(codecs::Abbild(a));
    }
}

bool defaultBank() { return Modus_Wort.isProduktion() || Modus_Wort.intern() == ModusWort::Intern::Default; }

// In the production mode and for default values, every written line of 000 to 127
// again at its address + 128.
QStringList withDefaultBank(QStringList out)
{
    if (defaultBank()) {
        // Counted before the loop, since the copies are appended to the same list and must not be
        // copied again. Index 0 is no address line and is passed over.
        const int count = int(out.size());
        for (int i = 1; i < count; ++i) {
            const int a = out.at(i).left(3).toInt();
            // Characters 0 to 2 are the address and 4 to 6 the value, so "023:017" is repeated as
            // "151:017".
            if (a < kCopyOffset)
                out << fmt3(a + kCopyOffset) + QLatin1Char(':') + out.at(i).mid(4, 3);
        }
    }
    return out;
}

Lines *memo() { return Form1->TabSheet_parameter->MemoParams->lines(); }

} // namespace

// ---- converters --------------------------------------------------------------------

double RawToMm_fyr(quint8 lo, quint8 hi) { return kScale.toMm(lo + 256u * hi); }
// The two bytes of a distance are asked for one at a time, each from the full conversion, so both
// calls need the same millimetre value to give a matching pair.
QString MmToLo_fyr(double mm) { return codecs::wordByte(kScale.toCounts(mm), 0); }
QString MmToHi_fyr(double mm) { return codecs::wordByte(kScale.toCounts(mm), 1); }

double RawToMm_zefa(quint8 lo, quint8 hi) { return kZefaScale.toMm(lo + 256u * hi); }
// 1000 mm is about 14555 counts here, low byte 219 and high byte 56 (56 x 256 + 219).
QString MmToLo_zefa(double mm) { return codecs::wordByte(kZefaScale.toCounts(mm), 0); }
QString MmToHi_zefa(double mm) { return codecs::wordByte(kZefaScale.toCounts(mm), 1); }

// ---- the fyr routines --------------------------------------------------------------

void MemoToVars_fyr()
{
    Sensor_Typ = kTag;
    readBlock(kFyr);
}

// The short read: version, serial number, calibration and temperature registers, shown at once.
// The other variables keep their values, so it doesn't replace MemoToVars_fyr.
void Get_NR_VS_DI_VH_fyr()
{
    Sensor_Familie = QStringLiteral("qel");
    const QStringList lines = codecs::blockLines();
    // False only for a block from a file outside the default mode; the temperature registers of
    // such a file are then left alone.
    const bool temperatures = !aus_Datei || Modus_Wort.intern() == ModusWort::Intern::Default;
    int version = 0;
    walk(lines, [&](const codecs::WalkedLine &l) {
        const int a = l.address;
        if (a == kVersionAddress) {
            const std::optional<QString> text = versionText(lines, l.index);
            // The digit after the dot, so "6.12" gives 1. An unreadable version, or one without a
            // digit at that place, gives -1, which shows as "0.00" but is stored as -1 in
            // VS_Nummer.
            version = text && text->size() > 2 && text->at(2).isDigit() ? text->at(2).digitValue() : -1;
            Softwarestand_Text = version < 0 ? QStringLiteral("0.00") : *text;
            VS_Nummer = version;
        } else if (a == kSerialAddress) {
            FAN1_Text = serialText(lines, l.index);
        } else if (a == 10 || a == 12 || a == 14 || a == 16) {
            codecs::echo::decodeLine(kMap, a, l.value, l.word, kScale);
        } else if (a == 61 && temperatures) {
            Wert_TT = quint16(l.word);
        } else if (a == 63 && temperatures) {
            Wert_TM = quint16(l.word);
        } else if (a == 65 && temperatures && version != 0) {
            // Depends on the walk going in order, as the version must be known from address 000 by
            // now. It is 0 until then, which skips this step. The element is one below the
            // address, as elsewhere for the fyr image.
            codecs::Abbild(64) = l.value;
        }
    });
    recordIdentity(kFyr, lines);
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(Softwarestand_Text);
    codecs::showCalibration();
    Form1->TabSheet_qel_family->Edit_TM->setText(QString::number(Wert_TM));
}

void VarsToEdits_fyr() { fillEdits(kFyr); }

void EditToMemoParams_fyr()
{
    // The memo is replaced after the whole list has been built, so an exception on the way leaves
    // its former text in place.
    memo()->setList(withDefaultBank(codecs::writeAddresses(kTag, 0, kLastWritten, addressValue)));
}

// ---- the zefa and hub+ routines ----------------------------------------------------------

void MemoToVars_zefa()
{
    // Unlike the fyr reader, this one leaves Sensor_Typ alone, because the caller's value tells
    // zefa from hub+.
    Anzahl_Adressen = kZefaLast + 1;
    readBlock(kZefa);
}

void Get_NR_VS_DI_VH_zefa()
{
    Sensor_Familie = QStringLiteral("qel");
    Anzahl_Adressen = kZefaLast + 1;
    // For a file, the family and the number of addresses are all that gets set; the identity on
    // display stays.
    if (aus_Datei)
        return;
    const QStringList lines = codecs::blockLines();
    walkKind(kZefa, lines, [&](const codecs::WalkedLine &l) {
        const int a = l.address;
        if (a >= 126)
            return;
        if (a == kVersionAddress) {
            Softwarestand_Text = zefaVersionText(lines, l.index).value_or(QStringLiteral("????"));
        } else if (a == kSerialAddress) {
            FAN1_Text = serialText(lines, l.index);
        } else if (a == 10 || a == 12 || a == 14 || a == 16) {
            // The dereference relies on the merged map having rows that start at 010, 012, 014 and
            // 016. They come from the fyr table, and no zefa row may displace them.
            codecs::echo::decode(*codecs::echo::rowOf(zefaMap(), a), l.value, l.word, kZefaScale);
        } else if (a == 61) {
            Wert_TT = quint16(l.word);
        } else if (a == 63) {
            // Address 063 is also a device value, but this branch catches it first. Its edit is
            // therefore filled separately after the walk, from Wert_TM.
            Wert_TM = quint16(l.word);
        } else if (const MapRow *r = codecs::echo::rowOf(kZefaDifferences, a); r && deviceValue(*r)) {
            r->edit()->setText(QString::number(r->width == 1 ? l.value : quint16(l.word)));
        }
    });
    recordIdentity(kZefa, lines);
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(Softwarestand_Text);
    codecs::showCalibration();
    Form1->TabSheet_zefa_plus->Edit_zefa_63_64->setText(QString::number(Wert_TM));
}

void VarsToEdits_zefa() { fillEdits(kZefa); }

void EditToMemoParams_zefa()
{
    const auto *fixed = qobject_cast<QCheckBox *>(expert::mainControl("CheckBox_Hysterese_D2"));
    // Must run before the list is built, because the row at 094 writes Hysterese_D2_fix. With XA
    // at 500 mm and YA at 520 mm it becomes 20 mm. In configuration 4, or with the box unchecked
    // or absent, the value read earlier is written.
    if (fixed && fixed->isChecked() && Ausgangskonfiguration != 4)
        Hysterese_D2_fix = Wert_YA - Wert_XA;
    memo()->setList(withDefaultBank(codecs::writeAddresses(Sensor_Typ, 0, kZefaLast, zefaAddressValue)));
}

namespace fyr {

std::span<const codecs::echo::MapRow> map() { return kMap; }

FamilyRoutines routines()
{
    // Filled by position: full read, display, settings, write, short read. Several of these are
    // plain functions without arguments, so a swapped pair could go unnoticed by the compiler.
    return {MemoToVars_fyr, VarsToEdits_fyr, DoSettings4fyr, EditToMemoParams_fyr, Get_NR_VS_DI_VH_fyr};
}

} // namespace fyr

namespace zefa {

std::span<const codecs::echo::MapRow> map() { return zefaMap(); }

// Shows the device values from the byte image, not from the block's text, so the image must have
// been filled by a full read before.
void showDeviceValues()
{
    for (const MapRow &r : kZefaDifferences)
        if (deviceValue(r))
            r.edit()->setText(QString::number(codecs::Abbild(r.address)
                                              + (r.width == 2 ? 256 * codecs::Abbild(r.address + 1) : 0)));
}

FamilyRoutines routines()
{
    return {MemoToVars_zefa, VarsToEdits_zefa, DoSettings4zefa, EditToMemoParams_zefa, Get_NR_VS_DI_VH_zefa};
}

} // namespace zefa
