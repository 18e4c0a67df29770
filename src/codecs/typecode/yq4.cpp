// The codec of type code 004 (yq4): one switching output, shown as D2, whose points
// lie at 32 to 39; from there on a map of its own with the type byte at 55.
#include "codecs/typecode/typecode.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typecode/maprows.h"
#include "codecs/values.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"

#include <QScrollBar>

namespace {

using vrt::In;
using vrt::Out;

// The factor 0.056152344 also stands in kYq4Blindzone and as a field of its own in kCodec, so a
// changed clock has to be entered in all three places.
constexpr codecs::DistanceScale kYq4Distance{0.056152344, true, 1.011, codecs::DistanceScale::Negative::Zero};
constexpr vrt::BlindzoneRule kYq4Blindzone{8, 18, 0.056152344};
// Must agree with the In::Type row of kMap, which names 55 as well: the identity is read through
// this constant, the walk through the row.
constexpr int kTypeAddress = 55;

// clang-format off
const vrt::MapRow kMap[] = {
    {27, 3, In::Serial,         Out::Serial,         nullptr,                    nullptr,                       nullptr,          "FAN1"},
    {30, 2, In::DeviceId,       Out::DeviceId,       nullptr,                    nullptr,                       nullptr,          "DI"},
    {32, 2, In::Distance,       Out::Points,         QB_SET(Wert_XA),            nullptr,                       nullptr,          "XA"},
    {34, 2, In::Distance,       Out::Points,         QB_SET(Wert_YA),            nullptr,                       nullptr,          "YA"},
    {36, 2, In::Distance,       Out::Points,         QB_SET(Wert_YB),            nullptr,                       nullptr,          "YB"},
    {38, 2, In::Distance,       Out::Points,         QB_SET(Wert_XB),            nullptr,                       nullptr,          "XB"},
    {40, 1, In::Byte,           Out::Flags,          QB_SET(Flags_F1),           QB_FLAGS("Set_F1"),            nullptr,          "F1"},
    {41, 1, In::Byte,           Out::Flags,          QB_SET(Flags_F2),           QB_FLAGS("Set_F2"),            nullptr,          "F2"},
    {42, 2, In::BlindZone,      Out::BlindZone,      nullptr,                    nullptr,                       nullptr,          "BZ"},
    {44, 2, In::Distance,       Out::Distance,       QB_SET(Wert_DR),            nullptr,                       QB_DIST(Wert_DR), "DR"},
    {46, 1, In::Rate,           Out::Rate,           nullptr,                    QB_DIVS(Edit_RR),              nullptr,          "RR"},
    {47, 1, In::Byte,           Out::Byte,           QB_SET(Wert_RM),            QB_VRT(Edit_RM),               nullptr,          "RM"},
    {48, 2, In::Word,           Out::Word,           QB_SET(Haltezeit_kleiner),  QB_NUMBER(Haltezeit_kleiner),  nullptr,          "HD"},
    {50, 2, In::Word,           Out::Word,           QB_SET(Haltezeit_groesser), QB_NUMBER(Haltezeit_groesser), nullptr,          "HU"},
    {52, 2, In::MaxDiffPerRate, Out::MaxDiffPerRate, QB_SET(Wert_MD),            QB_DIVS(Edit_MD),              nullptr,          "MD"},
    {54, 1, In::Byte,           Out::Byte,           QB_SET(Wert_SI),            QB_DIVS(Edit_SI),              nullptr,          "SI"},
    {55, 1, In::Type,           Out::Type,           nullptr,                    nullptr,                       nullptr,          "VS"},
    {56, 2, In::Word,           Out::Word,           QB_SET(Wert_AT),            QB_NUMBER(Wert_AT),            nullptr,          "AT"},
    {58, 2, In::Word,           Out::Word,           QB_SET(Wert_TB),            QB_NUMBER(Wert_TB),            nullptr,          "TB"},
    // TR is one byte; 61 goes back as read.
    {60, 1, In::Byte,           Out::Byte,           QB_SET(Wert_TR),            QB_DIVS(Edit_TR),              nullptr,          "TR"},
    {61, 1, In::Ignore,         Out::Image,          nullptr,                    nullptr,                       nullptr,          ""},
    {62, 2, In::Word,           Out::Word,           QB_SET(Wert_MS),            QB_VRT(Edit_MS),               nullptr,          "MS"},
    {64, 2, In::Word,           Out::Word,           QB_SET(Wert_NT),            QB_VRT(Edit_NT),               nullptr,          "NT"},
};
// clang-format on

const vrt::Codec kCodec{
    kMap,
    [] { return QStringLiteral("vrt"); },
    BlindzoneToRegister_yq4,
    [](quint32 word) { return vrt::blindzoneMm(word, Wert_SI, kYq4Blindzone); },
    kYq4Distance,
    {0.083333, 0.0069986979095},
    0.056152344,
    32,
};

} // namespace

