#pragma once
#include <QStringList>
#include <QtGlobal>
#include <functional>

class Lines;
class QTimer;

// Milliseconds from a monotonic clock; wraps like the 32-bit tick counter.
quint32 GetTickCount();

// Keeps the interface alive for ms milliseconds (events processed at least once,
// also for 0). Ends early when the abort flag Abbruch is set.
void Wait_ms(quint32 ms);

// Processes events until cond() holds (true), timeout_ms passes or Abbruch is set
// (both false). cond is tested before the first and after every event batch.
bool WaitUntil(const std::function<bool()> &cond, int timeout_ms);

// As WaitUntil, but the abort flag does not end it: for a job waiting until its own
// steps have noticed an abort and ended.
bool WaitUntilEvenOnAbort(const std::function<bool()> &cond, int timeout_ms);

// The first line added to `log` after `mark` (Lines::mark()) that contains `needle`,
// waited for like WaitUntil. Lines from before the mark never answer.
bool WaitForLine(const Lines &log, qint64 mark, const QString &needle, int timeout_ms,
                 QString *found = nullptr);
// As WaitForLine, but the line must equal one of `lines` exactly: an acknowledge such
// as "OK" must not be taken from "nOK" or from a longer line.
bool WaitForExactLine(const Lines &log, qint64 mark, const QStringList &lines, int timeout_ms,
                      QString *found = nullptr);

namespace ui {
// Test-only shortening of long waits and timers: every wait and timer helper
// multiplies its milliseconds by this factor (1.0 in the program).
void setTimeScale(double factor);
double timeScale();
int scaledMs(qint64 ms);
// Starts a timer with a scaled interval.
void startTimer(QTimer *timer, int ms);
void setTimerInterval(QTimer *timer, int ms);

class TimeScaleGuard {
public:
    explicit TimeScaleGuard(double factor) : m_old(timeScale()) { setTimeScale(factor); }
    ~TimeScaleGuard() { setTimeScale(m_old); }
    TimeScaleGuard(const TimeScaleGuard &) = delete;
    TimeScaleGuard &operator=(const TimeScaleGuard &) = delete;
private:
    double m_old;
};
} // namespace ui
