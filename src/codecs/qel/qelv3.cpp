#include "codecs/qel/qelv3.h"
#include "codecs/qel/qelv3_setup.h"

#include "codecs/format.h"
#include "codecs/identity.h"
#include "codecs/qelsetup.h"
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
#include "model/expert/page_qel_plus_renesas.h"
#include "model/expert/page_qelv5.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/qeladdonpanel.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

constexpr double kCounts = 5.822; // echo-time counts per millimetre
constexpr int kSpare = 999;       // a line whose address does not parse is dropped
constexpr int kMaxKept = 500;     // the largest address the image keeps

long roundEven(double v) { return std::lrint(v); } // default rounding mode: halves to even

QString lo16(long v) { return fmt3(quint32(v) & 0xFFu); }
QString hi16(long v) { return fmt3((quint32(v) >> 8) & 0xFFu); }

bool fromFile() { return aus_Datei; }
bool defaultMode() { return Modus_Wort.intern() == ModusWort::Intern::Default; }

// The image byte of register a (element a - 1).
quint8 &image(int address) { return codecs::Abbild(address - 1); }
QString imageText(int address) { return fmt3(image(address)); }


// ---- the address map's distance and number fields --------------------------------

// 16-bit distances of the V3/V5 layout, counts in the block, millimetres decoded.
struct DistanceField {
    int address;
    double *value;
    const char *field;
};
const DistanceField kPointsV3[] = {
    {41, &Wert_LO, "LO"}, {43, &Wert_HI, "HI"}, {45, &Wert_XA, "XA"}, {47, &Wert_YA, "YA"}, {49, &Wert_XB, "XB"},
    {51, &Wert_YB, "YB"}, {53, &Wert_XC, "XC"}, {55, &Wert_YC, "YC"}, {57, &Wert_XD, "XD"}, {59, &Wert_YD, "YD"},
    {67, &Wert_XE, "XE"}, {69, &Wert_YE, "YE"}, {71, &Wert_XF, "XF"}, {73, &Wert_YF, "YF"}, {75, &Wert_XG, "XG"},
    {77, &Wert_YG, "YG"}, {79, &Wert_XH, "XH"}, {81, &Wert_YH, "YH"},
};

// Signed distances of the kzr model and the main-window edit each is shown in.
struct SignedField {
    int address;
    double *value;
    const char *edit;
};
const SignedField kPointsKzr[] = {
    {41, &Wert_LO, "Edit_LO"}, {43, &Wert_HI, "Edit_HI"}, {45, &Wert_XC, "Edit_XC"}, {47, &Wert_XD, "Edit_XD"},
    {49, &Wert_XA, "Edit_XA"}, {51, &Wert_XB, "Edit_XB"}, {53, &Wert_XG, "Edit_XG"}, {55, &Wert_XH, "Edit_XH"},
    {57, &Wert_XE, "Edit_XE"}, {59, &Wert_XF, "Edit_XF"},
};

// Hysteresis counts of the kzr model: one register per output, both values of it.
struct HysteresisField {
    int address;
    double *near;
    double *far;
    const char *field;
};
const HysteresisField kHysteresisKzr[] = {
    {69, &Hysterese_HC, &Hysterese_HD, "HC"}, {71, &Hysterese_HA, &Hysterese_HB, "HA"},
    {73, &Hysterese_HG, &Hysterese_HH, "HG"}, {75, &Hysterese_HE, &Hysterese_HF, "HE"},
};

// Main-window edits of the points and hysteresis values.
struct ShownValue {
    const char *edit;
    double *value;
};
const ShownValue kPointEdits[] = {
    {"Edit_XA", &Wert_XA}, {"Edit_XB", &Wert_XB}, {"Edit_XC", &Wert_XC}, {"Edit_XD", &Wert_XD},
    {"Edit_XE", &Wert_XE}, {"Edit_XF", &Wert_XF}, {"Edit_XG", &Wert_XG}, {"Edit_XH", &Wert_XH},
    {"Edit_YA", &Wert_YA}, {"Edit_YB", &Wert_YB}, {"Edit_YC", &Wert_YC}, {"Edit_YD", &Wert_YD},
    {"Edit_YE", &Wert_YE}, {"Edit_YF", &Wert_YF}, {"Edit_YG", &Wert_YG}, {"Edit_YH", &Wert_YH},
    {"Edit_LO", &Wert_LO}, {"Edit_HI", &Wert_HI},
};

// One-byte values of the block kept in variables.
struct ByteField {
    int address;
    quint8 *value;
};
const ByteField kBytes[] = {
    {18, &Reichweitentyp}, {19, &Ausgangskonfiguration}, {20, &Wert_MF},     {23, &Wert_PC},
    {24, &Wert_BD},        {26, &Wert_TV},               {27, &Filtertyp},   {28, &Filterparameter},
    {66, &Wert_LT},        {83, &Wert_DP},               {87, &Wert_SNO},    {90, &Wert_Hold_hoch},
    {91, &Wert_Value_hoch}, {92, &Wert_Hold_mittel},     {93, &Wert_Value_mittel}, {94, &Wert_Hold_gering},
    {95, &Wert_Value_gering}, {97, &Wert_MA},            {98, &Wert_MM},     {99, &Wert_DF},
};

