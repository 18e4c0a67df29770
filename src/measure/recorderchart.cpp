/*
 * Draws a strip chart through a backing pixmap: callers paint into m_image, then ask for a
 * repaint, and paintEvent copies the exposed part to the screen and lays the zoom band on top.
 */
#include "measure/recorderchart.h"

#include <QPaintEvent>
#include <QPainter>

RecorderChart::RecorderChart(int width, int height, QWidget *parent) : QWidget(parent), m_image(width, height)
{
    setFixedSize(width, height);
    setAttribute(Qt::WA_OpaquePaintEvent); // the picture covers every pixel
    m_image.fill(Qt::white);
}

void RecorderChart::fill(const QColor &c)
{
    m_image.fill(c);
    update();
}

void RecorderChart::copyStrip(const QPixmap &strip, int x)
{
    // No update here, unlike fill and scrollLeft; after a strip is copied the caller must report
    // the touched columns through changed.
    QPainter p(&m_image);
    p.drawPixmap(x, 0, strip);
}

void RecorderChart::scrollLeft(int dx)
{
    m_image.scroll(-dx, 0, m_image.rect());
    update();
}

void RecorderChart::changed(int x0, int x1)
{
    // Wide pens reach a few pixels beyond the step.
    update(QRect(x0 - 4, 0, x1 - x0 + 9, height()));
}

void RecorderChart::setBand(const QRect &band)
{
    m_band = band;
    update();
}

void RecorderChart::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.drawPixmap(e->rect(), m_image, e->rect());
    if (!m_band.isNull()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_band);
    }
}
