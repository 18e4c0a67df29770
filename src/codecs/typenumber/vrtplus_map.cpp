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

// clang-format off
const MapRow kHead[] = {
//   first bytes kind          window target              page
    {0,    2, K::Number,   F, "Edit_DI",        kNoPage},
    {2,    2, K::Number,   F, "Edit_SensorID",  "ioLinkPage", nullptr, &Sensor_Typnummer},
    {4,    4, K::Signed32, F, "Edit_serial",    kNoPage},
    {8,    4, K::Signed32, F, "Edit_FAN1",      kNoPage},
    {12,   4, K::Signed32, F, "Edit_FAN2",      kNoPage},
    {16,   4, K::Version,  F, nullptr,          kNoPage},
};

const MapRow kIdentity[] = {
//   first bytes kind            window target                                   page
    {4,    4, K::Signed32,   F, "Edit_serial",                              kNoPage},
    {8,    4, K::Signed32,   F, "Edit_FAN1",                                kNoPage},
    {12,   4, K::Signed32,   F, "Edit_FAN2",                                kNoPage},
    {47,   2, K::Number,     F, "Edit_CH",                                  kNoPage},
    {49,   2, K::Number,     F, "Edit_CL",                                  kNoPage},
    {73,   2, K::Number,     F, "Edit_TK_timeAuswahl",                      kNoPage},
    {75,   1, K::SignedSpin, M, "SpinEdit_RefTemp",                         kNoPage},
    {76,   1, K::Flags,      F, "Set_TK_Flags",                             kNoPage},
    {77,   1, K::Number,     F, "Edit_TK_stat_p_deltaTempHubRef",           kNoPage},
    {78,   1, K::Number,     F, "Edit_TK_stat_p_deltaTempHubPowerOnMax",    kNoPage},
    {79,   1, K::Number,     F, "Edit_TK_stat_p_deltaTempHubPowerOnMin",    kNoPage},
    {80,   2, K::Number,     F, "Edit_TK_stat_p_Tau",                       kNoPage},
    {84,   2, K::Number,     F, "Edit_TK_dyn_p1_Tau",                       kNoPage},
    {86,   1, K::Number,     F, "Edit_TK_dyn_p1_deltaTempHubRef",           kNoPage},
    {89,   2, K::Number,     F, "Edit_TK_dyn_p2_Tau",                       kNoPage},
    {91,   1, K::Number,     F, "Edit_TK_dyn_p2_deltaTempHubRef",           kNoPage},
    {94,   1, K::Number,     F, "Edit_TK_stat_ab_deltaTempHub",             kNoPage},
    {95,   1, K::Number,     F, "Edit_TK_stat_ab_deltaTempHubPowerOn",      kNoPage},
    {96,   1, K::Number,     F, "Edit_TK_dyn_ab1_deltaTempHub",             kNoPage},
    {97,   1, K::Number,     F, "Edit_TK_dyn_ab2_deltaTempHub",             kNoPage},
    {315,  2, K::Number,     F, "Edit_Sendefrequenz",                       kNoPage},
    {317,  1, K::Number,     F, "Edit_Sendefrequenz_abgleich_fertig",       kNoPage},
    {351,  2, K::Number,     F, "Edit_VH",                                  kNoPage},
    {353,  2, K::Number,     F, "Edit_VL",                                  kNoPage},
};

