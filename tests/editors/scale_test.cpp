/*
 * Checks the conversion between millimetres and pixels in both directions, on the page and on the
 * beam, with a default ScaleGeometry. The cases fix the ends of the scale, the rounding of half
 * pixels and a blind zone equal to the detect range, where no division by the scale is possible.
 */
#include "editors/scale.h"

#include <gtest/gtest.h>

namespace {

using editors::ScaleGeometry;

TEST(Scale, OneMillimetrePerPixelBetweenBlindZoneAndDetectRange)
{
    const ScaleGeometry g; // the form's sizes
    EXPECT_DOUBLE_EQ(editors::mmPerPixel(100, 636, g), 1.0);

    // The 536 mm span falls on 536 pixels: 368 mm is 268 past the edge, so page 48 + 268 = 316 and
    // beam 181 + 268 = 449.
    const struct {
        double mm;
        int page, beam;
    } cases[] = {
        {100, 48, 181},
        {636, 584, 717},
        {368, 316, 449},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mm);
        EXPECT_EQ(editors::posOnPage(c.mm, 100, 636, g), c.page);
        EXPECT_EQ(editors::posOnBeam(c.mm, 100, 636, g), c.beam);
        EXPECT_DOUBLE_EQ(editors::mmOnPage(c.page, 100, 636, g), c.mm);
        EXPECT_DOUBLE_EQ(editors::mmOnBeam(c.beam, 100, 636, g), c.mm);
    }
}

TEST(Scale, AValueBetweenTwoPixelsGoesToTheEvenOne)
{
    const ScaleGeometry g;
    // 2 mm per pixel: 101 mm lies at x 48.5, 103 mm at x 49.5.
    EXPECT_EQ(editors::posOnPage(101, 100, 1172, g), 48);
    EXPECT_EQ(editors::posOnPage(103, 100, 1172, g), 50);
    EXPECT_EQ(editors::posOnBeam(101, 100, 1172, g), 182); // 181.5
}

TEST(Scale, ZeroScalePutsThePageMarkerAtTheBlindZoneEdge)
{
    const ScaleGeometry g;
    EXPECT_EQ(editors::posOnPage(500, 300, 300, g), 48);
    EXPECT_EQ(editors::posOnPage(300, 300, 300, g), 48);
    EXPECT_DOUBLE_EQ(editors::mmOnPage(400, 300, 300, g), 300);
    EXPECT_EQ(editors::posOnBeam(500, 300, 300, g), -1);
    EXPECT_DOUBLE_EQ(editors::mmOnBeam(400, 300, 300, g), 300);
}

} // namespace
