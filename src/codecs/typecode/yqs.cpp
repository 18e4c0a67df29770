// The codec of the type codes 001 (yqs-15), 002 (yqs-24) and 007 (ypz, read and
// shown only): the group's map on a finer clock; D1 and D2 describe one inversely
// switching pair, and an analog sensor keeps its analog values where D1's points lie.
#include "codecs/typecode/typecode.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typecode/maprows.h"
#include "codecs/values.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "editors/virtualzero.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/common.h"
#include "model/state.h"
#include "shell/mainwindow.h"
#include "shell/panels/filterpanel.h"

#include <QScrollBar>
#include <cmath>

namespace {

using vrt::In;
using vrt::Out;

// The distance rows of kMap and the analog limits in MemoToVars_yqs go through this one scale, so
// points and limits stay comparable.
constexpr codecs::DistanceScale kYqsDistance{0.056152344, true, 1.518, codecs::DistanceScale::Negative::Zero};

// The blind-zone timer by type code; "007" has none.
struct BlindzoneOfCode {
    // Compared as text with Typcode_vrt, leading zeros included: "1" would not find the row of
    // "001".
    const char *code;
    vrt::BlindzoneRule rule;
};
const BlindzoneOfCode kBlindzones[] = {
    {"001", {8, 18, 0.0561523475}},
    {"002", {3, 19, 0.0561523475}},
};

// Points into the static table, so the result stays valid. The callers treat null differently: the
// reader keeps the blind zone it has, the writer refuses.
const vrt::BlindzoneRule *blindzoneRule()
{
    for (const BlindzoneOfCode &b : kBlindzones)
        if (Typcode_vrt == QLatin1String(b.code))
            return &b.rule;
    return nullptr;
}

// The analog NT word: the blind zone in timer counts (the SI terms of the sensor's own
// formula cancel). Shown in Edit_NT as written.
int analogNtOfBlindzone()
{
    const double bz = codecs::numberOf(Form1->TabSheet_divs->Edit_BZ->text());
    // The constants come to about 17.8087 counts per unit of BZ. A BZ of 100 gives 1780.87, which
    // lrint rounds to 1781 where a plain cast would cut it to 1780.
    const long nt = std::lrint(bz * 0.325520833 / 56.152344 / 1000 / 3.255208333333333e-7);
    // A count that does not fit the word changes neither Wert_NT nor the edit: a BZ of 3700 gives
    // 65892, above 65535. The count is still returned unclipped, so the caller sees the value that
    // did not fit.
    if (nt >= 0 && nt <= 0xFFFF) {
        Wert_NT = quint16(nt);
        Form1->TabSheet_vrt->Edit_NT->setText(fmt3(int(nt)));
    }
    return int(nt);
}

// clang-format off
const vrt::MapRow kMap[] = {
    {27, 3, In::Serial,         Out::Serial,         nullptr,                    nullptr,                       nullptr,          "FAN1"},
    {30, 2, In::DeviceId,       Out::DeviceId,       nullptr,                    nullptr,                       nullptr,          "DI"},
    {32, 8, In::Ignore,         Out::Points,         nullptr,                    nullptr,                       nullptr,          ""},  // after the walk
    {40, 2, In::Distance,       Out::Points,         QB_SET(Wert_XA),            nullptr,                       nullptr,          "XA"},
    {42, 2, In::Distance,       Out::Points,         QB_SET(Wert_YA),            nullptr,                       nullptr,          "YA"},
    {44, 2, In::Distance,       Out::Points,         QB_SET(Wert_YB),            nullptr,                       nullptr,          "YB"},
    {46, 2, In::Distance,       Out::Points,         QB_SET(Wert_XB),            nullptr,                       nullptr,          "XB"},
    {48, 1, In::Byte,           Out::Flags,          QB_SET(Flags_F1),           QB_FLAGS("Set_F1"),            nullptr,          "F1"},
    {49, 1, In::Byte,           Out::TrimAlways,     QB_SET(Wert_TR),            QB_DIVS(Edit_TR),              nullptr,          "TR"},
    {50, 2, In::BlindZone,      Out::BlindZone,      nullptr,                    nullptr,                       nullptr,          "BZ"},
    {52, 2, In::Distance,       Out::Distance,       QB_SET(Wert_DR),            nullptr,                       QB_DIST(Wert_DR), "DR"},
    {54, 1, In::Rate,           Out::Rate,           nullptr,                    QB_DIVS(Edit_RR),              nullptr,          "RR"},
    {55, 1, In::Byte,           Out::Byte,           QB_SET(Wert_RM),            QB_VRT(Edit_RM),               nullptr,          "RM"},
    {56, 2, In::Word,           Out::Word,           QB_SET(Haltezeit_kleiner),  QB_NUMBER(Haltezeit_kleiner),  nullptr,          "HD"},
    {58, 2, In::Word,           Out::Word,           QB_SET(Haltezeit_groesser), QB_NUMBER(Haltezeit_groesser), nullptr,          "HU"},
    {60, 2, In::MaxDiffPerRate, Out::MaxDiffPerRate, QB_SET(Wert_MD),            QB_DIVS(Edit_MD),              nullptr,          "MD"},
    {62, 1, In::Byte,           Out::Byte,           QB_SET(Wert_SI),            QB_DIVS(Edit_SI),              nullptr,          "SI"},
    {63, 1, In::Type,           Out::Type,           nullptr,                    nullptr,                       nullptr,          "VS"},
    {64, 2, In::Word,           Out::Word,           QB_SET(Wert_AT),            QB_NUMBER(Wert_AT),            nullptr,          "AT"},
    {66, 2, In::Word,           Out::Word,           QB_SET(Wert_TB),            QB_NUMBER(Wert_TB),            nullptr,          "TB"},
    {68, 1, In::Byte,           Out::Flags,          QB_SET(Flags_F2),           QB_FLAGS("Set_F2"),            nullptr,          "F2"},
    {69, 1, In::Byte,           Out::Flags,          QB_SET(Flags_F3),           QB_FLAGS("Set_F3"),            nullptr,          "F3"},
    {70, 2, In::Word,           Out::Word,           QB_SET(Wert_MS),            QB_VRT(Edit_MS),               nullptr,          "MS"},
};
// clang-format on

const vrt::Codec kCodec{
    kMap,
    [] { return QStringLiteral("vrt"); },
    BlindzoneToRegister_yqs,
    [](quint32 word) {
        const vrt::BlindzoneRule *rule = blindzoneRule();
        // Without a rule the result is Wert_BZ itself, so the assignment in MemoToVars_yqs leaves
        // it unchanged. Wert_SI must already come from the same block, which is why the conversion
        // waits until the walk is over.
        return rule ? vrt::blindzoneMm(word, Wert_SI, *rule) : Wert_BZ;
    },
    kYqsDistance,
    {0.08333333333333333, 0.006998697916666668},
    0.056152344,
    40,
    true,
    analogNtOfBlindzone,
};

// Reader and writer both ask here, so they cannot disagree on the unit: with the bit clear 75 in
// the block stands for 150 on the slider.
bool holdTimeHalved() { return !(Flags_F1 & 0x40); }

} // namespace

