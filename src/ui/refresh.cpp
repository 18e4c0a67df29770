/*
 * Merges repeated requests into one queued call on the event loop.
 */
#include "ui/refresh.h"

#include <QMetaObject>

namespace ui {

LatestRefresh::LatestRefresh(std::function<void()> apply, QObject *parent)
    : QObject(parent), m_apply(std::move(apply)) {}

void LatestRefresh::request()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
}

void LatestRefresh::flush()
{
    if (!m_pending)
        return;
    // Cleared before m_apply, so a request made during it queues another run.
    m_pending = false;
    m_apply();
}

} // namespace ui
