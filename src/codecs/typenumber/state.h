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

namespace typenumber {
void resetState();
}
