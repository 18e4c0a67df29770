/*
 * Implements the controls of the distance editors: a shape that turns mouse events into press,
 * move and release signals, a line edit that reserves room for its unit, and a box that hands its
 * painter to a callback.
 */
#include "editors/widgets.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

MarkerShape::MarkerShape(const QString &name, int width, int height, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    resize(width, height);
    setCursor(Qt::SizeHorCursor);
    fixHalfWidth();
}

void MarkerShape::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange)
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
    QFrame::changeEvent(e);
}

void MarkerShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor fill = isEnabled() ? colour : QColor(150, 150, 150);
    // The outer thirds stay unfilled inside the frame: a width of 20 leaves 6 pixels on each side
    // of a bar of 8.
    p.fillRect(rect().adjusted(width() / 3, 0, -(width() / 3), 0), fill);
    p.setPen(fill);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void MarkerShape::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit pressed();
}

void MarkerShape::mouseMoveEvent(QMouseEvent *e)
{
    // Mouse tracking is off by default in Qt, so moves arrive only while a button is held.
    emit moved(qRound(e->position().x()));
}

void MarkerShape::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        emit released();
}

ValueEdit::ValueEdit(const QString &name, int width, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    setFrame(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(width, kHeight);
    m_unit = new QLabel(QStringLiteral("mm"), this);
    m_unit->setObjectName(name + QStringLiteral("_unit"));
    m_unit->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int unitWidth = m_unit->fontMetrics().horizontalAdvance(QStringLiteral(" mm")) + 2;
    m_unit->setGeometry(width - unitWidth, 0, unitWidth, kHeight);
    // Keeps the number from running under the unit label, which lies over the right end of the
    // edit.
    setTextMargins(0, 0, unitWidth, 0);
}

PaintBox::PaintBox(const QString &name, QWidget *parent) : QWidget(parent)
{
    setObjectName(name);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    if (!onPaint)
        return;
    QPainter p(this);
    onPaint(p);
}