// 16-bit counts the writers take from a spin edit of the expert form.
struct SpinField {
    int address;
    SpinEdit *(*spin)();
};
#define QB_SPIN(page, name) [] { return Form1->page->name; }
const SpinField kSpinCounts[] = {
    {88, QB_SPIN(TabSheet_qel_plus, SpinEdit_Strobetime)}, {104, QB_SPIN(TabSheet_qelV5, SpinEdit_EV_D1)},
    {106, QB_SPIN(TabSheet_qelV5, SpinEdit_AV_D1)},        {108, QB_SPIN(TabSheet_qelV5, SpinEdit_EV_D2)},
    {110, QB_SPIN(TabSheet_qelV5, SpinEdit_AV_D2)},        {120, QB_SPIN(TabSheet_qelV5, SpinEdit_EV_D3)},
    {122, QB_SPIN(TabSheet_qelV5, SpinEdit_AV_D3)},        {124, QB_SPIN(TabSheet_qelV5, SpinEdit_EV_D4)},
    {126, QB_SPIN(TabSheet_qelV5, SpinEdit_AV_D4)},        {128, QB_SPIN(TabSheet_qelV5, SpinEdit_ST_AB)},
    {146, QB_SPIN(TabSheet_qelV5, SpinEdit_vh_end)},       {148, QB_SPIN(TabSheet_qelV5, SpinEdit_vl_end)},
    {150, QB_SPIN(TabSheet_qelV5, SpinEdit_ch_end)},       {152, QB_SPIN(TabSheet_qelV5, SpinEdit_cl_end)},
};
// The end values of the analog output, shown in millimetres.
const SpinField kEndValues[] = {
    {154, QB_SPIN(TabSheet_qelV5, SpinEdit_UntEnf_Endwert)},
    {156, QB_SPIN(TabSheet_qelV5, SpinEdit_ObEnf_Endwert)},
};
// One-byte values the writers take from a spin edit.
const SpinField kSpinBytes[] = {
    {20, QB_SPIN(TabSheet_qel_plus, SpinEdit_Endverstaerkung)}, {90, QB_SPIN(TabSheet_qel_plus, SpinEdit_Hold_hoch)},
    {91, QB_SPIN(TabSheet_qel_plus, SpinEdit_Value_hoch)},      {92, QB_SPIN(TabSheet_qel_plus, SpinEdit_Hold_mittel)},
    {93, QB_SPIN(TabSheet_qel_plus, SpinEdit_Value_mittel)},    {94, QB_SPIN(TabSheet_qel_plus, SpinEdit_Hold_gering)},
    {95, QB_SPIN(TabSheet_qel_plus, SpinEdit_Value_gering)},    {99, QB_SPIN(TabSheet_qel_plus, SpinEdit_DF)},
};
#undef QB_SPIN

// 16-bit values the writers take from an edit through FloatStrToLo/Hi, with the
// field's name for a value the register cannot hold.
struct EditField {
    int address;
    const char *field;
    QLineEdit *(*edit)();
};
const EditField kEdit16[] = {
    {10, "VH", [] { return Form1->TabSheet_Prod->Edit_VH; }}, {12, "VL", [] { return Form1->TabSheet_Prod->Edit_VL; }},
    {14, "CH", [] { return Form1->TabSheet_Prod->Edit_CH; }}, {16, "CL", [] { return Form1->TabSheet_Prod->Edit_CL; }},
    {21, "DI", [] { return Form1->Edit_DI; }},                {31, "SI", [] { return Form1->TabSheet_divs->Edit_SI; }},
    {37, "RR", [] { return Form1->TabSheet_divs->Edit_RR; }},
};

// One-byte values taken from an edit as a number, with the field's name for a
// value the register cannot hold.
struct NumberField {
    int address;
    const char *field;
    QLineEdit *(*edit)();
};
const NumberField kEditBytes[] = {
    {19, "OT", [] { return Form1->Edit_OT; }},
    {23, "PC", [] { return Form1->TabSheet_qel_14->Edit_PC; }},
    {24, "BD", [] { return Form1->TabSheet_divs->Edit_BD; }},
    {26, "TV", [] { return Form1->TabSheet_divs->Edit_TV; }},
};

// Flag bytes: the editor that shows them and whose label caption the writers take.
struct FlagField {
    int address; // 0: the byte is a variable
    const char *editor;
    const char *label;
};
const FlagField kFlags[] = {
    {29, "Set_qel_FR1", "Label_qel_FR1"}, {130, "Set_qel_FR2", nullptr}, {131, "Set_qel_FR3", nullptr},
    {143, "Set_qel_FR4", nullptr},        {254, "Set_qel_FR6", "Label_qel_FR6"},
};

// Model names by the fourth character of the version text.
struct ModelRow {
    QChar letter;
    const char *name;
};
const ModelRow kModels[] = {
    {QLatin1Char(' '), "qel+"},          {QLatin1Char('0'), "qel+"}, {QLatin1Char('1'), "qel-M"},
    {QLatin1Char('2'), "qel-R1"},        {QLatin1Char('3'), "qel+DDD"}, {QLatin1Char('4'), "qel-SyncLeader"},
    {QLatin1Char('5'), "kzr"},
};

// ---- reading -------------------------------------------------------------------

int versionDigit(const QString &text, int k)
{
    const QChar c = text.at(k);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        throw CodecError(QCoreApplication::translate("Codec", "Die Versionskennung \"%1\" des Parametersatzes ist ungültig.\r"
                            "Die Parameter werden nicht übernommen.")
                             .arg(text));
    return c.unicode() - '0';
}

// Address 0: the version text of the codes of lines i to i + 3.
void decodeVersion(const QStringList &lines, int i)
{
    const QString text = codecs::lineText(lines, i, 4).value_or(QStringLiteral("0.00"));
    const int number = 10 * versionDigit(text, 0) + versionDigit(text, 2);
    VS_Nummer = number;
    Softwarestand_Text = text;
    Modellbuchstabe = text.at(3);
    if (fromFile()) {
        VS_Nummer_Datei = number;
        Form1->Edit_VS_file->setText(text);
    } else {
        VS_Nummer_Sensor = number;
        Form1->Edit_VS->setText(text);
        Form1->Edit_VS_file->setText(text);
    }
}

// Address 4: the serial number of the codes of lines i to i + 5.
void decodeSerial(const QStringList &lines, int i)
{
    FAN1_Text = codecs::lineText(lines, i, 6).value_or(QStringLiteral("-")).left(7);
}

// TT and TM are the sensor's: a file's are taken only while the default set is loaded.
bool temperatureFromBlock() { return !fromFile() || defaultMode(); }

