// The beam animation: its steps as tables, and its frames on the shown main window.
#include "editors/beamanimation.h"
#include "editors/beampanel.h"
#include "editors/outputpages.h"
#include "editors/widgets.h"
#include "measure/state.h"
#include "shell/mainwindow.h"
#include "support/fixtures.h"
#include "ui/indicators.h"

#include <QLabel>
#include <QTimer>

namespace {

using editors::BeamState;

// Without a value the pulse crosses the whole paint box and comes back to −32;
// with one it turns 15 px before the target.
TEST(BeamSteps, PulseTurns)
{
    // An empty target means that no value is there to turn the pulse.
    struct Case {
        std::optional<int> target;
        int farthest;
    };
    const Case cases[] = {{std::nullopt, 588}, {300, 285}, {20, 5}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.farthest);
        BeamState s;
        int farthest = 0, nearest = 0, turns = 0;
        bool hin = s.BeamHin;
        // Without a target a round trip takes about 1240 steps, 620 pixels each way, so 2000 steps
        // are enough for a turn at both ends.
        for (int i = 0; i < 2000; ++i) {
            editors::beamStep(s, 587, c.target);
            farthest = std::max(farthest, s.Beam_Pos);
            nearest = std::min(nearest, s.Beam_Pos);
            // Compares the direction with that of the step before, so a turn counts once.
            turns += s.BeamHin != hin;
            hin = s.BeamHin;
        }
        EXPECT_EQ(farthest, c.farthest);
        EXPECT_EQ(nearest, -32);
        EXPECT_GE(turns, 2);
    }
    // The turn itself: at 285 going out, then back.
    BeamState s{284, true};
    editors::beamStep(s, 587, 300);
    EXPECT_EQ(s.Beam_Pos, 285);
    // The turning step only flips the direction, which is why 285 is seen twice before the pulse
    // goes back to 284.
    editors::beamStep(s, 587, 300);
    EXPECT_EQ(s.Beam_Pos, 285);
    EXPECT_FALSE(s.BeamHin);
    editors::beamStep(s, 587, 300);
    EXPECT_EQ(s.Beam_Pos, 284);
}

TEST(BeamSteps, SheetsAndLamps)
{
    struct Case {
        editors::SheetRule rule;
        int low, high;
        int bands[3][2]; // lamp 0..2: lowest and highest Left
    };
    // The bands join without gap or overlap and are symmetric: for the first rule 21 + 62, 35 + 48
    // and 36 + 47 are all 83.
    const Case cases[] = {
        {editors::nylSheetRule(), 21, 62, {{21, 35}, {36, 47}, {48, 62}}},
        {editors::nylplusSheetRule(185, 90), 20, 76, {{20, 40}, {41, 55}, {56, 76}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.high);
        editors::SheetState s{41, true};
        int lo = 1000, hi = -1000;
        // The start values lie far outside the sheet's path, so a lamp that is never chosen shows
        // up as a failed band.
        int bandLo[3] = {1000, 1000, 1000}, bandHi[3] = {-1000, -1000, -1000};
        for (int i = 0; i < 500; ++i) {
            editors::sheetStep(s, c.rule);
            lo = std::min(lo, s.left);
            hi = std::max(hi, s.left);
            // The result indexes the arrays directly, so it has to stay within 0 to 2.
            const int lamp = editors::sheetLamp(s.left, c.rule);
            bandLo[lamp] = std::min(bandLo[lamp], s.left);
            bandHi[lamp] = std::max(bandHi[lamp], s.left);
        }
        EXPECT_EQ(lo, c.low);
        EXPECT_EQ(hi, c.high);
        for (int l = 0; l < 3; ++l) {
            EXPECT_EQ(bandLo[l], c.bands[l][0]) << l;
            EXPECT_EQ(bandHi[l], c.bands[l][1]) << l;
        }
    }
    EXPECT_EQ(editors::beamInterval(true), 50);
    EXPECT_EQ(editors::beamInterval(false), 5);
}

class BeamFrames : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        anim = MainDlg->beamAnimation;
    }
    editors::BeamAnimation *anim = nullptr;
};

// The timer's interval by the page shown, the web and its lamps on the nyl page,
// and a start after a stop beginning again at Beam_Pos 0.
TEST_F(BeamFrames, PagesAndRestart)
{
    OutputPages *pages = MainDlg->PageControl_Main;
    anim->start();
    ASSERT_TRUE(anim->isRunning());
    // Stopped before the event loop can fire the timer, so the position advances only by the
    // frames called by hand: 40 calls give 40.
    anim->stop();
    for (int i = 0; i < 40; ++i)
        anim->frame();
    EXPECT_EQ(anim->state.Beam_Pos, 40);
    anim->start();
    EXPECT_EQ(anim->state.Beam_Pos, 0);
    EXPECT_TRUE(anim->state.BeamHin);
    // Stopped again so that no timer tick mixes with the single frames below.
    anim->stop();

    MainDlg->beam->Panel_Beam_innen->hide();
    pages->setPageVisible(pages->TabSheet_nylplus, true);
    pages->setCurrentWidget(pages->TabSheet_nylplus);
    anim->frame();
    EXPECT_EQ(anim->Timer_Beam->interval(), 50);
    EXPECT_EQ(pages->Image_nylplus_sheet->x(), 42);
    // At x 42 the sheet lies in the middle band of this page, 41 to 55, so the second lamp is lit.
    EXPECT_TRUE(pages->AbLED_nylplus2->isOn());

    pages->setPageVisible(pages->TabSheet_nyl, true);
    pages->setCurrentWidget(pages->TabSheet_nyl);
    // One pixel short of the end of the first band, 21 to 35: the first frame reaches 35 and keeps
    // lamp 1, the second reaches 36 and passes the light to lamp 2.
    pages->Image_nyl_sheet->move(34, pages->Image_nyl_sheet->y());
    // Set by hand so that the sheet moves to the right whatever direction the earlier frames left
    // behind.
    anim->state.BeamHin = true;
    anim->frame();
    EXPECT_EQ(anim->Timer_Beam->interval(), 5);
    EXPECT_EQ(pages->Image_nyl_sheet->x(), 35);
    EXPECT_TRUE(pages->AbLED1->isOn());
    EXPECT_FALSE(pages->AbLED2->isOn());
    anim->frame();
    EXPECT_TRUE(pages->AbLED2->isOn());
    EXPECT_FALSE(pages->AbLED1->isOn());
}

} // namespace
