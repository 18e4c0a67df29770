#include "codecs/typenumber/qelta.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/sensitivity.h"
#include "codecs/switchingchannels.h"
#include "codecs/typenumber/mapfill.h"
#include "codecs/typenumber/mapproduce.h"
#include "codecs/typenumber/state.h"
#include "codecs/typenumber/vrtplus_edit.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/vrtplus_units.h"
#include "codecs/typenumber/windowsetup.h"
#include "editors/analogpage.h"
#include "editors/hooks.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/expert/page_qelta.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/filterpanel.h"
#include "shell/panels/gainramppanel.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/vrtplusmainpage.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <vector>

using typenumber::imageValue;

namespace qelta {

namespace {

using typenumber::KeepRange;
using typenumber::MapRow;
using K = typenumber::Kind;
using P = typenumber::Put;
constexpr typenumber::Window F = typenumber::Window::Form1;
constexpr typenumber::Window M = typenumber::Window::Main;
constexpr const char *kNoPage = nullptr;
constexpr bool kIdentity = true;
constexpr bool kReaderOnly = false;

constexpr typenumber::BlockLayout kLayout{500, 500};

// A file brings none of these, in every mode.
const KeepRange kKeep[] = {
    {4, 15},  // serial and production numbers
    {47, 50}, // calibration VH, VL
    {77, 97}, // temperature compensation
};

// The addresses whose vrt+ rows qelta does not have.
struct Span {
    int first, last;
};
const Span kNotVrtplus[] = {
    {47, 50},   // vrt+: CH/CL
    {71, 71},   // vrt+: tenths
    {111, 142}, // vrt+: UTF-8
    {315, 499}, // vrt+: frequency, strobe, zones, tags
};

// clang-format off
const MapRow kOwn[] = {
//   first bytes kind  window target  page  identity  write  variables
    // The calibration pair goes back as it was read: no control of the window edits it.
    {47,  2, K::Number,     F, "Edit_VH",                    kNoPage, kIdentity,   {P::Image}},
    {49,  2, K::Number,     F, "Edit_VL",                    kNoPage, kIdentity,   {P::Image}},
    {71,  1, K::Number,     M, "Edit_vrtplus_MD",            kNoPage, kReaderOnly, {P::Byte}},
    {111, 32, K::Latin1Text, M, "Edit_IO_Link_AST",          typenumber::kAddonPage, kReaderOnly, {P::Characters}},
    {319, 1, K::Spin,       F, "SpinEdit_qelta_Hold_hoch",    kNoPage, kReaderOnly, {P::Value}, &Wert_Hold_hoch},
    {320, 1, K::Spin,       F, "SpinEdit_qelta_Value_hoch",   kNoPage, kReaderOnly, {P::Value}, &Wert_Value_hoch},
    {321, 1, K::Spin,       F, "SpinEdit_qelta_Hold_mittel",  kNoPage, kReaderOnly, {P::Value}, &Wert_Hold_mittel},
    {322, 1, K::Spin,       F, "SpinEdit_qelta_Value_mittel", kNoPage, kReaderOnly, {P::Value}, &Wert_Value_mittel},
    {323, 1, K::Spin,       F, "SpinEdit_qelta_Hold_gering",  kNoPage, kReaderOnly, {P::Value}, &Wert_Hold_gering},
    {324, 1, K::Spin,       F, "SpinEdit_qelta_Value_gering", kNoPage, kReaderOnly, {P::Value}, &Wert_Value_gering},
    {325, 1, K::None,       F, nullptr,                       kNoPage, kReaderOnly, {P::Variable}, nullptr, nullptr, nullptr, &Empfindlichkeit},
    {326, 2, K::Spin,       F, "SpinEdit_qelta_Strobetime",   kNoPage, kReaderOnly, {P::Value}, nullptr, &Wert_ST},
};
// clang-format on

bool replaced(int address)
{
    return std::any_of(std::begin(kNotVrtplus), std::end(kNotVrtplus),
                       [address](const Span &s) { return address >= s.first && address <= s.last; });
}

std::vector<MapRow> buildLayout()
{
    std::vector<MapRow> rows;
    for (auto part : {vrtplus::headLayout(), vrtplus::fullLayout()})
        for (const MapRow &r : part)
            if (!replaced(r.first))
                rows.push_back(r);
    rows.insert(rows.end(), std::begin(kOwn), std::end(kOwn));
    std::stable_sort(rows.begin(), rows.end(), [](const MapRow &a, const MapRow &b) { return a.first < b.first; });
    return rows;
}

typenumber::FillRules fillRules()
{
    typenumber::FillRules rules;
    rules.outputModeAt = 319; // the first row after the output configuration
    return rules;
}


constexpr double kStrobeUnitsPerMm = 5.822;

// vrt+'s count edits with qelta's channel rules.
codecs::SwitchingFamily qeltaFamily()
{
    codecs::SwitchingFamily f = vrtplus::switchingFamily();
    f.antivalentType = -1;
    f.resetOutputMode = true;
    f.orderEveryMode = true;
    f.ssc1OffsetFar = 9998;
    f.rebuildSsc2List = false;
    f.writesTeachPin = true;
    return f;
}

const codecs::SwitchingFamily &family()
{
    static const codecs::SwitchingFamily f = qeltaFamily();
    return f;
}

SensitivityPanel *panel() { return MainDlg->addon->vrtplusMain->sensitivity; }
QeltaEmpfindlichkeitPage *page() { return Form1->TabSheet_qelta_Empfindlichkeit; }

codecs::RampPage rampPage()
{
    QeltaEmpfindlichkeitPage *p = page();
    return {p->ComboBox_qelta_Value, p->ComboBox_qelta_Hold, p->ComboBox_qelta_VH_length,
            p->SpinEdit_qelta_Value_gering, p->SpinEdit_qelta_Hold_gering};
}

// The sensitivity spins of the expert page by the decoded values.
struct LevelSpin {
    SpinEdit *QeltaEmpfindlichkeitPage::*spin;
    const quint8 *value;
};
const LevelSpin kLevels[] = {
    {&QeltaEmpfindlichkeitPage::SpinEdit_qelta_Hold_hoch, &Wert_Hold_hoch},
    {&QeltaEmpfindlichkeitPage::SpinEdit_qelta_Value_hoch, &Wert_Value_hoch},
    {&QeltaEmpfindlichkeitPage::SpinEdit_qelta_Hold_mittel, &Wert_Hold_mittel},
    {&QeltaEmpfindlichkeitPage::SpinEdit_qelta_Value_mittel, &Wert_Value_mittel},
    {&QeltaEmpfindlichkeitPage::SpinEdit_qelta_Hold_gering, &Wert_Hold_gering},
    {&QeltaEmpfindlichkeitPage::SpinEdit_qelta_Value_gering, &Wert_Value_gering},
};

void sensitivityAndRamp()
{
    SensitivityPanel *s = panel();
    // Check_ST below shows a ramp row, which would take the place of the pair read.
    const quint8 value = Wert_Value_gering, hold = Wert_Hold_gering;
    for (const LevelSpin &l : kLevels)
        typenumber::setSpinValue(page()->*l.spin, *l.value);
    s->setRampVisible(false);
    page()->SpinEdit_qelta_Strobetime->setValue(Wert_ST);
    typenumber::setSpinValue(s->SpinEdit_StrobeWay, int(std::nearbyint(Wert_ST / kStrobeUnitsPerMm)));
    codecs::setupThirdItem(s, true);
    codecs::selectSensitivity(s);
    const codecs::RampPage ramp = rampPage();
    // A pair the table does not hold stays the block's, and no row pretends to be it.
    if (codecs::rebuildRampList(s, ramp, true))
        return;
    for (QComboBox *c : {ramp.value, ramp.hold, ramp.length, s->ComboBox_VH_End})
        c->setCurrentIndex(-1);
    Wert_Value_gering = value;
    Wert_Hold_gering = hold;
    typenumber::setSpinValue(ramp.valueGering, value);
    typenumber::setSpinValue(ramp.holdGering, hold);
}

// Far and near set point in millimetres at this block's unit.
void setPoints()
{
    const double a = codecs::countEditMm(family(), family().channel[0].sp1);
    const double b = codecs::countEditMm(family(), family().channel[1].sp1);
    SSC1_SP1 = qMin(a, b);
    SSC2_SP1 = qMax(a, b);
}

void switches()
{
    VrtplusMainPage *p = MainDlg->addon->vrtplusMain;
    // Their click handlers write the inverse into the flag boxes these come from.
    const QSignalBlocker quietTemp(p->CheckBox_vrtplus_Tempkomp);
    const QSignalBlocker quietPin(p->CheckBox_vrtplus_Teach_Pin5);
    p->CheckBox_vrtplus_Tempkomp->setChecked(editors::formChecked("CheckBox_TK_Flags_1"));
    p->CheckBox_vrtplus_Teach_Pin5->setChecked(!editors::formChecked("CheckBox_TeachIn_Flags_0"));
}

} // namespace

const typenumber::BlockLayout &blockLayout() { return kLayout; }

std::span<const KeepRange> keepSet() { return kKeep; }

std::span<const MapRow> layout()
{
    static const std::vector<MapRow> rows = buildLayout();
    return rows;
}

FamilyRoutines routines()
{
    FamilyRoutines r;
    r.reader = MemoToVars_qelta;
    r.filler = VarsToEdits_qelta;
    r.setup = DoSettings4qelta;
    r.writer = EditToMemoParams_qelta;
    r.identity = Get_NR_VS_DI_VH_qelta;
    return typenumber::underFillFlag(r);
}

} // namespace qelta

