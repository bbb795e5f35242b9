#include "qt_sweep_clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace orvex {

namespace {

using namespace std::chrono_literals;

// Left to the steady clock rather than to an event-loop timer: such a timer
// is set in whole milliseconds and its wake-up can be a millisecond late.
constexpr std::chrono::nanoseconds FinishOnClock = 2ms;
// The very end is spun: a thread's sleep can overrun by a few hundred
// microseconds on a virtual machine, and a yield can hand the processor to
// another program for a whole time slice.
constexpr std::chrono::nanoseconds SpinWindow = 500us;
// However long the wait, the stop request is looked at this often even when
// no event arrives to wake the loop.
constexpr std::chrono::milliseconds LongestSleep = 50ms;

} // namespace

QtSweepClock::QtSweepClock(std::function<bool()> stopRequested)
    : stopRequested_(std::move(stopRequested))
{
}

SweepClock::TimePoint QtSweepClock::now()
{
    return std::chrono::steady_clock::now();
}

void QtSweepClock::waitUntil(TimePoint deadline)
{
    serveEventsUntil(deadline - FinishOnClock);
    finishOnClock(deadline);
}

// Sleeps in the event loop: the timer only bounds the sleep, any event ends
// it early and is handled before the stop request is looked at again.
void QtSweepClock::serveEventsUntil(TimePoint end)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!stopping()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now());
        if (left < 1ms)
            return;
        wake.start(std::min(left, LongestSleep));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Events that came meanwhile are handled once, then the deadline is met on
// the steady clock.
void QtSweepClock::finishOnClock(TimePoint deadline)
{
    if (stopping())
        return;
    // Even a wait that is already over serves what came meanwhile: a step
    // that took longer than its share must not hold back Esc.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (stopping() || now() >= deadline)
        return;
    const TimePoint spinFrom = deadline - SpinWindow;
    if (now() < spinFrom)
        std::this_thread::sleep_until(spinFrom);
    while (!stopping() && now() < deadline) {
    }
}

bool QtSweepClock::stopping() const
{
    return stopRequested_ && stopRequested_();
}

} // namespace orvex
