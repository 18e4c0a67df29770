/*
 * Draws a beam diagram and lets the user cut suppression zones out of it by typing, by choosing a
 * strength or by dragging a shape. The geometry functions in the editors namespace are pure and
 * work in paint-box pixels, except for the two limit functions, which work in millimetres. Starts,
 * widths and strengths live in program-wide variables that kZones ties to each row of controls, so
 * an edit or a drag changes the variable first, then limits it, then refreshes text, shape and
 * diagram. Painting happens only in the paint box's callback, and two one-shot timers ask the
 * shapes to repaint after it.
 */
#include "editors/fzazones.h"
#include "ui/retranslate.h"
#include "codecs/typenumber/state.h"
#include "editors/analogpage.h"
#include "editors/marker.h"
#include "editors/scale.h"
#include "editors/state.h"
#include "editors/widgets.h"
#include "shell/forms.h"
#include "shell/mainwindow.h"
#include "shell/panels/addonpanel.h"
#include "shell/panels/gainramppanel.h"
#include "ui/controls.h"
#include "ui/wait.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTabWidget>
#include <QTimer>
#include <cmath>

namespace editors {

namespace {
int rnd(double v) { return int(std::nearbyint(v)); }
} // namespace

// Grows linearly from 0 at the blind zone to M() - T at the cone end. With H = 100, T = 30, xBZ =
// 40 and xGT = 140, x = 90 gives 50 * 20 / 100 = 10.
int FzaBeam::halfHeight(int x) const
{
    const int full = M() - T;
    if (x < xBZ)
        return 0;
    // This test must stay ahead of the division: when xGT is not beyond xBZ, coneEnd() is xBZ, so
    // each remaining x returns here and the divisor below is never zero or negative.
    if (x >= coneEnd())
        return full;
    return rnd(double(x - xBZ) * full / double(xGT - xBZ));
}

QPolygon FzaBeam::outline() const
{
    // The outline runs along the centre line to the blind zone, round the band and back to the
    // blind zone. The closing edge retraces the centre line, so that stretch has no area and shows
    // only through the pen.
    const int c = coneEnd();
    return QPolygon({{0, M()}, {xBZ, M()}, {c, T}, {W, T}, {W, H - T}, {c, H - T}, {xBZ, M()}});
}

// Expects xs <= xe and k from 0 to 10. Both polygons start one pixel away from the remaining beam,
// so at k = 10, where Ds and De are 0, row M still shows as a thin line.
FzaCut zoneCut(const FzaBeam &b, int xs, int xe, int k)
{
    const int c = b.coneEnd();
    FzaCut cut;
    // The corner is xe when the zone ends inside the cone, the cone end when the zone straddles
    // it, and xs when the zone lies wholly in the band. In the last two cases the height at xe is
    // already the full one, so the edge from xc to xe is flat.
    cut.xc = xe <= c ? xe : (xs <= c ? c : xs);
    // The share of the beam that remains: k = 8 keeps 0.2, so a half height of 20 shrinks to 4.
    const double keep = 1.0 - k / 10.0;
    cut.Ds = rnd(keep * b.halfHeight(xs));
    cut.De = rnd(keep * b.halfHeight(xe));
    const int M = b.M();
    cut.upper = QPolygon({{xs, M - 1 - cut.Ds}, {cut.xc, M - 1 - cut.De}, {xe, M - 1 - cut.De}, {xe, 1}, {xs, 1}});
    cut.lower = QPolygon(
        {{xs, M + 1 + cut.Ds}, {cut.xc, M + 1 + cut.De}, {xe, M + 1 + cut.De}, {xe, b.H - 2}, {xs, b.H - 2}});
    return cut;
}

// Strength 0 lies at the top edge and 10 on the centre line; with H = 100, k = 5 gives y = 25.
int strengthLineY(int k, int H) { return rnd(k * (H / 2.0) / 10.0); }

// Inverse of strengthLineY, rounded to the nearest step: with H = 100, y = 23 gives 4.6 and so 5.
// A pointer at y = 60 gives 12, which is out of range and falls back to 0, not to 10.
int strengthAt(int y, int H)
{
    const int k = rnd(y * 10.0 / (H / 2.0));
    return k >= 0 && k <= 10 ? k : 0;
}

// An index outside the table, such as the -1 of a combo without a selection, counts as factor 1.0.
double beamFactor(int sensitivityIndex)
{
    static const double kFactors[] = {1.0, 0.8, 0.5}; // "Schmal / Gering", "Normal / Standard", "Breit / Hoch"
    return sensitivityIndex >= 0 && sensitivityIndex < 3 ? kFactors[sensitivityIndex] : 1.0;
}

// The width is never changed here, so both limits can't hold when the gap is too small, and the
// one applied last wins. Take start 50, width 100, lower 80, upper 150: with lowerWins the result
// is 80 and the zone ends at 180, past the upper limit; without it the result is 50, below the
// lower limit.
double limitZoneStart(double start, double width, double lower, double upper, bool lowerWins)
{
    const auto keepAbove = [&] {
        if (start < lower)
            start = lower;
    };
    const auto keepBelow = [&] {
        if (start + width > upper)
            start = upper - width;
    };
    if (lowerWins) {
        keepBelow();
        keepAbove();
    } else {
        keepAbove();
        keepBelow();
    }
    return start;
}

// The upper limit is applied after the minimum of 10 and beats it: start 145 with upper 150 gives
// a width of 5. The start stays as it is.
double limitZoneWidth(double start, double width, double upper)
{
    if (width < 10)
        width = 10;
    if (start + width > upper)
        width = upper - start;
    return width;
}

} // namespace editors

