#include "codecs/typenumber/state.h"

quint8 SSC1_Modus;
quint8 SSC2_Modus;
double FZA1_Start, FZA1_Breite, FZA1_Staerke;
double FZA2_Start, FZA2_Breite, FZA2_Staerke;
double FZA3_Start, FZA3_Breite, FZA3_Staerke;
quint16 Blindzone_in_BZ, VGA_in_BZ, Umschaltpunkt_in_BZ, KTW_in_BZ;

namespace typenumber {

void resetState()
{
    SSC1_Modus = SSC2_Modus = 0;
    for (double *v : {&FZA1_Start, &FZA1_Breite, &FZA1_Staerke, &FZA2_Start, &FZA2_Breite, &FZA2_Staerke,
                      &FZA3_Start, &FZA3_Breite, &FZA3_Staerke})
        *v = 0.0;
    Blindzone_in_BZ = VGA_in_BZ = Umschaltpunkt_in_BZ = KTW_in_BZ = 0;
}

} // namespace typenumber
