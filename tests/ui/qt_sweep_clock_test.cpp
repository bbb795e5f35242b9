/*
 * Checks QtSweepClock's waitUntil. It must return no earlier than its deadline and keep timers and
 * repaints running while it waits. It must also return early once its stop predicate reports true,
 * while a null predicate means no stop is ever requested. The fixture's stop flag is what the
 * clock's predicate reads.
 */
#include "qt_sweep_clock.h"

#include "sweep_test_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <chrono>

namespace orvex {
namespace {

using namespace std::chrono_literals;

class QtSweepClockTest : public SweepTestForm {
protected:
    bool stop = false;
    QtSweepClock clock{[this] { return stop; }};
};

TEST_F(QtSweepClockTest, ReturnsNoEarlierThanTheDeadline)
{
    // Negative, zero, sub-millisecond and few-millisecond waits; a deadline already past must also
    // be met at once.
    for (const auto wait : {-1ms, 0ms, 1ms / 5, 3ms}) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::microseconds>(wait).count());
        const auto deadline = clock.now() + wait;
        clock.waitUntil(deadline);
        EXPECT_GE(clock.now(), deadline);
    }
}

TEST_F(QtSweepClockTest, TimersAndRepaintsRunWhileItWaits)
{
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    // screen and its paints counter come from SweepTestForm; the update must lead to at least one
    // paint during the wait.
    const int paints = screen->paints;
    screen->update();
    clock.waitUntil(clock.now() + 5ms);
    EXPECT_TRUE(fired);
    EXPECT_GT(screen->paints, paints);
}

TEST_F(QtSweepClockTest, ReturnsEarlyOnceAStopIsRequested)
{
    for (const auto after : {0ms, 5ms}) {
        SCOPED_TRACE(after.count());
        stop = false;
        // The flag is set either at the first event pass or after 5 ms, both well before the
        // one-second deadline.
        QTimer::singleShot(after, [&] { stop = true; });
        const auto deadline = clock.now() + 1s; // a broken stop fails in a second, not ten
        clock.waitUntil(deadline);
        EXPECT_TRUE(stop);
        EXPECT_LT(clock.now(), deadline);
    }
}

TEST_F(QtSweepClockTest, NoStopRequestMeansNone)
{
    QtSweepClock unstoppable{nullptr};
    const auto deadline = unstoppable.now() + 1ms;
    unstoppable.waitUntil(deadline);
    EXPECT_GE(unstoppable.now(), deadline);
}

} // namespace
} // namespace orvex
