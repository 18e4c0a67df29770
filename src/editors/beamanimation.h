#pragma once
// The beam animation of the main window: the pulse runs from the sensor face to
// the target and back on PaintBox_Beam, the target stands at the measured
// distance; on the web-edge pages the web picture moves to and fro under the fork
// and one of three lamps shows its place. A GUI-thread timer drives it, one frame
// per tick: a pure step of the state, then a repaint.
#include <QObject>
#include <QPixmap>
#include <optional>

class QTimer;

namespace editors {

struct BeamState {
    int Beam_Pos = 0;    // x of the pulse in the paint box
    bool BeamHin = true; // outward, away from the sensor
};

// One step of the pulse on a paint box `width` wide; `target` is EdittoPos of the
// measured value, none without a value.
void beamStep(BeamState &s, int width, std::optional<int> target);

// The web picture on a web-edge page: its Left runs from `low` up to past `high`
// and back; the lamp (0, 1, 2) by the bands ending at band1 and band2.
struct SheetRule {
    int low;
    int high; // turning back once Left exceeds it
    int band1;
    int band2;
};
struct SheetState {
    int left;
    bool hin;
};
void sheetStep(SheetState &s, const SheetRule &rule);
int sheetLamp(int left, const SheetRule &rule);
// The nyl page; and the nyl+ page, whose upper end follows Panel_sheet's width.
SheetRule nylSheetRule();
SheetRule nylplusSheetRule(int panelWidth, int sheetWidth);

// Frame interval: slower on the nyl+ page.
int beamInterval(bool nylplusActive);

class BeamAnimation : public QObject {
    Q_OBJECT
public:
    explicit BeamAnimation(QObject *parent = nullptr);

    QTimer *Timer_Beam;
    BeamState state;

    // From the first showing of the main window to its close; a start after a
    // stop (the bootloader dialog) begins again at Beam_Pos 0.
    void start();
    void stop();
    bool isRunning() const;
    // One frame, as the timer runs it.
    void frame();

private:
    void paint(class QPainter &p) const;
    void loadPictures();

    bool m_started = false;
    std::optional<int> m_shownTarget; // where the target was drawn last
    QPixmap m_beam, m_hin, m_her, m_target;
};

} // namespace editors
