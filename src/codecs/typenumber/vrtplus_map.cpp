#include "codecs/typenumber/vrtplus_map.h"

#include "codecs/typenumber/state.h"
#include "editors/state.h"
#include "link/state.h"
#include "model/state.h"

namespace vrtplus {

namespace {

using K = Kind;
constexpr Window F = Window::Form1;
constexpr Window M = Window::Main;
constexpr const char *kNoPage = nullptr;
constexpr const char *kAddon = kAddonPage;
constexpr bool kIdentity = true; // the identity step copies it too
constexpr bool kReaderOnly = false;

// clang-format off
const MapRow kHead[] = {
//   first bytes kind     window target  page  identity  variables
    {0,   2,  K::Number,    F,  "Edit_DI",        kNoPage,       kReaderOnly},
    {2,   2,  K::Number,    F,  "Edit_SensorID",  "ioLinkPage",  kReaderOnly,  nullptr,  &Sensor_Typnummer},
    {4,   4,  K::Signed32,  F,  "Edit_serial",    kNoPage,       kIdentity},
    {8,   4,  K::Signed32,  F,  "Edit_FAN1",      kNoPage,       kIdentity},
    {12,  4,  K::Signed32,  F,  "Edit_FAN2",      kNoPage,       kIdentity},
    {16,  4,  K::Version,   F,  nullptr,          kNoPage,       kReaderOnly},
};

const MapRow kFull[] = {
//   first bytes kind     window target  page  identity  variables
    {20,   2,   K::Number,      F,  "Edit_SSC1_SP1",                                    "ssc1D2Page",                  kReaderOnly},
    {22,   2,   K::Number,      F,  "Edit_SSC1_SP2",                                    "ssc1D2Page",                  kReaderOnly},
    {24,   2,   K::Number,      F,  "Edit_SSC1_HY",                                     kNoPage,                       kReaderOnly},
    {26,   1,   K::Number,      F,  "Edit_SSC1_OnDelay",                                "ssc1D2Page",                  kReaderOnly},
    {27,   1,   K::Number,      F,  "Edit_SSC1_OffDelay",                               "ssc1D2Page",                  kReaderOnly},
    {28,   1,   K::Spin,        M,  "SpinEdit_SSC1_Offset",                             kNoPage,                       kReaderOnly},
    {29,   1,   K::Flags,       F,  "Set_SSC1_Flags",                                   kNoPage,                       kReaderOnly},
    {30,   1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  &SSC1_Modus},
    {31,   2,   K::Number,      F,  "Edit_SSC2_SP1",                                    "ssc2D1Page",                  kReaderOnly},
    {33,   2,   K::Number,      F,  "Edit_SSC2_SP2",                                    "ssc2D1Page",                  kReaderOnly},
    {35,   2,   K::Number,      F,  "Edit_SSC2_HY",                                     kNoPage,                       kReaderOnly},
    {37,   1,   K::Number,      F,  "Edit_SSC2_OnDelay",                                "ssc2D1Page",                  kReaderOnly},
    {38,   1,   K::Number,      F,  "Edit_SSC2_OffDelay",                               "ssc2D1Page",                  kReaderOnly},
    {39,   1,   K::Spin,        M,  "SpinEdit_SSC2_Offset",                             kNoPage,                       kReaderOnly},
    {40,   1,   K::Flags,       F,  "Set_SSC2_Flags",                                   kNoPage,                       kReaderOnly},
    {41,   1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  &SSC2_Modus},
    {42,   2,   K::Number,      F,  "Edit_ASC_S1",                                      kNoPage,                       kReaderOnly},
    {44,   2,   K::Number,      F,  "Edit_ASC_S2",                                      kNoPage,                       kReaderOnly},
    {46,   1,   K::Flags,       F,  "Set_ASC1_Flags",                                   kNoPage,                       kReaderOnly},
    {47,   2,   K::Number,      F,  "Edit_CH",                                          kNoPage,                       kIdentity},
    {49,   2,   K::Number,      F,  "Edit_CL",                                          kNoPage,                       kIdentity},
    {51,   1,   K::Number,      F,  "Edit_vrtplus_RR",                                  "messungPage",                 kReaderOnly},
    {52,   1,   K::Number,      F,  "Edit_vrtplus_SL",                                  "messungPage",                 kReaderOnly},
    {53,   1,   K::Number,      F,  "Edit_Wandleroffset",                               "messungPage",                 kReaderOnly},
    {54,   2,   K::Number,      F,  "Edit_vrtplus_BZ",                                  kNoPage,                       kReaderOnly},
    {56,   2,   K::Number,      F,  "Edit_vrtplus_FS",                                  kNoPage,                       kReaderOnly},
    {58,   2,   K::Number,      F,  "Edit_vrtplus_KT",                                  "messungPage",                 kReaderOnly},
    {60,   2,   K::Number,      F,  "Edit_vrtplus_GT",                                  "messungPage",                 kReaderOnly},
    {62,   2,   K::Number,      F,  "Edit_vrtplus_DR",                                  "messungPage",                 kReaderOnly},
    {64,   2,   K::Number,      F,  "Edit_vrtplus_MBE",                                 "messungPage",                 kReaderOnly},
    {66,   1,   K::Flags,       F,  "Set_Messung_Flags",                                kNoPage,                       kReaderOnly},
    {69,   1,   K::FilterType,  M,  "ComboBox_vrtplus_Filtertyp",                       kNoPage,                       kReaderOnly,  &Filtertyp},
    {70,   1,   K::Item,        M,  "ComboBox_vrtplus_Filterstaerke",                   kNoPage,                       kReaderOnly,  &Filterparameter},
    {71,   1,   K::Tenths,      M,  "Edit_vrtplus_MD",                                  kNoPage,                       kReaderOnly},
    {73,   2,   K::Number,      F,  "Edit_TK_timeAuswahl",                              "temperaturkompensationPage",  kIdentity},
    {75,   1,   K::SignedSpin,  M,  "SpinEdit_RefTemp",                                 kNoPage,                       kIdentity},
    {76,   1,   K::Flags,       F,  "Set_TK_Flags",                                     kNoPage,                       kIdentity},
    {77,   1,   K::Number,      F,  "Edit_TK_stat_p_deltaTempHubRef",                   "temperaturkompensationPage",  kIdentity},
    {78,   1,   K::Number,      F,  "Edit_TK_stat_p_deltaTempHubPowerOnMax",            "temperaturkompensationPage",  kIdentity},
    {79,   1,   K::Number,      F,  "Edit_TK_stat_p_deltaTempHubPowerOnMin",            "temperaturkompensationPage",  kIdentity},
    {80,   2,   K::Number,      F,  "Edit_TK_stat_p_Tau",                               "temperaturkompensationPage",  kIdentity},
    {84,   2,   K::Number,      F,  "Edit_TK_dyn_p1_Tau",                               "temperaturkompensationPage",  kIdentity},
    {86,   1,   K::Number,      F,  "Edit_TK_dyn_p1_deltaTempHubRef",                   "temperaturkompensationPage",  kIdentity},
    {89,   2,   K::Number,      F,  "Edit_TK_dyn_p2_Tau",                               "temperaturkompensationPage",  kIdentity},
    {91,   1,   K::Number,      F,  "Edit_TK_dyn_p2_deltaTempHubRef",                   "temperaturkompensationPage",  kIdentity},
    {94,   1,   K::Number,      F,  "Edit_TK_stat_ab_deltaTempHub",                     "temperaturkompensationPage",  kIdentity},
    {95,   1,   K::Number,      F,  "Edit_TK_stat_ab_deltaTempHubPowerOn",              "temperaturkompensationPage",  kIdentity},
    {96,   1,   K::Number,      F,  "Edit_TK_dyn_ab1_deltaTempHub",                     "temperaturkompensationPage",  kIdentity},
    {97,   1,   K::Number,      F,  "Edit_TK_dyn_ab2_deltaTempHub",                     "temperaturkompensationPage",  kIdentity},
    {98,   1,   K::Flags,       F,  "Set_TeachIn_Flags",                                kNoPage,                       kReaderOnly},
    {99,   1,   K::Item,        F,  "ComboBox_LCtrl_1_Messdatensatz",                   kNoPage,                       kReaderOnly},
    {100,  1,   K::Item,        F,  "ComboBox_LCtrl_2_Messdatensatz",                   "messungPage",                 kReaderOnly},
    {101,  1,   K::Item,        F,  "ComboBox_LCtrl_3_Messdatensatz",                   "messungPage",                 kReaderOnly},
    {102,  1,   K::Number,      F,  "Edit_MFSE_MuxAdresse",                             "muxSyncPage",                 kReaderOnly},
    {103,  1,   K::Number,      F,  "Edit_MFSE_MuxAnzahl",                              "muxSyncPage",                 kReaderOnly},
    {104,  1,   K::Flags,       F,  "Set_MFSE_Flags",                                   kNoPage,                       kReaderOnly},
    {105,  1,   K::Flags,       F,  "Set_MAX14827_Flags",                               kNoPage,                       kReaderOnly},
    {106,  1,   K::Flags,       F,  "Set_Anzeige_Flags",                                kNoPage,                       kReaderOnly},
    {107,  2,   K::Number,      F,  "Edit_IO_Link_CRC",                                 "ioLinkPage",                  kReaderOnly},
    {109,  1,   K::Number,      F,  "Edit_IO_Link_DeviceAccessLocks",                   "ioLinkPage",                  kReaderOnly},
    {110,  1,   K::Number,      F,  "Edit_IO_Link_UploadFlag",                          "ioLinkPage",                  kReaderOnly},
    {111,  32,  K::Utf8Text,    M,  "Edit_IO_Link_AST",                                 kAddon,                        kReaderOnly},
    {143,  2,   K::Number,      F,  "Edit_IO_Link_Vendor_ID",                           "ioLinkPage",                  kReaderOnly},
    {145,  3,   K::Number,      F,  "Edit_IO_Link_Device_ID",                           "ioLinkPage",                  kReaderOnly},
    {148,  1,   K::Number,      F,  "Edit_IO_Link_Capabilitys",                         "ioLinkPage",                  kReaderOnly},
    {149,  32,  K::Latin1Text,  F,  "Edit_IO_Link_VendorName",                          "ioLinkPage",                  kReaderOnly},
    {181,  32,  K::Latin1Text,  F,  "Edit_IO_Link_VendorText",                          "ioLinkPage",                  kReaderOnly},
    {213,  32,  K::Latin1Text,  F,  "Edit_IO_Link_ProductText",                         "ioLinkPage",                  kReaderOnly},
    {245,  32,  K::Latin1Text,  F,  "Edit_IO_Link_ProductName",                         "ioLinkPage",                  kReaderOnly},
    {277,  32,  K::Latin1Text,  F,  "Edit_IO_Link_ProduktID",                           "ioLinkPage",                  kReaderOnly},
    {309,  4,   K::Number,      F,  "Edit1_Umrechnung_Messwert",                        "messungPage",                 kReaderOnly},
    {313,  1,   K::Item,        F,  "ComboBox_TY",                                      kNoPage,                       kReaderOnly,  &Reichweitentyp},
    {314,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  &Ausgangskonfiguration},
    {315,  2,   K::Number,      F,  "Edit_Sendefrequenz",                               "messungPage",                 kIdentity},
    {317,  1,   K::Number,      F,  "Edit_Sendefrequenz_abgleich_fertig",               "messungPage",                 kIdentity},
    {318,  1,   K::Number,      F,  "Edit_strobe_modus",                                "strobePage",                  kReaderOnly},
    {319,  1,   K::Number,      F,  "Edit_strobe_verstaerkerabgleich",                  "strobePage",                  kReaderOnly},
    {320,  1,   K::Number,      F,  "Edit_strobebreite_schmal",                         "strobePage",                  kReaderOnly},
    {321,  1,   K::Number,      F,  "Edit_strobebreite_standard",                       "strobePage",                  kReaderOnly},
    {322,  1,   K::Number,      F,  "Edit_strobebreite_breit",                          "strobePage",                  kReaderOnly},
    {323,  1,   K::Number,      F,  "Edit_strobe_flags",                                kNoPage,                       kReaderOnly},
    {324,  12,  K::MemoBytes,   F,  "Memo_strobe_stuetzpunkte_X",                       "strobePage",                  kReaderOnly},
    {336,  12,  K::MemoBytes,   F,  "Memo_strobe_stuetzpunkte_Y",                       "strobePage",                  kReaderOnly},
    {348,  2,   K::Number,      F,  "Edit_strobe_reflexmuteendpunkt",                   "strobePage",                  kReaderOnly},
    {350,  1,   K::Spin,        F,  "SpinEdit_strobe_empfindlichkeithystereseStaerke",  "strobePage",                  kReaderOnly},
    {351,  2,   K::Number,      F,  "Edit_VH",                                          kNoPage,                       kIdentity},
    {353,  2,   K::Number,      F,  "Edit_VL",                                          kNoPage,                       kIdentity},
    {355,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA1_Start},
    {357,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA1_Breite},
    {359,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA1_Staerke},
    {360,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA2_Start},
    {362,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA2_Breite},
    {364,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA2_Staerke},
    {365,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA3_Start},
    {367,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA3_Breite},
    {369,  1,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 nullptr,               &FZA3_Staerke},
    {370,  1,   K::Number,      F,  "Edit_Guetefilter",                                 "messungPage",                 kReaderOnly},
    {372,  32,  K::Utf8Text,    M,  "Edit_IO_Link_FunctionTag",                         kAddon,                        kReaderOnly},
    {404,  32,  K::Utf8Text,    M,  "Edit_IO_Link_LocationTag",                         kAddon,                        kReaderOnly},
    {436,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 &Blindzone_in_BZ},
    {438,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 &VGA_in_BZ},
    {440,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 &Umschaltpunkt_in_BZ},
    {442,  2,   K::None,        F,  nullptr,                                            kNoPage,                       kReaderOnly,  nullptr,                 &KTW_in_BZ},
};

// Distances of type 20 are counts taken as millimetres without scaling.
const MapRow kType20[] = {
//   first bytes kind     window target  page  identity  variables
    {24,   1,  K::Item,         F,  "ComboBox_TY",                      kNoPage,  kReaderOnly,  &Reichweitentyp},
    {25,   2,  K::Number,       M,  "Edit_MessungWiederholrateECHO",    kAddon,   kReaderOnly},
    {27,   2,  K::Number,       M,  "Edit_MessungWiederholrateNOECHO",  kAddon,   kReaderOnly},
    {29,   1,  K::Number,       M,  "Edit_SendeImpulsAnzahl",           kAddon,   kReaderOnly},
    {30,   2,  K::Number,       M,  "Edit_Sendefrequenz",               kAddon,   kReaderOnly},
    {32,   1,  K::Number,       M,  "Edit_Wandleroffset",               kAddon,   kReaderOnly},
    {33,   2,  K::Number,       M,  "Label_bz_Wert",                    kNoPage,  kReaderOnly},
    {33,   2,  K::Number,       F,  "Edit_vrtplus_BZ",                  kNoPage,  kReaderOnly,  nullptr,          nullptr,  &Wert_BZ},
    {33,   2,  K::None,         F,  nullptr,                            kNoPage,  kReaderOnly,  nullptr,          nullptr,  &Wert_KT},
    {35,   2,  K::Number,       M,  "Edit_FS",                          kNoPage,  kReaderOnly,  nullptr,          nullptr,  &Wert_FS},
    {37,   2,  K::Number,       M,  "Edit_DR",                          kNoPage,  kReaderOnly,  nullptr,          nullptr,  &Wert_DR},
    {39,   2,  K::Number,       M,  "Edit_MBE",                         kAddon,   kReaderOnly},
    {41,   1,  K::Number,       M,  "Edit_Flags",                       kAddon,   kReaderOnly},
    {42,   1,  K::Number,       M,  "Edit_TK",                          kAddon,   kReaderOnly},
    {43,   2,  K::Number,       M,  "Edit_Strobestart",                 kAddon,   kReaderOnly},
    {45,   2,  K::Number,       M,  "Edit_SAmpDISminTime",              kAddon,   kReaderOnly},
    {114,  1,  K::Item,         M,  "ComboBox_Buzzer",                  kAddon,   kReaderOnly},
    {128,  1,  K::Item,         M,  "ComboBox_Led",                     kAddon,   kReaderOnly},
    {142,  1,  K::Item,         M,  "ComboBox_Schaltausgang",           kAddon,   kReaderOnly},
    {220,  4,  K::BatteryTime,  M,  "Label_Batterie_eingesetzt",        kNoPage,  kReaderOnly},
};
// clang-format on

} // namespace

std::span<const MapRow> headLayout() { return kHead; }

std::span<const MapRow> fullLayout() { return kFull; }
std::span<const MapRow> type20Layout() { return kType20; }

} // namespace vrtplus