namespace {

// One zone: its variables, its neighbours and its hints.
struct ZoneRow {
    // These point at the program-wide variables, so a write through them is seen at once by the
    // neighbours' limit functions.
    double *start, *width, *strength;
    // Functions rather than stored numbers, because the limits move whenever a neighbour, the
    // foreground suppression or the range changes.
    double (*lower)(); // end of the zone before, or the foreground suppression
    double (*upper)(); // start of the zone after, or the range end
    bool lowerWins;
    int defaultStrength;
    // Source texts only; they are translated where buildZone and shapeReleased set the tool tips.
    const char *shapeHint, *startHint, *widthHint, *strengthHint;
};
// Index 0 is zone 1, so code that takes a zone number n uses n - 1. The limits chain the rows
// together: the first begins at Wert_FS, each later one at its predecessor's end, and the last
// stops at Wert_GT.
const ZoneRow kZones[3] = {
    {&FZA1_Start, &FZA1_Breite, &FZA1_Staerke, [] { return Wert_FS; }, [] { return FZA2_Start; }, false, 8,
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung: Bereich 1"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 1 Start"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 1 Breite"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 1 Stärke")},
    {&FZA2_Start, &FZA2_Breite, &FZA2_Staerke, [] { return FZA1_Start + FZA1_Breite; }, [] { return FZA3_Start; },
     true, 0, QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung: Bereich 2"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 2 Start"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 2 Breite"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 2 Stärke")},
    {&FZA3_Start, &FZA3_Breite, &FZA3_Staerke, [] { return FZA2_Start + FZA2_Breite; }, [] { return Wert_GT; },
     true, 10, QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung: Bereich 3"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 3 Start"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 3 Breite"),
     QT_TRANSLATE_NOOP("TMainDlg", "Störechoausblendung Bereich 3 Stärke")},
};

// The strength items; 5 and 8 are written without the blank, as the form has them.
const char *const kStrengthItems[] = {
    QT_TRANSLATE_NOOP("TMainDlg", "aus"), "10 %", "20 %", "30 %", "40 %", "50%", "60 %", "70 %", "80%", "90 %", "100 %",
};

// Rounds for display only; the variable behind the edit keeps its fraction.
QString whole(double mm) { return QString::number(qint64(std::nearbyint(mm))); }

} // namespace

ZoneShape::ZoneShape(const QString &name, int height, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
    resize(20, height);
    setCursor(Qt::CrossCursor);
    // Without tracking, Qt reports moves only while a button is down, and the cursor could not
    // follow the pointer between the two drag areas.
    setMouseTracking(true);
}

void ZoneShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(Qt::blue);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void ZoneShape::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit pressed(e->position().toPoint());
}

void ZoneShape::mouseMoveEvent(QMouseEvent *e)
{
    // The owner sets the Tag from press to release.
    if (ui::tag(this) != 0)
        emit moved(e->position().toPoint());
    else
        emit hovered(e->position().toPoint());
}