// Low byte first, as in the distance words of the map: lo 0x00 and hi 0x01 are 256 counts.
double RawToMm_yqs(quint8 lo, quint8 hi)
{
    return kYqsDistance.toMm(lo + 256u * hi);
}

// Both outputs share one set of points, so D1 takes D2's switching points as they are, X to X and
// Y to Y. Whatever C and D held before is lost, so it must run after the points of D2 have been
// read.
void CopyD2ToD1_yqs()
{
    Wert_XC = Wert_XA;
    Wert_YC = Wert_YA;
    Wert_XD = Wert_XB;
    Wert_YD = Wert_YB;
}

void MemoToVars_yqs()
{
    // Has to come first: the hold time needs F1, the blind zone needs SI, and the copy to D1 needs
    // the points, all set by this walk.
    const quint32 bzw = vrt::readMap(kCodec);
    if (holdTimeHalved())
        Haltezeit_kleiner = quint16(2 * Haltezeit_kleiner);
    Form1->TabSheet_divs->Label_BZ->setText(QString::number(bzw));
    Wert_BZ = kCodec.blindzoneMm(bzw);
    // A block without its type byte leaves the configuration as it was.
    if (const std::optional<quint8> type = vrt::typeByteOf(Sensor_Typ)) {
        // A type byte for which the table gives no configuration also leaves Ausgangskonfiguration
        // and the analog values alone.
        if (const std::optional<quint8> c = vrt::outputConfiguration(*type, vrt::OutputColumn::Yqs)) {
            Ausgangskonfiguration = *c;
            // Only these two configurations have analog values at 33 to 38; for the others
            // Wert_NT, Wert_LO and Wert_HI keep their former contents. The map ignores 32 to 39 on
            // reading, so the bytes are fetched here.
            if (*c == 4 || *c == 8) {
                // Low byte first: 0x34 at 33 and 0x12 at 34 give 0x1234 = 4660. NT stays a raw
                // count, while the two limits are converted to millimetres.
                Wert_NT = quint16(codecs::Abbild(33) + 256u * codecs::Abbild(34));
                Wert_LO = RawToMm_yqs(codecs::Abbild(35), codecs::Abbild(36));
                Wert_HI = RawToMm_yqs(codecs::Abbild(37), codecs::Abbild(38));
            }
        }
    }
    // Runs before the hysteresis step, so that D1's points are already those of this block.
    CopyD2ToD1_yqs();
    codecs::hysteresisFromPoints();
    Wert_KT = Wert_BZ;
}

