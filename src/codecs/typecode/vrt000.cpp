// The codec of type code 000: the short vrt and its pic variant (Flag_pic), which
// differ in the blind-zone constant, the output configuration, the hold-time scaling,
// the flag captions and the family tag.
#include "codecs/typecode/typecode.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typecode/maprows.h"
#include "codecs/values.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"

#include <QScrollBar>

namespace {

using vrt::In;
using vrt::Out;

// clang-format off
const vrt::MapRow kMap[] = {
    {27, 3, In::Serial,    Out::Serial,    nullptr,                   nullptr,                      nullptr,          "FAN1"},
    {30, 2, In::DeviceId,  Out::DeviceId,  nullptr,                   nullptr,                      nullptr,          "DI"},
    {32, 8, In::Ignore,    Out::Points,    nullptr,                   nullptr,                      nullptr,          ""},  // after the walk
    {40, 2, In::Distance,  Out::Points,    QB_SET(Wert_XA),           nullptr,                      nullptr,          "XA"},
    {42, 2, In::Distance,  Out::Points,    QB_SET(Wert_YA),           nullptr,                      nullptr,          "YA"},
    {44, 2, In::Distance,  Out::Points,    QB_SET(Wert_YB),           nullptr,                      nullptr,          "YB"},
    {46, 2, In::Distance,  Out::Points,    QB_SET(Wert_XB),           nullptr,                      nullptr,          "XB"},
    {48, 1, In::Byte,      Out::Flags,     QB_SET(Flags_F1),          QB_FLAGS("Set_F1"),           nullptr,          "F1"},
    {49, 1, In::Byte,      Out::Trim,      QB_SET(Wert_TR),           QB_DIVS(Edit_TR),             nullptr,          "TR"},
    {50, 2, In::BlindZone, Out::BlindZone, nullptr,                   nullptr,                      nullptr,          "BZ"},
    {52, 2, In::Distance,  Out::Distance,  QB_SET(Wert_DR),           nullptr,                      QB_DIST(Wert_DR), "DR"},
    {54, 1, In::Rate,      Out::Rate,      nullptr,                   QB_DIVS(Edit_RR),             nullptr,          "RR"},
    {55, 1, In::Byte,      Out::Byte,      QB_SET(Wert_RM),           QB_VRT(Edit_RM),              nullptr,          "RM"},
    {56, 2, In::Word,      Out::Word,      QB_SET(Haltezeit_kleiner), QB_NUMBER(Haltezeit_kleiner), nullptr,          "HD"},
    {58, 2, In::Word,      Out::Word,      QB_SET(Haltezeit_groesser),QB_NUMBER(Haltezeit_groesser),nullptr,          "HU"},
    {60, 2, In::MaxDiff,   Out::MaxDiff,   QB_SET(Wert_MD),           QB_DIVS(Edit_MD),             nullptr,          "MD"},
    {62, 1, In::Byte,      Out::Byte,      QB_SET(Wert_SI),           QB_DIVS(Edit_SI),             nullptr,          "SI"},
    {63, 1, In::Type,      Out::Type,      nullptr,                   nullptr,                      nullptr,          "VS"},
    {64, 2, In::Word,      Out::Word,      QB_SET(Wert_AT),           QB_NUMBER(Wert_AT),           nullptr,          "AT"},
    {66, 2, In::Word,      Out::Word,      QB_SET(Wert_TB),           QB_NUMBER(Wert_TB),           nullptr,          "TB"},
    {68, 1, In::Byte,      Out::Flags,     QB_SET(Flags_F2),          QB_FLAGS("Set_F2"),           nullptr,          "F2"},
    {69, 1, In::Byte,      Out::Flags,     QB_SET(Flags_F3),          QB_FLAGS("Set_F3"),           nullptr,          "F3"},
    {70, 2, In::Word,      Out::Word,      QB_SET(Wert_MS),           QB_VRT(Edit_MS),              nullptr,          "MS"},
};
// clang-format on

// The blind zone's constant by variant.
int blindzoneConstant() { return Flag_pic ? 12 : 18; }

// Tag and blind-zone constant are fetched through functions at each call, so this one constant
// codec follows Flag_pic when it changes between two sensors.
const vrt::Codec kCodec{
    kMap,
    [] { return Flag_pic ? QStringLiteral("pic") : QStringLiteral("vrt"); },
    BlindzoneToRegister_vrt000,
    [](quint32 word) { return vrt::blindzoneMm(word, Wert_SI, blindzoneConstant()); },
};

// The low byte stands at the address itself, the high byte at the next one; Abbild counts from 0,
// hence address - 1. Bytes 232 and 3 at 32 and 33 make 232 + 256 * 3 = 1000 counts.
double distanceAt(int address)
{
    return vrt::kDistance.toMm(codecs::Abbild(address - 1) + 256u * codecs::Abbild(address));
}

// Works from the image, because the meaning of 32 to 39 depends on F1 or on the type byte at 63,
// which come later in the block. readMap stores the bytes of ignored rows too, so they are there
// after the walk.
void readD1Points()
{
    Wert_XC = distanceAt(32);
    Wert_YC = distanceAt(34);
    Wert_YD = distanceAt(36);
    Wert_XD = distanceAt(38);
}

// The hold times of a filter without the bit of F1 count twice on the sensor.
bool holdTimesHalved() { return !(Flags_F1 & 0x40); }

} // namespace

