/*
 * Translates a sensor's 500-address parameter block to and from the controls of two windows,
 * driven by one table of rows that give address, width, control and write conversion. Reading goes
 * through a shared byte image: Get_NR_VS_DI_VH_nyl113 and MemoToVars_nyl113 load it, then
 * DoSettings4nyl113 fills the controls and derives radio items, check boxes and distances from
 * image and spin edits. A load therefore has to come before the set-up. EditToMemoParams_nyl113
 * goes the other way, producing the block from the same rows and putting it in the parameter memo.
 * While aus_Datei is set, the set-up leaves the sensor's own identity values in the controls.
 */
#include "codecs/typenumber/nyl113.h"

#include "codecs/format.h"
#include "codecs/qelsetup.h"
#include "codecs/typenumber/mapfill.h"
#include "codecs/typenumber/mapproduce.h"
#include "codecs/typenumber/vrtplus_map.h"
#include "codecs/typenumber/windowsetup.h"
#include "editors/beampanel.h"
#include "editors/widgets.h"
#include "editors/sscchannels.h"
#include "editors/state.h"
#include "link/helpers.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/page_parameter.h"
#include "model/paramlist.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/addonswitches.h"
#include "shell/panels/panelcontrols.h"
#include "shell/panels/startscreen.h"
#include "shell/panels/tempcomppanel.h"
#include "shell/panels/webedgepanels.h"
#include "ui/controls.h"
#include "ui/memo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using typenumber::imageValue;

