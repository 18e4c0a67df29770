/*
 * Builds the register editors of the expert form from one table and keeps the views of a register
 * in step: the bit string in the edit, the boxes, the decimal label and, where the row names one,
 * a variable or image element. A box change goes through run, which triggers side effects, puts
 * the bit into the string, stores the value and may ask for a write. Decoded values enter through
 * fill, which uses the same run but causes no write. Nested runs share one write through a depth
 * counter. Lookups by editor name work once buildFlagEditors has run.
 */
#include "model/expert/flageditor.h"
#include "codecs/format.h"
#include "link/helpers.h"
#include "link/state.h"
#include "editors/state.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/expert/page_divs.h"
#include "model/expert/page_qel_14.h"
#include "model/expert/widgets.h"
#include "model/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace expert {
namespace {

// Register N at its element of Parameter_Abbild, by the family's indexing.
constexpr int qelRegister(int n) { return n - 1; } // qel and qrv
// The two indexings differ by one: register 29 is element 28 through qelRegister but element 29
// through zefaRegister. With the wrong helper in a row, a click would change the neighbouring
// register.
constexpr int zefaRegister(int n) { return n; }
constexpr int kNoElement = -1;

// The bit boxes of a register.
enum class Shape {
    // Box count and register width are separate things: DisplayUnit has three boxes on an 8-bit
    // register, Word32 nineteen boxes on 32 bits. Bits without a box live on in the edit's text,
    // so a click leaves them as they were.
    Byte,        // eight boxes
    DisplayUnit, // three boxes, bits 0 ("mm"), 1 ("%") and 2 ("-")
    Word32,      // 32-bit register, boxes for bits 0 to 18
};
// Which boxes run the editor when their state changes; the others only when a
// display filler runs it.
enum class Bound { All, Bit0, None };
// Captions of bits the caption table does not list.
enum class Placeholder { Dash, BitNumber, MaterialClass };
// What an editor does beyond the scheme.
enum class Rule {
    // A row has exactly one rule. NotWhileV3 is tested at the start of run and MmDoesNotWrite near
    // its end, EditPC and the two cycle time rules act in afterStore, and VrtMouseUp matters in
    // the constructor, where it adds connections.
    None,
    NotWhileV3,     // the classic qel register EN: nothing at all on a V3 sensor
    EditPC,         // the stored value also into Edit_PC of the qel page
    MmDoesNotWrite, // the "mm" box writes nothing at once
    CycleTime,      // ends with the cycle time of the main window
    CycleTimeAndQrvLabel, // as CycleTime, and the value also in Label_F3qrv
    VrtMouseUp,     // a mouse release on a box drives the output editors
};

} // namespace

// One register editor, as data. buildFlagEditors creates an editor per row in table order, and
// that order also decides where a new group lands on its page, so moving a row can move its group
// on the screen.
struct FlagEditorRow {
    // The key that ties the tables together: kBitCaptions, kBitEffects and kNamedGroups are
    // searched for this text, and flagEditor finds the built object by it. A spelling that differs
    // in one table raises no error; the caption falls back to a placeholder or the side effect
    // does not run.
    const char *editor;
    Page tab;
    // Title of the group box made for the register. It goes unused where the area is itself a
    // group box, because that box is taken as it is.
    const char *group;
    const char *edit;
    const char *boxes; // name prefix + bit; null: the EN boxes named per bit
    // Several rows point at the same variable: Set_F1, Set_F1qrv, Set_F1gak and Set_kiboFlags1
    // share Flags_F1. A run of one editor changes the variable but not the edits and boxes of the
    // others.
    quint8 *variable;  // target variable, or
    // Looked at when variable is null. A row with neither target, such as Set_F0gav or
    // Set_SSC1_Flags, keeps its value in the edit, the boxes and the label.
    int element;       // target image element (kNoElement: label only)
    const char *label;
    // With kNo a click changes the stored value and the display but requests no write. With kYes
    // it requests one, provided that the online button is pressed, the window is not being filled
    // and the row's rule does not hold it back.
    bool atOnce;
    // Beyond the columns of the member table:
    const char *area;  // inner page or group box of the tab; null: the tab itself
    bool editable;     // typed digits allowed (taken up by the next box click)
    Shape shape;
    Bound bound;
    Placeholder placeholder;
    Rule rule;
};

