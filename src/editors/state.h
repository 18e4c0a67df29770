#pragma once
// The distance model, in millimetres.
extern double Wert_BZ; // blind zone
extern double Wert_DR; // detect range
extern double Wert_FS; // foreground suppression
extern double Wert_XA, Wert_XB, Wert_XC, Wert_XD, Wert_XE, Wert_XF, Wert_XG, Wert_XH;
extern double Wert_YA, Wert_YB, Wert_YC, Wert_YD, Wert_YE, Wert_YF, Wert_YG, Wert_YH;
extern double Hysterese_HA, Hysterese_HB, Hysterese_HC, Hysterese_HD;
extern double Hysterese_HE, Hysterese_HF, Hysterese_HG, Hysterese_HH;
extern double Wert_LO, Wert_HI; // near and far limit of the analog characteristic
// End-value limit of the analog characteristic; 9998 (zefa and hub+ 4501) while off.
extern double Wert_MP;
extern double SSC1_SP1, SSC2_SP1; // set points of the switching channels
extern double Wert_KT; // smallest teachable distance of the sensor
extern double Wert_GT; // GT value of the kibo family and of vrt+ / q_ta
extern double Wert_SD; // the detect range rounded to whole millimetres
extern double Wert_VN5; // virtual zero point of the kzr model

namespace editorstate {
void reset();

// The distances every point limit is checked against, copied into a limits record.
template <class Limits> void takeLimitDistances(Limits &l)
{
    l.bz = Wert_BZ;
    l.fs = Wert_FS;
    l.dr = Wert_DR;
    l.kt = Wert_KT;
    l.gt = Wert_GT;
    l.vn5 = Wert_VN5;
}
}