// Addresses 61 to 65, read by the pre-parse and the qelV3 reader alike; true when
// the address was one of them.
bool decodeTemperature(int address, quint8 value, quint32 word)
{
    const bool v30 = VS_Nummer == 30;
    switch (address) {
    case 61:
        if (temperatureFromBlock() && !v30)
            Wert_TT = quint16(word);
        return true;
    case 63:
        if (temperatureFromBlock() && !v30)
            Wert_TM = quint16(word);
        return true;
    case 64:
        if (temperatureFromBlock() && v30)
            Wert_TM = quint16(value * 10);
        return true;
    case 65:
        if (!v30)
            image(65) = value;
        else if (temperatureFromBlock())
            Wert_TT = value;
        return true;
    default:
        return false;
    }
}

// The address lines of MemoParams; Anzahl_Adressen follows the block's own lines.
QStringList takeBlock()
{
    const QStringList lines = codecs::blockLines();
    const int n = qelv3::addressCount(lines);
    Anzahl_Adressen = n > 0 ? n : (V5_Protokoll ? 255 : 100);
    return lines;
}

// The calibration values are the sensor's: a file's are not shown.
void showCalibration()
{
    if (fromFile())
        return;
    ProdPage *p = Form1->TabSheet_Prod;
    p->Edit_VH->setText(QString::number(Wert_VH));
    p->Edit_VL->setText(QString::number(Wert_VL));
    p->Edit_CH->setText(QString::number(Wert_CH));
    p->Edit_CL->setText(QString::number(Wert_CL));
}

void showIdentity()
{
    Form1->Edit_FAN1->setText(FAN1_Text);
    showCalibration();
    if (temperatureFromBlock()) {
        // The next write carries the connected sensor's own temperature values.
        Form1->TabSheet_qel_family->Edit_TM->setText(QString::number(Wert_TM));
        Form1->TabSheet_qel_family->Edit_TT->setText(QString::number(Wert_TT));
    }
}

enum class Model { V3, Kzr };

// The walk of the reader over the address lines (Algorithms of both readers).
void readBlock(Model model)
{
    const QStringList lines = takeBlock();
    Sensor_Familie = QStringLiteral("qel");
    Sensor_Typ = QStringLiteral("V3");
    if (model == Model::V3)
        Wert_AST.clear();
    else // the points before address 67 use the block's offset
        Wert_VN5 = RawToMm_qelV3(quint8(codecs::lineValue(lines, 68).value_or(0) & 0xFF),
                                 quint8(codecs::lineValue(lines, 69).value_or(0) & 0xFF));
    double fsBeyondBz = 0;
    for (int i = 1; i <= Anzahl_Adressen; ++i) {
        const codecs::AddressLine l = codecs::addressLine(lines, i, kSpare);
        const int a = l.address;
        if (a > kMaxKept)
            continue;
        const quint8 hi = quint8(codecs::lineValue(lines, i + 1).value_or(0) & 0xFF);
        const quint32 word = quint32(l.value) + 256u * hi;
        // Every byte is kept, so that an address whose control is missing is written back as read.
        if (a > 0)
            image(a) = l.value;
        for (const ByteField &f : kBytes)
            if (f.address == a)
                *f.value = l.value;
        if (model == Model::V3) {
            for (const DistanceField &f : kPointsV3)
                if (f.address == a)
                    *f.value = RawToMm_qelV3(l.value, hi);
        } else {
            for (const SignedField &f : kPointsKzr)
                if (f.address == a)
                    *f.value = RawToMm_kzr(l.value, hi);
            for (const HysteresisField &f : kHysteresisKzr)
                if (f.address == a)
                    *f.near = *f.far = RawToMm_qelV3(l.value, hi);
        }
        if (model == Model::V3 && decodeTemperature(a, l.value, word))
            continue;
        switch (a) {
        case 0: decodeVersion(lines, i); break;
        case 4:
            if (!fromFile() || model == Model::Kzr)
                decodeSerial(lines, i);
            break;
        case 10: if (!fromFile()) Wert_VH = quint16(word); break;
        case 12: if (!fromFile()) Wert_VL = quint16(word); break;
        case 14: if (!fromFile()) Wert_CH = quint16(word); break;
        case 16: if (!fromFile()) Wert_CL = quint16(word); break;
        case 21: Form1->Edit_DI->setText(QString::number(word)); break;
        case 25:
            Wert_OM = codecs::outputModeText(l.value);
            Wert_AI = (l.value >> 2) & 1;
            break;
        case 31: Wert_SI = quint16(word); break;
        case 33: Wert_BZ = RawToMm_qelV3(l.value, hi); break;
        case 35: Wert_DR = RawToMm_qelV3(l.value, hi); break;
        case 37: Wert_RR = word; break;
        case 39: fsBeyondBz = RawToMm_qelV3(l.value, hi); break;
        case 61: if (model == Model::Kzr) Wert_TT = quint16(word); break;
        case 63: if (model == Model::Kzr) Wert_TM = quint16(word); break;
        case 67: if (model == Model::Kzr) Wert_VN5 = RawToMm_qelV3(l.value, hi); break;
        case 84: Wert_KT = VS_Nummer == 30 ? Wert_BZ : RawToMm_qelV3(l.value, hi); break;
        case 86: Einschaltverzoegerung = l.value <= 20 || l.value == 255 ? l.value : 0; break;
        case 88: Wert_ST = quint16(word); break;
        case 96: Empfindlichkeit = l.value; break;
        case 158:
            Bedienkonzept = l.value;
            if (model == Model::V3)
                Bedienkonzept_gelesen = true;
            break;
        case 223: if (model == Model::V3) Wert_TY_hps = l.value; break;
        default:
            if (model == Model::V3 && a >= 190 && a <= 221)
                Wert_AST += QChar(l.value);
            break;
        }
    }

    if (model == Model::V3) {
        codecs::hysteresisFromPoints();
        // The sensor measures within the blind zone: the zone shown ends just before KT.
        if (V5_Protokoll && !(image(254) & 1)) {
            Wert_BZ_Block = Wert_BZ;
            Wert_BZ = Wert_KT - 1;
        }
    } else {
        Wert_YA = Wert_XA + Hysterese_HA;
        Wert_YB = Wert_XB - Hysterese_HB;
        Wert_YC = Wert_XC + Hysterese_HC;
        Wert_YD = Wert_XD - Hysterese_HD;
        Wert_YE = Wert_XE + Hysterese_HE;
        Wert_YF = Wert_XF - Hysterese_HF;
        Wert_YG = Wert_XG + Hysterese_HG;
        Wert_YH = Wert_XH - Hysterese_HH;
    }
    Wert_FS = fsBeyondBz + Wert_BZ;
    Modellvariante = Modellname_qelV3(Softwarestand_Text);
    // The notes begin right after the last address line.
    ParamList->Memo_Head->lines()->setList(BlockText::notesBeforeStop(lines.mid(Anzahl_Adressen + 1)));
}

