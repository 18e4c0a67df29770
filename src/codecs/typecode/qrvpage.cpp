// The qrv page: operating mode and trigger mode in F1, output functions in F2, the
// sensor variant in F4 with its mounting distance, and the four material rows.
#include "codecs/typecode/qrv.h"
#include "codecs/typecode/qrvpage.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "editors/hooks.h"
#include "link/helpers.h"
#include "model/expert/form1.h"
#include "model/expert/page_qrv.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/mounting.h"
#include "shell/panels/panelrules.h"
#include "shell/panels/qrvmaterial.h"
#include "shell/panels/qrvsheet.h"
#include "shell/state.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <cmath>

namespace qrv {

namespace {

using TS = TriggerSelector;

// The four tests on F1, in order; the last that holds names the mode.
struct ModeTest {
    // A test holds when F1, reduced to the bits of `mask`, equals `value`; bits outside the mask
    // do not matter.
    quint8 mask, value;
    int mode;
};
// The order is part of the rule, because more than one test can hold for the same byte.
const ModeTest kModeTests[] = {
    {0x09, 0x01, 2}, // bit 0 set, bit 3 clear
    {0x0A, 0x02, 3}, // bit 1 set, bit 3 clear
    {0x0C, 0x04, 0}, // bit 2 set, bit 3 clear
    {0x0C, 0x0C, 1}, // bits 2 and 3 set
};

// What a mode writes into F1 (the bits of `mask`) and what it shows.
struct ModeRow {
    // The pattern has to lie within the mask, or withMode would set bits it claims to keep.
    quint8 mask, pattern;
    TS selector;
    bool freeRun;
};
// Indexed by the mode number, so the rows must stay in this order. Each pattern has to name its
// own mode again in modeOf: 0x42, for instance, passes only the second test and gives mode 3.
const ModeRow kModes[] = {
    {0x4F, 0x04, TS::None, true},         // 0 Free Run, 3 classes + 1 teach-in
    {0x4F, 0x0C, TS::None, true},         // 1 Free Run, 4 teach-in
    {0x0F, 0x01, TS::Triggermode, false}, // 2 Trigger Mode, bit 6 kept
    {0x4F, 0x42, TS::PTriggermode, false}, // 3 trigger with the high repetition rate
};

// The input table: the states of C1, C2, C3 that choose each material row.
struct InputRow {
    const char *freeRun[3];
    const char *trigger[3];
};
// Rows are M1 to M4, columns C1 to C3. In the trigger modes the whole C2 column and the whole M2
// row are dashes, and Show_Triggermode_qrv hides both.
const InputRow kInputs[] = {
    {{"0", "0", "0"}, {"0", "-", "0"}},
    {{"0", "1", "0"}, {"-", "-", "-"}},
    {{"1", "0", "0"}, {"0", "-", "1"}},
    {{"1", "1", "0"}, {"1", "-", "0"}},
};

// The trigger selectors by F1 bit 6 (level) and a, bit 7 with the npn output inverting it.
struct TriggerRow {
    bool level, a;
    TriggerItems items;
};
// Covers all four combinations of the two flags. Without the level bit the second selector has no
// item of its own, hence the -1.
const TriggerRow kTriggers[] = {
    {true, true, {2, 0}},
    {true, false, {3, 1}},
    {false, true, {0, -1}},
    {false, false, {1, -1}},
};

// Each of these variants is named by exactly one of the three bits.
const Variant kVariants[] = {
    {0x04, "qrv+2", 20, 40, true},
    {0x08, "qrv+4", 20, 60, false},
    {0x10, "qrv+5", 30, 70, false},
};
// Stands for every other pattern: none of the three bits, or several at once such as 0x0C.
const Variant kOtherVariant{0x00, "qrv+", 20, 70, false};
constexpr quint8 kVariantBits = 0x1C;

struct OutputRow {
    const char *f2;
    OutputItems items;
};
// Compared as whole texts. The last two patterns differ from 10001001 and 00100001 only in bit 1
// and show the same items as those.
const OutputRow kOutputs[] = {
    {"11011110", {0, 0}}, {"01110110", {1, 0}}, {"01111110", {2, 0}}, {"11010100", {3, 0}},
    {"10001001", {0, 1}}, {"00100001", {1, 1}}, {"00101011", {2, 1}}, {"10000001", {3, 1}},
    // What the output selectors send for these two pairs: they show again after a re-read.
    {"10001011", {0, 1}}, {"00100011", {1, 1}},
};

// The material rows M1 to M4: their names in the free-run modes, registers and controls.
struct MaterialRow {
    const char *nameLabel;
    const char *name;
    // The registers do not follow the row order: M3 has the lowest of each group (52, 61, 67), and
    // register 55 belongs to no row. They cannot be worked out from the row number.
    int gain, threshold, pulses; // addresses
    const char *classSelector;
    const char *classFilterBit;
    const char *filterBox;
    const char *button;
};
// clang-format off
const MaterialRow kMaterials[] = {
    {"Label_M1", QT_TRANSLATE_NOOP("QrvSheet", "Standard"),      53, 62, 68, "SpinEdit_standard", "CheckBox_BK000_7", "CheckBox_DBF_standard", "LbButton_Standard"},
    {"Label_M2", QT_TRANSLATE_NOOP("QrvSheet", "Dick"),          54, 63, 69, "SpinEdit_G2",       "CheckBox_BK010_7", "CheckBox_DBF_G2",       "LbButton_Grammatur2"},
    {"Label_M3", QT_TRANSLATE_NOOP("QrvSheet", "Dünn"),          52, 61, 67, "SpinEdit_G3",       "CheckBox_BK100_7", "CheckBox_DBF_G3",       "LbButton_Grammatur3"},
    {"Label_M4", QT_TRANSLATE_NOOP("QrvSheet", "Teach-in-Wert"), 56, 64, 70, "SpinEdit_TW",       "CheckBox_BK110_7", "CheckBox_DBF_TW",       "LbButton_TeachWert"},
};
// clang-format on
constexpr int kMountingRegister = 44;

QrvSheet *sheet() { return MainDlg->qrv; }

// Finds a control of the main window by name and type; null without a window or a match, so
// callers test the result.
template <class T>
T *mainNamed(const char *name)
{
    return MainDlg ? MainDlg->findChild<T *>(QLatin1String(name)) : nullptr;
}

// The eight characters of a flag edit as a byte, the first being bit 7.
quint8 bitsOf(const char *edit)
{
    const QString text = editors::formText(edit);
    quint8 v = 0;
    // The text 10000100 gives 0x84. Missing characters count as 0 and those after the eighth are
    // ignored.
    for (int k = 0; k < 8; ++k)
        if (k < text.size() && CharIsOne(text.at(k)))
            v |= quint8(0x80 >> k);
    return v;
}

bool f4Box(int bit) { return editors::formChecked(QStringLiteral("F4qrv_%1").arg(bit).toLatin1().constData()); }

// Reads the check boxes and not the edit, so F4qrvToCheckBoxes has to run first after a new set is
// read.
quint8 variantBitsOfBoxes() { return quint8((f4Box(2) ? 0x04 : 0) | (f4Box(3) ? 0x08 : 0) | (f4Box(4) ? 0x10 : 0)); }

QString translated(const char *text) { return QCoreApplication::translate("QrvSheet", text); }
const char *const kTeachIn = QT_TRANSLATE_NOOP("QrvSheet", "Teach-in");

void setInputTable(bool freeRun)
{
    // The label names count from 1: r = 2 and c = 0 address Label_M3C1. A label that is not found
    // is passed over.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            if (auto *l = mainNamed<QLabel>(QStringLiteral("Label_M%1C%2").arg(r + 1).arg(c + 1).toLatin1().constData()))
                l->setText(QLatin1String(freeRun ? kInputs[r].freeRun[c] : kInputs[r].trigger[c]));
}

void setMaterialRowM2Visible(bool on)
{
    // Label_M2C2 is not in this list, as Show_Triggermode_qrv switches it together with the rest
    // of the C2 column.
    QrvSheet *s = sheet();
    QrvMaterialPanel *p = s->Visualisierung;
    for (QWidget *w : std::initializer_list<QWidget *>{s->Label_M2, s->Label_M2C1, s->Label_M2C3, p->Label_ID_G2,
                                                        p->CheckBox_DBF_G2, p->LbButton_Grammatur2})
        w->setVisible(on);
}

// The mode's F1 pattern; with `keepUnnamed` an F1 that names no mode stays as read.
void setBetriebsart(bool keepUnnamed)
{
    QrvSheet *s = sheet();
    QrvMaterialPanel *p = s->Visualisierung;
    QLabel *names[] = {s->Label_M1, s->Label_M2, s->Label_M3, s->Label_M4};
    // Every call starts from the material names and hidden buttons, so that leaving mode 1 takes
    // its teach-in names and controls away again.
    for (int r = 0; r < 4; ++r)
        names[r]->setText(translated(kMaterials[r].name));
    s->Label_factorysetting->hide();
    for (QPushButton *b : {p->LbButton_1, p->LbButton_2, p->LbButton_3})
        b->hide();

    // The mode comes from the selector and not from F1. During the set-up Show_Triggermode_qrv
    // must therefore have moved the selector to the mode of F1 before.
    const int mode = s->RadioGroup_Betriebsart->itemIndex();
    const quint8 f1 = bitsOf("Edit_F1qrv");
    if (mode == 1) {
        for (int r = 0; r < 4; ++r)
            names[r]->setText(translated(kTeachIn) + QStringLiteral(" %1").arg(r + 1));
        s->Label_factorysetting->show();
        for (QPushButton *b : {p->LbButton_1, p->LbButton_2, p->LbButton_3})
            b->show();
    }
    // A sensor whose F1 names no mode keeps it: the selector shows the last sensor's.
    if (mode >= 0 && mode < 4 && !(keepUnnamed && !modeOf(f1)))
        if (QLineEdit *e = editors::formEdit("Edit_F1qrv"))
            e->setText(codecs::flagString(withMode(f1, mode)));
    // The buttons repeat the row names, so this waits until mode 1 has had its chance to replace
    // them.
    for (int r = 0; r < 4; ++r)
        if (auto *b = mainNamed<QPushButton>(kMaterials[r].button))
            b->setText(names[r]->text());
    // The edit's text may have changed above; the check boxes are brought into line with it.
    F1qrvToCheckBoxes();
}

void showVariantAndMountingDistance()
{
    // Needs the F4 boxes in step with the edit. The reference points into the constant tables and
    // stays valid after the call.
    const Variant &v = variantOf(variantBitsOfBoxes());
    Form1->Label_angSensor->setText(QLatin1String(v.label));
    MountingDistance *m = sheet()->mounting;
    // The register of a distance the variant's own formula stands for.
    m->alternativeFormula = [] { return variantOf(variantBitsOfBoxes()).alternative; };
    // The formula is handed over beforehand as a function that looks at the boxes on each call, so
    // a later change of the variant counts without showing the distance again.
    m->show(v.smallest, v.largest, codecs::Abbild(kMountingRegister - 1), v.alternative);
}

void showOutputFunctions()
{
    // With an unknown pattern the selectors keep the items they had.
    const std::optional<OutputItems> items = outputItems(editors::formText("Edit_F2qrv"));
    if (!items)
        return;
    // Showing the sensor's outputs sends nothing back into F2.
    QrvSheet *s = sheet();
    const QSignalBlocker quietD1(s->RadioGroup_D1);
    const QSignalBlocker quietD2(s->RadioGroup_D2);
    s->RadioGroup_D1->setItemIndex(items->d1);
    s->RadioGroup_D2->setItemIndex(items->d2);
}

void showMaterials()
{
    QrvMaterialPanel *p = sheet()->Visualisierung;
    const expert::MaterialTable &table = Form1->TabSheet_qrv->table();
    for (int r = 0; r < 4; ++r) {
        const MaterialRow &m = kMaterials[r];
        p->showId(r);
        if (auto *f = mainNamed<QCheckBox>(m.filterBox))
            f->setChecked(editors::formChecked(m.classFilterBit));
        if (SpinEdit *c = mainNamed<SpinEdit>(m.classSelector)) {
            // The limits come first: a value set before them would be held to the range of the
            // previous table. The selector's value is the row of the material table found for the
            // three bytes of gain, threshold and pulses.
            c->setLimits(0, int(table.rows().size()) - 1);
            c->setValue(table.rowOf(codecs::Abbild(m.gain - 1), codecs::Abbild(m.threshold - 1),
                                    codecs::Abbild(m.pulses - 1)));
        }
    }
}

} // namespace

// The main window is searched first, the expert form only when it has no such spin edit; null when
// neither has one.
SpinEdit *spinEdit(const char *name)
{
    if (auto *s = mainNamed<SpinEdit>(name))
        return s;
    return Form1 ? Form1->findChild<SpinEdit *>(QLatin1String(name)) : nullptr;
}

// An empty text, not "0", stands for a missing control, so that it cannot pass for a real value.
QString spinText(const char *name)
{
    const SpinEdit *s = spinEdit(name);
    return s ? QString::number(s->value()) : QString();
}

std::optional<int> modeOf(quint8 f1)
{
    std::optional<int> mode;
    // No stop at the first hit: 0x05 passes the first test (mode 2) and the third (mode 0), and
    // the result is 0. For 0x00 or 0x08 no test holds and the result stays empty.
    for (const ModeTest &t : kModeTests)
        if ((f1 & t.mask) == t.value)
            mode = t.mode;
    return mode;
}

// `mode` must be 0 to 3, as it indexes the table unchecked. From 0x91 to mode 3: the mask 0x4F
// leaves 0x90, and the pattern 0x42 makes it 0xD2.
quint8 withMode(quint8 f1, int mode)
{
    const ModeRow &m = kModes[mode];
    return quint8((f1 & ~m.mask) | m.pattern);
}

// The same range of 0 to 3 applies here; callers pass only what modeOf has named.
TriggerSelector selectorOf(int mode) { return kModes[mode].selector; }

TriggerItems triggerItems(quint8 f1, bool npn)
{
    const bool level = f1 & 0x40;
    // The npn output swaps the meaning of bit 7. For 0xC0 the items are {2, 0} without it and {3,
    // 1} with it.
    const bool a = bool(f1 & 0x80) != npn;
    for (const TriggerRow &r : kTriggers)
        if (r.level == level && r.a == a)
            return r.items;
    // Not reached, since the table holds every combination; it only completes the function.
    return {0, -1};
}

const Variant &variantOf(quint8 f4)
{
    // The other F4 bits are masked out first: 0x0A becomes 0x08 and gives qrv+4.
    for (const Variant &v : kVariants)
        if ((f4 & kVariantBits) == v.bits)
            return v;
    return kOtherVariant;
}

double mountingDistanceMm(const Variant &v, int b)
{
    // Only the choice of formula is taken from the variant; its smallest and largest distance do
    // not limit the result.
    return MountingDistance::distanceMm(b, v.alternative);
}

std::optional<OutputItems> outputItems(const QString &f2)
{
    for (const OutputRow &r : kOutputs)
        if (f2 == QLatin1String(r.f2))
            return r.items;
    return std::nullopt;
}

// Applies the page rules to a set just read. The check boxes are synchronised first because the
// later steps read them: the variant from F4 bits 2 to 4, the trigger items from F4 bit 1 and the
// filters from bit 7 of the class bytes. Show_Triggermode_qrv must precede setBetriebsart, which
// takes the mode from the selector.
void setUpPage()
{
    F1qrvToCheckBoxes();
    F2qrvToCheckBoxes();
    F3qrvToCheckBoxes();
    F4qrvToCheckBoxes();
    BK000ToCheckBoxes();
    BK010ToCheckBoxes();
    BK100ToCheckBoxes();
    BK110ToCheckBoxes();
    showVariantAndMountingDistance();
    showOutputFunctions();
    Show_Triggermode_qrv();
    // With true, showing a sensor whose F1 names no mode does not alter that byte.
    setBetriebsart(true);
    Set_Triggermode_qrv();
    showMaterials();
}

panels::QrvHooks pageHooks()
{
    panels::QrvHooks h;
    // The handlers get the variant that writes the chosen mode into F1 in any case, not the
    // careful one of the set-up.
    h.Set_Betriebsart_qrv = Set_Betriebsart_qrv;
    h.Show_Triggermode_qrv = Show_Triggermode_qrv;
    h.Set_Triggermode_qrv = Set_Triggermode_qrv;
    h.F2qrvToCheckBoxes = F2qrvToCheckBoxes;
    h.F3qrvToCheckBoxes = F3qrvToCheckBoxes;
    return h;
}

} // namespace qrv

