/*
 * A timer tick runs frame(), which moves either the pulse or the web picture by one pixel through
 * pure step functions and then updates the widgets concerned. The beam has precedence: the web
 * picture moves only while Panel_Beam_innen is hidden. Both motions share state.BeamHin as their
 * direction, but the web's place is kept in the label's own x. paint() runs later, when
 * PaintBox_Beam is repainted, and reads what frame() left in state and m_shownTarget.
 */
#include "editors/beamanimation.h"
#include "editors/beampanel.h"
#include "editors/outputpages.h"
#include "editors/scale.h"
#include "editors/widgets.h"
#include "measure/state.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/resourcelib.h"
#include "ui/indicators.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace editors {

namespace {
constexpr int kSpriteWidth = 32; // the pulse turns back home once wholly behind the face
constexpr int kTurnBeforeTarget = 15;
constexpr int kIntervalMs = 5;
constexpr int kNylplusIntervalMs = 50;
constexpr int kPanelMargin = 20; // nyl+: the web turns this far inside Panel_sheet
} // namespace

// The outward clamp also catches a target that jumps nearer: with the pulse at 300 and a new
// target of 200, the next step puts it at 185 and turns it round. Without a target it turns at
// width + 1.
void beamStep(BeamState &s, int width, std::optional<int> target)
{
    s.Beam_Pos += s.BeamHin ? 1 : -1;
    if (s.BeamHin) {
        if (!target) {
            if (s.Beam_Pos > width)
                s.BeamHin = false;
        } else if (s.Beam_Pos > *target - kTurnBeforeTarget) {
            s.Beam_Pos = *target - kTurnBeforeTarget;
            s.BeamHin = false;
        }
    }
    if (!s.BeamHin && s.Beam_Pos <= -kSpriteWidth)
        s.BeamHin = true;
}

// The upper end is overrun by one pixel, the lower one is met exactly: with the nyl rule the
// picture runs from 21 to 62 and back.
void sheetStep(SheetState &s, const SheetRule &rule)
{
    if (s.hin) {
        ++s.left;
        if (s.left > rule.high)
            s.hin = false;
    } else {
        --s.left;
        if (s.left <= rule.low)
            s.hin = true;
    }
}

// Each band includes its end: with 35 and 47, a left of 35 gives lamp 0, 36 to 47 give 1 and 48
// gives 2.
int sheetLamp(int left, const SheetRule &rule)
{
    if (left <= rule.band1)
        return 0;
    return left <= rule.band2 ? 1 : 2;
}

SheetRule nylSheetRule() { return {21, 61, 35, 47}; }

// A panel 300 wide with a sheet of 80 gives a high of 200, so the picture turns at 201.
SheetRule nylplusSheetRule(int panelWidth, int sheetWidth)
{
    return {20, panelWidth - kPanelMargin - sheetWidth, 40, 55};
}

int beamInterval(bool nylplusActive) { return nylplusActive ? kNylplusIntervalMs : kIntervalMs; }

BeamAnimation::BeamAnimation(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("BeamAnimation"));
    Timer_Beam = new QTimer(this);
    Timer_Beam->setObjectName(QStringLiteral("Timer_Beam"));
    Timer_Beam->setTimerType(Qt::PreciseTimer);
    connect(Timer_Beam, &QTimer::timeout, this, &BeamAnimation::frame);
}

// An entry that is not found stays a null pixmap, which draws nothing. start() looks at m_beam
// alone to decide whether to load again.
void BeamAnimation::loadPictures()
{
    const ResourceLibrary lib;
    auto load = [&lib](const char *name) {
        const QString path = lib.entry(QStringLiteral("BMP"), QLatin1String(name));
        return path.isEmpty() ? QPixmap() : QPixmap(path);
    };
    m_beam = load("beam");
    m_hin = load("spritehin");
    m_her = load("spriteher");
    m_target = load("target");
}

void BeamAnimation::start()
{
    if (!MainDlg)
        return;
    // stop() does not clear m_started, so any later start resets the state, while the first one
    // keeps a Beam_Pos set beforehand.
    if (m_started)
        state = BeamState();
    m_started = true;
    state.BeamHin = true;
    if (m_beam.isNull())
        loadPictures();
    MainDlg->beam->PaintBox_Beam->onPaint = [this](QPainter &p) { paint(p); };
    Timer_Beam->start(kIntervalMs);
}

void BeamAnimation::stop() { Timer_Beam->stop(); }

bool BeamAnimation::isRunning() const { return Timer_Beam->isActive(); }

void BeamAnimation::frame()
{
    if (!MainDlg)
        return;
    OutputPages *pages = MainDlg->PageControl_Main;
    const QWidget *page = pages->currentWidget();
    const int interval = beamInterval(page == pages->TabSheet_nylplus);
    // Setting the interval of a running QTimer restarts it, so it is set only when the page's
    // speed differs.
    if (Timer_Beam->interval() != interval)
        Timer_Beam->setInterval(interval);

    if (!MainDlg->beam->Panel_Beam_innen->isHidden()) {
        PaintBox *box = MainDlg->beam->PaintBox_Beam;
        const std::optional<int> target = Messwert != 0 ? std::optional<int>(EdittoPos(Messwert)) : std::nullopt;
        const int before = state.Beam_Pos;
        beamStep(state, box->width(), target);
        // Only the pulse's old and new place are drawn again; a new target place
        // repaints the whole box.
        if (target != m_shownTarget) {
            m_shownTarget = target;
            box->update();
        } else {
            const int left = std::min(before, state.Beam_Pos);
            // The distance can exceed one pixel when beamStep clamps to a nearer target. A step
            // from 100 to 101 repaints 35 pixels from x 99: the sprite's 32, the step, and one
            // spare pixel on each side.
            box->update(left - 1, 0, std::abs(state.Beam_Pos - before) + kSpriteWidth + 2, box->height());
        }
        return;
    }

    struct Sheet {
        QLabel *picture;
        SheetRule rule;
        LedLamp *lamps[3];
    };
    std::optional<Sheet> sheet;
    if (page == pages->TabSheet_nyl)
        sheet = Sheet{pages->Image_nyl_sheet, nylSheetRule(), {pages->AbLED1, pages->AbLED2, pages->AbLED3}};
    else if (page == pages->TabSheet_nylplus)
        sheet = Sheet{pages->Image_nylplus_sheet,
                      nylplusSheetRule(pages->Panel_sheet->width(), pages->Image_nylplus_sheet->width()),
                      {pages->AbLED_nylplus1, pages->AbLED_nylplus2, pages->AbLED_nylplus3}};
    if (!sheet)
        return;
    SheetState s{sheet->picture->x(), state.BeamHin};
    sheetStep(s, sheet->rule);
    state.BeamHin = s.hin;
    sheet->picture->move(s.left, sheet->picture->y());
    const int lamp = sheetLamp(s.left, sheet->rule);
    for (int i = 0; i < 3; ++i)
        sheet->lamps[i]->setOn(i == lamp);
}

void BeamAnimation::paint(QPainter &p) const
{
    if (!MainDlg)
        return;
    // The order is the stacking: the pulse comes last and so passes in front of the target.
    p.drawPixmap(0, 0, m_beam);
    if (m_shownTarget)
        p.drawPixmap(*m_shownTarget, 0, m_target);
    p.drawPixmap(state.Beam_Pos, 1, state.BeamHin ? m_hin : m_her);
}

} // namespace editors
