/*
 * Converts the register block of the qel sensors of generation "1.4 " between text lines, global
 * variables and the edits of the expert form. Both readers share one walk that picks out the
 * generation, the serial number and the rows of kMap; the display then copies the variables into
 * the edits. The writer goes the other way, asking addressValue() for each address and drawing on
 * the edits or the variables as the row says. The serial number recorded by a read from the sensor
 * is kept for the next write, so the codec carries state from one to the other.
 */
#include "codecs/qel/qel14.h"

#include "codecs/echomap.h"
#include "codecs/format.h"
#include "codecs/identity.h"
#include "codecs/qelsetup.h"
#include "codecs/registermap.h"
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
#include "model/paramlist.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QLineEdit>

// Register 47, a single byte; the setter in kMap casts to this type.
quint8 Wert_LV = 0;
// The register pair at 90, held in millimetres; kScale converts it from and to counts.
double Wert_SU = 0;

namespace {

// Echo-time counts, 5.822 per millimetre.
constexpr codecs::DistanceScale kScale{5.822, false, 0.0, codecs::DistanceScale::Negative::Keep};
constexpr int kSpare = 255;       // outside the decoded range: the line is ignored
constexpr int kLastDecoded = 98;  // the line of 099 is only the high byte of MD
constexpr int kLastWritten = 100; // 100 has no source and yields no line

// Exactly four characters, one for each of the addresses 0 to 3; the trailing space fills address
// 3 and must not be trimmed.
const QString kGeneration = QStringLiteral("1.4 ");

using codecs::echo::In;
using codecs::echo::MapRow;
using codecs::echo::Out;

// Casts to the variable's own type, so one setter signature serves bytes, words and doubles. A
// fraction is lost when the variable is an integer.
#define QB_SET(var) [](double v) { var = decltype(var)(v); }
// Reads the variable when called, not when the table is built, so the writer gets the current
// value.
#define QB_VAL(var) []() -> double { return double(var); }
// The edit is looked up at each use; the table itself holds no widget pointer.
#define QB_EDIT(expr) []() -> QLineEdit * { return expr; }
// For controls of the main window, found by name. The cast gives null when the control is not a
// line edit.
#define QB_MAIN(name) []() -> QLineEdit * { return qobject_cast<QLineEdit *>(expert::mainControl(name)); }
#define QB_DIVS(name) QB_EDIT(Form1->TabSheet_divs->name)
#define QB_QEL(name) QB_EDIT(Form1->TabSheet_qel_14->name)
#define QB_PROD(name) QB_EDIT(Form1->TabSheet_Prod->name)

// The address map; the generation text (000-003) and the serial number (004-009)
// are character fields of their own.
// clang-format off
const MapRow kMap[] = {
    {10, 1, In::Byte,        Out::Byte,       QB_SET(Wert_DN),               QB_QEL(Edit_DN),        nullptr, nullptr},
    {11, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {12, 2, In::Calibration, Out::FloatStr,   QB_SET(Wert_VH),               QB_PROD(Edit_VH),       nullptr, nullptr},
    {14, 2, In::Calibration, Out::FloatStr,   QB_SET(Wert_VL),               QB_PROD(Edit_VL),       nullptr, nullptr},
    {16, 2, In::Calibration, Out::FloatStr,   QB_SET(Wert_CH),               QB_PROD(Edit_CH),       nullptr, nullptr},
    {18, 2, In::Calibration, Out::FloatStr,   QB_SET(Wert_CL),               QB_PROD(Edit_CL),       nullptr, nullptr},
    {20, 1, In::Byte,        Out::RangeClass, QB_SET(Reichweitentyp),        nullptr,                nullptr, nullptr},
    {21, 1, In::Byte,        Out::Byte,       QB_SET(Ausgangskonfiguration), QB_EDIT(Form1->Edit_OT), nullptr, nullptr},
    {22, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "013"},
    {23, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "000"},
    {24, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "000"},
    {25, 1, In::Byte,        Out::Byte,       QB_SET(Wert_RP),               QB_QEL(Edit_RP),        nullptr, nullptr},
    {26, 1, In::Byte,        Out::Byte,       QB_SET(Wert_FC),               QB_QEL(Edit_FC),        nullptr, nullptr},
    {27, 1, In::KP,          Out::Byte,       nullptr,                       QB_QEL(Edit_KP),        nullptr, nullptr},
    {28, 1, In::DeviceId,    Out::Byte,       nullptr,                       QB_EDIT(Form1->Edit_DI), nullptr, nullptr},
    {29, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {30, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {31, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {32, 1, In::Byte,        Out::Byte,       QB_SET(Wert_PC),               QB_QEL(Edit_PC),        nullptr, nullptr},
    {33, 1, In::Byte,        Out::Byte,       QB_SET(Wert_BD),               QB_DIVS(Edit_BD),       nullptr, nullptr},
    {34, 1, In::Byte,        Out::Byte,       QB_SET(Wert_ST),               QB_DIVS(Edit_ST),       nullptr, nullptr},
    {35, 1, In::Mode,        Out::ModeLow,       nullptr,                       nullptr,                nullptr, nullptr},
    {36, 1, In::Byte,        Out::Byte,       QB_SET(Wert_TV),               QB_DIVS(Edit_TV),       nullptr, nullptr},
    {37, 1, In::Byte,        Out::Byte,       QB_SET(Wert_EM),               QB_DIVS(Edit_EM),       nullptr, nullptr},
    {38, 1, In::Byte,        Out::Byte,       QB_SET(Wert_AT),               QB_DIVS(Edit_AT),       nullptr, nullptr},
    {39, 1, In::Byte,        Out::Byte,       QB_SET(Wert_SL),               QB_QEL(Edit_SL),        nullptr, nullptr},
    {40, 1, In::Byte,        Out::Byte,       QB_SET(Wert_SH),               QB_QEL(Edit_SH),        nullptr, nullptr},
    {41, 1, In::Byte,        Out::ByteValue,  QB_SET(Wert_EN),               nullptr,                QB_VAL(Wert_EN), nullptr},
    {42, 1, In::Byte,        Out::Byte,       QB_SET(Wert_TR),               QB_DIVS(Edit_TR),       nullptr, nullptr},
    {43, 1, In::Byte,        Out::Byte,       QB_SET(Wert_PH),               QB_QEL(Edit_PH),        nullptr, nullptr},
    {44, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {45, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {46, 1, In::Byte,        Out::Byte,       QB_SET(Wert_DA),               QB_QEL(Edit_DA),        nullptr, nullptr},
    {47, 1, In::Byte,        Out::Byte,       QB_SET(Wert_LV),               QB_QEL(Edit_LV),        nullptr, nullptr},
    {48, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {49, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {50, 2, In::Word,        Out::FloatStr,   QB_SET(Wert_SI),               QB_DIVS(Edit_SI),       nullptr, nullptr},
    {52, 2, In::Mm,          Out::MmEdit,     QB_SET(Wert_BZ),               QB_DIVS(Edit_BZ),       nullptr, nullptr},
    {54, 2, In::Mm,          Out::MmEdit,     QB_SET(Wert_DR),               QB_MAIN("Edit_DR"),     nullptr, nullptr},
    {56, 2, In::Word,        Out::FloatStr,   QB_SET(Wert_RR),               QB_DIVS(Edit_RR),       nullptr, nullptr},
    {58, 2, In::FsRelative,  Out::FsRelative, nullptr,                       nullptr,                nullptr, nullptr},
    {60, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_LO),               nullptr,                QB_VAL(Wert_LO), nullptr},
    {62, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_HI),               nullptr,                QB_VAL(Wert_HI), nullptr},
    {64, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_XA),               nullptr,                QB_VAL(Wert_XA), nullptr},
    {66, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_YA),               nullptr,                QB_VAL(Wert_YA), nullptr},
    {68, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_XB),               nullptr,                QB_VAL(Wert_XB), nullptr},
    {70, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_YB),               nullptr,                QB_VAL(Wert_YB), nullptr},
    {72, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_XC),               nullptr,                QB_VAL(Wert_XC), nullptr},
    {74, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_YC),               nullptr,                QB_VAL(Wert_YC), nullptr},
    {76, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_XD),               nullptr,                QB_VAL(Wert_XD), nullptr},
    {78, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_YD),               nullptr,                QB_VAL(Wert_YD), nullptr},
    {80, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {81, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {82, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {83, 1, In::Ignore,      Out::Fixed,      nullptr,                       nullptr,                nullptr, "255"},
    {84, 2, In::Mm,          Out::MmEdit,     QB_SET(Wert_ML),               QB_QEL(Edit_ML),        nullptr, nullptr},
    {86, 2, In::Mm,          Out::MmEdit,     QB_SET(Wert_MH),               QB_QEL(Edit_MH),        nullptr, nullptr},
    {88, 2, In::Mm,          Out::MmValue,    QB_SET(Wert_MP),               nullptr,                QB_VAL(Wert_MP), nullptr},
    {90, 2, In::Mm,          Out::MmEdit,     QB_SET(Wert_SU),               QB_QEL(Edit_SU),        nullptr, nullptr},
    {92, 2, In::Mm,          Out::MmEdit,     QB_SET(Wert_SD),               QB_QEL(Edit_SD),        nullptr, nullptr},
    {94, 2, In::Hold,        Out::WordValue,  QB_SET(Haltezeit_groesser),    QB_DIVS(Edit_HU),       QB_VAL(Haltezeit_groesser), nullptr},
    {96, 2, In::Hold,        Out::WordValue,  QB_SET(Haltezeit_kleiner),     QB_DIVS(Edit_HD),       QB_VAL(Haltezeit_kleiner), nullptr},
    {98, 2, In::Word,        Out::FloatStr,   QB_SET(Wert_MD),               QB_DIVS(Edit_MD),       nullptr, nullptr},
};
// clang-format on
#undef QB_SET
#undef QB_VAL
#undef QB_EDIT
#undef QB_MAIN
#undef QB_DIVS
#undef QB_QEL
#undef QB_PROD

// The two character fields take addresses 0 to 3 and 4 to 9, and kMap starts right after them at
// 10. Changing a length shifts the border that addressValue() tests.
constexpr int kVersionAddress = 0;
constexpr int kVersionChars = 4;
constexpr int kSerialAddress = 4;
constexpr int kSerialChars = 6;

// ---- reading -----------------------------------------------------------------------

QString generationOf(const QStringList &lines, int i)
{
    // An empty result means that the four characters did not convert; walkIdentity() then puts the
    // default generation in their place.
    return codecs::lineText(lines, i, kVersionChars).value_or(QString());
}

// The serial number of a block from the sensor (lines i to i + 5) as the record of
// its identity; a byte that does not convert is not recorded.
void recordSerial(codecs::SensorIdentity &identity, const QStringList &lines, int i)
{
    // The six lines are taken by position after the first one, so they have to follow it directly.
    // Line i + 2, for example, is recorded under address 6.
    for (int k = 0; k < kSerialChars; ++k)
        if (const std::optional<int> v = codecs::lineValue(lines, i + k))
            identity.record(kSerialAddress + k, quint8(*v & 0xFF));
}

// The walk over lines 1 to 100 that both readers share; `act` gets each parsed line
// of an address up to 098.
template <class Act>
void walk(const QStringList &lines, Act act)
{
    // Addresses above 98 are dropped here, so the callers need no check of their own. The word at
    // 98 already includes the byte at 99.
    codecs::walkLines(lines, kLastWritten, kSpare, [&](const codecs::WalkedLine &l) {
        if (l.address <= kLastDecoded)
            act(l.index, l.address, l.value, l.word);
    });
}

// ---- writing -----------------------------------------------------------------------

long countsOf(double mm) { return kScale.toCounts(mm); } // halves to even, no clamp

using codecs::numberOf;
using codecs::integerOf;

// Part 0 is the low byte and part 1 the high byte of counts that are already rounded, so both
// halves come from the same number.
QString half(long counts, int k) { return codecs::wordByte(counts, k); }

// The key of the serial record: walkIdentity() begins the record with it and serialByte() asks
// with it, so the two have to agree.
const QString kFamilyTag = QStringLiteral("qel");

// Outside the production mode a write gives the sensor its own serial number back,
// whatever the edit shows (a file's, or "-" when it did not convert); a save keeps
// what the edit shows.
QString serialByte(int a)
{
    // The edit's text is indexed from the start of the field: address 4 takes its first character
    // and address 9 its sixth.
    if (Modus_Wort.isProduktion() || Speichern_unter_aktiv)
        return codecs::echo::charCode(Form1->Edit_FAN1->text(), a - kSerialAddress);
    // Empty when no block from the sensor has been recorded, or when that byte did not convert at
    // the last read.
    const std::optional<quint8> own = codecs::sensorIdentity().byte(kFamilyTag, a);
    return own ? fmt3(*own) : QStringLiteral("-"); // not known: the register is not written
}

// Gives the text for one address, or "-" for a serial byte that is not known. The tests run
// upwards, so each one only needs the upper border of its field.
QString addressValue(int a)
{
    // The generation comes from the edit, which the writer sets to kGeneration before the walk;
    // address 3 therefore gets the code of the space.
    if (a < kSerialAddress)
        return codecs::echo::charCode(Form1->Edit_VS->text(), a - kVersionAddress);
    // The border is 4 + 6 = 10, so addresses 4 to 9 go to the serial number and 10 is the first
    // one taken from the map.
    if (a < kSerialAddress + kSerialChars)
        return serialByte(a);
    return codecs::echo::encodeAddress(kMap, a, kScale); // none for 100
}

// ---- display -----------------------------------------------------------------------

// The main window's distances this family shows; the hysteresis edits come after.
const codecs::MainDistanceEdit kMainDistances[] = {
    {"Edit_FS", &Wert_FS}, {"Edit_DR", &Wert_DR}, {"Edit_LO", &Wert_LO}, {"Edit_HI", &Wert_HI},
    {"Edit_MP", &Wert_MP}, {"Edit_XA", &Wert_XA}, {"Edit_YA", &Wert_YA}, {"Edit_XB", &Wert_XB},
    {"Edit_YB", &Wert_YB}, {"Edit_XC", &Wert_XC}, {"Edit_YC", &Wert_YC}, {"Edit_XD", &Wert_XD},
    {"Edit_YD", &Wert_YD},
};

using codecs::echo::FormDistance;
using codecs::echo::FormNumber;
// Same idea as QB_EDIT, with the form already supplied: the edit is found when the display runs.
#define QB_FORM(expr) []() -> QLineEdit * { return Form1->expr; }
const FormDistance kFormDistances[] = {
    {QB_FORM(TabSheet_divs->Edit_BZ), &Wert_BZ},
    {QB_FORM(TabSheet_qel_14->Edit_SU), &Wert_SU},  {QB_FORM(TabSheet_qel_14->Edit_SD), &Wert_SD},
    {QB_FORM(TabSheet_qel_14->Edit_ML), &Wert_ML},  {QB_FORM(TabSheet_qel_14->Edit_MH), &Wert_MH},
    {QB_FORM(TabSheet_divs->Edit_MD), &Wert_MD},
};

// The variables have different types, so each is read through a function that returns a double.
// The value is fetched at display time.
#define QB_NUM(var) []() -> double { return double(var); }
const FormNumber kFormNumbers[] = {
    {QB_FORM(TabSheet_qel_14->Edit_AI), QB_NUM(Wert_AI)}, {QB_FORM(TabSheet_divs->Edit_EM), QB_NUM(Wert_EM)},
    {QB_FORM(TabSheet_divs->Edit_TV), QB_NUM(Wert_TV)},   {QB_FORM(TabSheet_divs->Edit_AT), QB_NUM(Wert_AT)},
    {QB_FORM(TabSheet_divs->Edit_TR), QB_NUM(Wert_TR)},   {QB_FORM(TabSheet_qel_14->Edit_PC), QB_NUM(Wert_PC)},
    {QB_FORM(TabSheet_qel_14->Edit_DN), QB_NUM(Wert_DN)}, {QB_FORM(TabSheet_qel_14->Edit_LV), QB_NUM(Wert_LV)},
    {QB_FORM(Edit_OT), QB_NUM(Ausgangskonfiguration)},    {QB_FORM(TabSheet_divs->Edit_SI), QB_NUM(Wert_SI)},
    {QB_FORM(TabSheet_divs->Edit_ST), QB_NUM(Wert_ST)},   {QB_FORM(TabSheet_qel_14->Edit_PH), QB_NUM(Wert_PH)},
    {QB_FORM(TabSheet_qel_14->Edit_DA), QB_NUM(Wert_DA)}, {QB_FORM(TabSheet_qel_14->Edit_SL), QB_NUM(Wert_SL)},
    {QB_FORM(TabSheet_qel_14->Edit_SH), QB_NUM(Wert_SH)}, {QB_FORM(TabSheet_divs->Edit_BD), QB_NUM(Wert_BD)},
    {QB_FORM(TabSheet_qel_14->Edit_RP), QB_NUM(Wert_RP)}, {QB_FORM(TabSheet_qel_14->Edit_FC), QB_NUM(Wert_FC)},
    {QB_FORM(TabSheet_qel_14->Edit_KP), QB_NUM(Wert_KP)}, {QB_FORM(TabSheet_divs->Edit_HU), QB_NUM(Haltezeit_groesser)},
    // A count, and its edit takes only whole numbers on leaving it.
    {QB_FORM(TabSheet_divs->Edit_RR), QB_NUM(Wert_RR)},
    {QB_FORM(TabSheet_divs->Edit_HD), QB_NUM(Haltezeit_kleiner)},
};
#undef QB_FORM
#undef QB_NUM

} // namespace

// ---- converters --------------------------------------------------------------------

double RawToMm_qel14(quint8 lo, quint8 hi) { return kScale.toMm(lo + 256u * hi); }

// The low byte of the rounded count. 1000 mm gives 5822 counts, which is 22 * 256 + 190, so this
// half is 190.
QString MmToLo_qel14(const QString &mm) { return half(countsOf(numberOf(mm)), 0); }
// The high byte of the same count, 22 for 1000 mm. Both converters round before they split, so the
// halves fit together.
QString MmToHi_qel14(const QString &mm) { return half(countsOf(numberOf(mm)), 1); }

// ---- the routines ------------------------------------------------------------------

namespace {
// The reader and the identity reader walk the block alike: generation, serial (recorded
// for the next write when it came from the sensor) and the rows the caller takes.
void walkIdentity(const QStringList &lines, bool setVersionText, bool (*takes)(const MapRow &))
{
    // Built locally and handed over only at the end, so that a read from a file leaves the
    // sensor's record untouched.
    codecs::SensorIdentity identity;
    identity.begin(kFamilyTag);
    // Addresses 0 and 4 each handle their whole character field at once. The rest of those fields,
    // 1 to 3 and 5 to 9, has no row in kMap and falls through without effect.
    walk(lines, [&](int i, int a, quint8 v, quint32 w) {
        if (a == kVersionAddress) {
            Sensor_Typ = generationOf(lines, i);
            if (Sensor_Typ.isEmpty()) {
                // A block without a readable generation counts as this one. The version text
                // follows only for the full reader.
                Sensor_Typ = kGeneration;
                if (setVersionText)
                    Version_Text = kGeneration;
            }
        } else if (a == kSerialAddress) {
            // A serial number that does not convert is shown as "-", while recordSerial() still
            // keeps those of its bytes that do.
            FAN1_Text = codecs::lineText(lines, i, kSerialChars).value_or(QStringLiteral("-"));
            recordSerial(identity, lines, i);
        } else if (const MapRow *r = codecs::echo::rowOf(kMap, a); r && takes(*r)) {
            // Reached only for rows the caller accepts, which is how the short read leaves the
            // other variables alone.
            codecs::echo::decode(*r, v, w, kScale);
        }
    });
    // Replaces the whole record, so bytes of a sensor read earlier cannot mix with those of this
    // one.
    if (!aus_Datei)
        codecs::sensorIdentity() = identity;
}
} // namespace

// The full read: it takes every row of the map and also sets the version text. The steps after the
// walk work on the decoded values and have to stay behind it.
void MemoToVars_qel14()
{
    Sensor_Familie = QStringLiteral("qel");
    const QStringList lines = codecs::blockLines();
    walkIdentity(lines, true, [](const MapRow &) { return true; });
    // Works from the decoded switching points, so it needs the finished walk.
    codecs::hysteresisFromPoints();
    // Wert_BZ is set by register 52 during the walk; copied any earlier, this would still be the
    // value of the previous block.
    Wert_KT = Wert_BZ;
    ParamList->Memo_Head->lines()->setList(BlockText::notesBeforeStop(lines.mid(kLastWritten + 1)));
}

// The short read: of the map it takes only the calibration words at 12 to 19 and the device ID at
// 28. The version text is not replaced by the default here.
void Get_NR_VS_DI_VH_qel14()
{
    walkIdentity(codecs::blockLines(), false,
                 [](const MapRow &r) { return r.in == In::Calibration || r.in == In::DeviceId; });
    // The walk has just set this text, so it has to come first.
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(Softwarestand_Text);
    codecs::showCalibration();
}

// Copies the variables into the edits and decodes nothing itself, so MemoToVars_qel14() has to run
// before it.
void VarsToEdits_qel14()
{
    Form1->Edit_FAN1->setText(FAN1_Text);
    // Shows the generation as read, or the default if it was unreadable.
    Form1->Edit_VS->setText(Sensor_Typ);
    codecs::echo::showMapEdits(kMainDistances, kFormDistances, kFormNumbers);
    // The flag editor may be missing; the register then simply stays without a display.
    if (expert::FlagByteEditor *en = Form1->flagEditor("Set_EN"))
        en->fill(Wert_EN);
    // Calibration values are put on show only for a block read from the sensor, not for one from a
    // file.
    if (!aus_Datei)
        codecs::showCalibration();
    // Not every range type has a standard hysteresis; without one the previous value stays.
    if (const std::optional<double> h = codecs::standardHysteresis(Reichweitentyp))
        Hysterese_Standard = *h;
}

// Writes the addresses 0 to 100 from edits and variables. Everything that addressValue() reads has
// to be set before the call to writeAddresses().
void EditToMemoParams_qel14()
{
    Lines *memo = Form1->TabSheet_parameter->MemoParams->lines();
    // Taken before the memo is changed, because the handler below puts this list back.
    const QStringList before = memo->list();
    memo->setList({QStringLiteral("qel")});
    Sensor_Typ = kGeneration;
    // The block is written as this generation whatever was read before: addresses 0 to 3 take
    // their characters from this edit.
    Form1->Edit_VS->setText(kGeneration);
    // Outside the per-line guard: a hold time that is no integer ends the writer.
    Haltezeit_groesser = quint32(integerOf(Form1->TabSheet_divs->Edit_HU->text()) / 2);
    // The rows 94 and 96 write these two variables and not the edits, so they have to be set
    // first. An edit of 500 is stored as 250. The half is taken from the edit each time, so a
    // second write with the same edits gives the same registers.
    Haltezeit_kleiner = quint32(integerOf(Form1->TabSheet_divs->Edit_HD->text()) / 2);
    try {
        // The new list replaces the memo in one step, after all values have been produced. Address
        // 100 has no row and adds no line.
        memo->setList(codecs::writeAddresses(QStringLiteral("qel"), 0, kLastWritten, addressValue));
    } catch (const CodecError &) {
        memo->setList(before); // a refused set stays as it was
        // Passed on after the memo is restored, so the caller still learns of the refusal.
        throw;
    }
}

namespace qel14 {

FamilyRoutines routines()
{
    // Matched by position: full reader, display, set-up, writer, short reader. The signatures are
    // the same, so the compiler would not notice a swap.
    return {MemoToVars_qel14, VarsToEdits_qel14, DoSettings4qel14, EditToMemoParams_qel14, Get_NR_VS_DI_VH_qel14};
}

} // namespace qel14
