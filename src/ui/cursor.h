#pragma once
// The screen cursor as one value (hourglass or arrow), as the program switches it.
#include <Qt>

namespace ui {

Qt::CursorShape screenCursor();
// Qt::ArrowCursor removes every override; other shapes replace the current one.
void setScreenCursor(Qt::CursorShape shape);

// The hourglass while the guard lives; the previous cursor afterwards, on every way out.
class HourglassGuard {
public:
    HourglassGuard() : m_previous(screenCursor()) { setScreenCursor(Qt::WaitCursor); }
    ~HourglassGuard() { setScreenCursor(m_previous); }
    HourglassGuard(const HourglassGuard &) = delete;
    HourglassGuard &operator=(const HourglassGuard &) = delete;
private:
    Qt::CursorShape m_previous;
};

} // namespace ui
