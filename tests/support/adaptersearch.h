#pragma once
// Plays the user of the adapter search: whenever its window shows the button
// waiting for a click, clicks it; `unplug` runs before the first click (the
// adapter pulled out), `replug` before the second (plugged in between). Acts
// until it is destroyed.
#include <QObject>
#include <QTimer>
#include <functional>

class AdapterSearchUser : public QObject {
public:
    explicit AdapterSearchUser(std::function<void()> replug, std::function<void()> unplug = {});

private:
    void poll();

    QTimer m_timer;
    int m_clicks = 0;
    std::function<void()> m_replug;
    std::function<void()> m_unplug;
};