void VarsToEdits_yqs()
{
    vrt::fillEdits(false);
    // Set after the fields are filled, and it replaces the type text that MemoToVars_yqs hands to
    // typeByteOf.
    Sensor_Typ = QStringLiteral("vrt");
    if (expert::FlagByteEditor *f1 = Form1->flagEditor("Set_F1"))
        f1->label()->setText(QString::number(Flags_F1));
    // One bit for the pair: D1 (character 5) as the bit, D2 the opposite.
    const bool oeffner = Flags_F1 & 0x02;
    // An F1 of 0x42 has the bit set and gives "00001"; 0x40 gives "00010". The first three
    // characters are 0 either way, and variable and edit get the same text.
    Wert_OM = QLatin1String(oeffner ? "00001" : "00010");
    Form1->Edit_OM->setText(Wert_OM);
}

void DoSettings4yqs()
{
    vrt::setUp(vrt::Kind::Yqs);
}

void EditToMemoParams_yqs()
{
    // The page being edited hands its settings to its twin, so both write the last edits.
    const OutputPages *pages = MainDlg->PageControl_Main;
    // Must happen before writeMap, or the twin's settings would be those from before the last
    // edit. With any other page in front there is nothing to hand over.
    if (pages->currentWidget() == pages->TabSheet_D1)
        MainDlg->zero->TabSheet_D1Exit();
    else if (pages->currentWidget() == pages->TabSheet_D2)
        MainDlg->zero->TabSheet_D2Exit();
    // Half of the slider goes into the variable the HD row writes, so 151 is stored as 75 and
    // reads back as 150.
    if (holdTimeHalved())
        Haltezeit_kleiner = quint32(MainDlg->filter->ScrollBar_OnDelay->value() / 2);
    vrt::writeMap(kCodec);
}

// Throws ConversionError for a type code without a rule, since a made-up word would alter the
// sensor's blind zone; the reading direction just keeps its value.
int BlindzoneToRegister_yqs()
{
    const vrt::BlindzoneRule *rule = blindzoneRule();
    if (!rule)
        throw ConversionError(QStringLiteral("no blind-zone timer for this type code"));
    // SI as written at 62, so a changed SI moves the word with it.
    const double si = codecs::numberOf(Form1->TabSheet_divs->Edit_SI->text());
    // The blind zone comes from Wert_BZ, not from its edit field, so the variable has to be up to
    // date before this is called; only SI is taken as typed.
    return int(vrt::blindzoneWord(Wert_BZ, si, *rule));
}

namespace vrt {

// The order is reader, filler, setup, writer, identity. The identity routine is the shared vrt
// one.
FamilyRoutines yqsRoutines()
{
    return {MemoToVars_yqs, VarsToEdits_yqs, DoSettings4yqs, EditToMemoParams_yqs, Get_NR_VS_DI_VH_vrt};
}

} // namespace vrt