// ---- display -------------------------------------------------------------------

void setMainDistance(const char *edit, double mm)
{
    expert::setMainText(edit, codecs::distanceText(mm, Nachkommastellen));
}

void setMainSpin(const char *name, int value)
{
    if (auto *s = qobject_cast<QSpinBox *>(expert::mainControl(name)))
        s->setValue(value);
}

void fillFlag(const char *editor, quint32 value)
{
    if (expert::FlagByteEditor *e = Form1->flagEditor(editor))
        e->fill(value);
}

quint32 imageWord(int address, int bytes)
{
    quint32 v = 0;
    for (int k = 0; k < bytes; ++k)
        v |= quint32(image(address + k)) << (8 * k);
    return v;
}

// The counts of the V5 layout in their spin edits (but `except`).
void showSpinCounts(int except = -1)
{
    for (const SpinField &f : kSpinCounts)
        if (f.address >= 104 && f.address != except)
            f.spin()->setValue(int(imageWord(f.address, 2)));
}

// What both display fillers show alike.
void fillCommon(Model model)
{
    Form1->TabSheet_qel_plus->SpinEdit_adr65->setValue(image(65));
    Form1->Edit_FAN1->setText(FAN1_Text);

    setMainDistance("Edit_FS", Wert_FS);
    setMainDistance("Edit_DR", Wert_DR);
    setMainDistance("Edit_MP", Wert_MP);
    const double offset = model == Model::Kzr ? Wert_VN5 : 0.0;
    for (const ShownValue &p : kPointEdits)
        setMainDistance(p.edit, *p.value - offset);
    for (const codecs::MainDistanceEdit &h : codecs::hysteresisEdits())
        setMainDistance(h.edit, *h.value);

    DivsPage *divs = Form1->TabSheet_divs;
    Qel14Page *qel = Form1->TabSheet_qel_14;
    QelFamilyPage *family = Form1->TabSheet_qel_family;
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    divs->Edit_BZ->setText(codecs::distanceText(Wert_BZ, model == Model::Kzr ? Nachkommastellen : 3));
    // A count, and its edit takes only whole numbers on leaving it.
    divs->Edit_RR->setText(QString::number(qint64(Wert_RR)));
    qel->Edit_AI->setText(QString::number(Wert_AI));
    Form1->Edit_OM->setText(Wert_OM);
    divs->Edit_TV->setText(QString::number(Wert_TV));
    qel->Edit_PC->setText(QString::number(Wert_PC));
    Form1->Edit_OT->setText(QString::number(Ausgangskonfiguration));
    divs->Edit_SI->setText(QString::number(Wert_SI));
    divs->Edit_BD->setText(QString::number(Wert_BD));
    // A file's temperature values are not taken: the edits keep the sensor's.
    if (temperatureFromBlock() || model == Model::Kzr) {
        family->Edit_TT->setText(QString::number(Wert_TT));
        family->Edit_TM->setText(QString::number(Wert_TM));
    }
    family->Edit_LT->setText(QString::number(Wert_LT));
    if (model == Model::Kzr) {
        qel->Edit_MF->setText(QString::number(Wert_MF));
        family->Edit_KT->setText(codecs::distanceText(Wert_KT, Nachkommastellen));
    } else {
        plus->SpinEdit_Endverstaerkung->setValue(Wert_MF);
        family->Edit_KT->setText(codecs::generalText(Wert_KT));
    }
    plus->SpinEdit_DF->setValue(Wert_DF);

    // Values this family does not carry, shown as they stand.
    divs->Edit_HU->setText(QString::number(Haltezeit_groesser));
    divs->Edit_HD->setText(QString::number(Haltezeit_kleiner));
    qel->Edit_ML->setText(codecs::distanceText(Wert_ML, Nachkommastellen));
    qel->Edit_MH->setText(codecs::distanceText(Wert_MH, Nachkommastellen));
    divs->Edit_TR->setText(QString::number(Wert_TR));
    const std::pair<QLineEdit *, quint8> plain[] = {{qel->Edit_PH, Wert_PH}, {qel->Edit_DA, Wert_DA},
                                                    {qel->Edit_SL, Wert_SL}, {qel->Edit_SH, Wert_SH},
                                                    {qel->Edit_RP, Wert_RP}, {qel->Edit_FC, Wert_FC},
                                                    {qel->Edit_KP, Wert_KP}};
    for (const auto &[edit, value] : plain)
        edit->setText(QString::number(value));

    Form1->ComboBox_TY->setCurrentIndex(Reichweitentyp < Form1->ComboBox_TY->count() ? Reichweitentyp : -1);
    if (const std::optional<double> h = codecs::standardHysteresis(Reichweitentyp))
        Hysterese_Standard = *h;

    for (const FlagField &f : kFlags)
        if (model == Model::V3 || f.address != 254)
            fillFlag(f.editor, image(f.address));
    fillFlag("Set_qel_FR5", Wert_PC);
    fillFlag("Set_DP", Wert_DP);

    showCalibration();
    if (MainDlg)
        MainDlg->addon->qel->resetLimits();
    setMainSpin("SpinEdit_MA", Wert_MA);
    setMainSpin("SpinEdit_MM", Wert_MM);

    // What the writers take from controls: they show the block's values.
    expert::selectMainItem("ComboBox_Filtertyp", Filtertyp);
    expert::selectMainItem("ComboBox_Filterparameter", Filterparameter);
    qelv3::showSensitivityAndStrobe();
    family->ComboBox_SNO->setCurrentIndex(Wert_SNO < family->ComboBox_SNO->count() ? Wert_SNO : -1);
    Form1->TabSheet_qelV5->RadioGroup_Bedienkonzept->setItemIndex(Bedienkonzept == 255 ? 0 : 1);
}

