/*
 * Defines the decoded sensor values that the codecs share program-wide and sets them back to zero
 * on request. Being globals, they start at zero and keep the last block's values until a reader or
 * the reset overwrites them, so a new value needs its place in the reset too.
 */
#include "codecs/typenumber/state.h"

quint8 SSC1_Modus;
quint8 SSC2_Modus;
double FZA1_Start, FZA1_Breite, FZA1_Staerke;
double FZA2_Start, FZA2_Breite, FZA2_Staerke;
double FZA3_Start, FZA3_Breite, FZA3_Staerke;
quint16 Blindzone_in_BZ, VGA_in_BZ, Umschaltpunkt_in_BZ, KTW_in_BZ;
quint8 Wert_TKF9Ref, Wert_TKF0Ref, Wert_TKF45, Wert_TOFF, Wert_TKF9, Wert_TKF0;
quint16 Wert_TAU;
quint8 Wert_Frei51;
quint32 FAN1_Nummer, FAN2_Nummer;
quint16 hovf_Wort10, hovf_Wort12;
quint8 hovf_Byte14;
quint8 Wert_TC;

namespace typenumber {

void resetState()
{
    SSC1_Modus = SSC2_Modus = 0;
    // The list holds addresses because a list of the values would zero copies.
    for (double *v : {&FZA1_Start, &FZA1_Breite, &FZA1_Staerke, &FZA2_Start, &FZA2_Breite, &FZA2_Staerke,
                      &FZA3_Start, &FZA3_Breite, &FZA3_Staerke})
        *v = 0.0;
    Blindzone_in_BZ = VGA_in_BZ = Umschaltpunkt_in_BZ = KTW_in_BZ = 0;
    Wert_TKF9Ref = Wert_TKF0Ref = Wert_TKF45 = Wert_TOFF = Wert_TKF9 = Wert_TKF0 = Wert_Frei51 = hovf_Byte14 = Wert_TC = 0;
    Wert_TAU = hovf_Wort10 = hovf_Wort12 = 0;
    FAN1_Nummer = FAN2_Nummer = 0;
}

} // namespace typenumber