void ZoneShape::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit released();
}

// Reports the pointer on entry too, so the owner can choose the cursor before the first move.
void ZoneShape::enterEvent(QEnterEvent *e) { emit hovered(e->position().toPoint()); }

void ZoneShape::leaveEvent(QEvent *) { setCursor(Qt::CrossCursor); }

FzaPage::FzaPage(QWidget *parent) : OutputPage(QStringLiteral("FZA"), QStringLiteral("Panel_FZAinnen"), 82, parent)
{
    setObjectName(QStringLiteral("TabSheet_Festzielausblendung"));
    setToolTip(QCoreApplication::translate("TMainDlg", "Störechoausblendung"));
    PageControl_FZA = new QTabWidget(this);
    PageControl_FZA->setObjectName(QStringLiteral("PageControl_FZA"));
    PageControl_FZA->setGeometry(0, 0, kInnerLeft - 2, kInnerHeight);

    Timer_FZA_Shapes = new QTimer(this);
    Timer_FZA_Shapes->setObjectName(QStringLiteral("Timer_FZA_Shapes"));
    Timer_FZA_Shapes->setSingleShot(true);
    ui::setTimerInterval(Timer_FZA_Shapes, 1);
    connect(Timer_FZA_Shapes, &QTimer::timeout, this, &FzaPage::Timer_FZA_ShapesTimer);
    Timer_FZA_Shapes_show = new QTimer(this);
    Timer_FZA_Shapes_show->setObjectName(QStringLiteral("Timer_FZA_Shapes_show"));
    Timer_FZA_Shapes_show->setSingleShot(true);
    ui::setTimerInterval(Timer_FZA_Shapes_show, 50);
    connect(Timer_FZA_Shapes_show, &QTimer::timeout, this, &FzaPage::Timer_FZA_Shapes_showTimer);

    // The zones must be built before the named members are filled below, since those are plain
    // copies of the pointers in m_zones.
    for (int n = 1; n <= 3; ++n)
        buildZone(n);
    const Zone &z1 = m_zones[0], &z2 = m_zones[1], &z3 = m_zones[2];
    TabSheet_Bereich1 = z1.tab, TabSheet_Bereich2 = z2.tab, TabSheet_Bereich3 = z3.tab;
    Shape_FZA_1 = z1.shape, Shape_FZA_2 = z2.shape, Shape_FZA_3 = z3.shape;
    Edit_FZA_1a = z1.start, Edit_FZA_2a = z2.start, Edit_FZA_3a = z3.start;
    Edit_FZA_1b = z1.width, Edit_FZA_2b = z2.width, Edit_FZA_3b = z3.width;
    ComboBox_FZA_1 = z1.strength, ComboBox_FZA_2 = z2.strength, ComboBox_FZA_3 = z3.strength;

    paintBox->onPaint = [this](QPainter &p) { paintDiagram(p); };
}

