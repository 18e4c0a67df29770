#pragma once
// The one distance scale of the main window: the blind zone at the left end, the
// detect range at the right, millimetres to pixels and back. Every output page
// uses the geometry of the analog page, so the blind zone lies at x 48 and the
// detect range at x 584 on each of them; the beam panel shares the scale from
// the left of Bevel_FS (x 181).

namespace editors {

// The fixed geometry the conversions rely on.
struct ScaleGeometry {
    int paintBoxWidth = 670; // PaintBox_IU
    int editWidth = 67;      // the value edits, one at each end of the scale
    int bzPanelWidth = 48;   // Panel_IU_BZ
    int bevelFsLeft = 181;   // Bevel_FS on the beam panel
};

// Pure forms over explicit values.
double mmPerPixel(double bz, double dr, const ScaleGeometry &g);
// A zero scale (detect range equal to the blind zone) puts every point at the
// blind-zone panel's edge.
int posOnPage(double mm, double bz, double dr, const ScaleGeometry &g);
double mmOnPage(int pos, double bz, double dr, const ScaleGeometry &g);
// -1 on a zero scale.
int posOnBeam(double mm, double bz, double dr, const ScaleGeometry &g);
double mmOnBeam(int pos, double bz, double dr, const ScaleGeometry &g);

// The geometry as the main window's controls have it now (the fixed one while
// there is no main window).
ScaleGeometry windowGeometry();

// The conversions of the main window over Wert_BZ and Wert_DR, read afresh on
// every call.
double mm_pro_Pixel();
int EdittoPos(double Wert);
double PostoEdit(int Pos);
int EdittoPos_FS(double Wert);
double PostoEdit_FS(int Pos);

} // namespace editors
