#include "codecs/typenumber/kibo.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typenumber/block.h"
#include "codecs/typenumber/form_kibo.h"
#include "codecs/typenumber/kibo_map.h"
#include "codecs/typenumber/kibo_setup.h"
#include "codecs/typenumber/kibo_writer.h"
#include "codecs/typenumber/state.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_kibo.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_prod.h"
#include "model/state.h"
#include "model/workflow.h"
#include "shell/forms.h"
#include "shell/state.h"
#include "ui/memo.h"

#include <QLineEdit>
#include <cmath>

namespace kibo {

namespace {

const typenumber::BlockLayout &blockLayout() { return *typenumber::layoutOf(Codec::kibo); }


QLineEdit *edit(const char *name) { return name && Form1 ? Form1->findChild<QLineEdit *>(QLatin1String(name)) : nullptr; }

void setEdit(const char *name, const QString &text)
{
    if (QLineEdit *e = edit(name))
        e->setText(text);
}

// An opened file brings the row's value (the image is the file's either way).
bool takenFromFile(const Row &r)
{
    if (!aus_Datei)
        return true;
    switch (r.fromFile) {
    case FromFile::Taken: return true;
    case FromFile::UnderDefault: return Modus_Wort.intern() == ModusWort::Intern::Default;
    case FromFile::Never: return false;
    }
    return false;
}

enum class Step { Reader, Identity };

void take(const Row &r, std::span<const quint8> image, int base, Step step)
{
    const int address = r.relative ? base + r.address : r.address;
    const quint32 v = typenumber::imageValue(image, address, qMin(r.bytes, 4));
    switch (r.take) {
    case Take::TypeNumber: Sensor_Typnummer = quint16(v); return;
    case Take::Version:
        if (step == Step::Identity) {
            Softwarestand_Text = QString::number(v);
        } else {
            VS_Nummer = int(v);
            (aus_Datei ? VS_Nummer_Datei : VS_Nummer_Sensor) = int(v);
            (aus_Datei ? Form1->Edit_VS_file : Form1->Edit_VS)->setText(QString::number(v));
        }
        return;
    case Take::Text: setEdit(r.edit, typenumber::latin1Text(image, address, r.bytes)); return;
    case Take::Signed: setEdit(r.edit, QString::number(qint32(v))); return;
    default: break;
    }
    if (r.number) {
        switch (r.take) {
        case Take::MmOffset: *r.number = RawToMm_kibo(quint8(v), quint8(v >> 8), true); break;
        case Take::MmPlain: *r.number = RawToMm_kibo(quint8(v), quint8(v >> 8), false); break;
        case Take::RepetitionRate: *r.number = v * repetitionScale(Sensor_Typnummer); break;
        default: *r.number = double(v); break;
        }
    }
    if (r.byte)
        *r.byte = quint8(v);
    if (r.word)
        *r.word = quint16(v);
    if (r.dword)
        *r.dword = v;
    if (r.edit)
        setEdit(r.edit, QString::number(v));
}

void refreshTable()
{
    if (Form_kibo)
        Form_kibo->Handle_Parameter_Tabelle_kibo();
}

} // namespace

qint64 countOf(bool offset, double mm)
{
    double n = std::nearbyint(mm / distanceFactor(Sensor_Typnummer));
    if (offset)
        n += Wert_LT;
    // Far outside 16 bits it is no count of this block at all.
    if (!std::isfinite(n) || std::fabs(n) > 1e15)
        return 0;
    return qint64(n);
}

void showCalibration()
{
    codecs::showCalibration();
    Form1->TabSheet_kibo->Edit_kibo_poti->setText(QString::number(Wert_poti));
}

void showCompensation()
{
    KiboPage *page = Form1->TabSheet_kibo;
    page->Edit_kibo_TM->setText(QString::number(Wert_TM));
    const struct {
        QLineEdit *edit;
        int value;
    } temperature[] = {
        {page->Edit_TKF45, Wert_TKF45}, {page->Edit_TOFF, Wert_TOFF}, {page->Edit_TKF9Ref, Wert_TKF9Ref},
        {page->Edit_TKF0Ref, Wert_TKF0Ref}, {page->Edit_TKF9, Wert_TKF9}, {page->Edit_TKF0, Wert_TKF0},
        {page->Edit_TAU, Wert_TAU},
    };
    for (const auto &t : temperature)
        t.edit->setText(QString::number(t.value));
}

FamilyRoutines routines()
{
    FamilyRoutines r;
    r.reader = MemoToVars_kibo;
    r.filler = VarsToEdits_kibo;
    r.setup = DoSettings4kibo;
    r.writer = EditToMemoParams_kibo;
    r.identity = Get_NR_VS_DI_VH_kibo;
    return typenumber::underFillFlag(r);
}

FamilyRoutines fyrfRoutines()
{
    FamilyRoutines r;
    r.writer = EditToMemoParams_fyrf;
    return typenumber::underFillFlag(r);
}

FamilyRoutines hovfRoutines()
{
    FamilyRoutines r;
    r.writer = EditToMemoParams_hovf;
    return typenumber::underFillFlag(r);
}

} // namespace kibo