// Creates the controls of zone n (1..3) and wires them to the shared handlers. The lambdas capture
// n by value and look the zone up again when they run.
void FzaPage::buildZone(int n)
{
    const ZoneRow &row = kZones[n - 1];
    Zone &z = m_zones[n - 1];
    z.tab = new QWidget;
    z.tab->setObjectName(QStringLiteral("TabSheet_Bereich%1").arg(n));
    PageControl_FZA->addTab(z.tab, QString());
    ui::keepTranslated(z.tab, [this, tab = z.tab, n] {
        PageControl_FZA->setTabText(PageControl_FZA->indexOf(tab),
                                    QCoreApplication::translate("TMainDlg", "Bereich %1").arg(n));
    });
    z.start = new ValueEdit(QStringLiteral("Edit_FZA_%1a").arg(n), ValueEdit::kWidth, z.tab);
    z.start->move(8, 8);
    z.start->setToolTip(QCoreApplication::translate("TMainDlg", row.startHint));
    z.width = new ValueEdit(QStringLiteral("Edit_FZA_%1b").arg(n), ValueEdit::kWidth, z.tab);
    z.width->move(8, 32);
    z.width->setToolTip(QCoreApplication::translate("TMainDlg", row.widthHint));
    z.strength = new QComboBox(z.tab);
    z.strength->setObjectName(QStringLiteral("ComboBox_FZA_%1").arg(n));
    for (const char *item : kStrengthItems)
        z.strength->addItem(QCoreApplication::translate("TMainDlg", item));
    z.strength->setCurrentIndex(row.defaultStrength);
    z.strength->setToolTip(QCoreApplication::translate("TMainDlg", row.strengthHint));
    z.strength->move(8, 56);
    z.shape = new ZoneShape(QStringLiteral("Shape_FZA_%1").arg(n), kInnerHeight, panelInnen);
    z.shape->setToolTip(QCoreApplication::translate("TMainDlg", row.shapeHint));

    // The edits take typed values and keys as every value edit does; they never write.
    editors::Marker::Setup start;
    start.edit = z.start;
    start.value = row.start;
    start.writesOnEnter = false;
    start.apply = [this, n] { Edit_FZA_a_Handle(n); };
    start.afterExit = [this] { ui::startTimer(Timer_FZA_Shapes_show, 50); };
    new editors::Marker(start, this);
    // Copied from the start edit's setup so that writesOnEnter stays false; edit, value, apply and
    // afterExit are then replaced.
    editors::Marker::Setup width = start;
    width.edit = z.width;
    width.value = row.width;
    width.apply = [this, n] { Edit_FZA_b_Handle(n); };
    width.afterExit = nullptr;
    new editors::Marker(width, this);
    ui::onEnter(z.start, [this, n] {
        enterZone(n);
        m_zones[n - 1].start->selectAll();
    });
    for (QWidget *w : std::initializer_list<QWidget *>{z.width, z.strength})
        ui::onEnter(w, [this, n] { enterZone(n); });
    // Leaving any strength combo runs the exit of zone 1's start edit.
    ui::onExit(z.strength, [this] {
        Place_FZA(1);
        ui::startTimer(Timer_FZA_Shapes_show, 50);
    });
    // Qt emits activated only for a choice by the user, so setCurrentIndex during a drag doesn't
    // come through here. The diagram reads the strength from the combo, not from the variable, so
    // requesting the repaint before the assignment does no harm.
    connect(z.strength, &QComboBox::activated, this, [this, n](int index) {
        Draw_FZA();
        m_zones[n - 1].shape->update();
        *kZones[n - 1].strength = index;
    });
    connect(z.shape, &ZoneShape::pressed, this, [this, n](QPoint at) { shapePressed(n, at); });
    connect(z.shape, &ZoneShape::moved, this, [this, n](QPoint at) { shapeMoved(n, at); });
    connect(z.shape, &ZoneShape::released, this, [this, n] { shapeReleased(n); });
    connect(z.shape, &ZoneShape::hovered, this, [this, n](QPoint at) { shapeHovered(n, at); });
}

// Computed afresh on each call, so changes of size, scale, range or sensitivity need no more than
// a repaint.
editors::FzaBeam FzaPage::beam() const
{
    editors::FzaBeam b;
    b.W = paintBox->width();
    b.H = paintBox->height();
    // The band's top follows the height of an edit on the analog page; the default edit height
    // stands in while that page doesn't exist.
    const int lo = MainDlg && MainDlg->analog ? MainDlg->analog->Edit_LO->height() : ValueEdit::kHeight;
    b.T = lo + 10;
    b.xBZ = editors::EdittoPos(Wert_BZ);
    const RwmPanel *rwm = MainDlg && MainDlg->addon ? MainDlg->addon->rwm : nullptr;
    const double factor = editors::beamFactor(rwm ? rwm->ComboBox_rwm_Empfindlichkeit->currentIndex() : 0);
    // The factor is applied in millimetres before conversion to pixels: a range of 1000 with
    // factor 0.5 puts the cone end at the position of 500, so a smaller factor widens the beam
    // sooner.
    b.xGT = editors::EdittoPos(std::nearbyint(Wert_GT * factor));
    return b;
}

void FzaPage::Draw_FZA() { paintBox->update(); }

