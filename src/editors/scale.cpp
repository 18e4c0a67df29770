/*
 * Converts between millimetres and pixels on one linear scale. The pure functions share mmPerPixel
 * and differ in the pixel where the blind zone lies: bzPanelWidth on a page, bevelFsLeft on the
 * beam. The window functions feed them Wert_BZ, Wert_DR and the current geometry.
 */
#include "editors/scale.h"
#include "editors/beampanel.h"
#include "editors/outputpages.h"
#include "editors/state.h"
#include "editors/widgets.h"
#include "shell/forms.h"

#include <QtGlobal>
#include <cmath>

namespace editors {

namespace {
// Round half to even, kept inside int so that an absurd scale cannot overflow.
int roundPixel(double v)
{
    if (!std::isfinite(v))
        return 0;
    // Clamping first keeps the cast inside int; 2.5 becomes 2 and 3.5 becomes 4.
    return int(std::nearbyint(qBound(-1e9, v, 1e9)));
}
} // namespace

double mmPerPixel(double bz, double dr, const ScaleGeometry &g)
{
    // With bz 200, dr 5560 and the default geometry: 5360 / (670 - 134) = 10 mm per pixel.
    return (dr - bz) / double(g.paintBoxWidth - 2 * g.editWidth);
}

int posOnPage(double mm, double bz, double dr, const ScaleGeometry &g)
{
    const double m = mmPerPixel(bz, dr, g);
    if (m == 0.0)
        return g.bzPanelWidth;
    // At 10 mm per pixel and bz 200, 1200 mm gives 1000 / 10 + 48 = 148.
    return roundPixel((mm - bz) / m + g.bzPanelWidth);
}

double mmOnPage(int pos, double bz, double dr, const ScaleGeometry &g)
{
    return mmPerPixel(bz, dr, g) * (pos - g.bzPanelWidth) + bz;
}

int posOnBeam(double mm, double bz, double dr, const ScaleGeometry &g)
{
    const double m = mmPerPixel(bz, dr, g);
    if (m == 0.0)
        return -1;
    return roundPixel((mm - bz) / m + g.bevelFsLeft);
}

double mmOnBeam(int pos, double bz, double dr, const ScaleGeometry &g)
{
    return mmPerPixel(bz, dr, g) * (pos - g.bevelFsLeft) + bz;
}

ScaleGeometry windowGeometry()
{
    ScaleGeometry g;
    if (!MainDlg)
        return g;
    const OutputPages *pages = MainDlg->PageControl_Main;
    // editWidth is not read from a control and keeps its default of 67.
    g.paintBoxWidth = pages->TabSheet_IU->paintBox->width();
    g.bzPanelWidth = pages->TabSheet_IU->panelBZ->width();
    g.bevelFsLeft = MainDlg->beam->Bevel_FS->x();
    return g;
}

double mm_pro_Pixel() { return mmPerPixel(Wert_BZ, Wert_DR, windowGeometry()); }
int EdittoPos(double Wert) { return posOnPage(Wert, Wert_BZ, Wert_DR, windowGeometry()); }
double PostoEdit(int Pos) { return mmOnPage(Pos, Wert_BZ, Wert_DR, windowGeometry()); }
int EdittoPos_FS(double Wert) { return posOnBeam(Wert, Wert_BZ, Wert_DR, windowGeometry()); }
double PostoEdit_FS(int Pos) { return mmOnBeam(Pos, Wert_BZ, Wert_DR, windowGeometry()); }

} // namespace editors
