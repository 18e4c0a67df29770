/*
 * Describes the vrt+ block as tables: a row ties an address and byte count to the control or
 * variable that receives the value, and to the rule that makes the bytes again for a write. The
 * reader fills the head rows first, because the type number at addresses 2 and 3 then selects
 * which of two tables covers the rest. The identity step instead walks the head and full tables
 * and takes just the flagged rows. Type differences inside the full table sit in the write column
 * as sets of type numbers. A changed address therefore affects reading and writing together.
 */
#include "codecs/typenumber/vrtplus_map.h"

#include "codecs/typenumber/state.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/expert/form1.h"
#include "model/expert/outside.h"
#include "model/state.h"
#include "shell/forms.h"

namespace vrtplus {

namespace {

using K = Kind;
// Set in rows without a control too, such as the output configuration at 314, where it merely
// fills the column. For an identity row it matters: vrtplus::identityStep copies flagged rows of
// this window alone, so moving such a control to the other window takes its value out of that
// step.
constexpr Window F = Window::Form1;
// Row 75, the reference temperature, is the one row flagged for the identity step that lies in
// this window, so that step passes it by and the reader fills it. The write column names its
// window separately: the zone starts and widths between 355 and 368 have no control when read, yet
// are written from edits in this window.
constexpr Window M = Window::Main;
// Does not mean that a row has no control: Edit_serial and Edit_CH have a target and no page,
// while a row without a control, such as 30, has a null target as well. The named constant keeps
// this null apart from the null targets and null variable pointers in the same rows, which count
// by position.
constexpr const char *kNoPage = nullptr;
// Used with main-window rows only. Window and page must fit the name, because names repeat:
// Edit_Sendefrequenz is on messungPage of the expert form for address 315 and on this page for
// type 20's address 30, and Edit_Wandleroffset likewise for 53 and 32. A row copied from one table
// to the other with its old window would name the other control.
constexpr const char *kAddon = kAddonPage;
// The flag is independent of the keep set beside the vrt+ reader, which lists the addresses an
// opened file does not bring. Rows 73, 75 and 76 carry the flag but lie outside that set, and 319
// lies inside it without the flag, so a row that changes its role needs both places checked.
constexpr bool kIdentity = true; // the identity step copies it too
// Tells which reading step fills the row and does not stop a write: Edit_SSC1_SP1 at 20 has this
// value and is still written by P::Number. After an identity step alone such rows show the earlier
// values. The type number edit at 2 is not refreshed then, although Sensor_Typnummer is, because
// the step sets that variable itself from the image.
constexpr bool kReaderOnly = false;

using P = Put;
// Written from the controls for these type numbers only; every other number sends the image.
constexpr TypeSet kZoneTypes = typeBit(6) | typeBit(7) | typeBit(10) | typeBit(21);
// Type 21 edits the shortened blind zone on the main window: its writer sends the
// shown blind zone and foreground suppression to 436..439 and the normal values kept
// aside to 54..59.
constexpr TypeSet kType21 = typeBit(21);
// Together the two sets hold each type number exactly once, which gives the split addresses 54, 56
// and 58 one rule per type besides the image. For type 7, 54 is sent from Edit_vrtplus_BZ; for
// type 21 the same two bytes come from Edit_BZ_ret, since the normal edit then shows the shortened
// value. A number in both sets would have two rules for the same bytes, and one in neither would
// send the image, so change these rows in pairs.
constexpr TypeSet kNot21 = ~kType21;

// clang-format off
const MapRow kHead[] = {
//   first bytes kind     window target  page  identity  write  variables
    {0,   2,  K::Number,    F,  "Edit_DI",        kNoPage,       kReaderOnly,  {P::Number}},
    {2,   2,  K::Number,    F,  "Edit_SensorID",  "ioLinkPage",  kReaderOnly,  {P::Variable},  nullptr,  &Sensor_Typnummer},
    {4,   4,  K::Signed32,  F,  "Edit_serial",    kNoPage,       kIdentity,    {P::Integer}},
    {8,   4,  K::Signed32,  F,  "Edit_FAN1",      kNoPage,       kIdentity,    {P::Integer}},
    {12,  4,  K::Signed32,  F,  "Edit_FAN2",      kNoPage,       kIdentity,    {P::Integer}},
    {16,  4,  K::Version,   F,  nullptr,          kNoPage,       kReaderOnly,  {P::Integer, "Edit_VS"}},
};

// Rows run upward by first address, and a row normally starts where the last ends: 309 with 4
// bytes is followed by 313. Repeated addresses split reading from writing: at 56 the first row
// shows the count and keeps the image bytes, and the two K::Unread rows only write, from Wert_FS
// or, for type 21, from Edit_VGA_ret. Bytes 67, 68, 72, 82, 83, 87, 88, 92, 93 and 371 have no
// row, so no control here shows or changes them. At most one row may build given bytes for a type.
const MapRow kFull[] = {
//   first bytes kind     window target  page  identity  write  variables
    {20,   2,   K::Number,      F,  "Edit_SSC1_SP1",                                    "ssc1D2Page",                  kReaderOnly,  {P::Number}},
    {22,   2,   K::Number,      F,  "Edit_SSC1_SP2",                                    "ssc1D2Page",                  kReaderOnly,  {P::Number}},
    {24,   2,   K::Number,      F,  "Edit_SSC1_HY",                                     kNoPage,                       kReaderOnly,  {P::Number}},
    {26,   1,   K::Number,      F,  "Edit_SSC1_OnDelay",                                "ssc1D2Page",                  kReaderOnly,  {P::Number}},
    {27,   1,   K::Number,      F,  "Edit_SSC1_OffDelay",                               "ssc1D2Page",                  kReaderOnly,  {P::Number}},
    {28,   1,   K::Spin,        M,  "SpinEdit_SSC1_Offset",                             kNoPage,                       kReaderOnly,  {P::Value}},
    {29,   1,   K::Flags,       F,  "Set_SSC1_Flags",                                   kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {30,   1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::ModeCode, "ComboBox_SSC1_Modus", M},              &SSC1_Modus},
    {31,   2,   K::Number,      F,  "Edit_SSC2_SP1",                                    "ssc2D1Page",                  kReaderOnly,  {P::Number}},
    {33,   2,   K::Number,      F,  "Edit_SSC2_SP2",                                    "ssc2D1Page",                  kReaderOnly,  {P::Number}},
    {35,   2,   K::Number,      F,  "Edit_SSC2_HY",                                     kNoPage,                       kReaderOnly,  {P::Number}},
    {37,   1,   K::Number,      F,  "Edit_SSC2_OnDelay",                                "ssc2D1Page",                  kReaderOnly,  {P::Number}},
    {38,   1,   K::Number,      F,  "Edit_SSC2_OffDelay",                               "ssc2D1Page",                  kReaderOnly,  {P::Number}},
    {39,   1,   K::Spin,        M,  "SpinEdit_SSC2_Offset",                             kNoPage,                       kReaderOnly,  {P::Value}},
    {40,   1,   K::Flags,       F,  "Set_SSC2_Flags",                                   kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {41,   1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::ModeCode, "ComboBox_SSC2_Modus", M},              &SSC2_Modus},
    {42,   2,   K::Number,      F,  "Edit_ASC_S1",                                      kNoPage,                       kReaderOnly,  {P::Number}},
    {44,   2,   K::Number,      F,  "Edit_ASC_S2",                                      kNoPage,                       kReaderOnly,  {P::Number}},
    {46,   1,   K::Flags,       F,  "Set_ASC1_Flags",                                   kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {47,   2,   K::Number,      F,  "Edit_CH",                                          kNoPage,                       kIdentity,    {P::Number}},
    {49,   2,   K::Number,      F,  "Edit_CL",                                          kNoPage,                       kIdentity,    {P::Number}},
    {51,   1,   K::Number,      F,  "Edit_vrtplus_RR",                                  "messungPage",                 kReaderOnly,  {P::Byte}},
    {52,   1,   K::Number,      F,  "Edit_vrtplus_SL",                                  "messungPage",                 kReaderOnly,  {P::Byte}},
    {53,   1,   K::Number,      F,  "Edit_Wandleroffset",                               "messungPage",                 kReaderOnly,  {P::Byte}},
    {54,   2,   K::Number,      F,  "Edit_vrtplus_BZ",                                  kNoPage,                       kReaderOnly,  {P::Number, nullptr, F, kNot21}},
    {54,   2,   K::Unread,      F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Number, "Edit_BZ_ret", F, kType21}},
    {56,   2,   K::Number,      F,  "Edit_vrtplus_FS",                                  kNoPage,                       kReaderOnly,  {P::Image}},
    {56,   2,   K::Unread,      F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Millimetres, nullptr, F, kNot21},                 nullptr,  nullptr,  &Wert_FS},
    {56,   2,   K::Unread,      F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Number, "Edit_VGA_ret", F, kType21}},
    {58,   2,   K::Number,      F,  "Edit_vrtplus_KT",                                  "messungPage",                 kReaderOnly,  {P::Number, nullptr, F, kNot21}},
    {58,   2,   K::Unread,      F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Number, "Edit_KTW_ret", F, kType21}},
    {60,   2,   K::Number,      F,  "Edit_vrtplus_GT",                                  "messungPage",                 kReaderOnly,  {P::Number}},
    {62,   2,   K::Number,      F,  "Edit_vrtplus_DR",                                  "messungPage",                 kReaderOnly,  {P::Number}},
    {64,   2,   K::Number,      F,  "Edit_vrtplus_MBE",                                 "messungPage",                 kReaderOnly,  {P::Number}},
    {66,   1,   K::Flags,       F,  "Set_Messung_Flags",                                kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {69,   1,   K::FilterType,  M,  "ComboBox_vrtplus_Filtertyp",                       kNoPage,                       kReaderOnly,  {P::Item},                                            &Filtertyp},
    {70,   1,   K::Item,        M,  "ComboBox_vrtplus_Filterstaerke",                   kNoPage,                       kReaderOnly,  {P::Item},                                            &Filterparameter},
    {71,   1,   K::Tenths,      M,  "Edit_vrtplus_MD",                                  kNoPage,                       kReaderOnly,  {P::Tenfold}},
    {73,   2,   K::Number,      F,  "Edit_TK_timeAuswahl",                              "temperaturkompensationPage",  kIdentity,    {P::Number}},
    {75,   1,   K::SignedSpin,  M,  "SpinEdit_RefTemp",                                 kNoPage,                       kIdentity,    {P::SignedValue}},
    {76,   1,   K::Flags,       F,  "Set_TK_Flags",                                     kNoPage,                       kIdentity,    {P::FlagByte}},
    {77,   1,   K::Number,      F,  "Edit_TK_stat_p_deltaTempHubRef",                   "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {78,   1,   K::Number,      F,  "Edit_TK_stat_p_deltaTempHubPowerOnMax",            "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {79,   1,   K::Number,      F,  "Edit_TK_stat_p_deltaTempHubPowerOnMin",            "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {80,   2,   K::Number,      F,  "Edit_TK_stat_p_Tau",                               "temperaturkompensationPage",  kIdentity,    {P::Number}},
    {84,   2,   K::Number,      F,  "Edit_TK_dyn_p1_Tau",                               "temperaturkompensationPage",  kIdentity,    {P::Number}},
    {86,   1,   K::Number,      F,  "Edit_TK_dyn_p1_deltaTempHubRef",                   "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {89,   2,   K::Number,      F,  "Edit_TK_dyn_p2_Tau",                               "temperaturkompensationPage",  kIdentity,    {P::Number}},
    {91,   1,   K::Number,      F,  "Edit_TK_dyn_p2_deltaTempHubRef",                   "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {94,   1,   K::Number,      F,  "Edit_TK_stat_ab_deltaTempHub",                     "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {95,   1,   K::Number,      F,  "Edit_TK_stat_ab_deltaTempHubPowerOn",              "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {96,   1,   K::Number,      F,  "Edit_TK_dyn_ab1_deltaTempHub",                     "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {97,   1,   K::Number,      F,  "Edit_TK_dyn_ab2_deltaTempHub",                     "temperaturkompensationPage",  kIdentity,    {P::Byte}},
    {98,   1,   K::Flags,       F,  "Set_TeachIn_Flags",                                kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {99,   1,   K::Item,        F,  "ComboBox_LCtrl_1_Messdatensatz",                   kNoPage,                       kReaderOnly,  {P::Item}},
    {100,  1,   K::Item,        F,  "ComboBox_LCtrl_2_Messdatensatz",                   "messungPage",                 kReaderOnly,  {P::Item}},
    {101,  1,   K::Item,        F,  "ComboBox_LCtrl_3_Messdatensatz",                   "messungPage",                 kReaderOnly,  {P::Item}},
    {102,  1,   K::Number,      F,  "Edit_MFSE_MuxAdresse",                             "muxSyncPage",                 kReaderOnly,  {P::Byte}},
    {103,  1,   K::Number,      F,  "Edit_MFSE_MuxAnzahl",                              "muxSyncPage",                 kReaderOnly,  {P::Byte}},
    {104,  1,   K::Flags,       F,  "Set_MFSE_Flags",                                   kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {105,  1,   K::Flags,       F,  "Set_MAX14827_Flags",                               kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {106,  1,   K::Flags,       F,  "Set_Anzeige_Flags",                                kNoPage,                       kReaderOnly,  {P::FlagByte}},
    {107,  2,   K::Number,      F,  "Edit_IO_Link_CRC",                                 "ioLinkPage",                  kReaderOnly,  {P::Number}},
    {109,  1,   K::Number,      F,  "Edit_IO_Link_DeviceAccessLocks",                   "ioLinkPage",                  kReaderOnly,  {P::Byte}},
    {110,  1,   K::Number,      F,  "Edit_IO_Link_UploadFlag",                          "ioLinkPage",                  kReaderOnly,  {P::Byte}},
    {111,  32,  K::Utf8Text,    M,  "Edit_IO_Link_AST",                                 kAddon,                        kReaderOnly,  {P::Utf8}},
    {143,  2,   K::Number,      F,  "Edit_IO_Link_Vendor_ID",                           "ioLinkPage",                  kReaderOnly,  {P::Number}},
    {145,  3,   K::Number,      F,  "Edit_IO_Link_Device_ID",                           "ioLinkPage",                  kReaderOnly,  {P::Integer}},
    {148,  1,   K::Number,      F,  "Edit_IO_Link_Capabilitys",                         "ioLinkPage",                  kReaderOnly,  {P::Byte}},
    {149,  32,  K::Latin1Text,  F,  "Edit_IO_Link_VendorName",                          "ioLinkPage",                  kReaderOnly,  {P::Characters}},
    {181,  32,  K::Latin1Text,  F,  "Edit_IO_Link_VendorText",                          "ioLinkPage",                  kReaderOnly,  {P::Characters}},
    {213,  32,  K::Latin1Text,  F,  "Edit_IO_Link_ProductText",                         "ioLinkPage",                  kReaderOnly,  {P::Characters}},
    {245,  32,  K::Latin1Text,  F,  "Edit_IO_Link_ProductName",                         "ioLinkPage",                  kReaderOnly,  {P::Characters}},
    {277,  32,  K::Latin1Text,  F,  "Edit_IO_Link_ProduktID",                           "ioLinkPage",                  kReaderOnly,  {P::Characters}},
    {309,  4,   K::Number,      F,  "Edit1_Umrechnung_Messwert",                        "messungPage",                 kReaderOnly,  {P::Integer}},
    {313,  1,   K::Item,        F,  "ComboBox_TY",                                      kNoPage,                       kReaderOnly,  {P::Item},                                            &Reichweitentyp},
    {314,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Variable},                                        &Ausgangskonfiguration},
    {315,  2,   K::Number,      F,  "Edit_Sendefrequenz",                               "messungPage",                 kIdentity,    {P::Number}},
    {317,  1,   K::Number,      F,  "Edit_Sendefrequenz_abgleich_fertig",               "messungPage",                 kIdentity,    {P::Byte}},
    {318,  1,   K::Number,      F,  "Edit_strobe_modus",                                "strobePage",                  kReaderOnly,  {P::Byte}},
    {319,  1,   K::Number,      F,  "Edit_strobe_verstaerkerabgleich",                  "strobePage",                  kReaderOnly,  {P::Byte}},
    {320,  1,   K::Number,      F,  "Edit_strobebreite_schmal",                         "strobePage",                  kReaderOnly,  {P::Byte}},
    {321,  1,   K::Number,      F,  "Edit_strobebreite_standard",                       "strobePage",                  kReaderOnly,  {P::Byte}},
    {322,  1,   K::Number,      F,  "Edit_strobebreite_breit",                          "strobePage",                  kReaderOnly,  {P::Byte}},
    {323,  1,   K::Number,      F,  "Edit_strobe_flags",                                kNoPage,                       kReaderOnly,  {P::Byte}},
    {324,  12,  K::MemoBytes,   F,  "Memo_strobe_stuetzpunkte_X",                       "strobePage",                  kReaderOnly,  {P::MemoLines}},
    {336,  12,  K::MemoBytes,   F,  "Memo_strobe_stuetzpunkte_Y",                       "strobePage",                  kReaderOnly,  {P::MemoLines}},
    {348,  2,   K::Number,      F,  "Edit_strobe_reflexmuteendpunkt",                   "strobePage",                  kReaderOnly,  {P::Number}},
    {350,  1,   K::Spin,        F,  "SpinEdit_strobe_empfindlichkeithystereseStaerke",  "strobePage",                  kReaderOnly,  {P::Value, nullptr, F, kZoneTypes}},
    {351,  2,   K::Number,      F,  "Edit_VH",                                          kNoPage,                       kIdentity,    {P::Number, nullptr, F, kZoneTypes}},
    {353,  2,   K::Number,      F,  "Edit_VL",                                          kNoPage,                       kIdentity,    {P::Number, nullptr, F, kZoneTypes}},
    {355,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::PerUnit, "Edit_FZA_1a", M, kZoneTypes},           nullptr,  nullptr,  &FZA1_Start},
    {357,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::PerUnit, "Edit_FZA_1b", M, kZoneTypes},           nullptr,  nullptr,  &FZA1_Breite},
    {359,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Variable, nullptr, F, kZoneTypes},                nullptr,  nullptr,  &FZA1_Staerke},
    {360,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::PerUnit, "Edit_FZA_2a", M, kZoneTypes},           nullptr,  nullptr,  &FZA2_Start},
    {362,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::PerUnit, "Edit_FZA_2b", M, kZoneTypes},           nullptr,  nullptr,  &FZA2_Breite},
    {364,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Variable, nullptr, F, kZoneTypes},                nullptr,  nullptr,  &FZA2_Staerke},
    {365,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::PerUnit, "Edit_FZA_3a", M, kZoneTypes},           nullptr,  nullptr,  &FZA3_Start},
    {367,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::PerUnit, "Edit_FZA_3b", M, kZoneTypes},           nullptr,  nullptr,  &FZA3_Breite},
    {369,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Variable, nullptr, F, kZoneTypes},                nullptr,  nullptr,  &FZA3_Staerke},
    {370,  1,   K::Number,      F,  "Edit_Guetefilter",                                 "messungPage",                 kReaderOnly,  {P::Number, nullptr, F, kZoneTypes}},
    {372,  32,  K::Utf8Text,    M,  "Edit_IO_Link_FunctionTag",                         kAddon,                        kReaderOnly,  {P::Utf8}},
    {404,  32,  K::Utf8Text,    M,  "Edit_IO_Link_LocationTag",                         kAddon,                        kReaderOnly,  {P::Utf8}},
    {436,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Number, "Edit_vrtplus_BZ", F, kType21},           nullptr,  &Blindzone_in_BZ},
    {438,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Image},                                           nullptr,  &VGA_in_BZ},
    {438,  2,   K::Unread,      F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Millimetres, nullptr, F, kType21},                nullptr,  nullptr,  &Wert_FS},
    {440,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Number, "Edit_Umschaltpunkt_in_BZ", F, kType21},  nullptr,  &Umschaltpunkt_in_BZ},
    {442,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  {P::Image},                                           nullptr,  &KTW_in_BZ},
};

