#pragma once
// Plays the user of the adapter search: whenever its window shows the button
// waiting for a click, clicks it; `replug` runs before the second click (the
// adapter plugged in between). Acts until it is destroyed.
#include <QObject>
#include <QTimer>
#include <functional>

class AdapterSearchUser : public QObject {
public:
    explicit AdapterSearchUser(std::function<void()> replug);

private:
    void poll();

    QTimer m_timer;
    int m_clicks = 0;
    std::function<void()> m_replug;
};
