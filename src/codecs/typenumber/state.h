#pragma once
// Decoded values of the type-number families that the codecs write and later
// steps (display fillers, editors, recorder) read; program-wide, by their names.
#include <QtGlobal>

extern quint8 SSC1_Modus; // mode code of switching channel SSC1
extern quint8 SSC2_Modus;
// Interference-echo suppression zones: start and width as counts, strength.
extern double FZA1_Start, FZA1_Breite, FZA1_Staerke;
extern double FZA2_Start, FZA2_Breite, FZA2_Staerke;
extern double FZA3_Start, FZA3_Breite, FZA3_Staerke;
// Settings of the shortened blind zone (counts).
extern quint16 Blindzone_in_BZ, VGA_in_BZ, Umschaltpunkt_in_BZ, KTW_in_BZ;

// The kibo group's own values (welo, fyrf, hovf and kibo blocks).
extern quint8 Wert_TKF9Ref, Wert_TKF0Ref, Wert_TKF45, Wert_TOFF, Wert_TKF9, Wert_TKF0; // temperature compensation
extern quint16 Wert_TAU;
extern quint8 Wert_Frei51;
extern quint32 FAN1_Nummer, FAN2_Nummer; // production order numbers
// Output 2 of the hovf sensors holds other values than switch points.
extern quint16 hovf_Wort10, hovf_Wort12;
extern quint8 hovf_Byte14;
extern quint8 Wert_TC; // temperature compensation on (bit 1 of flag register 2)

namespace typenumber {
void resetState();
}