// ---- writing -------------------------------------------------------------------

// A one-byte value typed as a number: the image byte when the text is no number
// (a dump block never loses a line), a refusal when it does not fit the byte.
QString byteOf(const QString &text, int address, const char *field)
{
    qint64 n = 0;
    if (!expert::parseInt(text, &n))
        return imageText(address);
    if (n < 0 || n > 255)
        throw CodecError(codecs::byteRefusalText(QLatin1String(field), text.trimmed()));
    return fmt3(n);
}

// A 16-bit value typed as a number; the block's bytes when the text is none, a
// refusal when the register cannot hold it.
QString word16(const QString &text, int first, int a, const char *field)
{
    double v = 0;
    if (!parseLocaleDouble(text, &v))
        return imageText(a);
    const QString name = QLatin1String(field);
    return a == first ? FloatStrToLo(text, name) : FloatStrToHi(text, name);
}

// A one-byte value typed as a number with decimals (rounded half to even); the
// image byte when the text is none, a refusal when it does not fit the byte.
QString roundedByte(const QString &text, int address, const char *field)
{
    double v = 0;
    if (!parseLocaleDouble(text, &v))
        return imageText(address);
    const double r = std::nearbyint(v);
    if (r < 0 || r > 255)
        throw CodecError(codecs::byteRefusalText(QLatin1String(field), text.trimmed()));
    return fmt3(qint64(r));
}

// A spin edit's value for a one-byte register: a spin whose limits let more through
// is refused, not masked.
QString spinByte(const QSpinBox *spin)
{
    const int v = spin->value();
    if (v < 0 || v > 255)
        throw CodecError(codecs::byteRefusalText(spin->objectName().section(QLatin1Char('_'), 1, -1), QString::number(v)));
    return fmt3(v);
}

// A count computed from a spin edit shown in other units, for a 16-bit register.
long spinCount(const QSpinBox *spin, long count)
{
    if (count < 0 || count > 65535)
        throw CodecError(codecs::wordRefusalText(spin->objectName().section(QLatin1Char('_'), 1, -1), QString::number(spin->value())));
    return count;
}

// Character k (from 0) of a text as its code; a position beyond a short text is a
// blank, an empty edit (never filled) gives the block's bytes.
QString charCode(const QString &text, int k, int address)
{
    if (text.isEmpty() && address > 0) // address 0 has no image byte
        return imageText(address);
    if (k >= text.size())
        return fmt3(32);
    const ushort code = text.at(k).unicode();
    return code <= 255 ? fmt3(code) : imageText(address);
}

// A distance whose count (`count`) a 16-bit register cannot hold is refused, not masked.
void checkCount(long count, double mm, const char *field)
{
    if (count > 65535)
        throw CodecError(codecs::wordRefusalText(QLatin1String(field), codecs::distanceText(mm, Nachkommastellen)));
}

// Address a of the 16-bit distance field that begins at `first`.
QString mmHalf(int first, int a, double mm, const char *field)
{
    checkCount(roundEven(std::max(mm, 0.0) * kCounts), mm, field);
    return a == first ? MmToLo_qelV3(mm) : MmToHi_qelV3(mm);
}

// The value text of an address in the V3/V5 layout (both models share most of it).
class Writer {
public:
    explicit Writer(Model model) : m_model(model)
    {
        m_version = Speichern_unter_aktiv ? Form1->Edit_VS_file->text() : Form1->Edit_VS->text();
        // Outside the production mode a sensor keeps its own identity; a save
        // keeps what the edits show.
        m_identity = !Modus_Wort.isProduktion() && !Speichern_unter_aktiv;
    }

    QString value(int a) const
    {
        if (m_identity && a <= 17) {
            if (const std::optional<quint8> b = codecs::sensorIdentity().byte(QStringLiteral("qelV3"), a))
                return fmt3(*b);
            // The edits may still show another sensor's identity.
            throw CodecError(codecs::identityMissingText());
        }
        if (a > 254)
            return imageText(a);
        if (m_model == Model::Kzr)
            if (const std::optional<QString> v = kzrValue(a))
                return *v;
        if (const std::optional<QString> v = tableValue(a))
            return *v;
        return special(a);
    }

private:
    // Both bytes of a 16-bit field from its first address: the Lo at a, the Hi at a + 1.
    static bool pairOf(int first, int a) { return a == first || a == first + 1; }
    static QString half(int first, int a, long v) { return a == first ? lo16(v) : hi16(v); }

    // The fixed hysteresis follows the points; points the other way round give none
    // the register could hold, so the sensor keeps its own.
    static QString fixedHysteresis(int first, int a, double mm)
    {
        const long v = roundEven(mm);
        return v < 0 ? imageText(a) : half(first, a, v);
    }

    std::optional<QString> tableValue(int a) const
    {
        if (m_model == Model::V3)
            for (const DistanceField &f : kPointsV3)
                if (pairOf(f.address, a))
                    return mmHalf(f.address, a, *f.value, f.field);
        for (const EditField &f : kEdit16)
            if (pairOf(f.address, a))
                return word16(f.edit()->text(), f.address, a, f.field);
        for (const SpinField &f : kSpinCounts)
            if (pairOf(f.address, a))
                return half(f.address, a, f.spin()->value());
        for (const SpinField &f : kSpinBytes)
            if (f.address == a)
                return spinByte(f.spin());
        for (const NumberField &f : kEditBytes)
            if (f.address == a)
                return byteOf(f.edit()->text(), a, f.field);
        for (const FlagField &f : kFlags)
            if (f.address == a)
                return f.label ? labelByte(f.label, a) : imageText(a);
        return std::nullopt;
    }

