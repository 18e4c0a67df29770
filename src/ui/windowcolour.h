#pragma once
// The program's dialog colour (Fensterfarbe) on a window being shown.
class QColor;
class QWidget;

namespace ui {

// An invalid colour (none chosen yet) leaves the window's own colour.
void useWindowColour(QWidget *window, const QColor &colour);

} // namespace ui
