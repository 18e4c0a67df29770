#pragma once
#include <QObject>
#include <functional>

namespace ui {

// Brings a display up to date once when control next returns to the event loop, however
// often it was asked to before. A sensor streams hundreds of lines a second; a label
// or marker only needs the last of them by the time it is painted.
class LatestRefresh : public QObject {
public:
    explicit LatestRefresh(std::function<void()> apply, QObject *parent = nullptr);
    void request();
    // Applies a pending request now.
    void flush();
    // Forgets a pending request: the display was cleared after it was asked for.
    void cancel() { m_pending = false; }

private:
    std::function<void()> m_apply;
    bool m_pending = false;
};

} // namespace ui
