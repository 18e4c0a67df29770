/*
 * Routes every scroll step except thumb dragging through one path. The constructor hooks both
 * scroll bars' actionTriggered, and wheelEvent triggers a step on the vertical bar instead of
 * scrolling itself, so wheel turns and arrow clicks reach the same lambda and the same signal.
 */
#include "service/listscrollbox.h"

#include <QScrollBar>
#include <QWheelEvent>

ListScrollBox::ListScrollBox(QWidget *parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) {
            if (action == QAbstractSlider::SliderMove)
                return; // thumb tracking
            // actionTriggered comes before the step is applied.
            bar->setValue(bar->sliderPosition());
            // Sent after setValue, so a listener that reads the bar finds the same position as in
            // the signal.
            emit OnScroll(action, bar->value());
        });
    }
}

void ListScrollBox::setLines(const QStringList &lines)
{
    // Holds back repainting while the list is emptied and refilled.
    setUpdatesEnabled(false);
    clear();
    addItems(lines);
    setUpdatesEnabled(true);
}

QStringList ListScrollBox::lines() const
{
    QStringList out;
    out.reserve(count());
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void ListScrollBox::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    bar->triggerAction(event->angleDelta().y() > 0 ? QAbstractSlider::SliderSingleStepSub
                                                   : QAbstractSlider::SliderSingleStepAdd);
    event->accept();
}
