// End to end: a simulated qelV3 sensor streams 1000 mm; the beam panel draws the
// target at that distance and the pulse turns in front of it.
#include "recorderlive.h"

#include "editors/beamanimation.h"
#include "editors/beampanel.h"
#include "editors/scale.h"
#include "editors/widgets.h"
#include "measure/state.h"

#include <QImage>
#include <cmath>

namespace {

TEST_F(RecorderLive, BeamShowsTheTargetAtTheMeasuredDistance)
{
    QTemporaryDir tmp;
    ASSERT_NO_FATAL_FAILURE(readAndStreamThousand(tmp));
    ASSERT_TRUE(eventually([] { return std::abs(Messwert - 1000) < 0.5; }, 8000));
    sensor->stopMeasurements();
    MainDlg->measurement->Timer_Refresh->stop();
    ASSERT_FALSE(MainDlg->beam->Panel_Beam_innen->isHidden());

    const int target = editors::EdittoPos(Messwert);
    ASSERT_GT(target, 32);
    ASSERT_LT(target + 40, MainDlg->beam->PaintBox_Beam->width());
    editors::BeamAnimation *anim = MainDlg->beamAnimation;
    anim->start();
    anim->stop(); // the frames below run one by one
    int farthest = 0;
    for (int i = 0; i < 3 * MainDlg->beam->PaintBox_Beam->width(); ++i) {
        anim->frame();
        farthest = std::max(farthest, anim->state.Beam_Pos);
    }
    EXPECT_EQ(farthest, target - 15);

    // The target plate (x + 14 .. x + 25 of its picture) beyond the pulse's reach.
    const QImage shown = MainDlg->beam->PaintBox_Beam->grab().toImage();
    const QColor plate(90, 90, 96);
    EXPECT_EQ(shown.pixelColor(target + 22, 20), plate);
    EXPECT_NE(shown.pixelColor(target - 40, 20), plate);
    EXPECT_NE(shown.pixelColor(target + 60, 20), plate);
}

} // namespace