    std::optional<QString> kzrValue(int a) const
    {
        for (const SignedField &f : kPointsKzr)
            if (pairOf(f.address, a)) {
                auto *edit = qobject_cast<QLineEdit *>(expert::mainControl(f.edit));
                if (!edit)
                    return imageText(a);
                double mm = 0;
                if (!parseLocaleDouble(edit->text(), &mm))
                    return imageText(a);
                if (roundEven(mm) < -32768 || roundEven(mm) > 65535)
                    throw CodecError(codecs::wordRefusalText(QLatin1String(f.edit + 5), edit->text()));
                return a == f.address ? SignedToLo_kzr(edit->text()) : SignedToHi_kzr(edit->text());
            }
        for (const HysteresisField &f : kHysteresisKzr)
            if (pairOf(f.address, a))
                return mmHalf(f.address, a, *f.near, f.field);
        if (a == 20)
            return byteOf(Form1->TabSheet_qel_14->Edit_MF->text(), a, "MF");
        if (a == 30)
            return fmt3(255);
        if (a >= 61 && a <= 64)
            return temperature16(a);
        if (a == 65 || (a >= 77 && a <= 82) || a >= 159)
            return imageText(a);
        if (pairOf(67, a))
            return mmHalf(67, a, Wert_VN5, "VN5");
        if (pairOf(128, a)) {
            const SpinEdit *spin = Form1->TabSheet_qelV5->SpinEdit_ST_AB;
            return half(128, a, spinCount(spin, roundEven(spin->value() * kCounts)));
        }
        for (const SpinField &f : kEndValues)
            if (pairOf(f.address, a))
                return half(f.address, a, f.spin()->value());
        return std::nullopt;
    }

    QString temperature16(int a) const
    {
        const QString text = a <= 62 ? Form1->TabSheet_qel_family->Edit_TT->text()
                                     : Form1->TabSheet_qel_family->Edit_TM->text();
        return word16(text, a <= 62 ? 61 : 63, a, a <= 62 ? "TT" : "TM");
    }

    QString special(int a) const
    {
        if (a <= 3)
            return charCode(m_version, a, a);
        if (a <= 9)
            return charCode(Form1->Edit_FAN1->text(), a - 4, a);
        if (a >= 190 && a <= 221)
            return charCode(Form1->TabSheet_qel_plus->Edit_AST_pym->text(), a - 190, a);
        switch (a) {
        case 18: {
            const int item = Form1->ComboBox_TY->currentIndex();
            return item >= 0 ? fmt3(item) : imageText(a);
        }
        case 25: return outputModes();
        case 27: return comboItem("ComboBox_Filtertyp", a);
        case 28: {
            // No filter: the strength is hidden and shows P00 without being chosen,
            // so the sensor keeps its own.
            auto *type = qobject_cast<QComboBox *>(expert::mainControl("ComboBox_Filtertyp"));
            if (type && type->currentIndex() == 0)
                return fmt3(Filterparameter & 0xFF);
            return comboItem("ComboBox_Filterparameter", a);
        }
        case 33:
        case 34: {
            const bool blockZone = m_model == Model::V3 && V5_Protokoll && !(image(254) & 1);
            return mmHalf(33, a, blockZone ? Wert_BZ_Block : Wert_BZ, "BZ");
        }
        case 35:
        case 36:
            checkCount(roundEven(roundEven(std::max(Wert_DR, 0.0)) * kCounts) + 1, Wert_DR, "DR");
            return a == 35 ? MmToLoPlus1_qelV3(Wert_DR) : MmToHiPlus1_qelV3(Wert_DR);
        case 39:
        case 40: return mmHalf(39, a, Wert_FS - Wert_BZ, "FS");
        case 61:
        case 62:
        case 63:
            return VS_Nummer == 30 ? fmt3(255) : temperature16(a);
        case 64: {
            if (VS_Nummer != 30)
                return temperature16(a);
            const QString tm = Form1->TabSheet_qel_family->Edit_TM->text();
            qint64 n = 0;
            if (!expert::parseInt(tm, &n))
                return imageText(a);
            return byteOf(QString::number(n / 10), a, "TM");
        }
        case 65:
            return VS_Nummer == 30 ? byteOf(Form1->TabSheet_qel_family->Edit_TT->text(), a, "TT") : imageText(a);
        case 66: return roundedByte(Form1->TabSheet_qel_family->Edit_LT->text(), a, "LT");
        case 83: return labelByte("Label_DP", a);
        case 84:
        case 85: return mmHalf(84, a, Wert_KT, "KT");
        case 86: return fmt3(Einschaltverzoegerung & 0xFF);
        case 87: return fmt3(Wert_SNO);
        case 96: return fmt3(Empfindlichkeit & 0xFF);
        case 97: return multiplexAddress(a);
        case 98: return mainSpin("SpinEdit_MM", a);
        case 154:
        case 155:
        case 156:
        case 157: {
            const SpinField &f = kEndValues[a < 156 ? 0 : 1];
            return half(f.address, a, spinCount(f.spin(), roundEven(f.spin()->value() * kCounts)));
        }
        case 158: return fmt3(Bedienkonzept);
        // A block of the V3 layout carries no range variant: its byte goes back.
        case 223: return V5_Protokoll ? fmt3(Wert_TY_hps) : imageText(a);
        case 228:
        case 229: return fixedHysteresis(228, a, Hysterese_HA);
        case 236:
        case 237: return fixedHysteresis(236, a, Hysterese_HC);
        case 250:
        case 251:
        case 252:
        case 253: return serialByte(a);
        default: return imageText(a);
        }
    }

    // Address 25: c5 + 2 c4 + 4 AI + 8 c2 + 16 c1 of Edit_OM and Edit_AI.
    QString outputModes() const
    {
        const QString om = Form1->Edit_OM->text();
        qint64 ai = 0;
        if (om.size() < 5 || !expert::parseInt(Form1->TabSheet_qel_14->Edit_AI->text(), &ai))
            return imageText(25);
        static const struct {
            int character; // from 0
            int weight;
        } kBits[] = {{4, 1}, {3, 2}, {1, 8}, {0, 16}};
        qint64 v = 4 * ai;
        for (const auto &b : kBits) {
            const QChar c = om.at(b.character);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return imageText(25);
            v += b.weight * (c.unicode() - '0');
        }
        if (v < 0 || v > 255)
            throw CodecError(codecs::byteRefusalText(QStringLiteral("OM"), om + QLatin1Char('/') + Form1->TabSheet_qel_14->Edit_AI->text()));
        // Bits 5 to 7 are shown nowhere: the sensor keeps its own.
        return fmt3(v | (image(25) & 0xE0));
    }

