/*
 * Recolours a window through a copy of its palette, changing the Window role and no other.
 */
#include "ui/windowcolour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace ui {

void useWindowColour(QWidget *window, const QColor &colour)
{
    if (!colour.isValid())
        return;
    QPalette p = window->palette();
    p.setColor(QPalette::Window, colour);
    window->setPalette(p);
}

} // namespace ui
