// The gak and gav codec: the vrt group's walk and register writer over one map (27 to
// 70 without 63; the default bank copies 32 to 62). The image keeps register N at
// element N - 1; from the display filler on, register 34 holds the threshold in percent.
#include "codecs/typecode/gak.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typecode/maprows.h"
#include "codecs/typecode/qrv.h"
#include "editors/hooks.h"
#include "editors/outputpages.h"
#include "link/state.h"
#include "model/expert/outside.h"
#include "model/expert/page_gak.h"
#include "model/state.h"
#include "service/form_etiketten.h"
#include "shell/mainwindow.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/mounting.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/sperren.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <cmath>

namespace {

using vrt::In;
using vrt::Out;

constexpr double kPercentStep = 1.28;
constexpr int kThreshold = 34;
constexpr int kSwiftLearnType = 169; // the gak with the teach method choice
constexpr int kLastCopied = 62;

GakPage *expertPage() { return Form1->TabSheet_gak; }
LabelPanels *panel() { return MainDlg->labels; }

// clang-format off
const vrt::MapRow kMap[] = {
    {27, 3,  In::Serial,   Out::Serial,   nullptr, nullptr, nullptr, "FAN1"},
    {30, 2,  In::DeviceId, Out::DeviceId, nullptr, nullptr, nullptr, "DI"},
    {32, 2,  In::Ignore,   Out::Image,    nullptr, nullptr, nullptr, ""},
    {34, 1,  In::Ignore,   Out::Byte,     nullptr,
     QB_TEXT(QString::number(gak::rawOfPercent(codecs::Abbild(kThreshold - 1)))), nullptr, "Schaltschwelle"},
    {35, 13, In::Ignore,   Out::Image,    nullptr, nullptr, nullptr, ""},  // 35 flag time, 44 mounting distance
    {48, 1,  In::Ignore,   Out::Flags,    nullptr, QB_FLAGS("Set_F1gak"), nullptr, "F1gak"},
    {49, 1,  In::Ignore,   Out::Flags,    nullptr, QB_FLAGS("Set_F2gak"), nullptr, "F2gak"},
    {50, 1,  In::Ignore,   Out::Image,    nullptr, nullptr, nullptr, ""},
    {51, 1,  In::Ignore,   Out::Flags,    nullptr, QB_FLAGS("Set_F8gak"), nullptr, "F8gak"},
    {52, 10, In::Ignore,   Out::Image,    nullptr, nullptr, nullptr, ""},  // 54, 55 thresholds, 57 response, 61 pulses
    {62, 1,  In::Ignore,   Out::Byte,     nullptr,
     QB_TEXT(QString::number(expertPage()->SpinEdit_startwert_sendeimpulse->value())), nullptr, "startwert_sendeimpulse"},
    // 63 (type byte) and 71 (firmware) are the sensor's own: never written
    {64, 7,  In::Ignore,   Out::Image,    nullptr, nullptr, nullptr, ""},
};
// clang-format on

vrt::Codec makeCodec()
{
    vrt::Codec c{kMap, [] { return QStringLiteral("vrt"); }, nullptr, nullptr};
    c.copyLast = kLastCopied;
    return c;
}
const vrt::Codec kCodec = makeCodec();

// The mounting-distance range by F8 bit 2 (500 kHz).
struct MountingRow {
    bool khz500;
    int smallest, largest;
};
const MountingRow kMounting[] = {{true, 20, 30}, {false, 20, 40}};

// The response-time item by the pulse count; any other count: "automatisch".
struct ResponseRow {
    int pulses;
    int item;
};
const ResponseRow kResponse[] = {{6, 2}, {3, 3}};
constexpr int kFixedRateItem = 1;

// What tells gak and gav apart on the page.
struct VariantRow {
    const char *code;
    const char *name;
    const char *d2, *d2Switched, *d1Switched; // letters of the three captions
    bool gak;
};
const VariantRow kVariants[] = {
    {"011", "gak", "D2", "D2", "D1", true},
    {"012", "gav", "D", "D", "F", false},
};

QString trMain(const char *text) { return QCoreApplication::translate("TMainDlg", text); }
bool bitOf(quint8 v, int n) { return v & (1u << n); }

void setFlagEdit(const char *editor, quint8 value)
{
    if (expert::FlagByteEditor *e = Form1->flagEditor(editor))
        e->edit()->setText(codecs::flagString(value));
}

const VariantRow *variantOf(const QString &code)
{
    for (const VariantRow &v : kVariants)
        if (code == QLatin1String(v.code))
            return &v;
    return nullptr;
}

void showVariant(const VariantRow &v)
{
    LabelPanels *p = panel();
    OutputPages *pages = MainDlg->PageControl_Main;
    Sensor_Typ = QLatin1String(v.name);
    // The mounting-distance panel belongs to the gak; the gav has no picture of its own here.
    p->mounting->setVisible(v.gak);
    pages->setTabText(pages->indexOf(pages->TabSheet_gak), QLatin1String(v.name));
    p->RadioGroup_gav_Funktion_D2->setTitle(trMain(QT_TRANSLATE_NOOP("TMainDlg", "Funktion %1")).arg(QLatin1String(v.d2)));
    p->RadioGroup_gav_D2_geschaltet_bei->setTitle(trMain(QT_TRANSLATE_NOOP("TMainDlg", "%1 geschaltet bei")).arg(QLatin1String(v.d2Switched)));
    p->RadioGroup_gav_D1_geschaltet_bei->setTitle(trMain(QT_TRANSLATE_NOOP("TMainDlg", "%1 geschaltet bei")).arg(QLatin1String(v.d1Switched)));
    p->RadioGroup_gav_Funktion_C2->setVisible(v.gak);
    p->CheckBox_gav_autnachfuehrung->setVisible(!v.gak);
    p->CheckBox_gavTastergesperrt->setVisible(!v.gak);
    const bool swiftLearn = !v.gak || codecs::Abbild(62) == kSwiftLearnType;
    expert::setMainVisible("GroupBox_SwiftLearnMethode", swiftLearn);
}

void showResponseTime(quint8 f1)
{
    LabelPanels *p = panel();
    p->ComboBox_Ansprechzeit->setCurrentIndex(gak::responseItem(codecs::Abbild(60), bitOf(f1, 0)));
    p->ComboBox_Ansprechzeit->setToolTip(trMain(QT_TRANSLATE_NOOP("TMainDlg", "automatisch: Die Ansprechzeit stellt sich materialabhängig automatisch ein."))
                                         + QLatin1Char('\r')
                                         + trMain(QT_TRANSLATE_NOOP("TMainDlg", "senkrechte Montage: Die Ansprechzeit wird fest eingestellt auf 2 ms")));
    p->showResponseTime(Form_Etiketten ? Form_Etiketten->Get_Ansprechzeit() : 0);
}

void showMountingDistance()
{
    const bool khz500 = editors::formChecked("F8gak_2");
    for (const MountingRow &r : kMounting)
        if (r.khz500 == khz500)
            panel()->mounting->show(r.smallest, r.largest, codecs::Abbild(43), khz500);
}

// Both, upper alone or lower alone; shown without their handler, which would settle
// F8 bits 3 and 5 anew.
void showSpliceLimits(quint8 f8)
{
    TempCompPanel *t = MainDlg->tempcomp;
    const bool both = bitOf(f8, 3);
    const bool upper = both || bitOf(f8, 5);
    const QSignalBlocker quietUpper(t->CheckBox_obererGW);
    const QSignalBlocker quietLower(t->CheckBox_untererGW);
    t->CheckBox_obererGW->setChecked(upper);
    t->CheckBox_untererGW->setChecked(both || !upper);
}

} // namespace