namespace nyl113 {

namespace {

using typenumber::KeepRange;
using typenumber::MapRow;
using K = typenumber::Kind;
using P = typenumber::Put;
constexpr typenumber::Window F = typenumber::Window::Form1;
constexpr typenumber::Window M = typenumber::Window::Main;
constexpr const char *kNoPage = nullptr;
constexpr const char *kAddon = typenumber::kAddonPage;
constexpr const char *kMessung = "messungPage";
constexpr const char *kIoLink = "ioLinkPage";
constexpr bool kIdentity = true; // the identity step copies it too; a file leaves it
constexpr bool kReaderOnly = false;

// The rows end at address 382 (351 plus 32 bytes), so the block is longer than the table; the
// writer also publishes this count as Anzahl_Adressen.
constexpr typenumber::BlockLayout kLayout{500, 500};

// A file brings none of these, in every mode.
const KeepRange kKeep[] = {
    {4, 15},  // serial and production numbers
    {42, 49}, // analog calibration CH, CL, VH, VL
};

// Addresses 0..19 are vrt+'s head; 20..25, 34 and 383..499 have no control.
// clang-format off
const MapRow kRows[] = {
//   first bytes kind  window target  page  identity  write
    {26,  2,  K::Spin,          M, "SpinEdit_SSC_sp1",                      kNoPage,  kReaderOnly, {P::Value}},
    {28,  2,  K::Spin,          M, "SpinEdit_SSC_sp2",                      kNoPage,  kReaderOnly, {P::Value}},
    {30,  2,  K::Spin,          M, "SpinEdit_SSC_hysterese",                kNoPage,  kReaderOnly, {P::Value}},
    {32,  1,  K::SpinOfTenths,  M, "SpinEdit_onDelay",                      kNoPage,  kReaderOnly, {P::TenfoldValue}},
    {33,  1,  K::SpinOfTenths,  M, "SpinEdit_offDelay",                     kNoPage,  kReaderOnly, {P::TenfoldValue}},
    {35,  1,  K::Radio,         M, "RadioGroup_Logik",                      kNoPage,  kReaderOnly, {P::Item}},
    {36,  1,  K::Item,          M, "ComboBox_SSC_modus",                    kNoPage,  kReaderOnly, {P::Item}},
    {37,  2,  K::Spin,          M, "SpinEdit_ASC_sp1",                      kNoPage,  kReaderOnly, {P::Value}},
    {39,  2,  K::Spin,          M, "SpinEdit_ASC_sp2",                      kNoPage,  kReaderOnly, {P::Value}},
    {41,  1,  K::Spin,          F, "SpinEdit_ASC_flags",                    kNoPage,  kReaderOnly, {P::Value}},
    {42,  2,  K::Number,        F, "Edit_CH",                               kNoPage,  kIdentity,   {P::Number}},
    {44,  2,  K::Number,        F, "Edit_CL",                               kNoPage,  kIdentity,   {P::Number}},
    {46,  2,  K::Number,        F, "Edit_VH",                               kNoPage,  kIdentity,   {P::Number}},
    {48,  2,  K::Number,        F, "Edit_VL",                               kNoPage,  kIdentity,   {P::Number}},
    {50,  1,  K::Spin,          F, "SpinEdit_Messung_wiederholrate_100us",  kMessung, kReaderOnly, {P::Value}},
    {51,  2,  K::Spin,          F, "SpinEdit_Messung_discharge_aus_1us",    kMessung, kReaderOnly, {P::Value}},
    {53,  2,  K::Spin,          F, "SpinEdit_Messung_discharge_an_1us",     kMessung, kReaderOnly, {P::Value}},
    {55,  1,  K::Spin,          F, "SpinEdit_Messung_sendelaenge_1us",      kMessung, kReaderOnly, {P::Value}},
    {56,  1,  K::Spin,          F, "SpinEdit_Messung_flags",                kNoPage,  kReaderOnly, {P::Value}},
    {57,  1,  K::Spin,          F, "SpinEdit_Messung_gehaeuse",             kNoPage,  kReaderOnly, {P::Value}},
    {58,  1,  K::Spin,          F, "SpinEdit_Messung_temperaturoffset_1C",  kMessung, kReaderOnly, {P::Value}},
    {59,  48, K::MemoBytes,     F, "Memo_Wandler1_8",                       kMessung, kReaderOnly, {P::MemoLines}},
    {107, 1,  K::Spin,          M, "SpinEdit_Filtertyp_nyl113",             kNoPage,  kReaderOnly, {P::Value}},
    {108, 1,  K::Spin,          M, "SpinEdit_Filter_Staerke",               kNoPage,  kReaderOnly, {P::Value}},
    {109, 1,  K::Spin,          F, "SpinEdit_LEDs_aus_nyl113",              kNoPage,  kReaderOnly, {P::Value}},
    {110, 1,  K::Item,          M, "ComboBox_teachin",                      kAddon,   kReaderOnly, {P::Item}},
    {111, 1,  K::Spin,          F, "SpinEdit_LCtrl_Messdaten_1",            kMessung, kReaderOnly, {P::Value}},
    {112, 1,  K::Spin,          F, "SpinEdit_LCtrl_Messdaten_2",            kMessung, kReaderOnly, {P::Value}},
    {113, 1,  K::Spin,          F, "SpinEdit_LCtrl_Messdaten_3",            kMessung, kReaderOnly, {P::Value}},
    // "Aus" (item 0) stands below the synchronisation value 0: the byte last read stays.
    {114, 1,  K::Item,          M, "ComboBox_MuxAdresse_nyl113",            kNoPage,  kReaderOnly, {P::Item},  nullptr, nullptr, nullptr, nullptr, -1},
    {115, 1,  K::Item,          M, "ComboBox_MuxAnzahl_nyl113",             kNoPage,  kReaderOnly, {P::Item},  nullptr, nullptr, nullptr, nullptr, 2},
    {116, 1,  K::Spin,          F, "SpinEdit_MFSE_flags",                   kMessung, kReaderOnly, {P::Value}},
    {117, 2,  K::Spin,          F, "SpinEdit_IOL_CRC",                      kIoLink,  kReaderOnly, {P::Value}},
    {119, 1,  K::Spin,          F, "SpinEdit_IOL_DeviceAccessLocks",        kIoLink,  kReaderOnly, {P::Value}},
    {120, 1,  K::Spin,          F, "SpinEdit_IOL_UpdateFlag",               kIoLink,  kReaderOnly, {P::Value}},
    {121, 32, K::Utf8Text,      M, "Edit_IO_Link_AST_nyl113",               kAddon,   kReaderOnly, {P::Utf8}},
    {153, 32, K::Utf8Text,      M, "Edit_IO_Link_FunctionTag_nyl113",       kAddon,   kReaderOnly, {P::Utf8}},
    {185, 32, K::Utf8Text,      M, "Edit_IO_Link_LocationTag_nyl113",       kAddon,   kReaderOnly, {P::Utf8}},
    {217, 2,  K::Spin,          F, "SpinEdit_IOL_vendorID",                 kIoLink,  kReaderOnly, {P::Value}},
    {219, 3,  K::Spin,          F, "SpinEdit_IOL_deviceID",                 kIoLink,  kReaderOnly, {P::Value}},
    {222, 1,  K::Spin,          F, "SpinEdit_IOL_capabilities",             kIoLink,  kReaderOnly, {P::Value}},
    {223, 32, K::Latin1Text,    F, "Edit_IOLink_VendorName_nyl113",         kIoLink,  kReaderOnly, {P::Characters}},
    {255, 32, K::Latin1Text,    F, "Edit_IO_Link_VendorText_nyl113",        kIoLink,  kReaderOnly, {P::Characters}},
    {287, 32, K::Latin1Text,    F, "Edit_IO_Link_ProductText_nyl113",       kIoLink,  kReaderOnly, {P::Characters}},
    {319, 32, K::Latin1Text,    F, "Edit_IO_Link_ProductName_nyl113",       kIoLink,  kReaderOnly, {P::Characters}},
    {351, 32, K::Latin1Text,    F, "Edit_IO_Link_ProduktID_nyl113",         kIoLink,  kReaderOnly, {P::Characters}},
};
// clang-format on

const char *const kTeachInItems[] = {
    QT_TRANSLATE_NOOP("TMainDlg", "Teach-in Taster und Pin 5 aktiv"),
    QT_TRANSLATE_NOOP("TMainDlg", "Teach-in Taster aktiv, Teach-in Pin 5 inaktiv"),
    QT_TRANSLATE_NOOP("TMainDlg", "Teach-in Taster inaktiv, Teach-in Pin 5 aktiv"),
    QT_TRANSLATE_NOOP("TMainDlg", "Teach-in Taster und Pin 5 inaktiv"),
};

// Boxes that show one bit of a spin edit; their click handlers set the same bit.
struct BitBox {
    int address;
    int bit;
    typenumber::Window window;
    const char *box;
};
// The addresses must match the rows of the spin edits that hold the same bytes, 56 for
// SpinEdit_Messung_flags and 109 for SpinEdit_LEDs_aus_nyl113, or box and spin would show
// different bytes.
const BitBox kBitBoxes[] = {
    {56, 0, M, "CheckBox_Tempkomp"},
    {56, 1, F, "CheckBox_Normierung"},
    {56, 2, M, "CheckBox_Linearisierung"},
    {56, 3, F, "CheckBox_Sender"},
    {109, 0, M, "CheckBox_LEDs"},
};

// The transducer line of each transducer that the sensor keeps as its own.
constexpr int kWandlerFirst = 59;
// These are line indexes within the memo, not addresses: index 4 is address 59 + 4 = 63 and index
// 46 is address 105. Each must stay below 48, the length of the memo's row.
constexpr int kOwnWandlerLines[] = {4, 10, 16, 22, 28, 34, 40, 46};
// Compared with the value of SpinEdit_Messung_gehaeuse, address 57.
constexpr int kHousingWithoutLinearisation = 1;
constexpr int kMuxAddress = 114, kMuxFlags = 116;

Lines *wandlerLines() { return Form1->findChild<Memo *>(QStringLiteral("Memo_Wandler1_8"))->lines(); }

// The sensor's own lines of the transducer memo from the image; the others as they are.
void ownWandlerLines()
{
    QStringList lines = wandlerLines()->list();
    // A memo that is still empty or short is padded, because the loop below writes by index up to
    // 46 and indexing past the end of a QStringList is not allowed.
    while (lines.size() < 48)
        lines << QString();
    for (int k : kOwnWandlerLines)
        lines[k] = QString::number(codecs::Abbild(kWandlerFirst + k));
    wandlerLines()->setList(lines);
}

// Shared by the vrt+ head and this family's rows, so the rule for files applies to both. It reads
// the image and relies on the reader having run.
void fillRows(std::span<const MapRow> rows)
{
    const typenumber::FillRules rules;
    for (const MapRow &r : rows) {
        // A file brings no identity: the fields keep the sensor's.
        if (aus_Datei && r.identity)
            continue;
        // The memo is one row of 48 bytes, so it cannot be skipped like an identity row: 40 lines
        // come from the file and eight belong to the sensor. Those eight are saved, the whole row
        // is filled, and they are put back. If the memo was short before, value(k) gives an empty
        // string instead of failing.
        if (r.kind == K::MemoBytes && aus_Datei) {
            const QStringList before = wandlerLines()->list();
            typenumber::fill(r, rules);
            QStringList lines = wandlerLines()->list();
            for (int k : kOwnWandlerLines)
                lines[k] = before.value(k);
            wandlerLines()->setList(lines);
            continue;
        }
        typenumber::fill(r, rules);
    }
}

// findChild returns null for an unknown name and the callers use the result directly, so a name
// passed here must exist in Form1 with the type SpinEdit.
SpinEdit *formSpin(const char *name) { return Form1->findChild<SpinEdit *>(QLatin1String(name)); }
WebEdgePanels *panels() { return MainDlg->webedge; }

// The radio items from the analog flags; selecting one runs its handler, which keeps
// the flags in the form current / voltage / falling.
void analogOutput()
{
    // Bit 1 picks the first item and a value of 4 or more the second: flags 2 give items 1 and 0,
    // flags 4 give 0 and 1, flags 6 give 1 and 1. The spin is read again for the second group
    // because the first selection's handler may have rewritten it.
    panels()->RadioGroup_nyl113_IU->setItemIndex((formSpin("SpinEdit_ASC_flags")->value() >> 1) & 1);
    panels()->RadioGroup_nyl113_charakteristik->setItemIndex(formSpin("SpinEdit_ASC_flags")->value() < 4 ? 0 : 1);
}

void bitBoxes()
{
    // The bits come from the image, not from the spin edits. A byte of 5 at address 56 checks
    // CheckBox_Tempkomp and CheckBox_Linearisierung (bits 0 and 2) and clears CheckBox_Normierung
    // and CheckBox_Sender. A control that is missing or not a check box is passed over. In Qt
    // setChecked does not emit clicked, so showing a bit does not count as a click.
    for (const BitBox &b : kBitBoxes) {
        const int value = int(imageValue(b.address, 1));
        if (auto *box = qobject_cast<QCheckBox *>(typenumber::control(b.window, b.box)))
            box->setChecked((value >> b.bit) & 1);
    }
    // Reads the spin edit and not the image, so the row for address 57 has to be filled first.
    MainDlg->tempcomp->CheckBox_Linearisierung->setVisible(formSpin("SpinEdit_Messung_gehaeuse")->value()
                                                           != kHousingWithoutLinearisation);
}

// Multiplex off in the flags shows "Aus"; the participants only for an address.
void multiplex()
{
    QComboBox *address = panels()->ComboBox_MuxAdresse_nyl113;
    if ((imageValue(kMuxFlags, 1) & 1) == 0)
        address->setCurrentIndex(0);
    // Called directly because setCurrentIndex signals nothing when the index is already the wanted
    // one; the dependent controls must follow the address in that case too.
    panels()->ComboBox_MuxAdresse_nyl113Change();
}

void layoutMainWindow()
{
    TMainDlg *m = MainDlg;
    typenumber::buttonsAndLocks();
    m->BitBtn_Print->setEnabled(true);
    Default_wird_geladen = false;
    BeamPanel *b = m->beam;
    for (QWidget *w : std::initializer_list<QWidget *>{b->Label_bz, b->Label_bz_Wert, b->Label_FS, b->Edit_FS,
                                                        b->Bevel_FS, b->Shape_FS, b->Label11, b->Edit_DR, b->Label_RR1})
        w->setVisible(false);
    Form1->AbColBitBtn_Online->setVisible(false);
    m->addon->PageControl_nyl113->setVisible(true);
    m->tempcomp->CheckBox_TC->setEnabled(codecs::lockAllows("_Tempkomp"));
    // Without the permission the box keeps whatever visibility it had; nothing here hides it.
    if (codecs::lockAllows("_TapSense"))
        m->tempcomp->CheckBox_TapSense->setVisible(true);
    m->addon->switches->CheckBox_noise_supression->setVisible(false);
    m->addon->switches->CheckBox_DN->setVisible(false);
}

// The distance model in the units of the spin edits.
void distances()
{
    // Works from the spin edits, so it has to run after the rows are filled. The hysteresis widens
    // the first point upwards and the second downwards: with set points 100 and 500 and a
    // hysteresis of 5, Wert_YA becomes 105 and Wert_YB 495.
    const SscChannels *s = MainDlg->ssc;
    const int hysteresis = s->SpinEdit_SSC_hysterese->value();
    Wert_LO = panels()->SpinEdit_ASC_sp1->value();
    Wert_HI = panels()->SpinEdit_ASC_sp2->value();
    Wert_XA = s->SpinEdit_SSC_sp1->value();
    Wert_YA = s->SpinEdit_SSC_sp1->value() + hysteresis;
    Wert_XB = s->SpinEdit_SSC_sp2->value();
    Wert_YB = s->SpinEdit_SSC_sp2->value() - hysteresis;
}

} // namespace

const typenumber::BlockLayout &blockLayout() { return kLayout; }
// The spans returned here and below view constant arrays of this file, so they stay valid for the
// whole run and callers need not copy them.
std::span<const KeepRange> keepSet() { return kKeep; }
std::span<const MapRow> layout() { return kRows; }
std::span<const char *const> teachInItems() { return kTeachInItems; }

FamilyRoutines routines()
{
    FamilyRoutines r;
    r.reader = MemoToVars_nyl113;
    r.filler = VarsToEdits_nyl113;
    r.setup = DoSettings4nyl113;
    r.writer = EditToMemoParams_nyl113;
    r.identity = Get_NR_VS_DI_VH_nyl113;
    return typenumber::underFillFlag(r);
}

} // namespace nyl113