// The order matters: background, full beam, foreground suppression, then the zones, each step
// painting over the one before. A later zone also covers an earlier one where they overlap.
void FzaPage::paintDiagram(QPainter &p) const
{
    const editors::FzaBeam b = beam();
    const int M = b.M();
    const QColor background = panelInnen->palette().color(QPalette::Window);
    // Pen and brush both take the background colour, so the polygon's border is wiped along with
    // its inside.
    const auto clear = [&](const QPolygon &poly) {
        p.setPen(background);
        p.setBrush(background);
        p.drawPolygon(poly);
    };
    clear(QPolygon(QRect(panelBZ->width(), 0, b.W - panelBZ->width(), b.H)));

    const QColor sky = ui::skyBlue();
    p.setPen(QPen(sky, 0));
    p.setBrush(sky);
    p.drawPolygon(b.outline());

    // Within the foreground suppression only the centre line stays.
    const int x0 = editors::EdittoPos(0), xFS = editors::EdittoPos(Wert_FS);
    clear(QPolygon({{x0, 1}, {xFS, 1}, {xFS, M - 1}, {x0, M - 1}}));
    clear(QPolygon({{x0, M + 1}, {xFS, M + 1}, {xFS, b.H - 2}, {x0, b.H - 2}}));

    for (int n = 1; n <= 3; ++n) {
        const ZoneRow &row = kZones[n - 1];
        const Zone &z = m_zones[n - 1];
        // A combo without a selection has index -1 and is drawn as strength 0.
        const int k = qMax(0, z.strength->currentIndex());
        const int xs = editors::EdittoPos(*row.start), xe = editors::EdittoPos(*row.start + *row.width);
        const editors::FzaCut cut = editors::zoneCut(b, xs, xe, k);
        clear(cut.upper);
        clear(cut.lower);

        const int yk = editors::strengthLineY(k, b.H);
        const int inset = n == 1 ? 5 : 4;
        p.setPen(QPen(Qt::blue, 4));
        p.setBrush(Qt::NoBrush);
        p.drawLine(xs + inset, yk, xe - inset, yk);
        p.drawText(QRect(xs + 7, yk + 5, b.W, b.H), Qt::AlignLeft | Qt::AlignTop, z.strength->currentText());
    }
}

// Forces the start between its neighbours and brings edit, position and shape into line with the
// result. Only zone n is touched: the neighbours don't give way, and the shape's width is left to
// Edit_FZA_b_Handle.
void FzaPage::Place_FZA(int n)
{
    const ZoneRow &row = kZones[n - 1];
    Zone &z = m_zones[n - 1];
    *row.start = editors::limitZoneStart(*row.start, *row.width, row.lower(), row.upper(), row.lowerWins);
    // Shows the limited value, so an entry that was out of range is visibly replaced.
    z.start->setText(whole(*row.start));
    z.pos = editors::EdittoPos(*row.start);
    z.shape->move(z.pos - 1, z.shape->y());
    Draw_FZA();
}

void FzaPage::Edit_FZA_a_Handle(int n)
{
    Zone &z = m_zones[n - 1];
    z.pos = editors::EdittoPos(*kZones[n - 1].start);
    Place_FZA(n);
    z.start->selectAll();
}

// Limits the width against the current start, which is not moved. The limited width is stored even
// when the scale gives no usable pixel size.
void FzaPage::Edit_FZA_b_Handle(int n)
{
    const ZoneRow &row = kZones[n - 1];
    Zone &z = m_zones[n - 1];
    *row.width = editors::limitZoneWidth(*row.start, *row.width, row.upper());
    // A zero scale has no pixel width: shape and edit stay as they are.
    const double pixels = *row.width / editors::mm_pro_Pixel();
    // Dividing by a zero scale gives infinity or NaN, and the bound of 1e6 keeps the conversion to
    // int in range. At 2.5 mm per pixel a width of 200 gives 80 pixels and a shape 81 wide.
    if (std::isfinite(pixels) && std::abs(pixels) < 1e6) {
        z.shape->resize(qMax(1, int(std::nearbyint(pixels)) + 1), z.shape->height());
        z.width->setText(whole(*row.width));
    }
    Draw_FZA();
    ui::startTimer(Timer_FZA_Shapes, 1);
}

// The shape is asked to repaint now and again from the timer, after the diagram's own repaint has
// been requested.
void FzaPage::enterZone(int n)
{
    Draw_FZA();
    nudge(n);
    ui::startTimer(Timer_FZA_Shapes, 1);
}

// A shape repaints over the freshly painted diagram.
void FzaPage::nudge(int n) { m_zones[n - 1].shape->update(); }