const MapRow kFull[] = {
//   first bytes kind            window target                                            page
    {20,   2, K::Number,     F, "Edit_SSC1_SP1",                                   "ssc1D2Page"},
    {22,   2, K::Number,     F, "Edit_SSC1_SP2",                                   "ssc1D2Page"},
    {24,   2, K::Number,     F, "Edit_SSC1_HY",                                    kNoPage},
    {26,   1, K::Number,     F, "Edit_SSC1_OnDelay",                               "ssc1D2Page"},
    {27,   1, K::Number,     F, "Edit_SSC1_OffDelay",                              "ssc1D2Page"},
    {28,   1, K::Spin,       M, "SpinEdit_SSC1_Offset",                            kNoPage},
    {29,   1, K::Flags,      F, "Set_SSC1_Flags",                                  kNoPage},
    {30,   1, K::None,       F, nullptr,                                           kNoPage, &SSC1_Modus},
    {31,   2, K::Number,     F, "Edit_SSC2_SP1",                                   "ssc2D1Page"},
    {33,   2, K::Number,     F, "Edit_SSC2_SP2",                                   "ssc2D1Page"},
    {35,   2, K::Number,     F, "Edit_SSC2_HY",                                    kNoPage},
    {37,   1, K::Number,     F, "Edit_SSC2_OnDelay",                               "ssc2D1Page"},
    {38,   1, K::Number,     F, "Edit_SSC2_OffDelay",                              "ssc2D1Page"},
    {39,   1, K::Spin,       M, "SpinEdit_SSC2_Offset",                            kNoPage},
    {40,   1, K::Flags,      F, "Set_SSC2_Flags",                                  kNoPage},
    {41,   1, K::None,       F, nullptr,                                           kNoPage, &SSC2_Modus},
    {42,   2, K::Number,     F, "Edit_ASC_S1",                                     kNoPage},
    {44,   2, K::Number,     F, "Edit_ASC_S2",                                     kNoPage},
    {46,   1, K::Flags,      F, "Set_ASC1_Flags",                                  kNoPage},
    {47,   2, K::Number,     F, "Edit_CH",                                         kNoPage},
    {49,   2, K::Number,     F, "Edit_CL",                                         kNoPage},
    {51,   1, K::Number,     F, "Edit_vrtplus_RR",                                 "messungPage"},
    {52,   1, K::Number,     F, "Edit_vrtplus_SL",                                 "messungPage"},
    {53,   1, K::Number,     F, "Edit_Wandleroffset",                              "messungPage"},
    {54,   2, K::Number,     F, "Edit_vrtplus_BZ",                                 kNoPage},
    {56,   2, K::Number,     F, "Edit_vrtplus_FS",                                 kNoPage},
    {58,   2, K::Number,     F, "Edit_vrtplus_KT",                                 "messungPage"},
    {60,   2, K::Number,     F, "Edit_vrtplus_GT",                                 "messungPage"},
    {62,   2, K::Number,     F, "Edit_vrtplus_DR",                                 "messungPage"},
    {64,   2, K::Number,     F, "Edit_vrtplus_MBE",                                "messungPage"},
    {66,   1, K::Flags,      F, "Set_Messung_Flags",                               kNoPage},
    {69,   1, K::FilterType, M, "ComboBox_vrtplus_Filtertyp",                      kNoPage, &Filtertyp},
    {70,   1, K::Item,       M, "ComboBox_vrtplus_Filterstaerke",                  kNoPage, &Filterparameter},
    {71,   1, K::Tenths,     M, "Edit_vrtplus_MD",                                 kNoPage},
    {73,   2, K::Number,     F, "Edit_TK_timeAuswahl",                             "temperaturkompensationPage"},
    {75,   1, K::SignedSpin, M, "SpinEdit_RefTemp",                                kNoPage},
    {76,   1, K::Flags,      F, "Set_TK_Flags",                                    kNoPage},
    {77,   1, K::Number,     F, "Edit_TK_stat_p_deltaTempHubRef",                  "temperaturkompensationPage"},
    {78,   1, K::Number,     F, "Edit_TK_stat_p_deltaTempHubPowerOnMax",           "temperaturkompensationPage"},
    {79,   1, K::Number,     F, "Edit_TK_stat_p_deltaTempHubPowerOnMin",           "temperaturkompensationPage"},
    {80,   2, K::Number,     F, "Edit_TK_stat_p_Tau",                              "temperaturkompensationPage"},
    {84,   2, K::Number,     F, "Edit_TK_dyn_p1_Tau",                              "temperaturkompensationPage"},
    {86,   1, K::Number,     F, "Edit_TK_dyn_p1_deltaTempHubRef",                  "temperaturkompensationPage"},
    {89,   2, K::Number,     F, "Edit_TK_dyn_p2_Tau",                              "temperaturkompensationPage"},
    {91,   1, K::Number,     F, "Edit_TK_dyn_p2_deltaTempHubRef",                  "temperaturkompensationPage"},
    {94,   1, K::Number,     F, "Edit_TK_stat_ab_deltaTempHub",                    "temperaturkompensationPage"},
    {95,   1, K::Number,     F, "Edit_TK_stat_ab_deltaTempHubPowerOn",             "temperaturkompensationPage"},
    {96,   1, K::Number,     F, "Edit_TK_dyn_ab1_deltaTempHub",                    "temperaturkompensationPage"},
    {97,   1, K::Number,     F, "Edit_TK_dyn_ab2_deltaTempHub",                    "temperaturkompensationPage"},
    {98,   1, K::Flags,      F, "Set_TeachIn_Flags",                               kNoPage},
    {99,   1, K::Item,       F, "ComboBox_LCtrl_1_Messdatensatz",                  kNoPage},
    {100,  1, K::Item,       F, "ComboBox_LCtrl_2_Messdatensatz",                  "messungPage"},
    {101,  1, K::Item,       F, "ComboBox_LCtrl_3_Messdatensatz",                  "messungPage"},
    {102,  1, K::Number,     F, "Edit_MFSE_MuxAdresse",                            "muxSyncPage"},
    {103,  1, K::Number,     F, "Edit_MFSE_MuxAnzahl",                             "muxSyncPage"},
    {104,  1, K::Flags,      F, "Set_MFSE_Flags",                                  kNoPage},
    {105,  1, K::Flags,      F, "Set_MAX14827_Flags",                              kNoPage},
    {106,  1, K::Flags,      F, "Set_Anzeige_Flags",                               kNoPage},
    {107,  2, K::Number,     F, "Edit_IO_Link_CRC",                                "ioLinkPage"},
    {109,  1, K::Number,     F, "Edit_IO_Link_DeviceAccessLocks",                  "ioLinkPage"},
    {110,  1, K::Number,     F, "Edit_IO_Link_UploadFlag",                         "ioLinkPage"},
    {111, 32, K::Utf8Text,   M, "Edit_IO_Link_AST",                                kAddon},
    {143,  2, K::Number,     F, "Edit_IO_Link_Vendor_ID",                          "ioLinkPage"},
    {145,  3, K::Number,     F, "Edit_IO_Link_Device_ID",                          "ioLinkPage"},
    {148,  1, K::Number,     F, "Edit_IO_Link_Capabilitys",                        "ioLinkPage"},
    {149, 32, K::Latin1Text, F, "Edit_IO_Link_VendorName",                         "ioLinkPage"},
    {181, 32, K::Latin1Text, F, "Edit_IO_Link_VendorText",                         "ioLinkPage"},
    {213, 32, K::Latin1Text, F, "Edit_IO_Link_ProductText",                        "ioLinkPage"},
    {245, 32, K::Latin1Text, F, "Edit_IO_Link_ProductName",                        "ioLinkPage"},
    {277, 32, K::Latin1Text, F, "Edit_IO_Link_ProduktID",                          "ioLinkPage"},
    {309,  4, K::Number,     F, "Edit1_Umrechnung_Messwert",                       "messungPage"},
    {313,  1, K::Item,       F, "ComboBox_TY",                                     kNoPage, &Reichweitentyp},
    {314,  1, K::None,       F, nullptr,                                           kNoPage, &Ausgangskonfiguration},
    {315,  2, K::Number,     F, "Edit_Sendefrequenz",                              "messungPage"},
    {317,  1, K::Number,     F, "Edit_Sendefrequenz_abgleich_fertig",              "messungPage"},
    {318,  1, K::Number,     F, "Edit_strobe_modus",                               "strobePage"},
    {319,  1, K::Number,     F, "Edit_strobe_verstaerkerabgleich",                 "strobePage"},
    {320,  1, K::Number,     F, "Edit_strobebreite_schmal",                        "strobePage"},
    {321,  1, K::Number,     F, "Edit_strobebreite_standard",                      "strobePage"},
    {322,  1, K::Number,     F, "Edit_strobebreite_breit",                         "strobePage"},
    {323,  1, K::Number,     F, "Edit_strobe_flags",                               kNoPage},
    {324, 12, K::MemoBytes,  F, "Memo_strobe_stuetzpunkte_X",                      "strobePage"},
    {336, 12, K::MemoBytes,  F, "Memo_strobe_stuetzpunkte_Y",                      "strobePage"},
    {348,  2, K::Number,     F, "Edit_strobe_reflexmuteendpunkt",                  "strobePage"},
    {350,  1, K::Spin,       F, "SpinEdit_strobe_empfindlichkeithystereseStaerke", "strobePage"},
    {351,  2, K::Number,     F, "Edit_VH",                                         kNoPage},
    {353,  2, K::Number,     F, "Edit_VL",                                         kNoPage},
    {355,  2, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA1_Start},
    {357,  2, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA1_Breite},
    {359,  1, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA1_Staerke},
    {360,  2, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA2_Start},
    {362,  2, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA2_Breite},
    {364,  1, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA2_Staerke},
    {365,  2, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA3_Start},
    {367,  2, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA3_Breite},
    {369,  1, K::None,       F, nullptr, kNoPage, nullptr, nullptr, &FZA3_Staerke},
    {370,  1, K::Number,     F, "Edit_Guetefilter",                                "messungPage"},
    {372, 32, K::Utf8Text,   M, "Edit_IO_Link_FunctionTag",                        kAddon},
    {404, 32, K::Utf8Text,   M, "Edit_IO_Link_LocationTag",                        kAddon},
    {436,  2, K::None,       F, nullptr, kNoPage, nullptr, &Blindzone_in_BZ},
    {438,  2, K::None,       F, nullptr, kNoPage, nullptr, &VGA_in_BZ},
    {440,  2, K::None,       F, nullptr, kNoPage, nullptr, &Umschaltpunkt_in_BZ},
    {442,  2, K::None,       F, nullptr, kNoPage, nullptr, &KTW_in_BZ},
};

