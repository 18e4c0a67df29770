// The codec of type code 003 (ssi): the common map without the switch points, which
// it writes back as read, and a maximum difference per repetition rate.
#include "codecs/typecode/typecode.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typecode/maprows.h"
#include "codecs/values.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"

namespace {

using vrt::In;
using vrt::Out;

// clang-format off
const vrt::MapRow kMap[] = {
    {27, 3,  In::Serial,         Out::Serial,         nullptr,                    nullptr,                       nullptr,          "FAN1"},
    {30, 2,  In::DeviceId,       Out::DeviceId,       nullptr,                    nullptr,                       nullptr,          "DI"},
    {32, 16, In::Ignore,         Out::Image,          nullptr,                    nullptr,                       nullptr,          ""},
    {48, 1,  In::Byte,           Out::Flags,          QB_SET(Flags_F1),           QB_FLAGS("Set_F1"),            nullptr,          "F1"},
    {49, 1,  In::Byte,           Out::TrimAlways,     QB_SET(Wert_TR),            QB_DIVS(Edit_TR),              nullptr,          "TR"},
    {50, 2,  In::BlindZone,      Out::BlindZone,      nullptr,                    nullptr,                       nullptr,          "BZ"},
    {52, 2,  In::Distance,       Out::Distance,       QB_SET(Wert_DR),            nullptr,                       QB_DIST(Wert_DR), "DR"},
    {54, 1,  In::Rate,           Out::Rate,           nullptr,                    QB_DIVS(Edit_RR),              nullptr,          "RR"},
    {55, 1,  In::Byte,           Out::Byte,           QB_SET(Wert_RM),            QB_VRT(Edit_RM),               nullptr,          "RM"},
    {56, 2,  In::Word,           Out::Word,           QB_SET(Haltezeit_kleiner),  QB_NUMBER(Haltezeit_kleiner),  nullptr,          "HD"},
    {58, 2,  In::Word,           Out::Word,           QB_SET(Haltezeit_groesser), QB_NUMBER(Haltezeit_groesser), nullptr,          "HU"},
    {60, 2,  In::MaxDiffPerRate, Out::MaxDiffPerRate, QB_SET(Wert_MD),            QB_DIVS(Edit_MD),              nullptr,          "MD"},
    {62, 1,  In::Byte,           Out::Byte,           QB_SET(Wert_SI),            QB_DIVS(Edit_SI),              nullptr,          "SI"},
    {63, 1,  In::Type,           Out::Type,           nullptr,                    nullptr,                       nullptr,          "VS"},
    {64, 2,  In::Word,           Out::Word,           QB_SET(Wert_AT),            QB_DIVS(Edit_AT),              nullptr,          "AT"},
    {66, 2,  In::Word,           Out::Word,           QB_SET(Wert_TB),            QB_TEXT(MainDlg->filter->Label_TB->text()), nullptr, "TB"},
    {68, 1,  In::Byte,           Out::Flags,          QB_SET(Flags_F2),           QB_FLAGS("Set_F2"),            nullptr,          "F2"},
    {69, 1,  In::Byte,           Out::Flags,          QB_SET(Flags_F3),           QB_FLAGS("Set_F3"),            nullptr,          "F3"},
    {70, 2,  In::Ignore,         Out::Image,          nullptr,                    nullptr,                       nullptr,          ""},
};
// clang-format on

constexpr int kBlindzoneConstant = 19;

// The conversion to mm reads Wert_SI when it is called, not when the codec is built, so call it
// after readMap has stored register 62. Word 1000 with SI 10 gives (8 * 10 + 6 * 1000 + 19) *
// 0.069 = 420.831 mm.
const vrt::Codec kCodec{
    kMap,
    [] { return QStringLiteral("ssi"); },
    BlindzoneToRegister_ssi,
    [](quint32 word) { return vrt::blindzoneMm(word, Wert_SI, kBlindzoneConstant); },
};

} // namespace

// Passing false leaves Wert_DI and Edit_DI alone here; the device ID bytes are still recorded for
// a later write, and readMap fills Edit_DI from the DI row.
void Get_NR_VS_DI_VH_ssi()
{
    vrt::readIdentity(false);
}

void MemoToVars_ssi()
{
    Sensor_Familie = QStringLiteral("vrt");
    Get_NR_VS_DI_VH_ssi();
    const quint32 bzw = vrt::readMap(kCodec);
    Form1->TabSheet_divs->Label_BZ->setText(QString::number(bzw));
    Wert_BZ = kCodec.blindzoneMm(bzw);
    // Sensor_Typ holds register 63 as decimal text once the map has been read. Type 197 (0xC5) has
    // the high nibble 0xC0 and gives configuration 8; a text that is no number, or a nibble
    // outside the table, keeps the old configuration and clears nothing.
    if (const std::optional<quint8> type = vrt::typeByteOf(Sensor_Typ)) {
        if (const std::optional<quint8> c = vrt::outputConfiguration(*type, vrt::OutputColumn::Ssi)) {
            Ausgangskonfiguration = *c;
            // The map ignores 32 to 47, so values of an earlier set would stay: configuration 1
            // drops the D1 points, the other results (4 and 8) drop the analog values.
            if (*c == 1)
                Wert_XC = Wert_YC = Wert_YD = Wert_XD = 0;
            else
                Wert_NT = 0, Wert_LO = Wert_HI = 0;
        }
    }
    // Comes last because the D1 points may just have been zeroed.
    codecs::hysteresisFromPoints();
}

void VarsToEdits_ssi()
{
    vrt::fillEdits();
}

void DoSettings4ssi()
{
    vrt::setUp(vrt::Kind::Ssi);
}

// Registers 32 to 47, 70 and 71 go out from the image that readMap filled, so a read must come
// before the first write; changing the points in the window does not reach them.
void EditToMemoParams_ssi()
{
    vrt::writeMap(kCodec);
}

// Inverse of the codec's conversion to mm, but from the texts of Edit_BZ and Edit_SI rather than
// Wert_BZ and Wert_SI: 420.831 mm with SI 10 gives 1000 again.
int BlindzoneToRegister_ssi()
{
    return vrt::blindzoneWordOfEdits(kBlindzoneConstant);
}

namespace vrt {

// The entries are positional: reader, display, set-up, writer, identity. The five functions share
// one signature, so a swapped pair would still compile.
FamilyRoutines ssiRoutines()
{
    return {MemoToVars_ssi, VarsToEdits_ssi, DoSettings4ssi, EditToMemoParams_ssi, Get_NR_VS_DI_VH_ssi};
}

} // namespace vrt