void Get_NR_VS_DI_VH_qelta()
{
    const QStringList notes = typenumber::readBlock(codecs::blockLines(), qelta::kLayout);
    ParamList->Memo_Head->lines()->setList(notes);
    for (const typenumber::MapRow &r : qelta::layout())
        if (r.identity && r.window == typenumber::Window::Form1)
            typenumber::fill(r, qelta::fillRules());
}

void MemoToVars_qelta()
{
    typenumber::readBlock(codecs::blockLines(), qelta::kLayout, qelta::kKeep);
    const typenumber::FillRules rules = qelta::fillRules();
    for (const typenumber::MapRow &r : qelta::layout()) {
        if (r.first == rules.outputModeAt)
            Form1->Edit_OM->setText(Wert_OM);
        // A file's calibration pair is not the sensor's: the edits keep theirs.
        if (aus_Datei && r.first >= 47 && r.first <= 50)
            continue;
        typenumber::fill(r, rules);
    }
    ST_Flag = true;
}

void VarsToEdits_qelta()
{
    if (!Form1 || !MainDlg)
        return;
    Form1->Edit_OT->setText(QString::number(Ausgangskonfiguration));
    codecs::selectOutputItem(Ausgangskonfiguration);
    codecs::showDecodedDistances();
    codecs::fillFlagsFromCaption("Set_SSC1_Flags");
    codecs::fillFlagsFromCaption("Set_SSC2_Flags");
    for (const int channel : {1, 2}) {
        const quint8 code = channel == 1 ? SSC1_Modus : SSC2_Modus;
        int item = 0;
        for (const typenumber::ModeCode &m : vrtplus::modeCodes())
            if (m.code == code && !m.ssc2Only)
                item = m.item;
        MainDlg->ssc->channel(channel).ComboBox_Modus->setCurrentIndex(item);
    }
    for (const char *editor : {"Set_ASC1_Flags", "Set_Messung_Flags", "Set_TK_Flags", "Set_TeachIn_Flags",
                               "Set_MFSE_Flags", "Set_MAX14827_Flags", "Set_Anzeige_Flags"})
        codecs::fillFlagsFromCaption(editor);
    // After the measurement flags: the set points in this block's own unit, and the
    // foreground suppression and range that bound the ramp start from this block, not
    // from the set shown before (the set-up decodes them again, to the same values).
    qelta::setPoints();
    Wert_FS = codecs::countEditMm(qelta::family(), qelta::family().fs);
    Wert_DR = codecs::countEditMm(qelta::family(), qelta::family().dr);
    qelta::sensitivityAndRamp();
}