// The low byte comes first: lo 0x10 and hi 0x02 give 16 + 512 = 528 counts, which the scale turns
// into millimetres.
double RawToMm_yq4(quint8 lo, quint8 hi)
{
    return kYq4Distance.toMm(lo + 256u * hi);
}

// Also handed out by yq4Routines as the identity routine, so it has to work without the rest of
// the block having been decoded.
void Get_NR_VS_DI_VH_yq4()
{
    vrt::readIdentity(true, kTypeAddress);
}

void MemoToVars_yq4()
{
    // The type byte a write gives back lies at 55 on this sensor.
    Get_NR_VS_DI_VH_yq4();
    // The walk sets the variables through the rows of kMap and returns the blind zone as a raw
    // word. It cannot be converted on the way, because the formula needs Wert_SI, and SI at 54
    // comes after BZ at 42.
    const quint32 bzw = vrt::readMap(kCodec);
    // With bit 0x40 of F1 clear the block holds half the hold time, so 150 in the block becomes
    // 300 here. This has to follow readMap, which brings both the flag byte and the count, and
    // must run once per read, or the time doubles again.
    if (!(Flags_F1 & 0x40))
        Haltezeit_kleiner = quint16(2 * Haltezeit_kleiner);
    Form1->TabSheet_divs->Label_BZ->setText(QString::number(bzw));
    // Wert_SI is the value just read, so word and SI come from the same block. The label above
    // keeps the raw word, this variable the millimetres.
    Wert_BZ = kCodec.blindzoneMm(bzw);
    // Fixed, not looked up from the type byte: this codec knows a single output arrangement.
    Ausgangskonfiguration = 2;
    // Comes after the walk, which has set the four points from 32 to 39.
    codecs::hysteresisFromPoints();
    Wert_KT = Wert_BZ;
}

// Edit_NT is set after fillEdits, so the distance text with Nachkommastellen decimals is the one
// that stays in the box.
void VarsToEdits_yq4()
{
    vrt::fillEdits(false);
    Form1->TabSheet_vrt->Edit_NT->setText(codecs::distanceText(Wert_NT, Nachkommastellen));
}

void DoSettings4yq4()
{
    vrt::setUp(vrt::Kind::Yq4);
}

void EditToMemoParams_yq4()
{
    // The reverse of the doubling in MemoToVars_yq4: a slider at 301 gives 150, and reading that
    // back shows 300, as the odd unit is lost. With the bit set Haltezeit_kleiner goes out as it
    // stands. It has to happen before writeMap, whose HD row takes its number from this variable.
    if (!(Flags_F1 & 0x40))
        Haltezeit_kleiner = quint32(MainDlg->filter->ScrollBar_OnDelay->value() / 2);
    vrt::writeMap(kCodec);
}

// Takes BZ and SI from the edit fields, so values typed but not yet decoded count. The way back in
// kCodec uses Wert_SI instead; the two agree once the written block has been read again.
int BlindzoneToRegister_yq4()
{
    const double bz = codecs::numberOf(Form1->TabSheet_divs->Edit_BZ->text());
    const double si = codecs::numberOf(Form1->TabSheet_divs->Edit_SI->text());
    return int(vrt::blindzoneWord(bz, si, kYq4Blindzone));
}

namespace vrt {

// The order is reader, filler, setup, writer, identity. The five have the same signature, so a
// swapped pair would still compile.
FamilyRoutines yq4Routines()
{
    return {MemoToVars_yq4, VarsToEdits_yq4, DoSettings4yq4, EditToMemoParams_yq4, Get_NR_VS_DI_VH_yq4};
}

} // namespace vrt
