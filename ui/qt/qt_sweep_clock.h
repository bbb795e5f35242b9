#pragma once

#include "sweep_clock.h"

#include <functional>

namespace orvex {

// The sweep's clock on the user-interface thread. While it waits it serves
// the event loop, asleep between events, so an uncovered window repaints and
// Esc is seen; the last stretch before the deadline is timed on the steady
// clock itself, since event-loop timers are only good to a millisecond and a
// fast sweep waits a fraction of one per step. It returns early once
// `stopRequested` answers true.
class QtSweepClock final : public SweepClock {
public:
    explicit QtSweepClock(std::function<bool()> stopRequested);

    TimePoint now() override;
    void waitUntil(TimePoint deadline) override;

private:
    void serveEventsUntil(TimePoint end);
    void finishOnClock(TimePoint deadline);
    bool stopping() const;

    std::function<bool()> stopRequested_;
};

} // namespace orvex
