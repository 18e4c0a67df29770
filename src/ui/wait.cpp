/*
 * Waits without freezing the interface, by running the event loop in short batches until a time, a
 * condition or an abort ends the wait. The condition waits share waitFor(), and the log waits add
 * a line search on top of it. Durations pass through scaledMs(), so one global factor shortens
 * them together. Event handlers run inside these calls, so a caller's state can change before they
 * return.
 */
#include "ui/wait.h"
#include "ui/memo.h"
#include "link/state.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace {
double g_timeScale = 1.0;

const QElapsedTimer &tickClock()
{
    static QElapsedTimer t = [] { QElapsedTimer e; e.start(); return e; }();
    return t;
}

// One batch of events, sleeping at most maxSleepMs when none is pending, so a
// long wait does not spin a core.
void processBatch(int maxSleepMs)
{
    if (maxSleepMs <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // This timer is the event that ends WaitForMoreEvents when nothing else arrives; without it
    // the call could block far beyond the poll step.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(maxSleepMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The poll step bounds how late a condition that no event announces is noticed.
constexpr int kPollMs = 5;
} // namespace

quint32 GetTickCount()
{
    return static_cast<quint32>(tickClock().elapsed());
}

void Wait_ms(quint32 ms)
{
    const quint32 start = GetTickCount();
    const quint32 span = static_cast<quint32>(ui::scaledMs(ms));
    do {
        // Unsigned subtraction stays right across the counter's wrap: from 4294967290 to 10 it
        // gives 16.
        const quint32 elapsed = GetTickCount() - start;
        const qint64 left = qint64(span) - qint64(elapsed);
        processBatch(left > 0 ? int(qMin<qint64>(left, kPollMs)) : 0);
        if (Abbruch)
            return;
    } while (GetTickCount() - start <= span);
}

namespace {
bool waitFor(const std::function<bool()> &cond, int timeout_ms, bool abortEnds)
{
    const quint32 start = GetTickCount();
    const qint64 span = ui::scaledMs(timeout_ms);
    for (;;) {
        // Tested before the abort flag and the deadline, so a condition that already holds wins
        // over both.
        if (cond())
            return true;
        if (abortEnds && Abbruch)
            return false;
        const qint64 left = span - qint64(GetTickCount() - start);
        if (left < 0)
            return cond();
        // At least 1 ms: a set abort flag must not turn the wait into a busy loop.
        processBatch(int(qBound(qint64(abortEnds ? 0 : 1), left, qint64(kPollMs))));
    }
}
} // namespace

bool WaitUntil(const std::function<bool()> &cond, int timeout_ms)
{
    return waitFor(cond, timeout_ms, true);
}

bool WaitUntilEvenOnAbort(const std::function<bool()> &cond, int timeout_ms)
{
    return waitFor(cond, timeout_ms, false);
}

namespace {
bool waitForMatch(const Lines &log, qint64 mark, const std::function<bool(const QString &)> &match,
                  int timeout_ms, QString *found)
{
    // The search restarts at the mark on every test, so the earliest matching line wins; found is
    // written only on success.
    QString hit;
    const bool ok = WaitUntil([&] {
        const QStringList fresh = log.linesSince(mark);
        for (const QString &l : fresh) {
            if (match(l)) {
                hit = l;
                return true;
            }
        }
        return false;
    }, timeout_ms);
    if (ok && found)
        *found = hit;
    return ok;
}
} // namespace

bool WaitForLine(const Lines &log, qint64 mark, const QString &needle, int timeout_ms, QString *found)
{
    return waitForMatch(log, mark, [&](const QString &l) { return l.contains(needle); }, timeout_ms, found);
}

bool WaitForExactLine(const Lines &log, qint64 mark, const QStringList &lines, int timeout_ms, QString *found)
{
    return waitForMatch(log, mark, [&](const QString &l) { return lines.contains(l); }, timeout_ms, found);
}

namespace ui {
void setTimeScale(double factor) { g_timeScale = factor > 0 ? factor : 1.0; }
double timeScale() { return g_timeScale; }
// Rounds to the nearest millisecond and caps at INT_MAX: at factor 0.01, 250 ms becomes 3 and 20
// ms becomes 0.
int scaledMs(qint64 ms)
{
    if (g_timeScale == 1.0)
        return int(qMin<qint64>(ms, INT_MAX));
    return int(qMin<double>(std::llround(double(ms) * g_timeScale), INT_MAX));
}
void startTimer(QTimer *timer, int ms) { timer->start(scaledMs(ms)); }
void setTimerInterval(QTimer *timer, int ms) { timer->setInterval(scaledMs(ms)); }
} // namespace ui