    // A flag byte as the caption of the label its editor keeps equal to it.
    static QString labelByte(const char *label, int a)
    {
        const auto *l = Form1->findChild<QLabel *>(QLatin1String(label));
        return l ? byteOf(l->text(), a, label) : imageText(a);
    }

    QString comboItem(const char *name, int a) const
    {
        auto *c = qobject_cast<QComboBox *>(expert::mainControl(name));
        return c && c->currentIndex() >= 0 ? fmt3(c->currentIndex()) : imageText(a);
    }

    QString mainSpin(const char *name, int a) const
    {
        auto *s = qobject_cast<QSpinBox *>(expert::mainControl(name));
        return s ? spinByte(s) : imageText(a);
    }

    QString multiplexAddress(int a) const
    {
        auto *sync = qobject_cast<QAbstractButton *>(expert::mainControl("CheckBox_SyncMux_active"));
        if (!sync)
            return imageText(a);
        if (sync->isChecked())
            return mainSpin("SpinEdit_MA", a);
        const bool qelPlus = m_model == Model::Kzr || Modellvariante == QLatin1String("qel+");
        return fmt3(qelPlus ? 11 : 0);
    }

    QString serialByte(int a) const
    {
        qint64 n = 0;
        if (!expert::parseInt(Form1->Edit_serial->text(), &n) || n < -2147483648LL || n > 4294967295LL)
            return imageText(a);
        const quint32 v = quint32(n);
        switch (a) {
        case 250: return LongwordToLo(v);
        case 251: return LongwordToHi(v);
        case 252: return LongwordToHiHi(v);
        default: return LongwordToHiHiHi(v);
        }
    }

    Model m_model;
    QString m_version;
    bool m_identity;
};

void writeBlock(Model model)
{
    if (Anzahl_Adressen == 0)
        Anzahl_Adressen = V5_Protokoll ? 255 : 100;
    // Built aside: a refused set leaves MemoParams as it was.
    const Writer writer(model);
    QStringList out{QStringLiteral("qelV3")};
    for (int a = 0; a < Anzahl_Adressen; ++a)
        out << fmt3(a) + QLatin1Char(':') + writer.value(a);
    Form1->TabSheet_parameter->MemoParams->lines()->setList(out);
}

} // namespace

// ---- converters ------------------------------------------------------------------

double RawToMm_qelV3(quint8 lo, quint8 hi) { return (lo + 256.0 * hi) / kCounts; }

namespace {
long countOf(double mm) { return roundEven(std::max(mm, 0.0) * kCounts); }
long countPlus1Of(double mm) { return roundEven(roundEven(std::max(mm, 0.0)) * kCounts) + 1; }
} // namespace

QString MmToLo_qelV3(double mm) { return lo16(countOf(mm)); }
QString MmToHi_qelV3(double mm) { return hi16(countOf(mm)); }
QString MmToLoPlus1_qelV3(double mm) { return lo16(countPlus1Of(mm)); }
QString MmToHiPlus1_qelV3(double mm) { return hi16(countPlus1Of(mm)); }

double RawToMm_kzr(quint8 lo, quint8 hi)
{
    int r = lo + 256 * hi;
    if (r > 32767)
        r -= 65536;
    return r + Wert_VN5;
}

namespace {
long signedOf(const QString &text)
{
    double v = 0;
    if (!parseLocaleDouble(text, &v))
        throw ConversionError(QStringLiteral("'%1' is not a valid number").arg(text));
    long r = roundEven(v);
    if (r < 0)
        r += 65536;
    return r;
}
} // namespace

QString SignedToLo_kzr(const QString &text) { return fmt3(signedOf(text) % 256); }
QString SignedToHi_kzr(const QString &text) { return fmt3(signedOf(text) / 256); }

QString Modellname_qelV3(const QString &version)
{
    const QChar letter = version.size() >= 4 ? version.at(3) : QChar();
    for (const ModelRow &m : kModels)
        if (m.letter == letter)
            return QLatin1String(m.name);
    return QStringLiteral("?");
}

// ---- the routines ------------------------------------------------------------------

void Get_NR_VS_DI_VH_qelV3()
{
    Sensor_Familie = QStringLiteral("qel");
    const QStringList lines = takeBlock();
    // The record is kept only after the whole walk: a sensor whose identity does not
    // read leaves none, and a later write refuses instead of sending stale bytes.
    codecs::SensorIdentity identity;
    if (!fromFile()) {
        codecs::sensorIdentity().clear();
        identity.begin(QStringLiteral("qelV3"));
    }
    for (int i = 1; i <= Anzahl_Adressen; ++i) {
        const codecs::AddressLine l = codecs::addressLine(lines, i, kSpare);
        const quint8 hi = quint8(codecs::lineValue(lines, i + 1).value_or(0) & 0xFF);
        const quint32 word = quint32(l.value) + 256u * hi;
        if (!fromFile() && l.address <= 17)
            identity.record(l.address, l.value);
        if (decodeTemperature(l.address, l.value, word))
            continue;
        switch (l.address) {
        case 0: decodeVersion(lines, i); break;
        case 4: if (!fromFile()) decodeSerial(lines, i); break;
        case 10: if (!fromFile()) Wert_VH = quint16(word); break;
        case 12: if (!fromFile()) Wert_VL = quint16(word); break;
        case 14: if (!fromFile()) Wert_CH = quint16(word); break;
        case 16: if (!fromFile()) Wert_CL = quint16(word); break;
        default: break;
        }
    }
    if (!fromFile())
        codecs::sensorIdentity() = identity;
    showIdentity();
    Modellvariante = Modellname_qelV3(Softwarestand_Text);
    Form1->Label_gelSensor->setText(Modellvariante);
    Form1->TabSheet_qel_plus->SpinEdit_adr65->setValue(image(65));
    Check_V5_qelV3();
}