void Get_NR_VS_DI_VH_nyl113()
{
    // Read without a keep set, unlike in MemoToVars_nyl113, so that the serial, production and
    // calibration bytes of the block also reach the image. This must come first: the type number,
    // the identity rows and the transducer lines below are all taken from that image.
    const QStringList notes = typenumber::readBlock(codecs::blockLines(), nyl113::kLayout);
    ParamList->Memo_Head->lines()->setList(notes);
    Sensor_Typnummer = quint16(imageValue(2, 2));
    for (auto rows : {vrtplus::headLayout(), nyl113::layout()})
        for (const typenumber::MapRow &r : rows)
            if (r.identity)
                typenumber::fill(r, {});
    nyl113::ownWandlerLines();
}

// The keep set leaves addresses 4 to 15 and 42 to 49 of the image as they were. The returned notes
// are dropped and no control is touched; DoSettings4nyl113 does the showing.
void MemoToVars_nyl113() { typenumber::readBlock(codecs::blockLines(), nyl113::kLayout, nyl113::kKeep); }

void VarsToEdits_nyl113() {}

void DoSettings4nyl113()
{
    typenumber::keepingLocks([] {
        nyl113::layoutMainWindow();
        nyl113::fillRows(vrtplus::headLayout());
        Sensor_Typ = QStringLiteral("vrt+");
        // Has to precede the four steps below, which read the spin edits and lists that these rows
        // fill.
        nyl113::fillRows(nyl113::layout());
        nyl113::analogOutput();
        nyl113::bitBoxes();
        nyl113::multiplex();
        nyl113::distances();
        // Run by hand once mode and set points are in place, so the controls that depend on the
        // mode follow even if the selection did not change.
        MainDlg->ssc->ComboBox_SSC_modusChange();
        MainDlg->startScreen->setVisible(false);
    });
}