double RawToMm_kibo(quint8 lo, quint8 hi, bool offset)
{
    int count = hi * 256 + lo;
    if (offset)
        count -= Wert_LT;
    const double mm = count * kibo::distanceFactor(Sensor_Typnummer);
    return mm < 0 ? 0.0 : mm;
}

QString MmToLoStr_kibo(bool offset, double mm)
{
    return QString::asprintf("%.3d", int(quint16(kibo::countOf(offset, mm)) & 0xFF));
}

QString MmToHiStr_kibo(bool offset, double mm)
{
    return QString::asprintf("%.3d", int(quint16(kibo::countOf(offset, mm)) >> 8));
}

void Get_NR_VS_DI_VH_kibo()
{
    using namespace kibo;
    const typenumber::BlockLayout &layout = blockLayout();
    Anzahl_Adressen = layout.count;
    const int type = Sensor_Typnummer;
    const int base = layoutBase(type);
    // A scratch image: the writers' unmapped addresses stay the set in work.
    std::array<quint8, std::tuple_size_v<decltype(Parameter_Abbild)>> image = Parameter_Abbild;
    typenumber::walkBlock(codecs::blockLines(), layout, image);

    KiboPage *page = Form1->TabSheet_kibo;
    // The write's identity re-read leaves the AST as the user typed it: it is the
    // user's own tag, and the write is to send it.
    const bool userAst = nur_auslesen;
    page->Edit_Produktname_hov->clear();
    if (!userAst)
        page->Edit_AST_hov->clear();
    for (const Row &r : identityRows()) {
        if (!writtenFor(r.types, type))
            continue;
        if (userAst && r.edit && QLatin1String(r.edit) == QLatin1String("Edit_AST_hov"))
            continue;
        take(r, image, base, Step::Identity);
    }

    Form1->Edit_VS->setText(Softwarestand_Text);
    Form1->Edit_FAN1->setText(QString::number(FAN1_Nummer));
    Form1->Edit_FAN2->setText(QString::number(FAN2_Nummer));
    // A fyrf or hovf block holds no calibration: its edits show the values kept.
    showCalibration();
    showCompensation();
    refreshTable();
}

void MemoToVars_kibo()
{
    using namespace kibo;
    // The tag's type number places the layout; the block's own one (relative 0) picks
    // the factors and branches afterwards.
    const int base = layoutBase(Sensor_Typnummer);
    typenumber::readBlock(codecs::blockLines(), blockLayout());
    const std::span<const quint8> image(Parameter_Abbild);
    Wert_LT = Parameter_Abbild[size_t(base + 62)];
    refreshTable();

    for (auto rows : {parameterLayout(), fixedPart()})
        for (const Row &r : rows)
            if (writtenFor(r.types, Sensor_Typnummer) && takenFromFile(r))
                take(r, image, base, Step::Reader);

    // The block holds half the on-delay unless bit 6 of flag register 1 is set.
    if (!(Flags_F1 & 0x40))
        Haltezeit_kleiner = 2 * Haltezeit_kleiner;
    // Type 5 takes these from output 2's points as they stood before the block (its
    // rows hold other values there); type 4 keeps the hysteresis of relative 40.
    if (Sensor_Typnummer != 4) {
        Hysterese_HA = Wert_YA - Wert_XA;
        Hysterese_HB = Wert_XB - Wert_YB;
        Hysterese_HC = Wert_YC - Wert_XC;
        Hysterese_HD = Wert_XD - Wert_YD;
    }
    if (Wert_GT > Wert_DR)
        Wert_GT = Wert_DR;
}