namespace gak {

int percentOfRaw(int raw) { return int(std::nearbyint(raw / kPercentStep)); }
int rawOfPercent(int percent) { return int(std::nearbyint(percent * kPercentStep)); }

int responseItem(int pulses, bool fixedRate)
{
    if (fixedRate)
        return kFixedRateItem;
    for (const ResponseRow &r : kResponse)
        if (r.pulses == pulses)
            return r.item;
    return 0;
}

int swiftLearnItem(quint8 f2)
{
    if (!bitOf(f2, 1))
        return 0;
    return bitOf(f2, 0) ? 1 : 2;
}

FamilyRoutines routines()
{
    return {MemoToVars_gak, VarsToEdits_gak, DoSettings4gak, EditToMemoParams_gak, Get_NR_VS_DI_VH_qrv};
}

} // namespace gak

void MemoToVars_gak()
{
    vrt::readMap(kCodec);
}

void VarsToEdits_gak()
{
    quint8 &threshold = codecs::Abbild(kThreshold - 1);
    threshold = quint8(gak::percentOfRaw(threshold));
    Form1->Edit_FAN1->setText(FAN1_Text);
    Form1->Edit_VS->setText(QString::number(codecs::Abbild(62)));
    GakPage *g = expertPage();
    g->SpinEdit_Schaltschwelle->setValue(codecs::Abbild(53));
    g->SpinEdit_obereSchaltschwelle->setValue(codecs::Abbild(54));
    g->SpinEdit_AnzahlSendeimpulse->setValue(codecs::Abbild(60));
    g->SpinEdit_startwert_sendeimpulse->setValue(codecs::Abbild(61));
    // Below the pulse count even where the spin edit kept its value.
    g->SpinEdit_startwert_sendeimpulseChange();
    panel()->SpinEdit_gav_AusVerz->setValue(codecs::Abbild(34));
    Flags_F1 = codecs::Abbild(47);
    setFlagEdit("Set_F1gak", Flags_F1);
    Flags_F2 = codecs::Abbild(48);
    setFlagEdit("Set_F2gak", Flags_F2);
    Flags_F8 = codecs::Abbild(50);
    setFlagEdit("Set_F8gak", Flags_F8);
}