void Handle_SSC_Modus_qelta() { codecs::decodeSwitchingChannels(qelta::family()); }

void EditsToVars_qelta() { codecs::editorsToFlags(qelta::family()); }

void EditToMemoParams_qelta()
{
    // The unit as the block in work has it, before the first step touches a flag byte.
    typenumber::ProduceRules rules;
    rules.unit = codecs::distanceUnit_vrtplus();
    rules.textPad = 0;
    rules.modeCodes = vrtplus::modeCodes();
    EditsToVars_qelta();
    const QStringList block =
        typenumber::producedBlock(Sensor_Typ, qelta::kLayout, {qelta::layout()}, Sensor_Typnummer, rules);
    Anzahl_Adressen = qelta::kLayout.count;
    Form1->TabSheet_parameter->MemoParams->lines()->setList(block);
}

void DoSettings4qelta()
{
    typenumber::keepingLocks([] {
        TMainDlg *m = MainDlg;
        typenumber::commonSetup();
        qelta::switches();
        m->analog->CheckBox_MP->setVisible(false);
        m->analog->CheckBox_MP->setChecked(false);
        typenumber::channelModes(Handle_SSC_Modus_qelta);
        typenumber::analogSlope();
        typenumber::takeVersion();
        Form1->Label_gelSensor->setText(QStringLiteral("vrt+"));
        typenumber::hysteresisSpins();
        typenumber::repetitionRate(0.1);
        typenumber::referenceTemperature();
        typenumber::openerD2();
        typenumber::delaySpins();
        m->filter->ComboBox_vrtplus_FiltertypChange();
        typenumber::delayTabs();
        m->startScreen->setVisible(false);
    });
}