void EditToMemoParams_nyl113()
{
    typenumber::ProduceRules rules;
    rules.textPad = 0;
    rules.tagPad = 0;
    QStringList block = typenumber::producedBlock(Sensor_Typ, nyl113::kLayout,
                                                  {vrtplus::headLayout(), nyl113::layout()}, nyl113::kTypeNumber, rules);
    // Bit 0 of the multiplex flags says whether the address list is on; a list
    // without a selection leaves it as it stands.
    QString &flags = block[1 + nyl113::kMuxFlags];
    // Entry 0 of the block comes before the addresses, hence the index 117 for address 116. mid(4)
    // skips the address and colon, so "116:005" gives 5. Item 0 then turns it into 4, while a
    // higher item keeps 5; the other flag bits survive either way.
    int value = flags.mid(4).toInt();
    const int item = nyl113::panels()->ComboBox_MuxAdresse_nyl113->currentIndex();
    if (item >= 0)
        value = item == 0 ? value & ~1 : value | 1;
    // The variable is a reference into the block, so this assignment changes the line in place and
    // must happen before the block goes to the memo.
    flags = fmt3(nyl113::kMuxFlags) + QLatin1Char(':') + fmt3(value);
    Anzahl_Adressen = nyl113::kLayout.count;
    Form1->TabSheet_parameter->MemoParams->lines()->setList(block);
}