// Distances of type 20 are counts taken as millimetres without scaling.
const MapRow kType20[] = {
//   first bytes kind     window target  page  identity  write  variables
    {24,   1,  K::Item,         F,  "ComboBox_TY",                      kNoPage,  kReaderOnly,  {P::Image},   &Reichweitentyp},
    {25,   2,  K::Number,       M,  "Edit_MessungWiederholrateECHO",    kAddon,   kReaderOnly,  {P::Number}},
    {27,   2,  K::Number,       M,  "Edit_MessungWiederholrateNOECHO",  kAddon,   kReaderOnly,  {P::Number}},
    {29,   1,  K::Number,       M,  "Edit_SendeImpulsAnzahl",           kAddon,   kReaderOnly,  {P::Number}},
    {30,   2,  K::Number,       M,  "Edit_Sendefrequenz",               kAddon,   kReaderOnly,  {P::Number}},
    {32,   1,  K::Number,       M,  "Edit_Wandleroffset",               kAddon,   kReaderOnly,  {P::Number}},
    {33,   2,  K::Number,       M,  "Label_bz_Wert",                    kNoPage,  kReaderOnly,  {P::Image}},
    {33,   2,  K::Number,       F,  "Edit_vrtplus_BZ",                  kNoPage,  kReaderOnly,  {P::Number},  nullptr,  nullptr,  &Wert_BZ},
    {33,   2,  K::None,         F,  nullptr,                            kNoPage,  kReaderOnly,  {P::Image},   nullptr,  nullptr,  &Wert_KT},
    {35,   2,  K::Number,       M,  "Edit_FS",                          kNoPage,  kReaderOnly,  {P::Number},  nullptr,  nullptr,  &Wert_FS},
    {37,   2,  K::Number,       M,  "Edit_DR",                          kNoPage,  kReaderOnly,  {P::Number},  nullptr,  nullptr,  &Wert_DR},
    {39,   2,  K::Number,       M,  "Edit_MBE",                         kAddon,   kReaderOnly,  {P::Number}},
    {41,   1,  K::Number,       M,  "Edit_Flags",                       kAddon,   kReaderOnly,  {P::Number}},
    {42,   1,  K::Number,       M,  "Edit_TK",                          kAddon,   kReaderOnly,  {P::Number}},
    {43,   2,  K::Number,       M,  "Edit_Strobestart",                 kAddon,   kReaderOnly,  {P::Number}},
    {45,   2,  K::Number,       M,  "Edit_SAmpDISminTime",              kAddon,   kReaderOnly,  {P::Number}},
    {114,  1,  K::Item,         M,  "ComboBox_Buzzer",                  kAddon,   kReaderOnly,  {P::Image}},
    {128,  1,  K::Item,         M,  "ComboBox_Led",                     kAddon,   kReaderOnly,  {P::Image}},
    {142,  1,  K::Item,         M,  "ComboBox_Schaltausgang",           kAddon,   kReaderOnly,  {P::Image}},
    {220,  4,  K::BatteryTime,  M,  "Label_Batterie_eingesetzt",        kNoPage,  kReaderOnly,  {P::Image}},
};
// clang-format on