void Check_V5_qelV3()
{
    const int m = image(65);
    V5_Protokoll = false;
    if (fromFile()) {
        V5_Protokoll = VS_Nummer_Datei >= 50 && m == 0;
    } else if (VS_Nummer_Sensor >= 50) {
        V5_Protokoll = m == 0;
        V5_Variante = m == 0 ? QStringLiteral("V5") : QStringLiteral("V5-3");
    } else {
        V5_Variante = QStringLiteral("V3");
    }
    Form1->Label_angSensor->setText(V5_Protokoll ? QStringLiteral("V5") : QStringLiteral("V3"));
}

void MemoToVars_qelV3() { readBlock(Model::V3); }
void MemoToVars_kzr() { readBlock(Model::Kzr); }

void VarsToEdits_qelV3()
{
    fillCommon(Model::V3);
    Check_V5_qelV3();

    QLineEdit *renesas = Form1->TabSheet_qel_plus_Renesas->Edit_VS_Renesas;
    renesas->setToolTip(QStringLiteral("-"));
    renesas->setText(QString::number(imageWord(275, 4)));
    renesas->setToolTip(QStringLiteral("%1.%2.%3").arg(image(275)).arg(image(276)).arg(imageWord(277, 2)));

    QelV5Page *v5 = Form1->TabSheet_qelV5;
    // A V3 block carries no range variant. The variants 151..155 are shown as 0 but
    // kept, so that the sensor gets its own byte back.
    if (!V5_Protokoll)
        Wert_TY_hps = 0;
    const bool shownAsNone = Wert_TY_hps >= 151 && Wert_TY_hps <= 155;
    v5->Edit_TY_hps->setText(QString::number(shownAsNone ? 0 : Wert_TY_hps));
    // A V3 block does not carry these: they keep the last V5 block's values.
    showSpinCounts();
    for (const SpinField &f : kEndValues)
        f.spin()->setValue(int(roundEven(imageWord(f.address, 2) / kCounts)));
    if (V5_Protokoll)
        Form1->Edit_serial->setText(QString::number(imageWord(250, 4)));
    Form1->TabSheet_qel_plus->Edit_AST_pym->setText(Wert_AST);
}

void VarsToEdits_kzr()
{
    fillCommon(Model::Kzr);
    V5_Protokoll = VS_Nummer_Sensor > 49 && Form1->TabSheet_qel_plus->SpinEdit_adr65->value() == 0;
    if (!fromFile())
        Form1->Label_angSensor->setText(V5_Protokoll ? QStringLiteral("V5") : QStringLiteral("V3"));
    // The kzr writer takes these from their spin edits: they show the block's values,
    // ST_AB in millimetres, the end values as the block holds them.
    showSpinCounts(128);
    Form1->TabSheet_qelV5->SpinEdit_ST_AB->setValue(int(roundEven(imageWord(128, 2) / kCounts)));
    for (const SpinField &f : kEndValues)
        f.spin()->setValue(int(imageWord(f.address, 2)));
    if (MainDlg)
        qelv3::gainRampSteps(false);
}

void EditToMemoParams_qelV3() { writeBlock(Model::V3); }
void EditToMemoParams_kzr() { writeBlock(Model::Kzr); }

namespace qelv3 {

namespace {
// Line `index` is the address line of `address`, where the family's writer puts it.
bool holds(const QStringList &lines, int index, int address)
{
    return index < lines.size() && codecs::addressLine(lines, index, kSpare).address == address;
}

// The V5 layout by the block's own identity: version 5 or later with 0 at address 65.
bool v5Layout(const QStringList &lines)
{
    const std::optional<QString> version = codecs::lineText(lines, 1, 4);
    if (!version || !holds(lines, 1, 0) || !version->at(0).isDigit() || !holds(lines, 66, 65))
        return false;
    return version->at(0).digitValue() >= 5 && codecs::lineValue(lines, 66).value_or(-1) == 0;
}
} // namespace

int addressCount(const QStringList &lines)
{
    if (lines.size() < 2)
        return 0;
    // Address k stands on line k + 1, so the last line of a whole block tells its size;
    // where that line is damaged, the line after the smaller block or the layout does.
    // A damaged line inside the block never shortens it.
    if (holds(lines, 500, 499) || (lines.size() > 500 && holds(lines, 256, 255)))
        return 500;
    if (holds(lines, 255, 254) || v5Layout(lines))
        return 255;
    return 100;
}

void showSensitivityAndStrobe()
{
    QelPlusPage *plus = Form1->TabSheet_qel_plus;
    const std::pair<SpinEdit *, quint8> sensitivity[] = {
        {plus->SpinEdit_Hold_hoch, Wert_Hold_hoch},     {plus->SpinEdit_Value_hoch, Wert_Value_hoch},
        {plus->SpinEdit_Hold_mittel, Wert_Hold_mittel}, {plus->SpinEdit_Value_mittel, Wert_Value_mittel},
        {plus->SpinEdit_Hold_gering, Wert_Hold_gering}, {plus->SpinEdit_Value_gering, Wert_Value_gering}};
    for (const auto &[spin, value] : sensitivity)
        spin->setValue(value);
    plus->SpinEdit_Strobetime->setValue(Wert_ST);
    // Shown only: the window set-up rebuilds the ramp from it, the strobe time stays as read.
    if (QWidget *strobeWay = expert::mainControl("SpinEdit_StrobeWay"))
        ui::setTag(strobeWay, 1);
    setMainSpin("SpinEdit_StrobeWay", int(roundEven(Wert_ST / kCounts)));
    if (QWidget *strobeWay = expert::mainControl("SpinEdit_StrobeWay"))
        ui::setTag(strobeWay, 0);
}

quint32 imageNumber(int address, int bytes) { return imageWord(address, bytes); }

FamilyRoutines qelV3Routines()
{
    return {MemoToVars_qelV3, VarsToEdits_qelV3, DoSettings4qelV3, EditToMemoParams_qelV3, Get_NR_VS_DI_VH_qelV3};
}

FamilyRoutines kzrRoutines()
{
    return {MemoToVars_kzr, VarsToEdits_kzr, DoSettings4kzr, EditToMemoParams_kzr, Get_NR_VS_DI_VH_qelV3};
}

} // namespace qelv3
