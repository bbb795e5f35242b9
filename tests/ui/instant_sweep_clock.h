#pragma once

#include "guarded_sweep.h"
#include "sweep_clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>

namespace orvex {

// A sweep's time, made up: every wait ends at once, at its deadline, after
// the events that are due have been served as the real clock serves them.
// The test keeps the record; the sweep owns the clock that writes it.
struct SweepTimeRecord {
    SweepClock::TimePoint now{};
    int waits = 0;
    // Called at every wait, before the events are served.
    std::function<void(int wait)> onWait;

    std::chrono::nanoseconds elapsed() const { return now - SweepClock::TimePoint{}; }
};

class InstantSweepClock final : public SweepClock {
public:
    explicit InstantSweepClock(SweepTimeRecord& record) : record_(record) {}

    TimePoint now() override { return record_.now; }
    void waitUntil(TimePoint deadline) override
    {
        record_.now = std::max(record_.now, deadline);
        ++record_.waits;
        if (record_.onWait)
            record_.onWait(record_.waits);
        QCoreApplication::processEvents();
    }

private:
    SweepTimeRecord& record_;
};

inline SweepClockFactory instantClockFactory(SweepTimeRecord& record)
{
    return [&record](std::function<bool()>) -> std::unique_ptr<SweepClock> {
        return std::make_unique<InstantSweepClock>(record);
    };
}

} // namespace orvex
