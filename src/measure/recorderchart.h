#pragma once
// A strip chart that keeps no points: its picture is one backing pixmap, drawn into as
// lines arrive, scrolled in place at the edge, and only shown by paintEvent.
#include <QPixmap>
#include <QWidget>

class RecorderChart : public QWidget {
    Q_OBJECT
public:
    RecorderChart(int width, int height, QWidget *parent = nullptr);

    QPixmap &image() { return m_image; }
    const QPixmap &image() const { return m_image; }
    void fill(const QColor &c);
    // Copies a background strip in at x (its full height).
    void copyStrip(const QPixmap &strip, int x);
    // Moves the picture dx pixels to the left.
    void scrollLeft(int dx);
    // The widget shows the area [x0, x1] of the picture anew.
    void changed(int x0, int x1);
    // The rubber band of a zoom, drawn over the picture (never into it); a null
    // rectangle: none.
    void setBand(const QRect &band);
    QRect band() const { return m_band; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QPixmap m_image;
    QRect m_band;
};
