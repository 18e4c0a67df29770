/*
 * Polls the search window every 5 ms and acts on at most one step per tick: a pending unplug uses
 * up a tick of its own, so the first click waits for a later one.
 */
#include "support/adaptersearch.h"
#include "link/form_comm.h"
#include "shell/forms.h"
#include "ui/controls.h"

#include <QPushButton>
#include <QTest>

#include <utility>

AdapterSearchUser::AdapterSearchUser(std::function<void()> replug, std::function<void()> unplug)
    : m_replug(std::move(replug)), m_unplug(std::move(unplug))
{
    connect(&m_timer, &QTimer::timeout, this, &AdapterSearchUser::poll);
    m_timer.start(5);
}

void AdapterSearchUser::poll()
{
    if (!Form_Comm)
        return;
    QPushButton *b = Form_Comm->Button_findCOM;
    if (!Form_Comm->isVisible() || !b->isEnabled() || ui::tag(b) != 0)
        return;
    if (m_clicks == 0 && m_unplug) {
        // Taken first: the unplug may wait, and this timer fires meanwhile.
        const std::function<void()> unplug = std::exchange(m_unplug, {});
        unplug();
        return;
    }
    if (m_clicks == 1 && m_replug)
        m_replug();
    // Counted before the click, whose handler may run events and let poll() in again.
    ++m_clicks;
    QTest::mouseClick(b, Qt::LeftButton);
}
