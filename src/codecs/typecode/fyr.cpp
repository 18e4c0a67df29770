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
#include "model/paramlist.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

using codecs::echo::FormDistance;
using codecs::echo::FormNumber;
using codecs::echo::In;
using codecs::echo::MapRow;
using codecs::echo::Out;

constexpr codecs::DistanceScale kScale{5.822, false, 0.0, codecs::DistanceScale::Negative::Keep,
                                       codecs::DistanceScale::Negative::Zero};
constexpr int kSpare = 255;       // outside the decoded range: the line is ignored
constexpr int kLastDecoded = 99;
constexpr int kLastWritten = 100; // 100 has no source and yields no line
constexpr int kLastIdentity = 17; // version, serial and calibration: the sensor's own
constexpr int kCopyOffset = 128;  // the default bank
const QString kTag = QStringLiteral("fyr");

// The foreground suppression is stored relative to the blind zone: held until the
// walk has the blind zone.
double fsHeld = 0;

int spinValue(const char *name)
{
    const auto *s = qobject_cast<QSpinBox *>(expert::mainControl(name));
    return s ? s->value() : -1;
}
int itemOf(const char *name)
{
    const auto *c = qobject_cast<QComboBox *>(expert::mainControl(name));
    return c ? c->currentIndex() : -1;
}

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

// The edits of the expert form the display filler sets.
const FormDistance kFormDistances[] = {
    {QB_EDIT(TabSheet_divs->Edit_BZ), &Wert_BZ},     {QB_EDIT(TabSheet_divs->Edit_RR), &Wert_RR},
    {QB_EDIT(TabSheet_qel_14->Edit_ML), &Wert_ML},   {QB_EDIT(TabSheet_qel_14->Edit_MH), &Wert_MH},
    {QB_EDIT(TabSheet_divs->Edit_MD), &Wert_MD},     {QB_EDIT(TabSheet_qel_family->Edit_KT), &Wert_KT},
};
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
constexpr int kSerialChars = 6;

// The version of lines i to i + 3: the digit of the type code, then three characters;
// nothing when one of them is missing or no number.
std::optional<QString> versionText(const QStringList &lines, int i)
{
    const std::optional<int> type = codecs::lineValue(lines, i);
    const std::optional<QString> rest = codecs::lineText(lines, i + 1, 3);
    if (!type || !rest)
        return std::nullopt;
    return QString(QChar(48 + (*type & 0xFF))) + *rest;
}

QString serialText(const QStringList &lines, int i)
{
    return codecs::lineText(lines, i, kSerialChars).value_or(QStringLiteral("-"));
}

// The walk over lines 1 to 100 that both readers share; `act` gets each parsed line
// of an address up to 099.
template <class Act>
void walk(const QStringList &lines, Act act)
{
    codecs::walkLines(lines, kLastWritten, kSpare, [&](const codecs::WalkedLine &l) {
        if (l.address <= kLastDecoded)
            act(l);
    });
}

// The identity registers of a block from the sensor, as far as they convert: the
// record a write outside the production mode gives back.
void recordIdentity(const QStringList &lines)
{
    if (aus_Datei)
        return;
    codecs::SensorIdentity identity;
    identity.begin(kTag);
    walk(lines, [&](const codecs::WalkedLine &l) {
        if (l.address <= kLastIdentity && codecs::lineValue(lines, l.index))
            identity.record(l.address, l.value);
    });
    codecs::sensorIdentity() = identity;
}

bool writesEdits() { return Modus_Wort.isProduktion() || Speichern_unter_aktiv; }

// Character k of an edit's text as its code; a missing character leaves the register
// as it is ("-").
QString typedChar(const QString &text, int k)
{
    if (k >= text.size())
        return QStringLiteral("-");
    return codecs::echo::charCode(text, k);
}

QString addressValue(int a)
{
    if (a <= kLastIdentity && !writesEdits()) {
        // The sensor's own: a failed version read or another set's edits must not
        // rewrite its version, serial number or calibration.
        const std::optional<quint8> own = codecs::sensorIdentity().byte(kTag, a);
        if (!own)
            throw CodecError(codecs::identityMissingText());
        return fmt3(*own);
    }
    if (a == kVersionAddress)
        return QStringLiteral("006");
    if (a < kSerialAddress)
        return typedChar(Form1->Edit_VS->text(), a); // characters 2 to 4
    if (a < kSerialAddress + kSerialChars)
        return typedChar(Form1->Edit_FAN1->text(), a - kSerialAddress);
    return codecs::echo::encodeAddress(kMap, a, kScale); // none for 100
}

