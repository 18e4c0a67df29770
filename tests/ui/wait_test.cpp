/*
 * Checks the waiting functions against real clocks: how long they last, what ends them early and
 * which log lines count as a reply. Single-shot timers supply the event a wait is meant to see,
 * which works because the waits keep processing events. Upper time bounds are loose so that a busy
 * machine does not fail them, while lower bounds are exact.
 */
#include "link/state.h"
#include "support/fixtures.h"
#include "ui/memo.h"
#include "ui/wait.h"

#include <QElapsedTimer>
#include <QTimer>
#include <ctime>

namespace {

class Waits : public StateTest {};

// CPU time used by the whole process, all threads together; only the difference between two calls
// is of use.
double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

TEST_F(Waits, WaitZeroProcessesPendingEventsOnce)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    const quint32 start = GetTickCount();
    Wait_ms(0);
    EXPECT_TRUE(ran);
    EXPECT_LT(GetTickCount() - start, 500u); // no waiting beyond one pass, even on a loaded machine
}

TEST_F(Waits, WaitMsLastsAtLeastItsTime)
{
    QElapsedTimer t;
    t.start();
    Wait_ms(120);
    EXPECT_GE(t.elapsed(), 120);
}

TEST_F(Waits, WaitUntilEndsOnCondition)
{
    bool flag = false;
    QTimer::singleShot(30, [&] { flag = true; });
    QElapsedTimer t;
    t.start();
    EXPECT_TRUE(WaitUntil([&] { return flag; }, 5000));
    // Well below the 5000 ms limit, so the condition ended the wait and not the timeout.
    EXPECT_LT(t.elapsed(), 4000);
}

TEST_F(Waits, WaitUntilEndsOnTimeout)
{
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(WaitUntil([] { return false; }, 100));
    EXPECT_GE(t.elapsed(), 100);
}

TEST_F(Waits, WaitUntilEndsOnAbortAndReportsNoSuccess)
{
    // Set from inside the running wait, as an abort by the user would be.
    QTimer::singleShot(30, [] { Abbruch = true; });
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(WaitUntil([] { return false; }, 5000));
    EXPECT_LT(t.elapsed(), 4000);
    // Wait_ms ends on it too.
    t.restart();
    // The abort flag is still set from above, so this wait has to end early without a new timer.
    Wait_ms(5000);
    EXPECT_LT(t.elapsed(), 1000);
}

TEST_F(Waits, LongWaitDoesNotSpinACore)
{
    const double cpu0 = processCpuSeconds();
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(WaitUntil([] { return false; }, 1000));
    const double wall = t.elapsed() / 1000.0;
    const double cpu = processCpuSeconds() - cpu0;
    // Sleeping between checks costs almost nothing, while a busy loop would use about as much CPU
    // time as wall time. A wait of 1 s may use 0.25 s.
    EXPECT_LT(cpu, wall * 0.25) << "cpu " << cpu << " s over " << wall << " s";
}

TEST_F(Waits, TimeScaleShortensWaits)
{
    // Both waits shrink from 10000 ms to about 100 ms, so together they stay far below the 2000 ms
    // allowed.
    ui::TimeScaleGuard scale(0.01);
    QElapsedTimer t;
    t.start();
    Wait_ms(10000);
    EXPECT_FALSE(WaitUntil([] { return false; }, 10000));
    EXPECT_LT(t.elapsed(), 2000);
}

TEST_F(Waits, ReplyWaitIgnoresLinesFromBeforeTheMark)
{
    Lines log;
    log.add(QStringLiteral("OK")); // left over from an earlier exchange
    const qint64 mark = log.mark();
    // The only OK in the log lies before the mark, so this has to time out.
    EXPECT_FALSE(WaitForLine(log, mark, QStringLiteral("OK"), 50));

    // The echo arrives first and must not end the wait; the OK 20 ms later does.
    QTimer::singleShot(20, [&] { log.add(QStringLiteral("echo")); });
    QTimer::singleShot(40, [&] { log.add(QStringLiteral("OK")); });
    QString found;
    EXPECT_TRUE(WaitForLine(log, mark, QStringLiteral("OK"), 2000, &found));
    EXPECT_EQ(found, QLatin1String("OK"));

    // Clearing the log or dropping old lines does not let old lines answer.
    const qint64 mark2 = log.mark();
    // A mark cannot be a plain index into the list: the list is empty after this, and the next
    // line added must still count as new.
    log.del(0);
    log.clear();
    EXPECT_TRUE(log.linesSince(mark2).isEmpty());
    log.add(QStringLiteral("new"));
    EXPECT_EQ(log.linesSince(mark2), QStringList{QStringLiteral("new")});
}

TEST_F(Waits, ExactLineWaitTakesOnlyWholeLines)
{
    Lines log;
    log.add(QStringLiteral("OK"));
    const qint64 mark = log.mark();
    // Lines that merely contain the awaited text pass by: "nOK" holds "OK".
    for (const char *l : {":VERSTA:ABGL0", "OK ", "ok", "xOKx"})
        log.add(QLatin1String(l));
    QString found;
    EXPECT_FALSE(WaitForExactLine(log, mark, {QStringLiteral("OK")}, 20, &found));
    EXPECT_TRUE(found.isEmpty());
    QTimer::singleShot(10, [&] { log.add(QStringLiteral("nOK")); });
    // The same mark is used again, so the four lines above are still candidates and must still be
    // passed over; found tells which of the two awaited texts came.
    EXPECT_TRUE(WaitForExactLine(log, mark, {QStringLiteral("OK"), QStringLiteral("nOK")}, 2000, &found));
    EXPECT_EQ(found, QLatin1String("nOK"));
}

} // namespace