namespace {

using P = Page;
using S = Shape;
using B = Bound;
using H = Placeholder;
using R = Rule;
constexpr bool kYes = true;
constexpr bool kNo = false;

// The members, in the order of the form's documentation.
// clang-format off
const FlagEditorRow kFlagEditors[] = {
//   editor                    tab           group caption                  edit                         boxes                           variable   element             label                        at once area                          editable shape         bound    placeholder       rule
    {"nylplus_F0_0_Click",     P::snyl,      QT_TRANSLATE_NOOP("TForm1", "Flagregister 0_0: Adr. 100"),  "Edit_nylplus_F0_0",         "nylplus_F0_0_",                nullptr,   kNoElement,         "Label_nylplus_F0_0",        kNo,  nullptr,                      kNo,  S::Byte,        B::All,  H::Dash,          R::None},
    {"nylplus_F0_1_Click",     P::snyl,      QT_TRANSLATE_NOOP("TForm1", "Flagregister 0_1: Adr. 101"),  "Edit_nylplus_F0_1",         "nylplus_F0_1_",                nullptr,   kNoElement,         "Label_nylplus_F0_1",        kNo,  nullptr,                      kNo,  S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_EN",                 P::qel_14,    QT_TRANSLATE_NOOP("TForm1", "Flagregister EN"),             "Edit_EN",                   nullptr,                        &Wert_EN,  kNoElement,         "Label_EN",                  kNo,  nullptr,                      kNo,  S::Byte,        B::All,  H::Dash,          R::NotWhileV3},
    {"Set_qel_FR1",            P::qel_plus,  QT_TRANSLATE_NOOP("TForm1", "Flagregister 1  adr029"),      "Edit_qel_FR1",              "CheckBox_qel_FR1_",            nullptr,   qelRegister(29),    "Label_qel_FR1",             kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_qel_FR2",            P::qelV5_Flags, QT_TRANSLATE_NOOP("TForm1", "Flagregister 2  adr130"),    "Edit_qel_FR2",              "CheckBox_qel_FR2_",            nullptr,   qelRegister(130),   "Label_qel_FR2",             kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_qel_FR3",            P::qelV5_Flags, QT_TRANSLATE_NOOP("TForm1", "Flagregister 3  adr131"),    "Edit_qel_FR3",              "CheckBox_qel_FR3_",            nullptr,   qelRegister(131),   "Label_qel_FR3",             kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_qel_FR4",            P::qelV5_Flags, QT_TRANSLATE_NOOP("TForm1", "Flagregister 4  adr143"),    "Edit_qel_FR4",              "CheckBox_qel_FR4_",            nullptr,   qelRegister(143),   "Label_qel_FR4",             kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_qel_FR5",            P::qelV5_Flags, QT_TRANSLATE_NOOP("TForm1", "Flagregister 5 (adr23)"),    "Edit_qel_FR5",              "CheckBox_qel_FR5_",            &Wert_PC,  kNoElement,         "Label_qel_FR5",             kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::EditPC},
    {"Set_qel_FR6",            P::qelV5_Flags, QT_TRANSLATE_NOOP("TForm1", "Flagregister 6 (adr254)"),   "Edit_qel_FR6",              "CheckBox_qel_FR6_",            nullptr,   qelRegister(254),   "Label_qel_FR6",             kYes, nullptr,                      kYes, S::Byte,        B::Bit0, H::Dash,          R::None},
    {"Set_DP",                 P::qel_plus,  QT_TRANSLATE_NOOP("TForm1", "Display"),                     "Edit_DP",                   "CheckBox_DP",                  &Wert_DP,  kNoElement,         "Label_DP",                  kYes, "GroupBox_Display",           kYes, S::DisplayUnit, B::All,  H::Dash,          R::MmDoesNotWrite},
    {"Set_PCfyr",              P::fyr,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 2 (adr023)"),     "Edit_PCfyr",                "CheckBox_PCfyr_",              &Wert_PC,  kNoElement,         "Label_PCfyr",               kYes, nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_Flagsfyr",           P::fyr,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 1 (adr029)"),     "Edit_Flagsfyr",             "CheckBox_Flags_fyr_",          &Wert_EN,  kNoElement,         "Label_Flagsfyr",            kYes, nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F1",                 P::vrt,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 1"),              "Edit_F1",                   "F1_",                          &Flags_F1, kNoElement,         "Label_F1",                  kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::BitNumber,     R::VrtMouseUp},
    {"Set_F2",                 P::vrt,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 2"),              "Edit_F2",                   "F2_",                          &Flags_F2, kNoElement,         "Label_F2",                  kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::BitNumber,     R::CycleTime},
    {"Set_F3",                 P::vrt,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 3"),              "Edit_F3",                   "F3_",                          &Flags_F3, kNoElement,         "Label_F3",                  kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::BitNumber,     R::CycleTimeAndQrvLabel},
    {"Set_F1qrv",              P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 1"),              "Edit_F1qrv",                "F1qrv_",                       &Flags_F1, kNoElement,         "Label_F1qrv",               kNo,  "flagregisterPage",           kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F2qrv",              P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 2"),              "Edit_F2qrv",                "F2qrv_",                       &Flags_F2, kNoElement,         "Label_F2qrv",               kNo,  "flagregisterPage",           kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F3qrv",              P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 3"),              "Edit_F3qrv",                "F3qrv_",                       &Flags_F3, kNoElement,         "Label_F3qrv",               kNo,  "flagregisterPage",           kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F4qrv",              P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 4"),              "Edit_F4qrv",                "F4qrv_",                       &Flags_F4, kNoElement,         "Label_F4qrv",               kNo,  "flagregisterPage",           kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F1gak",              P::gak,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 1"),              "Edit_F1gak",                "F1gak_",                       &Flags_F1, kNoElement,         "Label_F1gak",               kNo,  nullptr,                      kNo,  S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F2gak",              P::gak,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 2"),              "Edit_F2gak",                "F2gak_",                       &Flags_F2, kNoElement,         "Label_F2gak",               kNo,  nullptr,                      kNo,  S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F8gak",              P::gak,       QT_TRANSLATE_NOOP("TForm1", "Flagregister 8"),              "Edit_F8gak",                "F8gak_",                       &Flags_F8, kNoElement,         "Label_F8gak",               kNo,  nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_F0gav",              P::gavm,      QT_TRANSLATE_NOOP("TForm1", "Flagregister 0"),              "MaskEdit_Flags0_gav",       "CheckBox_Flags0_gav_",         nullptr,   kNoElement,         "Label_Flags0_gav",          kNo,  nullptr,                      kNo,  S::Word32,      B::All,  H::Dash,          R::None},
    {"Set_zefaFlags023",       P::zefa_plus, QT_TRANSLATE_NOOP("TForm1", "Flagregister 1 (adr23)"),      "Edit_zefaFlags023",         "CheckBox_zefaFlags023_",       &Wert_PC,  kNoElement,         "Label_zefaFlags023",        kYes, nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_zefaFlags029",       P::zefa_plus, QT_TRANSLATE_NOOP("TForm1", "Flagregister 2 (adr029)"),     "Edit_zefaFlags029",         "CheckBox_zefaFlags029_",       nullptr,   zefaRegister(29),   "Label_zefaFlags029",        kYes, nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_zefaFlags065",       P::zefa_plus, QT_TRANSLATE_NOOP("TForm1", "Flagregister 3 (adr065)"),     "Edit_zefaFlags065",         "CheckBox_zefaFlags065_",       nullptr,   zefaRegister(65),   "Label_zefaFlags065",        kYes, nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_zefaFlags090",       P::zefa_plus, QT_TRANSLATE_NOOP("TForm1", "Flagregister 4 (adr090)"),     "Edit_zefaFlags090",         "CheckBox_zefaFlags090_",       nullptr,   zefaRegister(90),   "Label_zefaFlags090",        kYes, nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_zefaFlags091",       P::zefa_plus, QT_TRANSLATE_NOOP("TForm1", "Flagregister 5 (adr091)"),     "Edit_zefaFlags091",         "CheckBox_zefaFlags091_",       nullptr,   zefaRegister(91),   "Label_zefaFlags091",        kYes, nullptr,                      kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_kiboFlags1",         P::kibo,      QT_TRANSLATE_NOOP("TForm1", "Flagregister 1 (adr18/50)"),   "Edit_kiboFlags1",           "CheckBox_kiboFlags1_",         &Flags_F1, kNoElement,         "Label_kiboFlags1",          kYes, "kiboPage",                   kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_kiboFlags2",         P::kibo,      QT_TRANSLATE_NOOP("TForm1", "Flagregister 2 (adr19/51)"),   "Edit_kiboFlags2",           "CheckBox_kiboFlags2_",         &Flags_F2, kNoElement,         "Label_kiboFlags2",          kYes, "kiboPage",                   kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_kiboFlags8",         P::kibo,      QT_TRANSLATE_NOOP("TForm1", "Flagregister 8 (adr43/75)"),   "Edit_kiboFlags8",           "CheckBox_kiboFlags8_",         &Flags_F8, kNoElement,         "Label_kiboFlags8",          kYes, "kiboPage",                   kYes, S::Byte,        B::All,  H::Dash,          R::None},
    {"Set_kiboFlagsA",         P::kibo,      QT_TRANSLATE_NOOP("TForm1", "Flagregister A (adr  /82)"),   "Edit_kiboFlagsA",           "CheckBox_kiboFlagsA_",         &Flags_FA, kNoElement,         "Label_kiboFlagsA",          kYes, "kiboPage",                   kYes, S::Byte,        B::None, H::Dash,          R::None},
    {"Set_SSC1_Flags",         P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "SSC1.Flags (29)"),             "MaskEdit_SSC1_Flags",       "CheckBox_SSC1_Flags_",         nullptr,   kNoElement,         "Label_SSC1_Flags",          kYes, "ssc1D2Page",                 kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_SSC2_Flags",         P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "SSC2.Flags (40)"),             "MaskEdit_SSC2_Flags",       "CheckBox_SSC2_Flags_",         nullptr,   kNoElement,         "Label_SSC2_Flags",          kYes, "ssc2D1Page",                 kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_ASC1_Flags",         P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "ASC1.Flags (46)"),             "MaskEdit_ASC1_Flags",       "CheckBox_ASC1_Flags_",         nullptr,   kNoElement,         "Label_ASC1_Flags",          kYes, "asc1Page",                   kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_MAX14827_Flags",     P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "MAX14827.Flags (105)"),        "MaskEdit_MAX14827_Flags",   "CheckBox_MAX14827_Flags_",     nullptr,   kNoElement,         "Label_MAX14827_Flags",      kYes, "ioLinkPage",                 kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_Anzeige_Flags",      P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "Anzeige.Flags (106)"),         "MaskEdit_Anzeige_Flags",    "CheckBox_Anzeige_Flags_",      nullptr,   kNoElement,         "Label_Anzeige_Flags",       kYes, "bedienelementePage",         kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_Messung_Flags",      P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "Messung.Flags (66)"),          "MaskEdit_Messung_Flags",    "CheckBox_Messung_Flags_",      nullptr,   kNoElement,         "Label_Messung_Flags",       kYes, "messungPage",                kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_TK_Flags",           P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "TK.Flags (76)"),               "MaskEdit_TK_Flags",         "CheckBox_TK_Flags_",           nullptr,   kNoElement,         "Label_TK_Flags",            kYes, "temperaturkompensationPage", kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_MFSE_Flags",         P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "MFSE_Flags (104)"),            "MaskEdit_MFSE_Flags",       "CheckBox_MFSE_Flags_",         nullptr,   kNoElement,         "Label_MFSE_Flags",          kYes, "flags2Page",                 kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_TeachIn_Flags",      P::vrtplus,   QT_TRANSLATE_NOOP("TForm1", "TeachIn.Flags (98)"),          "MaskEdit_TeachIn_Flags",    "CheckBox_TeachIn_Flags_",      nullptr,   kNoElement,         "Label_TeachIn_Flags",       kYes, "bedienelementePage",         kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_gavx_SSC1_Flags",    P::gavx,      QT_TRANSLATE_NOOP("TForm1", "SSC1.Flags (29)"),             "MaskEdit_gavx_SSC1_Flags",  "CheckBox_gavx_SSC1_Flags_",    nullptr,   kNoElement,         "Label_gavx_SSC1_Flags",     kYes, "ssc1D2Page",                 kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_gavx_SSC2_Flags",    P::gavx,      QT_TRANSLATE_NOOP("TForm1", "SSC2.Flags (40)"),             "MaskEdit_gavx_SSC2_Flags",  "CheckBox_gavx_SSC2_Flags_",    nullptr,   kNoElement,         "Label_gavx_SSC2_Flags",     kYes, "ssc2D1Page",                 kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_gavx_TK_Flags",      P::gavx,      QT_TRANSLATE_NOOP("TForm1", "TK.Flags (76)"),               "MaskEdit_gavx_TK_Flags",    "CheckBox_gavx_TK_Flags_",      nullptr,   kNoElement,         "Label_gavx_TK_Flags",       kYes, "temperaturkompensationPage", kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_gavx_TeachIN_Flags", P::gavx,      QT_TRANSLATE_NOOP("TForm1", "TeachIn.Flags (98)"),          "Edit_gavx_TeachIN_Flags",   "CheckBox_gavx_TeachIN_Flags_", nullptr,   kNoElement,         "Label_gavx_TeachIN_Flags",  kYes, "bedienelementePage",         kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_gavx_Anzeige_Flags", P::gavx,      QT_TRANSLATE_NOOP("TForm1", "Anzeige.Flags (106)"),         "MaskEdit_gavx_Anzeige_Flags", "CheckBox_gavx_Anzeige_Flags_", nullptr, kNoElement,         "Label_gavx_Anzeige_Flags",  kYes, "bedienelementePage",         kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"Set_gavx_MFSE_Flags",    P::gavx,      QT_TRANSLATE_NOOP("TForm1", "MFSE_Flags (104)"),            "MaskEdit_gavx__MFSE_Flags", "CheckBox_gavx_MFSE_Flags_",    nullptr,   kNoElement,         "Label_gavx_MFSE_Flags",     kYes, "divPage",                    kNo,  S::Byte,        B::All,  H::BitNumber,     R::None},
    {"CheckBox_BK000Click",    P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Bedruckstoffklasse 000"),      "Edit_BK000",                "CheckBox_BK000_",              nullptr,   qelRegister(57),    "Label_BK000",               kNo,  "bedruckstoffklassenPage",    kYes, S::Byte,        B::All,  H::MaterialClass, R::None},
    {"CheckBox_BK010Click",    P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Bedruckstoffklasse 010"),      "Edit_BK010",                "CheckBox_BK010_",              nullptr,   qelRegister(58),    "Label_BK010",               kNo,  "bedruckstoffklassenPage",    kYes, S::Byte,        B::All,  H::MaterialClass, R::None},
    {"CheckBox_BK100Click",    P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Bedruckstoffklasse 100"),      "Edit_BK100",                "CheckBox_BK100_",              nullptr,   qelRegister(59),    "Label_BK100",               kNo,  "bedruckstoffklassenPage",    kYes, S::Byte,        B::All,  H::MaterialClass, R::None},
    {"CheckBox_BK110Click",    P::qrv,       QT_TRANSLATE_NOOP("TForm1", "Bedruckstoffklasse 110"),      "Edit_BK110",                "CheckBox_BK110_",              nullptr,   qelRegister(60),    "Label_BK110",               kNo,  "bedruckstoffklassenPage",    kYes, S::Byte,        B::All,  H::MaterialClass, R::None},
};
// clang-format on

// Captions of the bits, as the form states them.
struct BitCaption {
    const char *editor;
    int bit;
    const char *text;
};
// clang-format off
const BitCaption kBitCaptions[] = {
    {"nylplus_F0_0_Click", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7 - 1: Analogausgang fallend")},
    {"nylplus_F0_0_Click", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6 - Modus Analogausgang")},
    {"nylplus_F0_0_Click", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - Modus Analogausgang")},
    {"nylplus_F0_0_Click", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4 - 1: 1: Normierung an")},
    {"nylplus_F0_0_Click", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3 - 1: TempComp an")},
    {"nylplus_F0_0_Click", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - 1: Linearisierung an")},
    {"nylplus_F0_0_Click", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - 1: Sender an")},
    {"nylplus_F0_0_Click", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 - 1: Taste inaktiv")},
    {"nylplus_F0_1_Click", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7 - 6+7= 01: nyl-3, =11: ???")},
    {"nylplus_F0_1_Click", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6 - 6+7= 00: nyl+3, =10: nyl+6")},
    {"nylplus_F0_1_Click", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - 1: grüne LED an Schaltausg. koppeln")},
    {"nylplus_F0_1_Click", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - 1: LED aus")},
    {"nylplus_F0_1_Click", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - 1: Sync an")},
    {"nylplus_F0_1_Click", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 - 0: Schaltausgang = Schließer")},
    {"Set_EN", 7, QT_TRANSLATE_NOOP("TForm1", "IUSelect (checked=I)")},
    {"Set_EN", 6, QT_TRANSLATE_NOOP("TForm1", "IUFix")},
    {"Set_EN", 5, QT_TRANSLATE_NOOP("TForm1", "AutoMaxdiff")},
    {"Set_EN", 4, QT_TRANSLATE_NOOP("TForm1", "speech")},
    {"Set_EN", 3, QT_TRANSLATE_NOOP("TForm1", "tapsense")},
    {"Set_EN", 2, QT_TRANSLATE_NOOP("TForm1", "temperatur compensation")},
    {"Set_EN", 1, QT_TRANSLATE_NOOP("TForm1", "external sending")},
    {"Set_EN", 0, QT_TRANSLATE_NOOP("TForm1", "internal sending")},
    {"Set_qel_FR1", 7, QT_TRANSLATE_NOOP("TForm1", "Messwertausgabe in 125 ns (nur qel+25/35)")},
    {"Set_qel_FR1", 6, QT_TRANSLATE_NOOP("TForm1", "1=U / 0=I")},
    {"Set_qel_FR1", 5, QT_TRANSLATE_NOOP("TForm1", "1=IU manu / 0=IU auto")},
    {"Set_qel_FR1", 4, QT_TRANSLATE_NOOP("TForm1", "1=Synchronisation")},
    {"Set_qel_FR1", 3, QT_TRANSLATE_NOOP("TForm1", "1=Display gedimmt")},
    {"Set_qel_FR1", 2, QT_TRANSLATE_NOOP("TForm1", "1=Display an")},
    {"Set_qel_FR1", 1, QT_TRANSLATE_NOOP("TForm1", "1=Teach-in aktiv")},
    {"Set_qel_FR1", 0, QT_TRANSLATE_NOOP("TForm1", "1=Temperatur Kompensation")},
    {"Set_qel_FR2", 7, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR2", 6, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR2", 5, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR2", 4, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR2", 3, QT_TRANSLATE_NOOP("TForm1", "1: SKF nur als DDD: Ist d3 geschaltet, blinken beide LEDs, 0: v.v.")},
    {"Set_qel_FR2", 2, QT_TRANSLATE_NOOP("TForm1", "1: Am pym+ ist ein 7-Segment-Display, 0:v.v.")},
    {"Set_qel_FR2", 1, QT_TRANSLATE_NOOP("TForm1", "1: Analogausgang Endwertbegrenzung aktiviert")},
    {"Set_qel_FR2", 0, QT_TRANSLATE_NOOP("TForm1", "1: Add-On-Menü QBA-3 einblenden")},
    {"Set_qel_FR3", 7, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR3", 6, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR3", 5, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR3", 4, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR3", 3, QT_TRANSLATE_NOOP("TForm1", "SONDERFUNKTION")},
    {"Set_qel_FR3", 2, QT_TRANSLATE_NOOP("TForm1", "1: Zweiter Einlesebereich immer bis GT")},
    {"Set_qel_FR3", 1, QT_TRANSLATE_NOOP("TForm1", "1: Maximale Verst. Störgeräuschunterdrückung., 0: v.v.")},
    {"Set_qel_FR3", 0, QT_TRANSLATE_NOOP("TForm1", "1: Störgeräuschunterdrückung aktiviert, 0:v.v.")},
    {"Set_qel_FR4", 7, QT_TRANSLATE_NOOP("TForm1", "0: Strobe aktiviert; 1: Strobe deaktiviert")},
    {"Set_qel_FR4", 6, QT_TRANSLATE_NOOP("TForm1", "0: Bedienelemente aktiviert, 1: v.v.")},
    {"Set_qel_FR4", 5, QT_TRANSLATE_NOOP("TForm1", "0: Empf.  aktiviert, 1: Empf. deaktiviert")},
    {"Set_qel_FR4", 4, QT_TRANSLATE_NOOP("TForm1", "0: Sender aktiviert, 1: Sender deaktiviert")},
    {"Set_qel_FR4", 3, QT_TRANSLATE_NOOP("TForm1", "0: Leuchtmelder an,  1: Leuchtmelder aus")},
    {"Set_qel_FR4", 2, QT_TRANSLATE_NOOP("TForm1", "0: Keine Strobe Einwegschranke-Empfänger, 1:Strobe")},
    {"Set_qel_FR4", 1, QT_TRANSLATE_NOOP("TForm1", "0: Sender, 1: Einwegschranke: Empfänger")},
    {"Set_qel_FR4", 0, QT_TRANSLATE_NOOP("TForm1", "0: Normalbetrieb, 1: Einwegschranke")},
    {"Set_qel_FR5", 7, QT_TRANSLATE_NOOP("TForm1", "1=Messwertausgabe inaktiv")},
    {"Set_qel_FR5", 0, QT_TRANSLATE_NOOP("TForm1", "Messwertausgabe in 125 ns (nur qel+25/35)")},
    {"Set_qel_FR6", 0, QT_TRANSLATE_NOOP("TForm1", "0: Messung in BZ (readonly)")},
    {"Set_PCfyr", 7, QT_TRANSLATE_NOOP("TForm1", "1=Messwertausgabe inaktiv")},
    {"Set_PCfyr", 0, QT_TRANSLATE_NOOP("TForm1", "1=Messwertausgabe in 325 ns")},
    {"Set_Flagsfyr", 7, QT_TRANSLATE_NOOP("TForm1", "1=Teach via Steuereingang aktiv")},
    {"Set_Flagsfyr", 6, QT_TRANSLATE_NOOP("TForm1", "nur intern")},
    {"Set_Flagsfyr", 5, QT_TRANSLATE_NOOP("TForm1", "0=Sync,1=Multiplex")},
    {"Set_Flagsfyr", 4, QT_TRANSLATE_NOOP("TForm1", "0=Teach,1=Sync")},
    {"Set_Flagsfyr", 3, QT_TRANSLATE_NOOP("TForm1", "0=Schranke Sender,1=Empfänger")},
    {"Set_Flagsfyr", 2, QT_TRANSLATE_NOOP("TForm1", "0=Normalbetrieb,1=Einwegschranke")},
    {"Set_Flagsfyr", 1, QT_TRANSLATE_NOOP("TForm1", "1=Taste aktiv")},
    {"Set_Flagsfyr", 0, QT_TRANSLATE_NOOP("TForm1", "1=Temperatur Kompensation")},
    {"Set_DP", 1, QT_TRANSLATE_NOOP("TForm1", "%")},
    {"Set_DP", 0, QT_TRANSLATE_NOOP("TForm1", "mm")},
    {"Set_F1qrv", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7 - 0=LOW/fallend, 1=HIGH/steigend")},
    {"Set_F1qrv", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6 - 0=flankengesteuert, 1=pegelgesteuert")},
    {"Set_F1qrv", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - AGC")},
    {"Set_F1qrv", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4 - Teach Mode 2")},
    {"Set_F1qrv", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3 - Teach Mode 1")},
    {"Set_F1qrv", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - Free Run")},
    {"Set_F1qrv", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - Triggermode mit hoher Messwiederholrate (Bit6=0!)")},
    {"Set_F1qrv", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 -Triggermode")},
    {"Set_F2qrv", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7 - Ausgangsfunktion ÜS, Ausgang D1")},
    {"Set_F2qrv", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6 - Ausgangsfunktion ÜS, Ausgang D2")},
    {"Set_F2qrv", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - Ausgangsfunktion FB, Ausgang D1")},
    {"Set_F2qrv", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4 - Ausgangsfunktion FB, Ausgang D2")},
    {"Set_F2qrv", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3 - Ausgangsfunktion EB, Ausgang D1")},
    {"Set_F2qrv", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - Ausgangsfunktion EB, Ausgang D2")},
    {"Set_F2qrv", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - Ausgangsfunktion DB, Ausgang D1")},
    {"Set_F2qrv", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 - Ausgangsfunktion DB, Ausgang D2")},
    {"Set_F3qrv", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7 - Zustand LED ÜS")},
    {"Set_F3qrv", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6 - Zustand LED ÜS")},
    {"Set_F3qrv", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - Zustand LED FB")},
    {"Set_F3qrv", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4 - Zustand LED FB")},
    {"Set_F3qrv", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3 - Zustand LED EB")},
    {"Set_F3qrv", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - Zustand LED EB")},
    {"Set_F3qrv", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - Zustand LED DB")},
    {"Set_F3qrv", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 - Zustand LED DB")},
    {"Set_F4qrv", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4 -1=qrv+5")},
    {"Set_F4qrv", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3 -1=qrv+4")},
    {"Set_F4qrv", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - 1=qrv+2")},
    {"Set_F4qrv", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - 0=pnp | 1=npn")},
    {"Set_F4qrv", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 - Messwertausgabe")},
    {"Set_F1gak", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7 - Funktion von  C2=1 | 0: Enable AGC | 1: Master/Slave")},
    {"Set_F1gak", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6 - 0: Flag für TeachIn fehlgeschlagen | 1: Flag für Anzeige Bahnriss")},
    {"Set_F1gak", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - 0: FB: D1 zurückgesetzt | 1: FB: D1 gesetz")},
    {"Set_F1gak", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4 - 0: DB: D1 zurückgesetzt | 1: DB: D1 gesetzt")},
    {"Set_F1gak", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3 - 1: TempComp aktiv")},
    {"Set_F1gak", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - frei (bei gav: 1: Taster gesperrt)")},
    {"Set_F1gak", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - 1: Sync aktiv")},
    {"Set_F1gak", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 - 1: feste Messwiederholrate")},
    {"Set_F2gak", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - 0: Standard Teach | 1: PlainLearn")},
    {"Set_F2gak", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 - 0: Spleiß | 1: Etikett (PlainLearn)")},
    {"Set_F8gak", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7 - 0: Speiß | 1: Etikett (StandardTeach)")},
    {"Set_F8gak", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6 - 0: ohne Filter | 1: mit Filter (nur Einschaltverzögerung)")},
    {"Set_F8gak", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - nur für Spleiß: 0: Schaltschwelle unterhalb | 1: oberhalb")},
    {"Set_F8gak", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4 - 1: AGC aktiv")},
    {"Set_F8gak", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3 - nur für Spleiß: 0: Schaltschwelle unterhalb oder oberhalb (siehe hierzu Flagreg8,5 | 1: Schaltschwelle oberhalb und unterhalb")},
    {"Set_F8gak", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2 - 0: 400 kHz | 1: 500 kHz (nur für Erkennung von Quillbridge notwendig)")},
    {"Set_F8gak", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1 - 0: pnp | 1: npn")},
    {"Set_F8gak", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0 -1: Messwertausgabe ein")},
    {"Set_F0gav", 18, QT_TRANSLATE_NOOP("TForm1", "bit 18: Anzeige_Fehletiketten")},
    {"Set_F0gav", 17, QT_TRANSLATE_NOOP("TForm1", "bit 17: Teach_Spl_Limit_bot_an")},
    {"Set_F0gav", 16, QT_TRANSLATE_NOOP("TForm1", "bit 16: Teach_Spl_Limit_top_an")},
    {"Set_F0gav", 15, QT_TRANSLATE_NOOP("TForm1", "bit 15: Teach_Ansprechzeitgrenze")},
    {"Set_F0gav", 14, QT_TRANSLATE_NOOP("TForm1", "bit 14: Teach_Ansprechzeitgrenze")},
    {"Set_F0gav", 13, QT_TRANSLATE_NOOP("TForm1", "bit 13: SwiftLearn")},
    {"Set_F0gav", 12, QT_TRANSLATE_NOOP("TForm1", "bit 12: SwiftLearn")},
    {"Set_F0gav", 11, QT_TRANSLATE_NOOP("TForm1", "bit 11: Sender_an")},
    {"Set_F0gav", 10, QT_TRANSLATE_NOOP("TForm1", "bit 10: Sync_an")},
    {"Set_F0gav", 9, QT_TRANSLATE_NOOP("TForm1", "bit 9: autoNachfuehrung_an")},
    {"Set_F0gav", 8, QT_TRANSLATE_NOOP("TForm1", "bit 8: Temperaturkompensierung_an")},
    {"Set_F0gav", 7, QT_TRANSLATE_NOOP("TForm1", "bit 7: SyncTeach_an")},
    {"Set_F0gav", 6, QT_TRANSLATE_NOOP("TForm1", "bit 6: Taste_an")},
    {"Set_F0gav", 5, QT_TRANSLATE_NOOP("TForm1", "bit 5 - 0: LEDs_an")},
    {"Set_F0gav", 4, QT_TRANSLATE_NOOP("TForm1", "bit 4: Sx_PinMap_Bahnriss")},
    {"Set_F0gav", 3, QT_TRANSLATE_NOOP("TForm1", "bit 3: Sx_PinMap_Bahnriss")},
    {"Set_F0gav", 2, QT_TRANSLATE_NOOP("TForm1", "bit 2: Sx_PinMap")},
    {"Set_F0gav", 1, QT_TRANSLATE_NOOP("TForm1", "bit 1: S2D_NC_NO")},
    {"Set_F0gav", 0, QT_TRANSLATE_NOOP("TForm1", "bit 0: S1F_NC_NO")},
    {"Set_zefaFlags023", 7, QT_TRANSLATE_NOOP("TForm1", "1=Messwertausgabe inaktiv")},
    {"Set_zefaFlags023", 0, QT_TRANSLATE_NOOP("TForm1", "1=Messwertausgabe in 400 ns")},
    {"Set_zefaFlags029", 5, QT_TRANSLATE_NOOP("TForm1", "multi. Steuer | 10=Wahl D1/D2; 11=-")},
    {"Set_zefaFlags029", 4, QT_TRANSLATE_NOOP("TForm1", "multi. Steuer | 00=TeachIn; 01=Sync")},
    {"Set_zefaFlags029", 3, QT_TRANSLATE_NOOP("TForm1", "0=Schranke Sender,1=Empfänger")},
    {"Set_zefaFlags029", 2, QT_TRANSLATE_NOOP("TForm1", "0=Normalbetrieb,1=Einwegschranke")},
    {"Set_zefaFlags029", 0, QT_TRANSLATE_NOOP("TForm1", "1=Temperatur Kompensation")},
    {"Set_zefaFlags065", 4, QT_TRANSLATE_NOOP("TForm1", "0=U, 1=I")},
    {"Set_zefaFlags065", 3, QT_TRANSLATE_NOOP("TForm1", "1=Endwertbegrenzung")},
    {"Set_zefaFlags065", 2, QT_TRANSLATE_NOOP("TForm1", "1=Bedienelemente tot")},
    {"Set_zefaFlags065", 0, QT_TRANSLATE_NOOP("TForm1", "1=ADDON QBA-3 einblenden")},
    {"Set_zefaFlags090", 1, QT_TRANSLATE_NOOP("TForm1", "1=max. Verst. Einwegschranke")},
    {"Set_zefaFlags090", 0, QT_TRANSLATE_NOOP("TForm1", "1=max. Verst. Störgeräusch.")},
    {"Set_zefaFlags091", 7, QT_TRANSLATE_NOOP("TForm1", "1=Strobe deaktiviert")},
    {"Set_zefaFlags091", 6, QT_TRANSLATE_NOOP("TForm1", "1=Störgeräuschunterdrückung aktiv")},
    {"Set_zefaFlags091", 5, QT_TRANSLATE_NOOP("TForm1", "1=Empf. deaktiviert")},
    {"Set_zefaFlags091", 4, QT_TRANSLATE_NOOP("TForm1", "1=Sender deaktiviert")},
    {"Set_zefaFlags091", 3, QT_TRANSLATE_NOOP("TForm1", "1=LEDs aus")},
    {"Set_zefaFlags091", 2, QT_TRANSLATE_NOOP("TForm1", "1=WR 4ms (nur für /F)")},
    {"Set_zefaFlags091", 1, QT_TRANSLATE_NOOP("TForm1", "1=WR 2ms (nur für /F)")},
    {"Set_zefaFlags091", 0, QT_TRANSLATE_NOOP("TForm1", "1=WR 1ms (nur für /F)")},
    {"Set_kiboFlags1", 7, QT_TRANSLATE_NOOP("TForm1", "0: a/2a - Filter | 1: a - Filter")},
    {"Set_kiboFlags1", 6, QT_TRANSLATE_NOOP("TForm1", "0: Filter aus qel / 1: Toleranzbandfilter")},
    {"Set_kiboFlags1", 5, QT_TRANSLATE_NOOP("TForm1", "0: kein Filter / 1: a - Filter bzw. a/2a - Filter")},
    {"Set_kiboFlags1", 4, QT_TRANSLATE_NOOP("TForm1", "1: keine Mittelwertbildung, wenn Messwert außerhalb Toleranzband springt")},
    {"Set_kiboFlags1", 3, QT_TRANSLATE_NOOP("TForm1", "1: Taster / Steuereingang gesperrt")},
    {"Set_kiboFlags1", 2, QT_TRANSLATE_NOOP("TForm1", "Schaltausgang 1: 1: Fensterbetrieb")},
    {"Set_kiboFlags1", 1, QT_TRANSLATE_NOOP("TForm1", "Schaltausgang 1: 1: Schrankenbetrieb")},
    {"Set_kiboFlags1", 0, QT_TRANSLATE_NOOP("TForm1", "Schaltausgang 1: 0: Schließer / 1: Öffner")},
    {"Set_kiboFlags2", 7, QT_TRANSLATE_NOOP("TForm1", "kibo: frei / fyr: 0: Standardv. | geringe V.")},
    {"Set_kiboFlags2", 6, QT_TRANSLATE_NOOP("TForm1", "1: Störechounterdrückung aktiv")},
    {"Set_kiboFlags2", 5, QT_TRANSLATE_NOOP("TForm1", "0: steigende Kennlinie | 1: fallende Kennlinie")},
    {"Set_kiboFlags2", 4, QT_TRANSLATE_NOOP("TForm1", "0: U | 1: I")},
    {"Set_kiboFlags2", 2, QT_TRANSLATE_NOOP("TForm1", "0: D | 1: IU (nur für QBA)")},
    {"Set_kiboFlags2", 1, QT_TRANSLATE_NOOP("TForm1", "1: Temperaturkompensation ein")},
    {"Set_kiboFlags2", 0, QT_TRANSLATE_NOOP("TForm1", "kibo: frei / fyr: 1: Synch-Betrieb aktiv")},
    {"Set_kiboFlags8", 7, QT_TRANSLATE_NOOP("TForm1", "1: TKF9 und TKF0 automatisch")},
    {"Set_kiboFlags8", 2, QT_TRANSLATE_NOOP("TForm1", "1: Temperaturausgabe")},
    {"Set_kiboFlags8", 1, QT_TRANSLATE_NOOP("TForm1", "1: Messwertausgabe gefilteter Wert")},
    {"Set_kiboFlags8", 0, QT_TRANSLATE_NOOP("TForm1", "1: Messwertausgabe 1. Messwert")},
    {"Set_kiboFlagsA", 7, QT_TRANSLATE_NOOP("TForm1", "0: F03 | 1: F04")},
    {"Set_kiboFlagsA", 6, QT_TRANSLATE_NOOP("TForm1", "0: Filter aus qel / Toleranzbandfilter | 1: F03/F04")},
    {"Set_kiboFlagsA", 2, QT_TRANSLATE_NOOP("TForm1", "Schaltausgang 2: 1: Fensterbetrieb")},
    {"Set_kiboFlagsA", 1, QT_TRANSLATE_NOOP("TForm1", "Schaltausgang 2: 1: Schrankenbetrieb")},
    {"Set_kiboFlagsA", 0, QT_TRANSLATE_NOOP("TForm1", "Schaltausgang 2: 0: Schließer / 1: Öffner")},
    {"CheckBox_BK000Click", 7, QT_TRANSLATE_NOOP("TForm1", "Filter (1=mit)")},
    {"CheckBox_BK000Click", 6, QT_TRANSLATE_NOOP("TForm1", "Triggerschwelle 1")},
    {"CheckBox_BK000Click", 5, QT_TRANSLATE_NOOP("TForm1", "Triggerschwelle 0")},
    {"CheckBox_BK000Click", 4, QT_TRANSLATE_NOOP("TForm1", "Sendeimpulse 1")},
    {"CheckBox_BK000Click", 3, QT_TRANSLATE_NOOP("TForm1", "Sendeimpulse 0")},
    {"CheckBox_BK000Click", 2, QT_TRANSLATE_NOOP("TForm1", "Verstärkung 2")},
    {"CheckBox_BK000Click", 1, QT_TRANSLATE_NOOP("TForm1", "Verstärkung 1")},
    {"CheckBox_BK000Click", 0, QT_TRANSLATE_NOOP("TForm1", "Verstärkung 0")},
};
// clang-format on

// The boxes of the classic qel register EN have names of their own.
const char *const kEnBoxes[8] = {
    "CheckBox_Sendesignalintern", "CheckBox_Sendesignalextern", "CheckBox_Temperaturkompensation",
    "CheckBox_Tapsense",          "CheckBox_Sprache",           "CheckBox_AutoMaxdiff",
    "CheckBox_IUFix",             "CheckBox_IUSelect",
};

// Side effects of a bit, run before the bit is written.
enum class Effect {
    TempComp,      // Handle_TempComp with the box
    TapSense,      // Handle_TapSense with the box
    MainMirror,    // a main-window box takes the box's state
    FormMirror,    // a hidden box of the form takes the box's state
    VrtTcMirror,   // the main window's temperature box, except for type code "005"
    OneWayBarrier, // Handle_fyr_Einwegschranke
    BaudRate,      // bits 4 and 5 choose the output baud rate
};
struct BitEffect {
    const char *editor;
    int bit;
    Effect effect;
    const char *box; // of the mirrors
};
// Three registers drive the same main-window box, CheckBox_noise_supression: bit 0 of Set_qel_FR3
// and bit 6 of both Set_zefaFlags091 and Set_kiboFlags2. Bits that choose something together, such
// as 4 and 5 of Set_F2, need an entry each so that a change of either one is noticed.
const BitEffect kBitEffects[] = {
    {"Set_EN", 3, Effect::TapSense, nullptr},
    {"Set_EN", 2, Effect::TempComp, nullptr},
    {"Set_qel_FR1", 0, Effect::TempComp, nullptr},
    {"Set_qel_FR1", 1, Effect::TapSense, nullptr},
    {"Set_qel_FR3", 0, Effect::MainMirror, "CheckBox_noise_supression"},
    {"Set_zefaFlags091", 6, Effect::MainMirror, "CheckBox_noise_supression"},
    {"Set_kiboFlags2", 6, Effect::MainMirror, "CheckBox_noise_supression"},
    {"Set_Flagsfyr", 0, Effect::TempComp, nullptr},
    {"Set_Flagsfyr", 1, Effect::TapSense, nullptr},
    {"Set_Flagsfyr", 2, Effect::OneWayBarrier, nullptr},
    {"Set_Flagsfyr", 3, Effect::OneWayBarrier, nullptr},
    {"Set_F2", 1, Effect::VrtTcMirror, "CheckBox_TC"},
    {"Set_F2", 4, Effect::BaudRate, nullptr},
    {"Set_F2", 5, Effect::BaudRate, nullptr},
    {"Set_F1qrv", 5, Effect::FormMirror, "CheckBox_AGC"},
    {"Set_F4qrv", 0, Effect::FormMirror, "CheckBox_MWAusgabe"},
    {"Set_zefaFlags029", 0, Effect::TempComp, nullptr},
};

// Output baud rate of the vrt sensors by bits 4 and 5 of register 2.
struct BaudItem {
    bool bit4;
    bool bit5;
    QAction *TMainDlg::*item;
};
// The rows cover the four combinations of two bits, so the search in sideEffects finds exactly
// one. Going from 00 to 11 takes two box changes: ticking bit 4 first selects 9600, and ticking
// bit 5 then selects 38400.
const BaudItem kBaudItems[] = {
    {true, true, &TMainDlg::Menu_BD9},   // 38400
    {false, true, &TMainDlg::Menu_BD8},  // 19200
    {true, false, &TMainDlg::Menu_BD7},  // 9600
    {false, false, &TMainDlg::Menu_BD5}, // 2400
};

// The mouse release on a vrt register 1 box (the user's click, never a state set by
// code) drives the output editors of the main window.
struct MouseUp {
    int bit;
    // A pointer to member rather than a copy of the hook: it is resolved against outside() at the
    // click, so a hook installed after the form was built is still used. The type code is compared
    // at the click too.
    std::function<void(QObject *)> OutsideHooks::*hook;
    bool onlyTypcode000;
};
const MouseUp kVrtMouseUp[] = {
    {0, &OutsideHooks::Handle_D1nonc, false},
    {1, &OutsideHooks::Handle_D2nonc, false},
    {2, &OutsideHooks::Handle_D1Windowmode, false},
    {3, &OutsideHooks::Handle_D2Windowmode, true},
    {6, &OutsideHooks::Set_old_vrt_Filter, false},
};

// The context must stay "TForm1", the one that the QT_TRANSLATE_NOOP entries of the tables name.
// With another context the lookup would miss them and return the source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("TForm1", text);
}

// Editors run inside each other (a side effect changes another box, whose editor
// runs within). The set is written once, after the outermost run, so that the sensor
// never receives a set with the clicked bit not yet in it.
class WriteBatch {
public:
    // A depth rather than a flag, because editors nest: an inner batch that ends must not write
    // while an outer run has still to put its own bit in place.
    WriteBatch() { ++s_depth; }
    ~WriteBatch()
    {
        if (--s_depth == 0 && s_pending) {
            // Cleared before the call: should PutPara run editors itself, their batches start with
            // no request left over and do not send this one again.
            s_pending = false;
            call(outside().PutPara);
        }
    }
    WriteBatch(const WriteBatch &) = delete;
    WriteBatch &operator=(const WriteBatch &) = delete;
    // Records the wish and no more, so three requests during one run still give one write. Call it
    // inside a batch, since nothing but the end of a batch looks at the flag.
    static void request() { s_pending = true; }
    static bool running() { return s_depth > 0; }

private:
    // Static, so batches of different editors count together: that is what joins a click on one
    // register with the runs it causes in another.
    static inline int s_depth = 0;
    static inline bool s_pending = false;
};

// The edit's text as a bit string of `width` characters: a missing or non-binary
// character (the "--------" of a register without value) counts as 0.
QString bitString(const QString &text, int width)
{
    // Starts from zeros and copies the ones, counting from the left, where the highest bit stands.
    // With width 8, "--------" gives "00000000" and the short text "101" gives "10100000", which
    // is 160. Characters beyond the width are ignored.
    QString bits(width, QLatin1Char('0'));
    for (int i = 0; i < qMin(width, int(text.size())); ++i)
        if (text.at(i) == QLatin1Char('1'))
            bits[i] = QLatin1Char('1');
    return bits;
}

// Number of boxes, not of bits; width() gives the bits. It must not exceed the width, as run
// writes at index width() - 1 - bit.
int boxCountOf(Shape s)
{
    switch (s) {
    case Shape::Byte: return 8;
    case Shape::DisplayUnit: return 3;
    // Bits 0 to 18, the highest one that has a caption. Bits 19 to 31 have no box and keep what
    // fill last put into the edit.
    case Shape::Word32: return 19;
    }
    return 8;
}

// Looks the caption up by editor and bit and falls back by row: Set_F1 has no entries, so its bit
// 3 reads "bit 3", while the unlisted bit 2 of Set_DP reads "-".
QString captionOf(const FlagEditorRow &row, int bit)
{
    // The four material classes share one bit layout, so their captions are entered once, under
    // CheckBox_BK000Click.
    const char *editor = row.placeholder == Placeholder::MaterialClass ? "CheckBox_BK000Click" : row.editor;
    for (const BitCaption &c : kBitCaptions)
        if (c.bit == bit && qstrcmp(c.editor, editor) == 0)
            return translated(c.text);
    if (row.placeholder == Placeholder::BitNumber)
        return QStringLiteral("bit %1").arg(bit);
    return QStringLiteral("-");
}

// Gives the object name by which other code finds the box, so a changed prefix breaks those
// lookups: Handle_fyr_Einwegschranke searches for "CheckBox_Flags_fyr_2", built here from
// "CheckBox_Flags_fyr_" and 2.
QString boxName(const FlagEditorRow &row, int bit)
{
    if (!row.boxes)
        return QLatin1String(kEnBoxes[bit]);
    return QLatin1String(row.boxes) + QString::number(bit);
}

} // namespace

void writeAtOnce()
{
    // Dropped, not postponed: while decoded values are put into the controls, the changes come
    // from the sensor's own set and must not go back to it.
    if (fillingWindow)
        return;
    // Inside a batch the stored value may still be halfway, for example with neighbours unticked
    // but the clicked bit not yet set, so the write waits for the outermost end.
    if (WriteBatch::running())
        WriteBatch::request();
    else
        call(outside().PutPara);
}

// Lets other code change several editors with one write at the end. Calls may nest, and a request
// made by fn goes out when the outermost batch ends, not necessarily at the end of this call.
void runAsOneWrite(const std::function<void()> &fn)
{
    const WriteBatch batch;
    fn();
}

QChar CheckboxToChar(bool Checked)
{
    return Checked ? QLatin1Char('1') : QLatin1Char('0');
}

namespace {

// One validator per width for all the form's bit strings: each validator compiles
// its pattern anew, and the form holds some fifty of them.
QValidator *bitsValidator(QObject *owner, int width)
{
    // The width is part of the name, so the 8-bit and 32-bit validators can be children of the
    // same owner side by side.
    const QString name = QStringLiteral("_qb_bits%1").arg(width);
    if (auto *v = owner->findChild<QRegularExpressionValidator *>(name, Qt::FindDirectChildrenOnly))
        return v;
    // The pattern allows shorter texts down to the empty one, so digits can be deleted while
    // typing; bitString later fills what is missing with zeros.
    auto *v = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01]{0,%1}").arg(width)), owner);
    v->setObjectName(name);
    return v;
}

} // namespace

// Builds the controls of one register into group and wires the boxes. As a child of group the
// editor is deleted with it. The edit and label come before the first connection, because a
// changed box leads straight into run, which uses both.
FlagByteEditor::FlagByteEditor(const FlagEditorRow &row, TForm1 *form, QGroupBox *group)
    : QObject(group), m_row(row), m_form(form)
{
    setObjectName(QLatin1String(row.editor));
    // A group box taken over from the page may have a grid with controls already; that grid is
    // reused, and the editor's rows go below the existing ones.
    auto *grid = qobject_cast<QGridLayout *>(group->layout());
    if (!grid) {
        grid = new QGridLayout(group);
        grid->setVerticalSpacing(0);
    }
    // Read before anything is added: adding the edit may raise the count, while the boxes below
    // are placed relative to this row.
    const int top = grid->rowCount();

    m_edit = named<QLineEdit>(row.edit, group);
    m_edit->setMaxLength(width());
    // Binary digits only: a typed 2..9 would otherwise be summed into a wrong value.
    m_edit->setValidator(bitsValidator(form ? static_cast<QObject *>(form) : group, width()));
    // Zeros until the first fill, so a box clicked before then starts from an empty register:
    // ticking bit 1 gives "00000010", value 2.
    m_edit->setText(QString(width(), QLatin1Char('0')));
    // A disabled edit still takes part: run reads and rewrites its text, the user just cannot type
    // in it.
    m_edit->setEnabled(row.editable);
    m_edit->setMaximumWidth(m_edit->fontMetrics().horizontalAdvance(QString(width() + 2, QLatin1Char('0'))) + 12);
    // For material classes the start text is the label name without its first six characters:
    // "Label_BK010" gives "BK010". Elsewhere it is 0, which agrees with the zeros in the edit.
    m_label = named<QLabel>(row.label, group);
    // A class label shows its design text ("BK000") until a set is read: sending
    // the slot before that must stop on it.
    m_label->setText(row.placeholder == Placeholder::MaterialClass ? QLatin1String(row.label).mid(6)
                                                                   : QStringLiteral("0"));
    grid->addWidget(m_edit, top, 0);
    grid->addWidget(m_label, top, 1);

    const int count = boxCountOf(row.shape);
    // Above ten boxes two columns are used, rounded up: 19 boxes give 10 per column. Bit 18 then
    // starts the left column and bit 9 ends it, bit 8 starts the right column and bit 0 stands in
    // its ninth row.
    const int perColumn = count > 10 ? (count + 1) / 2 : count;
    for (int bit = 0; bit < count; ++bit) {
        auto *box = named<QCheckBox>(boxName(row, bit).toLatin1().constData(), group);
        box->setText(captionOf(row, bit));
        // Appended in ascending bit order, so the index of a box is its bit number. run, fill and
        // the baud rate choice rely on that.
        m_boxes << box;
        // Highest bit first, as in the bit string.
        const int place = count - 1 - bit;
        grid->addWidget(box, top + 1 + place % perColumn, place / perColumn);
        // An unbound box still changes its tick on a click, but the edit, the stored value and the
        // label stay as they are until something calls run for that box. In Set_qel_FR6 bit 0
        // alone is bound, in Set_kiboFlagsA no bit.
        const bool bound = row.bound == Bound::All || (row.bound == Bound::Bit0 && bit == 0);
        if (bound)
            connect(box, &QCheckBox::toggled, this, [this, box] { run(box); });
    }

    if (row.rule == Rule::VrtMouseUp) {
        for (const MouseUp &m : kVrtMouseUp) {
            QCheckBox *box = m_boxes.value(m.bit);
            // clicked is emitted for the user's click and not for setChecked, unlike toggled. Qt
            // emits toggled first, so by the time the hook is called run has already stored the
            // new bit.
            connect(box, &QCheckBox::clicked, this, [m, box] {
                if (!m.onlyTypcode000 || Typcode_vrt == QLatin1String("000"))
                    call(outside().*m.hook, box);
            });
        }
    }
}

int FlagByteEditor::width() const
{
    return m_row.shape == Shape::Word32 ? 32 : 8;
}

// Takes the state of one box into the register: side effects, bit string, store, label, follow-up,
// write, in this order. It may run inside itself, when a side effect toggles another box of the
// same register, and can also be called for a box that has not changed, to bring the stored value
// into line with it.
void FlagByteEditor::run(QObject *Sender)
{
    // Checked before anything else, so that on a V3 sensor neither the side effects nor Wert_EN
    // are touched, also when fill ticks the boxes.
    if (m_row.rule == Rule::NotWhileV3 && Sensor_Typ == QLatin1String("V3"))
        return;
    auto *box = qobject_cast<QCheckBox *>(Sender);
    // A null sender or a box of another editor gives no index and ends the run without effect, so
    // a caller may pass the result of findChild directly.
    const int bit = int(m_boxes.indexOf(box));
    if (!box || bit < 0)
        return;
    // Opened before the side effects, so that writes requested by the runs they cause wait until
    // this bit is stored as well.
    const WriteBatch batch;
    // With "10000011" in Set_Flagsfyr, ticking bit 2 unticks bits 0, 1 and 7 first, and their runs
    // leave "00000000". The text read afterwards gets bit 2 and becomes "00000100", value 4. Read
    // earlier, it would bring the three old bits back.
    sideEffects(bit, box);
    // Taken after the side effects: where they untick other boxes of this register,
    // those boxes' own runs have written their bits into the edit already.
    QString bits = bitString(m_edit->text(), width());
    // The first character is the highest bit, so bit 2 of a byte goes to index 5 and bit 0 of a
    // 32-bit word to index 31. The box is asked here and not at the start, so a side effect that
    // changed this very box counts too.
    bits[width() - 1 - bit] = CheckboxToChar(box->isChecked());
    // The edit is the register's memory between runs: the next run starts from this text, not from
    // the variable. Code that assigns the variable directly must also call fill, or the next click
    // overwrites its value.
    m_edit->setText(bits);
    const quint32 value = width() == 32 ? quint32(binToLongword(bits).toULongLong()) : binToByte(bits).toUInt();
    store(value);
    m_label->setText(QString::number(width() == 32 ? value : value & 0xFFu));
    afterStore(value);
    // The mm box, bit 0 of Set_DP, still updates Wert_DP and the label; the new value goes out
    // with the next write that something else causes.
    const bool quiet = m_row.rule == Rule::MmDoesNotWrite && bit == 0;
    // Both the row and the online button must allow it. With the button up, the change stays in
    // the program until the set is written some other way.
    if (m_row.atOnce && !quiet && m_form->AbColBitBtn_Online->isChecked())
        writeAtOnce();
}

// Shows a decoded value and brings the stored value, label and side effects into line with it.
// Filling Set_kiboFlagsA with 5 puts "00000101" into the edit and ticks boxes 0 and 2; as its
// boxes are unbound, the loop at the end is what stores 5 and sets the label.
void FlagByteEditor::fill(quint32 value)
{
    // Editors filled from a decoded set show what the sensor holds: nothing to write.
    const FillScope quiet;
    const WriteBatch batch;
    // The complete text goes in before the boxes change. A changed box starts a run that replaces
    // one bit, and the others must already be the new ones, including bits that have no box.
    m_edit->setText(codecs::flagString(value, width()));
    for (int bit = 0; bit < boxCount(); ++bit)
        m_boxes.at(bit)->setChecked((value >> bit) & 1u);
    // Boxes that kept their state emitted nothing, and unbound ones are not connected, so each box
    // is run here by hand. That makes the side effects follow the decoded set even if the register
    // looks the same as before.
    for (QCheckBox *box : std::as_const(m_boxes))
        run(box);
}

// On a click this runs before the bit is stored, so what it calls still finds the old value in the
// target but the new state in the box.
void FlagByteEditor::sideEffects(int bit, QCheckBox *box)
{
    const bool on = box->isChecked();
    for (const BitEffect &e : kBitEffects) {
        if (e.bit != bit || qstrcmp(e.editor, m_row.editor) != 0)
            continue;
        switch (e.effect) {
        case Effect::TempComp: call(outside().Handle_TempComp, box); break;
        case Effect::TapSense: call(outside().Handle_TapSense, box); break;
        case Effect::MainMirror: setMainChecked(e.box, on); break;
        case Effect::FormMirror:
            if (auto *mirror = m_form->findChild<QCheckBox *>(QLatin1String(e.box)))
                mirror->setChecked(on);
            break;
        case Effect::VrtTcMirror:
            // For type code "005" the main window's box keeps its own state, while the bit is
            // still stored by run.
            if (Typcode_vrt != QLatin1String("005"))
                setMainChecked(e.box, on);
            break;
        // Entered for bits 2 and 3, yet the method looks at box 2 alone to choose between its
        // short and its long path.
        case Effect::OneWayBarrier: m_form->Handle_fyr_Einwegschranke(); break;
        case Effect::BaudRate:
            if (!MainDlg)
                break;
            // Looks at both boxes, not at the changed one alone: with bit 5 ticked, unticking bit
            // 4 goes from Menu_BD9 to Menu_BD8.
            for (const BaudItem &b : kBaudItems)
                if (b.bit4 == m_boxes.at(4)->isChecked() && b.bit5 == m_boxes.at(5)->isChecked())
                    MainDlg->Menu_BDClick(MainDlg->*b.item);
            break;
        }
    }
}

// The variable wins over the image element, and a row with neither stores nothing. The target
// takes a byte, so a Word32 row with a target would lose bits 8 and up; Set_F0gav, the Word32 row
// of the table, has none.
void FlagByteEditor::store(quint32 value)
{
    if (m_row.variable)
        *m_row.variable = quint8(value);
    else if (m_row.element != kNoElement)
        Parameter_Abbild[size_t(m_row.element)] = quint8(value);
}

void FlagByteEditor::afterStore(quint32 value)
{
    switch (m_row.rule) {
    case Rule::EditPC: m_form->TabSheet_qel_14->Edit_PC->setText(QString::number(value)); break;
    case Rule::CycleTimeAndQrvLabel:
        // Set_F3 and Set_F3qrv share Flags_F3. This updates the label on the qrv page, while that
        // editor's own edit and boxes stay as they are.
        if (auto *l = m_form->findChild<QLabel *>(QStringLiteral("Label_F3qrv")))
            l->setText(QString::number(value));
        call(outside().Berechne_Zykluszeit);
        break;
    case Rule::CycleTime: call(outside().Berechne_Zykluszeit); break;
    default: break;
    }
}


namespace {
// The group boxes that the codecs show and hide by name.
struct NamedGroup {
    const char *editor;
    const char *name;
};
const NamedGroup kNamedGroups[] = {{"Set_F2", "GroupBoxF2"}, {"Set_F3", "GroupBoxF3"}};

// An empty result is the normal case: groups outside kNamedGroups carry no object name and cannot
// be looked up by one.
QString groupName(const char *editor)
{
    for (const NamedGroup &g : kNamedGroups)
        if (qstrcmp(g.editor, editor) == 0)
            return QLatin1String(g.name);
    return {};
}
} // namespace

// Call it once, after the pages and their inner areas exist, since the table refers to them by
// name. A second call would add another set of controls with the same names.
void buildFlagEditors(TForm1 *form)
{
    constexpr int kColumns = 2;
    // One grid per area, remembered for the length of the build, so registers of the same area end
    // up in one scrolling page instead of a scroll area each.
    QHash<QWidget *, QGridLayout *> holders;
    for (const FlagEditorRow &row : kFlagEditors) {
        QWidget *tab = form->page(row.tab);
        // Searched below the tab and not in the whole form, because names repeat: "ssc1D2Page" and
        // "bedienelementePage" occur under both vrtplus and gavx.
        QWidget *area = row.area ? tab->findChild<QWidget *>(QLatin1String(row.area)) : tab;
        Q_ASSERT(area);
        // An area that is itself a group box receives the controls directly, with no new box and
        // no scroll area around it.
        auto *group = qobject_cast<QGroupBox *>(area);
        if (!group) {
            QGridLayout *&grid = holders[area];
            if (!grid) {
                // Several registers need more height than a page has: they scroll.
                auto *scroll = new QScrollArea(area);
                scroll->setFrameShape(QFrame::NoFrame);
                scroll->setWidgetResizable(true);
                // A scroll area scrolls a single widget, so the groups sit together on a holder
                // that is resized with the page.
                auto *holder = new QWidget(scroll);
                grid = new QGridLayout(holder);
                grid->setContentsMargins(0, 0, 0, 0);
                scroll->setWidget(holder);
                ui::addToArea(area, scroll);
            }
            group = new QGroupBox(translated(row.group), grid->parentWidget());
            group->setObjectName(groupName(row.editor));
            // Counted before the group is added: the number of groups so far gives the place, two
            // per row. On qelV5_Flags, Set_qel_FR2 is 0 and goes to row 0, column 0; Set_qel_FR6
            // is 4 and goes to row 2, column 0.
            const int n = grid->count();
            grid->addWidget(group, n / kColumns, n % kColumns);
        }
        // No pointer is kept here: group owns the editor, and flagEditor finds it later by its
        // object name.
        new FlagByteEditor(row, form, group);
    }
}

} // namespace expert

// Adapts the main window to the fyr barrier bits and, when box 2 is ticked, sets a fixed group of
// values and unticks other boxes. sideEffects calls it before the clicked bit is stored, so it
// asks the box and not Wert_EN.
void TForm1::Handle_fyr_Einwegschranke()
{
    using namespace expert;
    // Both the unticking and the Set_PCfyr run below can request a write. The batch joins them
    // when this method is called on its own; inside an editor's run the outer batch still waits
    // for the clicked bit.
    const WriteBatch batch;
    setMainVisible("PageControl_Main", true);
    setMainVisible("Panel_ADDON_qel", true);
    // Stands before the test of box 2, so it also takes place when the barrier is switched off.
    call(outside().Handle_IU_D1_D2, nullptr);
    // Found by name, so a form without the fyr boxes ends here, like an unticked box, with the
    // values below untouched.
    auto *barrier = findChild<QCheckBox *>(QStringLiteral("CheckBox_Flags_fyr_2"));
    if (!barrier || !barrier->isChecked())
        return;
    // setChecked emits toggled only on a change. A box that was ticked thus runs its editor, which
    // clears the bit in the edit and in Wert_EN; one that was already clear does nothing.
    auto untick = [this](const char *name) {
        if (auto *b = findChild<QCheckBox *>(QLatin1String(name)))
            b->setChecked(false);
    };
    setMainChecked("CheckBox_TC", false);
    untick("CheckBox_Flags_fyr_0");
    setMainChecked("CheckBox_TapSense", false);
    untick("CheckBox_Flags_fyr_1");
    untick("CheckBox_Flags_fyr_7");
    // Runs the editor without changing the box: whatever state bit 7 shows is written again to the
    // edit, the label and Wert_PC. The editor must exist, so this path needs buildFlagEditors to
    // have run.
    flagEditor("Set_PCfyr")->run(findChild<QCheckBox *>(QStringLiteral("CheckBox_PCfyr_7")));
    selectMainItem("ComboBox_Filtertyp", 0);
    // A value set by code has to go to both places, the variable and the edit that shows it,
    // because assigning the variable does not update the control.
    Wert_SI = 8;
    TabSheet_divs->Edit_SI->setText(QStringLiteral("8"));
    Wert_RR = 59.98080614203455;
    TabSheet_divs->Edit_RR->setText(QLocale().toString(Wert_RR, 'g', 15));
    call(outside().Berechne_Zykluszeit);
    Wert_DR = 1204;
    setMainText("Edit_DR", QStringLiteral("1204"));
    // The values of a pair are one apart: 1202 and 1203, 9999 and 9998, 9998 and 9999, 9999 and
    // 9998. These eight go to the variables alone; no edit is set here.
    Wert_XA = 1202;
    Wert_YA = 1203;
    Wert_XB = 9999;
    Wert_YB = 9998;
    Wert_XC = 9998;
    Wert_YC = 9999;
    Wert_XD = 9999;
    Wert_YD = 9998;
    // Second call, now that the values above have changed; the one at the start ran with the old
    // ones.
    call(outside().Handle_IU_D1_D2, nullptr);
    if (!Debugmodus)
        setMainVisible("Panel_div", false);
}

// Null when no editor of that name was built. The name is that of the editor column, such as
// "Set_PCfyr", not that of a box or an edit.
expert::FlagByteEditor *TForm1::flagEditor(const char *name) const
{
    return findChild<expert::FlagByteEditor *>(QLatin1String(name));
}