void DoSettings4gak()
{
    // The locks hold whichever way the set-up ends.
    const auto locks = qScopeGuard([] {
        if (Sperren)
            Sperren->Do_Sperren();
    });
    const VariantRow *variant = Sensor_Familie == QLatin1String("vrt") ? variantOf(Typcode_vrt) : nullptr;
    if (!variant) {
        ui::error(QCoreApplication::translate("TMainDlg", "Error: neither gak nor gav"));
        return;
    }
    TMainDlg *m = MainDlg;
    LabelPanels *p = panel();
    showVariant(*variant);
    codecs::applyButtonLocks();
    m->BitBtn_Print->setEnabled(true);
    m->BitBtn_Messen->setEnabled(true);
    m->BitBtn_Temp->setEnabled(false);
    Default_wird_geladen = false;
    codecs::chooseBaudItem(9);
    for (const char *n : {"CheckBox_TapSense", "CheckBox_TC", "CheckBox_DN", "CheckBox_noise_supression"})
        expert::setMainVisible(n, false);
    expert::setMainVisible("Panel_ADDON_gak", true);
    Form1->Label_gelSensor->setText(QStringLiteral("gak"));

    for (const char *e : {"Set_F1gak", "Set_F2gak", "Set_F8gak"})
        codecs::syncFlagEditor(e);
    const quint8 f1 = Flags_F1, f2 = Flags_F2, f8 = Flags_F8;
    {
        const QScopedValueRollback<bool> filling(gav_Anzeige_wird_gesetzt, true);
        p->RadioGroup_gav_Funktion_C2->setItemIndex(bitOf(f1, 7) ? 0 : 1);
        p->CheckBox_gav_autnachfuehrung->setChecked(bitOf(f8, 4));
    }
    p->RadioGroup_gav_Funktion_D2->setItemIndex(bitOf(f1, 6) ? 0 : 1);
    p->RadioGroup_gav_D2_geschaltet_bei->setItemIndex(bitOf(f1, 5) ? 1 : 0);
    p->RadioGroup_gav_D1_geschaltet_bei->setItemIndex(bitOf(f1, 4) ? 1 : 0);
    p->CheckBox_gakSync->setChecked(bitOf(f1, 1));
    // The items by the function, even where the group kept its choice.
    p->RadioGroup_gav_Funktion_D2Click();
    p->CheckBox_gavTastergesperrt->setChecked(bitOf(f1, 2));
    showResponseTime(f1);

    SpinEdit *threshold = p->SpinEdit_gak_Schaltschwelle;
    threshold->setValue(codecs::Abbild(kThreshold - 1));
    // Within the spin edit's range even where it kept its value (199 % → 95 %).
    codecs::Abbild(kThreshold - 1) = quint8(threshold->value());

    showMountingDistance();
    p->ComboBox_gak_SwiftLearn->setCurrentIndex(gak::swiftLearnItem(f2));
    // Arranges the teach groups and the sentence of the label or splice sensor.
    p->Handle_PlainLearnTeach();
    showSpliceLimits(f8);
    m->startScreen->setVisible(false);
}

void EditToMemoParams_gak()
{
    vrt::writeMap(kCodec);
}
