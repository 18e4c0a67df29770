#pragma once
// The page "SES" of PageControl_Main: up to three interference-echo suppression
// zones cut into a diagram of the beam, each with a draggable shape, a start and
// a width edit and a strength combo. Nothing on this page writes to the sensor.
#include "editors/outputpages.h"

#include <QPolygon>
#include <array>

class QComboBox;
class QTimer;
class ValueEdit;

namespace editors {

// The beam of the diagram in paint-box pixels: a line up to the blind zone, a
// cone that opens to the full band at x_GT, the band to the right edge.
struct FzaBeam {
    int W = 0;   // paint box width
    int H = 0;   // paint box height
    int T = 0;   // top of the band
    int xBZ = 0; // blind zone
    int xGT = 0; // where the cone reaches the full band
    int M() const { return H / 2; }
    // A cone end on or before the blind zone (zero scale, a factor landing on the
    // blind zone) has no slope: the full band starts at the blind zone.
    int coneEnd() const { return xGT > xBZ ? xGT : xBZ; }
    // Half height of the beam at x.
    int halfHeight(int x) const;
    QPolygon outline() const;
};

// What a zone of strength k (0 = off, n = n x 10 %) from xs to xe cuts away: the
// area above and below the beam it leaves, and the corner where its cut edge
// stops following the cone.
struct FzaCut {
    int xc = 0;
    int Ds = 0;
    int De = 0;
    QPolygon upper;
    QPolygon lower;
};
FzaCut zoneCut(const FzaBeam &b, int xs, int xe, int k);

// The y of the strength line of strength k, and the strength a pointer at y
// chooses (0 outside the valid items, i.e. above the box or below the centre line).
int strengthLineY(int k, int H);
int strengthAt(int y, int H);

// The beam-width factor of an item of the rwm sensitivity combo.
double beamFactor(int sensitivityIndex);

// A zone's start and width kept between its neighbours: `lower` is the end of the
// zone before it (or the foreground suppression), `upper` the start of the next one
// (or the range end). Zone 1 applies its lower limit first, so its upper one wins;
// the others the other way round.
double limitZoneStart(double start, double width, double lower, double upper, bool lowerWins);
double limitZoneWidth(double start, double width, double upper);

} // namespace editors

// A zone's outline over the diagram: full height, clear, blue. While its Tag is
// set (a drag) it reports the pointer in itself; otherwise it reports hovering.
class ZoneShape : public QWidget {
    Q_OBJECT
public:
    ZoneShape(const QString &name, int height, QWidget *parent);

signals:
    void pressed(QPoint at);
    void moved(QPoint at);
    void released();
    void hovered(QPoint at);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *) override;
};

class FzaPage : public OutputPage {
    Q_OBJECT
public:
    explicit FzaPage(QWidget *parent = nullptr);

    QTabWidget *PageControl_FZA;
    QWidget *TabSheet_Bereich1, *TabSheet_Bereich2, *TabSheet_Bereich3;
    ZoneShape *Shape_FZA_1, *Shape_FZA_2, *Shape_FZA_3;
    ValueEdit *Edit_FZA_1a, *Edit_FZA_2a, *Edit_FZA_3a; // starts
    ValueEdit *Edit_FZA_1b, *Edit_FZA_2b, *Edit_FZA_3b; // widths
    QComboBox *ComboBox_FZA_1, *ComboBox_FZA_2, *ComboBox_FZA_3; // strengths
    QTimer *Timer_FZA_Shapes;      // 1 ms, one shot
    QTimer *Timer_FZA_Shapes_show; // 50 ms, one shot

    // Pos_FZA_n of zone n (1..3).
    int Pos_FZA(int n) const { return m_zones[n - 1].pos; }

    // The diagram is painted by the paint box; this asks it for a repaint.
    void Draw_FZA();
    void paintDiagram(QPainter &p) const;

    void Place_FZA(int n);
    void Edit_FZA_a_Handle(int n);
    void Edit_FZA_b_Handle(int n);
    void Place_FZA_1() { Place_FZA(1); }
    void Place_FZA_2() { Place_FZA(2); }
    void Place_FZA_3() { Place_FZA(3); }
    void Edit_FZA_1a_Handle() { Edit_FZA_a_Handle(1); }
    void Edit_FZA_2a_Handle() { Edit_FZA_a_Handle(2); }
    void Edit_FZA_3a_Handle() { Edit_FZA_a_Handle(3); }
    void Edit_FZA_1b_Handle() { Edit_FZA_b_Handle(1); }
    void Edit_FZA_2b_Handle() { Edit_FZA_b_Handle(2); }
    void Edit_FZA_3b_Handle() { Edit_FZA_b_Handle(3); }

    void Timer_FZA_ShapesTimer();
    void Timer_FZA_Shapes_showTimer();

    // The beam as the diagram draws it now.
    editors::FzaBeam beam() const;

private:
    struct Zone {
        ZoneShape *shape = nullptr;
        ValueEdit *start = nullptr;
        ValueEdit *width = nullptr;
        QComboBox *strength = nullptr;
        QWidget *tab = nullptr;
        int pos = 0;    // Pos_FZA_n
        int pressX = 0; // FZA_n_X
    };
    void buildZone(int n);
    void enterZone(int n);
    void nudge(int n);
    void nudgeAll();
    void shapePressed(int n, QPoint at);
    void shapeMoved(int n, QPoint at);
    void shapeReleased(int n);
    void shapeHovered(int n, QPoint at);
    bool movesAt(int n, int y) const;

    std::array<Zone, 3> m_zones;
};
