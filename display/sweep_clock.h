#pragma once

#include <chrono>

namespace orvex {

// The time a sweep is paced by.
class SweepClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SweepClock() = default;
    virtual TimePoint now() = 0;
    // Returns at the deadline, or earlier once a stop has been requested.
    virtual void waitUntil(TimePoint deadline) = 0;
};

} // namespace orvex