const ModeCode kModeCodes[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 128}, {5, 129}, {6, 144, true},
};

} // namespace

// The six rows cover addresses 0 to 19 without a gap, and the full table continues at 20. They do
// not depend on the type number, so they can be read before it is known, and qrvplus uses them for
// its own block. The row at 2 both shows the number and stores it in Sensor_Typnummer, and a write
// takes it from that variable, not from the edit. The version at 16 names no target for reading,
// but is written from Edit_VS.
std::span<const MapRow> headLayout() { return kHead; }

// The identity step takes flagged rows from here: calibration at 47 and 351, temperature
// compensation from 73 to 97, transmit frequency at 315. The type sets belong to the write rule,
// not to reading: a type 7 block also fills Blindzone_in_BZ from 436 and 437, but just type 21
// builds those bytes from an edit. The rows from 350 to 370 work the same way, with types 6, 7, 10
// and 21 writing them from controls or variables.
std::span<const MapRow> fullLayout() { return kFull; }
// These rows give the addresses after the head a different meaning, so the two tables cannot be
// mixed: 24 is one byte for ComboBox_TY here and the first of two bytes for Edit_SSC1_HY in the
// full table. Address 33 has three rows for one value: with 250 stored, the label, Edit_vrtplus_BZ
// with Wert_BZ, and Wert_KT all get 250, but just the middle row writes, the others leaving the
// image. The buzzer, LED and output lists and the battery time are likewise shown and sent back
// from the image. No row here carries the identity flag.
std::span<const MapRow> type20Layout() { return kType20; }
// The test is for one number, so an unknown type, 0 for instance, gets the full table, just like 6
// or 21. Differences between those types are handled inside that table by the type sets. The
// argument must be the number read from the block: MemoToVars_vrtplus fills the head first and
// then passes Sensor_Typnummer, and the other order would lay out the block by the number held
// before.
std::span<const MapRow> layoutFor(int type) { return type == kShortLayoutType ? type20Layout() : fullLayout(); }

// An entry gives the list position first, then the stored code, then whether the mode belongs to
// the second channel alone, which is false where left out. Positions 0 to 3 equal their codes, but
// 4, 5 and 6 stand for 128, 129 and 144, so a list index must not be stored as the code. Codes and
// positions are both unique, which lets the table be searched in either direction. A new mode must
// take the position its text has in the mode list.
std::span<const ModeCode> modeCodes() { return kModeCodes; }

} // namespace vrtplus
