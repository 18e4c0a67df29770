/*
 * Holds the two tables that the gavx codec works from, and no logic beyond handing them out. kMap
 * ties byte ranges of the block to expert-form controls or variables, for reading and for writing;
 * kPanel ties main-window controls to expert-form fields. The field name joins them: a value read
 * through kMap into a field is shown on the panel by the kPanel row that names the same field, and
 * it goes back the same way. A field renamed in one table therefore has to be renamed in the
 * other.
 */
#include "codecs/typenumber/gavx_map.h"

#include "model/state.h"
#include "link/state.h"

namespace gavx {

namespace {

using typenumber::MapRow;
using K = typenumber::Kind;
using P = typenumber::Put;
// Each map row names this window; main-window controls come in only through kPanel. A row starts
// with its first address and its byte count, and the rows follow in address order: {20, 2} covers
// 20 and 21, so the next starts at 22, and {111, 32} ends at 142, just before 143. Only address 2
// has two rows, one for the sensor ID edit and an unread one that points at Sensor_Typnummer.
// Addresses in the gaps, such as 46 to 51, belong to no control.
constexpr typenumber::Window F = typenumber::Window::Form1;
// Marks a row whose control the gavx page of the expert form does not make. The flag registers
// belong here too: their target is the name of an editor, which the codec looks up with
// Form1->flagEditor and not as a widget. A new edit on the gavx page needs a page name in this
// column instead.
constexpr const char *kNoPage = nullptr;
// Each row carries this value. Setting a single row to true would not alter the identity step,
// because Get_NR_VS_DI_VH_gavx reads the block without passing this map.
constexpr bool kReaderOnly = false; // the identity step is the walk alone

// clang-format off
const MapRow kMap[] = {
//   first bytes kind          window target                                  page                          identity     write  variables
    {0,   2,  K::Number,      F, "Edit_DI",                                   kNoPage,                      kReaderOnly, {P::Number}},
    {2,   2,  K::Number,      F, "Edit_gavx_SensorID",                        "ioLinkPage",                 kReaderOnly, {P::Image}},
    // The type number the dispatch chose, whatever the edit shows.
    {2,   2,  K::Unread,      F, nullptr,                                     kNoPage,                      kReaderOnly, {P::Variable},  nullptr, &Sensor_Typnummer},
    {4,   4,  K::Signed32,    F, "Edit_serial",                               kNoPage,                      kReaderOnly, {P::Integer}},
    {8,   4,  K::Signed32,    F, "Edit_FAN1",                                 kNoPage,                      kReaderOnly, {P::Integer}},
    {12,  4,  K::Signed32,    F, "Edit_FAN2",                                 kNoPage,                      kReaderOnly, {P::Integer}},
    {16,  4,  K::Version,     F, nullptr,                                     kNoPage,                      kReaderOnly, {P::Integer, "Edit_VS"}},
    {20,  2,  K::Number,      F, "Edit_gavx_SSC1_SP1",                        "ssc1D2Page",                 kReaderOnly, {P::Number}},
    {22,  2,  K::Number,      F, "Edit_gavx_SSC1_SP2",                        "ssc1D2Page",                 kReaderOnly, {P::Number}},
    {24,  2,  K::Number,      F, "Edit_gavx_SSC1_Hy",                         "ssc1D2Page",                 kReaderOnly, {P::Number}},
    {26,  1,  K::Number,      F, "Edit_gavx_SSC1_OnDelay",                    "ssc1D2Page",                 kReaderOnly, {P::Number}},
    {27,  1,  K::Number,      F, "Edit_gavx_SSC1_OffDelay",                   "ssc1D2Page",                 kReaderOnly, {P::Number}},
    {28,  1,  K::Number,      F, "Edit_gavx_SSC1_Offset",                     "ssc1D2Page",                 kReaderOnly, {P::Number}},
    {29,  1,  K::Flags,       F, "Set_gavx_SSC1_Flags",                       kNoPage,                      kReaderOnly, {P::FlagByte}},
    {30,  1,  K::Number,      F, "Edit_gavx_SSC1_Modus",                      "ssc1D2Page",                 kReaderOnly, {P::Number}},
    {31,  2,  K::Number,      F, "Edit_gavx_SSC2_SP1",                        "ssc2D1Page",                 kReaderOnly, {P::Number}},
    {33,  2,  K::Number,      F, "Edit_gavx_SSC2_SP2",                        "ssc2D1Page",                 kReaderOnly, {P::Number}},
    {35,  2,  K::Number,      F, "Edit_gavx_SSC2_Hy",                         "ssc2D1Page",                 kReaderOnly, {P::Number}},
    {37,  1,  K::Number,      F, "Edit_gavx_SSC2_OnDelay",                    "ssc2D1Page",                 kReaderOnly, {P::Number}},
    {38,  1,  K::Number,      F, "Edit_gavx_SSC2_OffDelay",                   "ssc2D1Page",                 kReaderOnly, {P::Number}},
    {39,  1,  K::Number,      F, "Edit_gavx_SSC2_Offset",                     "ssc2D1Page",                 kReaderOnly, {P::Number}},
    {40,  1,  K::Flags,       F, "Set_gavx_SSC2_Flags",                       kNoPage,                      kReaderOnly, {P::FlagByte}},
    {41,  1,  K::Number,      F, "Edit_gavx_SSC2_Modus",                      "ssc2D1Page",                 kReaderOnly, {P::Number}},
    {42,  1,  K::Number,      F, "Edit_gavx_Materialabgleich_Flags",          "divPage",                    kReaderOnly, {P::Number}},
    {43,  1,  K::Number,      F, "Edit_gavx_Materialabgleich_Verstaerkung",   "divPage",                    kReaderOnly, {P::Number}},
    {44,  1,  K::Number,      F, "Edit_gavx_Materialabgleich_SN_Adr6",        "divPage",                    kReaderOnly, {P::Number}},
    {45,  1,  K::Number,      F, "Edit_gavx_Materialabgleich_SN_Adr7",        "divPage",                    kReaderOnly, {P::Number}},
    {52,  1,  K::Number,      F, "Edit_gavx_Sendefrequenz",                   "messungPage",                kReaderOnly, {P::Number}},
    {76,  1,  K::Flags,       F, "Set_gavx_TK_Flags",                         kNoPage,                      kReaderOnly, {P::FlagByte}},
    {77,  1,  K::Number,      F, "Edit_gavx_Tempoffset",                      "temperaturkompensationPage", kReaderOnly, {P::Number}},
    {78,  1,  K::Number,      F, "Edit_gavx_TeachINFeedbackModus",            "bedienelementePage",         kReaderOnly, {P::Number}},
    {93,  1,  K::Number,      F, "Edit_gavx_AbgleichKonfigSchwellwertSpleiss", "divPage",                   kReaderOnly, {P::Number}},
    {98,  1,  K::Flags,       F, "Set_gavx_TeachIN_Flags",                    kNoPage,                      kReaderOnly, {P::FlagByte}},
    {99,  1,  K::Item,        F, "ComboBox_gavx_LCtrl_1_Messdatensatz",       "messungPage",                kReaderOnly, {P::Item}},
    {100, 1,  K::Item,        F, "ComboBox_gavx_LCtrl_2_Messdatensatz",       "messungPage",                kReaderOnly, {P::Item}},
    {101, 1,  K::Item,        F, "ComboBox_gavx_LCtrl_3_Messdatensatz",       "messungPage",                kReaderOnly, {P::Item}},
    {102, 1,  K::Number,      F, "Edit_gavx_MFSE_MuxAdresse",                 "muxSyncPage",                kReaderOnly, {P::Byte}},
    {103, 1,  K::Number,      F, "Edit_gavx_MFSE_MuxAnzahl",                  "muxSyncPage",                kReaderOnly, {P::Byte}},
    {104, 1,  K::Flags,       F, "Set_gavx_MFSE_Flags",                       kNoPage,                      kReaderOnly, {P::FlagByte}},
    {106, 1,  K::Flags,       F, "Set_gavx_Anzeige_Flags",                    kNoPage,                      kReaderOnly, {P::FlagByte}},
    {107, 2,  K::Number,      F, "Edit_gavx_IO_Link_CRC",                     "ioLinkPage",                 kReaderOnly, {P::Number}},
    {109, 1,  K::Number,      F, "Edit_gavx_IO_Link_DeviceAccessLocks",       "ioLinkPage",                 kReaderOnly, {P::Byte}},
    {110, 1,  K::Number,      F, "Edit_gavx_IO_Link_UploadFlag",              "ioLinkPage",                 kReaderOnly, {P::Byte}},
    {111, 32, K::Latin1Text,  F, "Edit_gavx_IO_Link_AST",                     "ioLinkPage",                 kReaderOnly, {P::Characters}},
    {143, 2,  K::Number,      F, "Edit_gavx_IO_Link_Vendor_ID",               "ioLinkPage",                 kReaderOnly, {P::Number}},
    {145, 3,  K::Number,      F, "Edit_gavx_IO_Link_Device_ID",               "ioLinkPage",                 kReaderOnly, {P::Integer}},
    {148, 1,  K::Number,      F, "Edit_gavx_IO_Link_Capabilitys",             "ioLinkPage",                 kReaderOnly, {P::Byte}},
    {149, 32, K::Latin1Text,  F, "Edit_gavx_IO_Link_VendorName",              "ioLinkPage",                 kReaderOnly, {P::Characters}},
    {181, 32, K::Latin1Text,  F, "Edit_gavx_IO_Link_VendorText",              "ioLinkPage",                 kReaderOnly, {P::Characters}},
    {213, 32, K::Latin1Text,  F, "Edit_gavx_IO_Link_ProductText",             "ioLinkPage",                 kReaderOnly, {P::Characters}},
    {245, 32, K::Latin1Text,  F, "Edit_gavx_IO_Link_ProductName",             "ioLinkPage",                 kReaderOnly, {P::Characters}},
    {277, 32, K::Latin1Text,  F, "Edit_gavx_IO_Link_ProduktID",               "ioLinkPage",                 kReaderOnly, {P::Characters}},
    {309, 4,  K::Signed32,    F, "Edit_gavx_Umrechnungsfaktor",               "messungPage",                kReaderOnly, {P::Integer}},
    {313, 1,  K::Item,        F, "ComboBox_TY",                               kNoPage,                      kReaderOnly, {P::Item},      &Reichweitentyp},
    // The raw byte (0 "/D", 1 "/DD"), not the one-hot code of the other families.
    {314, 1,  K::Item,        F, "ComboBox_OT",                               kNoPage,                      kReaderOnly, {P::Variable},  &Ausgangskonfiguration},
};

// Mode lists: items 0..2 are their own codes.
const ItemCode kSsc1Modes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 130}};
// The first four items match kSsc1Modes, and the codes then go on with gaps. An edit holding 134
// selects item 5, and choosing item 6 writes 135 back. 131 and 133 have no item: the combo box
// then shows no selection, and the number stays in the edit until the user picks something. The
// item numbers are positions in the combo box's list, so a change to that list's order needs the
// same change here.
const ItemCode kSsc2Modes[] = {{0, 0}, {1, 1}, {2, 2}, {3, 130}, {4, 132}, {5, 134}, {6, 135}};
// Shared by the two logic combo boxes and the synchronisation check box, all under mask 0x01. Both
// values the mask can yield have an item, so a register that can be read gives a definite state.
const ItemCode kBit0[] = {{0, 0}, {1, 1}};
// The code is 2 and not 1 because the masked bits are not shifted: register 3 under mask 0x02
// gives 2, which is item 1, a ticked box. With code 1 the ticked state would never be found, and
// taking it back would clear the bit.
const ItemCode kBit1[] = {{0, 0}, {1, 2}};
// Covers each value that mask 0x03 can yield. pinTexts rewrites the texts of items 1 and 2 by
// index, so these two have to keep their places.
const ItemCode kTeachInput[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// Codes for bits 2 and 3 of the register that kTeachInput also uses. Choosing item 1 while the
// register is 10 sets bit 2 and clears bit 3, which gives 6; the low two bits keep their 2. Both
// bits set, 12, has no item, so the combo box shows none and the write leaves the bits alone.
const ItemCode kTeachMethod[] = {{0, 0}, {1, 4}, {2, 8}};
// Mask 0x07 can yield eight values, but only 0, 1 and 4 have an item. With 2, 3, 5, 6 or 7 in the
// register the combo box is empty, and the three bits survive a write unless the user selects an
// item.
const ItemCode kLed[] = {{0, 0}, {1, 1}, {2, 4}};
// The same numbers as kTeachInput, but here they are the whole number in an edit, not bits of a
// register, so a value above 3 is possible and shows no selection.
const ItemCode kFeedback[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};

using S = Shown;
// Each write sets or clears all bits of a row's mask, so rows that share a register need masks
// that do not overlap, as 0x03 and 0x0C do for Set_gavx_TeachIN_Flags, and each code has to lie
// within its row's mask. Tenths and Spin rows leave the items empty, since only Choice looks at
// them. Mind the names: the threshold edits of the main window have two underscores after Edit,
// the expert-form fields one.
const PanelRow kPanel[] = {
//   main-window control                        shown       expert-form field                              mask  items
    {"Edit__gavx_SSC1_SP1",                     S::Tenths,  "Edit_gavx_SSC1_SP1",                          0,    {}},
    {"Edit__gavx_SSC1_SP2",                     S::Tenths,  "Edit_gavx_SSC1_SP2",                          0,    {}},
    {"ComboBox__SSC1_Mode",                     S::Choice,  "Edit_gavx_SSC1_Modus",                        0,    kSsc1Modes},
    {"ComboBox__SSC1_Logic",                    S::Choice,  "Set_gavx_SSC1_Flags",                         0x01, kBit0},
    {"SpinEdit_gavx_SSC1_AusVerz",              S::Spin,    "Edit_gavx_SSC1_OffDelay",                     0,    {}},
    {"Edit__gavx_SSC2_SP1",                     S::Tenths,  "Edit_gavx_SSC2_SP1",                          0,    {}},
    {"Edit__gavx_SSC2_SP2",                     S::Tenths,  "Edit_gavx_SSC2_SP2",                          0,    {}},
    {"ComboBox__SSC2_Mode",                     S::Choice,  "Edit_gavx_SSC2_Modus",                        0,    kSsc2Modes},
    {"ComboBox__SSC2_Logic",                    S::Choice,  "Set_gavx_SSC2_Flags",                         0x01, kBit0},
    {"SpinEdit_gavx_SSC2_AusVerz",              S::Spin,    "Edit_gavx_SSC2_OffDelay",                     0,    {}},
    {"ComboBox_gavx_Button_pin5",               S::Choice,  "Set_gavx_TeachIN_Flags",                      0x03, kTeachInput},
    {"ComboBox_gavx_Swiftlearn",                S::Choice,  "Set_gavx_TeachIN_Flags",                      0x0C, kTeachMethod},
    {"ComboBox_gavx_LED",                       S::Choice,  "Set_gavx_Anzeige_Flags",                      0x07, kLed},
    {"ComboBox_gavxTeachIn_Feedback_Modus",     S::Choice,  "Edit_gavx_TeachINFeedbackModus",              0,    kFeedback},
    {"SpinEdit_gavx_Schwelle",                  S::Spin,    "Edit_gavx_AbgleichKonfigSchwellwertSpleiss",  0,    {}},
    {"CheckBox_gavx_Temperaturkompensation",    S::Choice,  "Set_gavx_TK_Flags",                           0x02, kBit1},
    {"CheckBox_gavx_Synchronisation",           S::Choice,  "Set_gavx_MFSE_Flags",                         0x01, kBit0},
};
// clang-format on

} // namespace

// The reader's fillRows and the writer's producedBlock both get this span, so a changed row takes
// effect in both directions. The table is static, so the span stays valid for the whole run.
std::span<const MapRow> layout() { return kMap; }

// VarsToEdits_gavx walks these rows with show, EditsToVars_gavx with takeBack. The control's class
// has to fit the row's Shown value: a line edit for Tenths, a spin box for Spin, a combo box or
// check box for Choice. With another class the cast yields null and takeBack leaves the field as
// it is.
std::span<const PanelRow> panelRows() { return kPanel; }

} // namespace gavx
