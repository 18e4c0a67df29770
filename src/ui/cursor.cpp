/*
 * Treats Qt's stack of override cursors as one value, with the arrow standing for no override.
 */
#include "ui/cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

Qt::CursorShape screenCursor()
{
    const QCursor *c = QGuiApplication::overrideCursor();
    return c ? c->shape() : Qt::ArrowCursor;
}

void setScreenCursor(Qt::CursorShape shape)
{
    if (shape == Qt::ArrowCursor) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        return;
    }
    // Changing the top entry instead of pushing another keeps the stack from growing.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

} // namespace ui