void Get_NR_VS_DI_VH_vrt()
{
    vrt::readIdentity(true);
}

// The order matters: the walk supplies F1, SI and the type byte, and the hold times, the blind
// zone and the meaning of 32 to 39 are worked out from them afterwards. Unlike the ssi reader it
// does not call the identity reader itself.
void MemoToVars_vrt000()
{
    const quint32 bzw = vrt::readMap(kCodec);
    if (holdTimesHalved()) {
        // With bit 0x40 of F1 clear, a register value of 50 becomes a hold time of 100. Both times
        // are doubled for pic, only Haltezeit_kleiner for the short vrt; the writer halves the
        // same ones.
        if (Flag_pic)
            Haltezeit_groesser = quint16(2 * Haltezeit_groesser);
        Haltezeit_kleiner = quint16(2 * Haltezeit_kleiner);
    }
    Form1->TabSheet_divs->Label_BZ->setText(QString::number(bzw));
    Wert_BZ = kCodec.blindzoneMm(bzw);
    if (Flag_pic) {
        // The pic variant takes its configuration from bit 4 of F1 instead of the type byte, and
        // 32 to 39 are D1 points in either case.
        Ausgangskonfiguration = (Flags_F1 & 0x10) ? 1 : 2;
        readD1Points();
    } else if (const std::optional<quint8> type = vrt::typeByteOf(Sensor_Typ)) {
        // A block without its type byte leaves the configuration as it was.
        if (const std::optional<quint8> c = vrt::outputConfiguration(*type, vrt::OutputColumn::Short000)) {
            Ausgangskonfiguration = *c;
            if (*c == 1 || *c == 2) {
                readD1Points();
            } else {
                // Configurations 4 and 8 use the same registers for analog values: 34 and 35 hold
                // a plain count without the distance scale, 36 to 39 two scaled distances.
                Wert_NT = quint16(codecs::Abbild(33) + 256u * codecs::Abbild(34));
                Wert_LO = distanceAt(36);
                Wert_HI = distanceAt(38);
            }
        }
    }
    codecs::hysteresisFromPoints();
    Wert_KT = Wert_BZ;
}

void VarsToEdits_vrt000()
{
    // Must run before Sensor_Typ is overwritten, since it shows the type number in Edit_VS. The
    // new text is no number, so a later block without register 63 finds no type byte and keeps its
    // configuration.
    vrt::fillEdits();
    Sensor_Typ = QStringLiteral("vrt");
    if (expert::FlagByteEditor *f1 = Form1->flagEditor("Set_F1"))
        f1->label()->setText(QString::number(Flags_F1));
}

void DoSettings4vrt000()
{
    vrt::setUp(Flag_pic ? vrt::Kind::Pic : vrt::Kind::Short);
}

void EditToMemoParams_vrt000()
{
    // Done before writeMap, whose HD and HU rows name these variables as their source. The scroll
    // bars are read instead of the variables, so a second write does not halve twice. The division
    // drops the remainder: 101 is written as 50 and reads back as 100.
    if (holdTimesHalved()) {
        const FilterPanel *f = MainDlg->filter;
        if (Flag_pic)
            Haltezeit_groesser = quint32(f->ScrollBar_OffDelay->value() / 2);
        Haltezeit_kleiner = quint32(f->ScrollBar_OnDelay->value() / 2);
    }
    vrt::writeMap(kCodec);
}

// For the same distance and SI the pic constant 12 gives a word exactly one count above that of
// 18, before rounding, since one count of the word weighs 6.
int BlindzoneToRegister_vrt000()
{
    return vrt::blindzoneWordOfEdits(blindzoneConstant());
}

namespace vrt {

// Fills the identity entry alone; the entries for reading, showing, setting up and writing stay
// empty.
FamilyRoutines identityRoutines() { return {{}, {}, {}, {}, Get_NR_VS_DI_VH_vrt}; }

FamilyRoutines vrt000Routines()
{
    return {MemoToVars_vrt000, VarsToEdits_vrt000, DoSettings4vrt000, EditToMemoParams_vrt000, Get_NR_VS_DI_VH_vrt};
}

} // namespace vrt