void FzaPage::nudgeAll()
{
    for (int n = 1; n <= 3; ++n)
        nudge(n);
}

// Splits the shape into two drag areas: below the strength line a drag moves the zone, on or above
// it a drag changes the strength. With a box height of 100 and strength 5 the line is at 25, so y
// = 26 moves and y = 25 sets the strength.
bool FzaPage::movesAt(int n, int y) const
{
    // The split lies at the strength line, in the paint box's coordinates.
    const Zone &z = m_zones[n - 1];
    // The pointer's y is relative to the shape, so it is shifted by the offset between shape and
    // paint box before the comparison.
    const int inBox = y + z.shape->y() - paintBox->y();
    return inBox > editors::strengthLineY(qMax(0, z.strength->currentIndex()), paintBox->height());
}

void FzaPage::shapeHovered(int n, QPoint at)
{
    m_zones[n - 1].shape->setCursor(movesAt(n, at.y()) ? Qt::SizeHorCursor : Qt::SizeVerCursor);
}

// Decides the kind of drag once and keeps it in the shape's Tag until release: 1 moves the zone, 2
// changes its strength. Crossing the strength line later therefore doesn't switch modes, and any
// nonzero Tag makes ZoneShape emit moved instead of hovered.
void FzaPage::shapePressed(int n, QPoint at)
{
    Zone &z = m_zones[n - 1];
    PageControl_FZA->setCurrentWidget(z.tab);
    if (movesAt(n, at.y())) {
        ui::setTag(z.shape, 1);
        z.pressX = at.x();
    } else {
        ui::setTag(z.shape, 2);
    }
    // The tool tip is blank during the drag; shapeReleased puts it back.
    z.shape->setToolTip(QString());
    Draw_FZA();
    ui::startTimer(Timer_FZA_Shapes, 1);
}

void FzaPage::shapeMoved(int n, QPoint at)
{
    const ZoneRow &row = kZones[n - 1];
    Zone &z = m_zones[n - 1];
    const int tag = ui::tag(z.shape);
    if (tag == 2) {
        const int inBox = at.y() + z.shape->y() - paintBox->y();
        // Setting the index from code doesn't emit activated, so the variable has to be assigned
        // by hand right after.
        z.strength->setCurrentIndex(editors::strengthAt(inBox, paintBox->height()));
        *row.strength = z.strength->currentIndex();
        Place_FZA(n);
        nudge(n);
    } else if (tag == 1) {
        // The pointer is relative to the shape, which itself moves, so the new left edge is the
        // old one plus the distance from the press point: a shape at 100, grabbed at 5 with the
        // pointer now at 8, gives 103.
        const int x = z.shape->x() + at.x() - z.pressX;
        // Provisional: Place_FZA derives the position again from the limited start.
        z.pos = x;
        *row.start = editors::PostoEdit(x);
        Place_FZA(n);
        if (n == 1)
            ui::startTimer(Timer_FZA_Shapes_show, 50);
    }
}

void FzaPage::shapeReleased(int n)
{
    Zone &z = m_zones[n - 1];
    z.shape->setToolTip(QCoreApplication::translate("TMainDlg", kZones[n - 1].shapeHint));
    // Back to 0, so that further moves count as hovering.
    ui::setTag(z.shape, 0);
    ui::startTimer(Timer_FZA_Shapes_show, 50);
}

// Repaints only the shape of the zone whose edit or combo has the focus, or all of them when none
// has.
void FzaPage::Timer_FZA_ShapesTimer()
{
    Timer_FZA_Shapes->stop();
    // Also cancels a pending repaint of all shapes, so after this timer fires the choice made
    // below stands.
    Timer_FZA_Shapes_show->stop();
    for (int n = 1; n <= 3; ++n) {
        const Zone &z = m_zones[n - 1];
        if (z.start->hasFocus() || z.width->hasFocus() || z.strength->hasFocus()) {
            nudge(n);
            return;
        }
    }
    nudgeAll();
}

// Repaints every shape regardless of focus, which follows a drag or the exit of a start edit or
// strength combo.
void FzaPage::Timer_FZA_Shapes_showTimer()
{
    Timer_FZA_Shapes_show->stop();
    nudgeAll();
}