void F1qrvToCheckBoxes() { codecs::syncFlagEditor("Set_F1qrv"); }
void F2qrvToCheckBoxes() { codecs::syncFlagEditor("Set_F2qrv"); }
void F3qrvToCheckBoxes() { codecs::syncFlagEditor("Set_F3qrv"); }
void F4qrvToCheckBoxes() { codecs::syncFlagEditor("Set_F4qrv"); }
// The class byte editors are registered under names ending in Click; these must match the names
// used when the edits are filled.
void BK000ToCheckBoxes() { codecs::syncFlagEditor("CheckBox_BK000Click"); }
void BK010ToCheckBoxes() { codecs::syncFlagEditor("CheckBox_BK010Click"); }
void BK100ToCheckBoxes() { codecs::syncFlagEditor("CheckBox_BK100Click"); }
void BK110ToCheckBoxes() { codecs::syncFlagEditor("CheckBox_BK110Click"); }

void Show_Triggermode_qrv()
{
    QrvSheet *s = qrv::sheet();
    const std::optional<int> mode = qrv::modeOf(qrv::bitsOf("Edit_F1qrv"));
    // When F1 names no mode this is false: the C2 column and row M2 disappear, while the trigger
    // selectors, the input table and the mode selector stay as they were.
    const bool c2 = mode && qrv::kModes[*mode].freeRun;
    if (mode) {
        const qrv::TriggerSelector t = qrv::selectorOf(*mode);
        s->RadioGroup_Triggermode->setVisible(t == qrv::TriggerSelector::Triggermode);
        s->RadioGroup_PTriggermode->setVisible(t == qrv::TriggerSelector::PTriggermode);
        qrv::setInputTable(c2);
    }
    s->Label_C2->setEnabled(c2);
    for (QLabel *l : {s->Label_M1C2, s->Label_M2C2, s->Label_M3C2, s->Label_M4C2})
        l->setVisible(c2);
    qrv::setMaterialRowM2Visible(c2);
    if (mode)
        s->RadioGroup_Betriebsart->setItemIndex(*mode);
    // Asks the selector, not `mode`, so without a named mode the earlier selection decides.
    s->Visualisierung->LbButton_2->setVisible(s->RadioGroup_Betriebsart->itemIndex() == 1);
}

// The user's choice: it replaces the mode bits even if F1 named no mode before.
void Set_Betriebsart_qrv() { qrv::setBetriebsart(false); }

void Set_Triggermode_qrv()
{
    QrvSheet *s = qrv::sheet();
    // Bits 6 and 7 come from the F1 edit but the npn state from an F4 check box, so both must be
    // up to date.
    const qrv::TriggerItems t = qrv::triggerItems(qrv::bitsOf("Edit_F1qrv"), editors::formChecked("F4qrv_1"));
    s->RadioGroup_Triggermode->setItemIndex(t.trigger);
    // A -1 leaves the second selector on its present item.
    if (t.ptrigger >= 0)
        s->RadioGroup_PTriggermode->setItemIndex(t.ptrigger);
}