// Distances of type 20 are counts taken as millimetres without scaling.
const MapRow kType20[] = {
//   first bytes kind             window target                              page
    {24,   1, K::Item,        F, "ComboBox_TY",                          kNoPage, &Reichweitentyp},
    {25,   2, K::Number,      M, "Edit_MessungWiederholrateECHO",        kAddon},
    {27,   2, K::Number,      M, "Edit_MessungWiederholrateNOECHO",      kAddon},
    {29,   1, K::Number,      M, "Edit_SendeImpulsAnzahl",               kAddon},
    {30,   2, K::Number,      M, "Edit_Sendefrequenz",                   kAddon},
    {32,   1, K::Number,      M, "Edit_Wandleroffset",                   kAddon},
    {33,   2, K::Number,      M, "Label_bz_Wert",                        kNoPage},
    {33,   2, K::Number,      F, "Edit_vrtplus_BZ",                      kNoPage, nullptr, nullptr, &Wert_BZ},
    {33,   2, K::None,        F, nullptr,                                kNoPage, nullptr, nullptr, &Wert_KT},
    {35,   2, K::Number,      M, "Edit_FS",                              kNoPage, nullptr, nullptr, &Wert_FS},
    {37,   2, K::Number,      M, "Edit_DR",                              kNoPage, nullptr, nullptr, &Wert_DR},
    {39,   2, K::Number,      M, "Edit_MBE",                             kAddon},
    {41,   1, K::Number,      M, "Edit_Flags",                           kAddon},
    {42,   1, K::Number,      M, "Edit_TK",                              kAddon},
    {43,   2, K::Number,      M, "Edit_Strobestart",                     kAddon},
    {45,   2, K::Number,      M, "Edit_SAmpDISminTime",                  kAddon},
    {114,  1, K::Item,        M, "ComboBox_Buzzer",                      kAddon},
    {128,  1, K::Item,        M, "ComboBox_Led",                         kAddon},
    {142,  1, K::Item,        M, "ComboBox_Schaltausgang",               kAddon},
    {220,  4, K::BatteryTime, M, "Label_Batterie_eingesetzt",            kNoPage},
};
// clang-format on

} // namespace

std::span<const MapRow> headLayout() { return kHead; }
std::span<const MapRow> identityFields() { return kIdentity; }
std::span<const MapRow> fullLayout() { return kFull; }
std::span<const MapRow> type20Layout() { return kType20; }

} // namespace vrtplus
