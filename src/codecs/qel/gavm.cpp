/*
 * Moves a gavm parameter block between its text lines, the image, the edits and the panel
 * controls. A full read runs MemoToVars_gavm, which takes the lines into the image, then
 * VarsToEdits_gavm, which fills the edits by kMap, then DoSettings4gavm, which derives the panel
 * from the flag boxes and recipe edits and so needs them filled. EditToMemoParams_gavm goes the
 * other way with the same kMap, but takes the identity bytes from the record made at reading.
 * Get_NR_VS_DI_VH_gavm picks a few identity values straight from the lines, without reading the
 * image.
 */
#include "codecs/qel/gavm.h"

#include "codecs/format.h"
#include "codecs/typenumber/windowsetup.h"
#include "editors/hooks.h"
#include "editors/widgets.h"
#include "model/expert/common.h"
#include "model/expert/flageditor.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/labelpanels.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/state.h"
#include "ui/controls.h"
#include "ui/memo.h"
#include "ui/retranslate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

using namespace codecs::dump;
using C = Control;
using F = Filled;
using W = Window;

// Recording and writing must use the same tag, since the identity record answers only for the tag
// it was begun with.
const QString kTag = QStringLiteral("gavm");

// clang-format off
const Row kMap[] = {
    // A file's identity edits are not shown: they keep the sensor's.
    {0,  4, C::Number, W::Form1, "Edit_DI",                   F::NotFromFile},
    {4,  4, C::Number, W::Form1, "Edit_serial",               F::Never},
    {8,  4, C::Number, W::Form1, "Edit_FAN1",                 F::NotFromFile},
    {12, 4, C::Number, W::Form1, "Edit_FAN2",                 F::NotFromFile},
    {16, 4, C::Number, W::Form1, "Edit_VS",                   F::Never},
    {20, 4, C::Flags,  W::Form1, "Label_Flags0_gav",          F::Always, "Set_F0gav"},
    {24, 4, C::Number, W::Form1, "MaskEdit_Flags1_gav",       F::Always},
    {28, 2, C::Number, W::Form1, "MaskEdit_IOL_CRC",          F::Always},
    {30, 1, C::Number, W::Form1, "MaskEdit_IOL_Locks",        F::Always},
    {31, 1, C::Number, W::Form1, "MaskEdit_IOL_Update",       F::Always},
    {32, 1, C::Spin,   W::Main,  "SpinEdit_gavm_AusVerzS1",   F::Always},
    {33, 1, C::Number, W::Form1, "MaskEdit_AusschaltverzS2",  F::Always},
    {34, 1, C::Number, W::Form1, "MaskEdit_Sendefrequenz",    F::Always},
    {35, 1, C::Number, W::Form1, "MaskEdit_Gabelweite",       F::Always},
    {36, 1, C::Number, W::Form1, "MaskEdit_Temperaturoffset", F::Always},
    {37, 1, C::Spin,   W::Main,  "SpinEdit_gavm_Schaltschwelle", F::Always},
    {38, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher0",  F::Always},
    {39, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher1",  F::Always},
    {40, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher2",  F::Always},
    {41, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher3",  F::Always},
    {42, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher4",  F::Always},
    {43, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher5",  F::Always},
    {44, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher6",  F::Always},
    {45, 1, C::Number, W::Form1, "MaskEdit_Rezeptspeicher7",  F::Always},
};
// clang-format on

// Device ID, serial, FAN1, FAN2 and firmware: the sensor's own.
constexpr int kIdentityLast = 19;

// The addresses first to last, both included, share one name. The rows must run from 0 to 37
// without a gap or overlap, because captions() appends them in turn and a caption's position is
// its address.
struct Caption {
    int first, last;
    const char *name;
};
// clang-format off
const Caption kCaptions[] = {
    {0, 3, "haldeckID"}, {4, 7, "Seriennummer"}, {8, 11, "Fertigungsauftragsnummer1"},
    {12, 15, "Fertigungsauftragsnummer2"}, {16, 19, "FirmwareID"}, {20, 23, "FLags u32[0]"}, {24, 27, "FLags u32[1]"},
    {28, 29, "IOL_CRC"}, {30, 30, "IOL_Locks"}, {31, 31, "IOL_Update"}, {32, 32, "S1_ausschaltverzoegerung"},
    {33, 33, "S2_ausschaltverzoegerung"}, {34, 34, "Sendefrequenz"}, {35, 35, "Gabelweite"},
    {36, 36, "Temperaturoffset"}, {37, 37, "Teach_Schaltschwelle"},
};
// clang-format on
constexpr int kRecipes = 8, kFirstRecipe = 38;

LabelPanels *panel() { return MainDlg->labels; }

// Takes the flag from its check box, not from the image, so the boxes must already show the block
// when the steps below run.
bool bit(int k) { return editors::formChecked(("CheckBox_Flags0_gav_" + std::to_string(k)).c_str()); }

// Does nothing while the side form does not exist.
void table()
{
    if (Form_gavm)
        Form_gavm->Handle_Parameter_Tabelle_gavm();
}

// The number a recipe memory's edit shows, when it shows one.
std::optional<int> recipe(int k)
{
    // A missing edit or a text that is no integer gives no value, and the callers then keep what
    // they had instead of taking 0.
    const auto *e = Form1->findChild<QLineEdit *>(QStringLiteral("MaskEdit_Rezeptspeicher%1").arg(k));
    qint64 n = 0;
    if (!e || !expert::parseInt(e->text(), &n))
        return std::nullopt;
    return int(n);
}

// Step 2: the D function by bits 3 and 4, its texts and bit 1.
void dFunction()
{
    LabelPanels *p = panel();
    QComboBox *combo = p->ComboBox_gavm_Funktion_D2;
    // Item 3 can be renamed only if the list has a fourth item; bit 18 decides whether it carries
    // a name or a dash.
    if (combo->count() > 3)
        combo->setItemText(3, bit(18) ? QCoreApplication::translate("TMainDlg", "Anzeige Fehletikett") : QStringLiteral("-"));
    // Bit 4 counts 2 and bit 3 counts 1: bit 4 alone gives item 2, the one function for which the
    // choice of bit 1 is hidden, and both bits give item 3.
    const int m = 2 * int(bit(4)) + int(bit(3));
    combo->setCurrentIndex(m);
    p->RadioGroup_gavm_D2_geschaltet_bei->setVisible(m != 2);
    if (m != 2)
        p->setGavmD2Items(m);
    p->RadioGroup_gavm_D2_geschaltet_bei->setItemIndex(int(bit(1)));
}

// Step 4: the teach mode by bits 12 and 13; both set changes nothing. The boxes show
// the bits, which their handlers would write back.
void teachMode()
{
    LabelPanels *p = panel();
    const bool label = bit(12), splice = bit(13);
    if (label && splice)
        return;
    // The blockers hold until the function returns, so they cover the choice of the radio button
    // in the last statement too.
    const QSignalBlocker b1(p->CheckBox_gavm_PlainLearn), b2(p->RadioButton_Etikett_m), b3(p->RadioButton_Spleiss_m);
    const bool swift = label || splice;
    p->CheckBox_gavm_PlainLearn->setChecked(swift);
    // With neither bit set both radio buttons are hidden, yet the Etikett one is still checked, so
    // the pair has a defined choice.
    p->RadioButton_Etikett_m->setVisible(swift);
    p->RadioButton_Spleiss_m->setVisible(swift);
    (splice ? p->RadioButton_Spleiss_m : p->RadioButton_Etikett_m)->setChecked(true);
}

// Step 6: the splice limits, when one of bits 16 and 17 is set.
void spliceLimits()
{
    LabelPanels *p = panel();
    // With both bits clear the two boxes are left as they were.
    if (!bit(16) && !bit(17))
        return;
    const QSignalBlocker b1(p->CheckBox_gavm_obererGW), b2(p->CheckBox_gavm_untererGW);
    p->CheckBox_gavm_obererGW->setChecked(bit(16));
    p->CheckBox_gavm_untererGW->setChecked(bit(17));
}

// Steps 7 and 8: the working mode from recipe memory 0, the trigger levels and the
// response time.
void recipeMemory()
{
    // A memory of 163 (binary 10100011) gives Sendeimpulse 3, mode 1, SpleissLimitTop 0 and
    // SpleissLimitBot 1. If the edit shows no number, all four keep their earlier values.
    if (const std::optional<int> r0 = recipe(0)) {
        Form_gavm->Sendeimpulse = *r0 & 0x1F;
        Schaltschwellen_Modus = (*r0 >> 5) & 1;
        Form_gavm->SpleissLimitTop = (*r0 >> 6) & 1;
        Form_gavm->SpleissLimitBot = (*r0 >> 7) & 1;
    }
    QLabel *mode = panel()->Label_Eti_Spl_m;
    // This lambda reads Schaltschwellen_Modus whenever it runs, while the one for Panel15 keeps
    // copies of response and fixed2 made in this call.
    ui::keepTranslated(mode, [mode] {
        const QString text = Schaltschwellen_Modus == 1
                                 ? QCoreApplication::translate("TMainDlg", "Der %1 arbeitet als Spleißsensor")
                                 : QCoreApplication::translate("TMainDlg", "Der %1 arbeitet als Etikettensensor");
        mode->setText(text.arg(QStringLiteral("gav")));
    });
    if (const std::optional<int> r2 = recipe(2))
        Form_gavm->Trigger_SPH = *r2;
    if (const std::optional<int> r3 = recipe(3))
        Form_gavm->Trigger_SPL = *r3;
    // Index 1 of the response time means bit 14 set and bit 15 clear. DoSettings4gavm sets that
    // box from the bits, so it has to do so before this function runs.
    const bool fixed2 = bit(18) || panel()->ComboBox_gavm_Ansprechzeit->currentIndex() == 1;
    // Shows 0 while Form_Etiketten_m does not exist.
    const QString response = QString::number(Form_Etiketten_m ? Form_Etiketten_m->Get_Ansprechzeit() : 0);
    QLabel *p15 = panel()->Panel15;
    ui::keepTranslated(p15, [p15, response, fixed2] {
        p15->setText(QCoreApplication::translate("TMainDlg", "Materialabhängige Ansprechzeit = %1 µs, Achtung! mit "
                                                             "Quillbridge fest auf %2 ms.")
                         .arg(response, fixed2 ? QStringLiteral("2") : QStringLiteral("10")));
    });
}

} // namespace

void MemoToVars_gavm()
{
    const expert::FillScope filling;
    beginBlock(kTag);
    const QStringList lines = codecs::blockLines();
    // The image has to be read before imageValue is used for the serial number below. For a block
    // from a file that step is left out and the edit keeps its number.
    readImage(lines);
    recordIdentity(kTag, lines, 0, kIdentityLast);
    // A save takes the serial number from its edit: it shows the sensor's, not an
    // earlier sensor's.
    if (!aus_Datei)
        Form1->Edit_serial->setText(QString::number(imageValue(4, 4)));
    table();
}

void Get_NR_VS_DI_VH_gavm()
{
    const expert::FillScope filling;
    beginBlock(kTag);
    const QStringList lines = codecs::blockLines();
    for (int i = 1; i <= kAddresses; ++i) {
        switch (codecs::addressLine(lines, i, 255).address) {
        case 4: Form1->Edit_serial->setText(QString::number(lineNumber(lines, i, 4))); break;
        // Keeps the first seven digits: 123456789 becomes 1234567.
        case 8: FAN1_Text = QString::number(lineNumber(lines, i, 4)).left(7); break;
        case 16: VS_Nummer = int(lineNumber(lines, i, 4)); break;
        default: break;
        }
    }
    recordIdentity(kTag, lines, 0, kIdentityLast);
    table();
}

void VarsToEdits_gavm()
{
    const expert::FillScope filling;
    fillRows(kMap);
    // The row of Edit_VS is marked Never, so the version at addresses 16 to 19 is shown from the
    // image here instead.
    showVersion(imageValue(16, 4));
}

// The order of the steps matters: the response time box is set before recipeMemory reads it, and
// Handle_gavm_PlainLearnTeach is called directly after the teach boxes are set, because teachMode
// sets them with their signals blocked.
void DoSettings4gavm()
{
    const expert::FillScope filling;
    typenumber::keepingLocks([] {
        TMainDlg *m = MainDlg;
        LabelPanels *p = panel();
        // 1.
        setupStart(m->addon->Panel_ADDON_gavm);
        m->tempcomp->CheckBox_TapSense->setVisible(false);
        m->tempcomp->CheckBox_TC->setVisible(false);
        // 2. to 6.
        dFunction();
        // Bit 15 counts 2 and bit 14 counts 1, so bit 15 alone selects item 2.
        p->ComboBox_gavm_Ansprechzeit->setCurrentIndex(2 * int(bit(15)) + int(bit(14)));
        teachMode();
        p->RadioGroup_gavm_D1_geschaltet_bei->setItemIndex(int(bit(0)));
        p->CheckBox_gavm_Sync->setChecked(bit(10));
        // The sense is reversed: the box is checked when bit 6 is clear.
        p->CheckBox_gavm_Tastergesperrt->setChecked(!bit(6));
        p->CheckBox_gavm_autNachfuehrung->setChecked(bit(9));
        spliceLimits();
        // 7. and 8.
        recipeMemory();
        // 9.
        p->Handle_gavm_PlainLearnTeach();
        Form1->Label_gelSensor->setText(QStringLiteral("gav-neu"));
        m->startScreen->setVisible(false);
    });
}

void EditToMemoParams_gavm()
{
    const expert::FillScope filling;
    // Addresses 0 to 19 are answered from the identity record, not from the edits. From 20 on, the
    // first flag byte, the empty result leaves the byte to its row in kMap.
    writeBlock(kTag, kMap, [](int a) -> std::optional<QString> {
        if (a <= kIdentityLast)
            return identityByte(kTag, a);
        return std::nullopt;
    });
}

namespace gavm {

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const Row> map() { return kMap; }

QStringList captions()
{
    QStringList out;
    // Only the first address of a longer range is marked: 28 becomes "IOL_CRC (low)", 29
    // "IOL_CRC", and the single address 30 plain "IOL_Locks".
    for (const Caption &c : kCaptions)
        for (int a = c.first; a <= c.last; ++a)
            out << QLatin1String(c.name) + (a == c.first && c.first != c.last ? QStringLiteral(" (low)") : QString());
    // These eight land on addresses 38 to 45 simply because 38 captions precede them; kFirstRecipe
    // has to agree with that count.
    for (int k = 0; k < kRecipes; ++k)
        out << QStringLiteral("Rezeptspeicher %1").arg(k);
    // The addresses from 46 on have no name and show their number in three digits, such as "046".
    for (int a = kFirstRecipe + kRecipes; a < kAddresses; ++a)
        out << QString::asprintf("%.3d", a);
    return out;
}

FamilyRoutines routines()
{
    // The order must match the fields of FamilyRoutines. The five routines have the same
    // signature, so the compiler would not notice two of them swapped.
    return {MemoToVars_gavm, VarsToEdits_gavm, DoSettings4gavm, EditToMemoParams_gavm, Get_NR_VS_DI_VH_gavm};
}

} // namespace gavm
