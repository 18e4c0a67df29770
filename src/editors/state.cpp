/*
 * Defines the single shared copy of the distance model as plain globals, zero at start-up except
 * Wert_MP, and returns them all to those values on reset().
 */
#include "editors/state.h"
#include "editors/hooks.h"

#include <initializer_list>

double Wert_BZ, Wert_DR, Wert_FS;
double Wert_XA, Wert_XB, Wert_XC, Wert_XD, Wert_XE, Wert_XF, Wert_XG, Wert_XH;
double Wert_YA, Wert_YB, Wert_YC, Wert_YD, Wert_YE, Wert_YF, Wert_YG, Wert_YH;
double Hysterese_HA, Hysterese_HB, Hysterese_HC, Hysterese_HD;
double Hysterese_HE, Hysterese_HF, Hysterese_HG, Hysterese_HH;
double Wert_LO, Wert_HI;
double Wert_MP = 10000.0;
double SSC1_SP1, SSC2_SP1;
double Wert_KT, Wert_GT, Wert_SD, Wert_VN5;

namespace editorstate {
void reset()
{
    // A distance added above must be listed here too, or it keeps its old value through a reset.
    for (double *v : {&Wert_BZ, &Wert_DR, &Wert_FS, &Wert_XA, &Wert_XB, &Wert_XC, &Wert_XD, &Wert_XE,
                      &Wert_XF, &Wert_XG, &Wert_XH, &Wert_YA, &Wert_YB, &Wert_YC, &Wert_YD, &Wert_YE,
                      &Wert_YF, &Wert_YG, &Wert_YH, &Hysterese_HA, &Hysterese_HB, &Hysterese_HC,
                      &Hysterese_HD, &Hysterese_HE, &Hysterese_HF, &Hysterese_HG, &Hysterese_HH,
                      &Wert_LO, &Wert_HI, &SSC1_SP1, &SSC2_SP1, &Wert_KT, &Wert_GT, &Wert_SD, &Wert_VN5})
        *v = 0.0;
    // Kept out of the zeroing loop; must match the initialiser above.
    Wert_MP = 10000.0;
    editors::resetHooks();
}
} // namespace editorstate
