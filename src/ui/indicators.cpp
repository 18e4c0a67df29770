/*
 * Paints a round lamp and a level bar from the values their setters store. Setters only ask for a
 * repaint with update(), which Qt merges, so several changes in a row cost one paint.
 */
#include "ui/indicators.h"
#include <QPainter>

LedLamp::LedLamp(QWidget *parent) : QWidget(parent)
{
    connect(&m_flash, &QTimer::timeout, this, [this] { m_phase = !m_phase; update(); });
}

void LedLamp::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void LedLamp::setOnColour(const QColor &c)
{
    if (c == m_onColour)
        return;
    m_onColour = c;
    update();
}

void LedLamp::setOffColour(const QColor &c)
{
    if (c == m_offColour)
        return;
    m_offColour = c;
    update();
}

QColor LedLamp::shownColour() const
{
    // A lamp that is off shows the off colour in both phases, so flashing is visible only while it
    // is on.
    return (m_on && m_phase) ? m_onColour : m_offColour;
}

void LedLamp::setFlashing(bool flashing, int intervalMs)
{
    // Back to the lit phase; otherwise a lamp stopped in its dark half would stay dark while on.
    m_phase = true;
    if (flashing)
        m_flash.start(intervalMs);
    else
        m_flash.stop();
    update();
}

void LedLamp::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Leaves room for the outline: a 16 by 16 widget gets a 14 pixel circle at offset 1.
    const int d = qMin(width(), height()) - 2;
    QRectF r((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(shownColour());
    p.drawEllipse(r);
}

LevelBar::LevelBar(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent), m_orientation(orientation) {}

void LevelBar::setRange(double minimum, double maximum)
{
    m_min = minimum;
    m_max = maximum;
    update();
}

void LevelBar::setValue(double value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

double LevelBar::fraction() const
{
    if (m_max <= m_min)
        return 0.0;
    // With a range of 0 to 200, 50 gives 0.25 and 250 gives 1.
    return qBound(0.0, (m_value - m_min) / (m_max - m_min), 1.0);
}

QSize LevelBar::sizeHint() const
{
    return m_orientation == Qt::Horizontal ? QSize(120, 16) : QSize(16, 120);
}

void LevelBar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const double f = fraction();
    QRectF fill;
    // Vertical bars fill from the bottom: height 100 at 0.25 starts at y 75.
    if (m_orientation == Qt::Horizontal)
        fill = QRectF(0, 0, width() * f, height());
    else
        fill = QRectF(0, height() * (1.0 - f), width(), height() * f);
    p.fillRect(fill, m_colour);
    p.setPen(palette().mid().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