bool defaultBank() { return Modus_Wort.isProduktion() || Modus_Wort.intern() == ModusWort::Intern::Default; }

Lines *memo() { return Form1->TabSheet_parameter->MemoParams->lines(); }

} // namespace

// ---- converters --------------------------------------------------------------------

double RawToMm_fyr(quint8 lo, quint8 hi) { return kScale.toMm(lo + 256u * hi); }
QString MmToLo_fyr(double mm) { return codecs::wordByte(kScale.toCounts(mm), 0); }
QString MmToHi_fyr(double mm) { return codecs::wordByte(kScale.toCounts(mm), 1); }

// ---- the routines ------------------------------------------------------------------

void MemoToVars_fyr()
{
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = kTag;
    const QStringList lines = codecs::blockLines();
    fsHeld = 0;
    walk(lines, [&](const codecs::WalkedLine &l) {
        if (l.address == kVersionAddress)
            Softwarestand_Text = versionText(lines, l.index).value_or(QStringLiteral("???"));
        else if (l.address == kSerialAddress)
            FAN1_Text = serialText(lines, l.index);
        else
            codecs::echo::decodeLine(kMap, l.address, l.value, l.word, kScale);
    });
    recordIdentity(lines);
    codecs::hysteresisFromPoints();
    Wert_FS = fsHeld + Wert_BZ;
    ParamList->Memo_Head->lines()->setList(BlockText::notesBeforeStop(lines.mid(kLastWritten + 1)));
}

void Get_NR_VS_DI_VH_fyr()
{
    Sensor_Familie = QStringLiteral("qel");
    const QStringList lines = codecs::blockLines();
    const bool temperatures = !aus_Datei || Modus_Wort.intern() == ModusWort::Intern::Default;
    int version = 0;
    walk(lines, [&](const codecs::WalkedLine &l) {
        const int a = l.address;
        if (a == kVersionAddress) {
            const std::optional<QString> text = versionText(lines, l.index);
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
            codecs::Abbild(64) = l.value;
        }
    });
    recordIdentity(lines);
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(Softwarestand_Text);
    codecs::showCalibration();
    Form1->TabSheet_qel_family->Edit_TM->setText(QString::number(Wert_TM));
}

void VarsToEdits_fyr()
{
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(Softwarestand_Text);
    codecs::echo::showMapEdits(kMainDistances, kFormDistances, kFormNumbers);
    const std::pair<const char *, quint8> flags[] = {{"Set_PCfyr", Wert_PC}, {"Set_Flagsfyr", Wert_EN}};
    for (const auto &[name, value] : flags) {
        if (expert::FlagByteEditor *e = Form1->flagEditor(name)) {
            e->edit()->setText(codecs::flagString(value));
            e->label()->setText(QString::number(value));
        }
    }
    if (!aus_Datei)
        codecs::showCalibration();
    if (MainDlg)
        MainDlg->addon->qel->resetLimits();
    for (const auto &[name, value] : {std::pair{"SpinEdit_MA", Wert_MA}, std::pair{"SpinEdit_MM", Wert_MM}})
        if (auto *s = qobject_cast<QSpinBox *>(expert::mainControl(name)))
            s->setValue(value);
    Hysterese_Standard = 2; // every range class
}

void EditToMemoParams_fyr()
{
    Lines *m = memo();
    QStringList out = codecs::writeAddresses(kTag, 0, kLastWritten, addressValue);
    if (defaultBank()) {
        const int count = int(out.size());
        for (int i = 1; i < count; ++i) {
            const int a = out.at(i).left(3).toInt();
            if (a < kCopyOffset)
                out << fmt3(a + kCopyOffset) + QLatin1Char(':') + out.at(i).mid(4, 3);
        }
    }
    m->setList(out);
}

namespace fyr {

std::span<const codecs::echo::MapRow> map() { return kMap; }

FamilyRoutines routines()
{
    return {MemoToVars_fyr, VarsToEdits_fyr, DoSettings4fyr, EditToMemoParams_fyr, Get_NR_VS_DI_VH_fyr};
}

} // namespace fyr
