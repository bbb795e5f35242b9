#pragma once

#include "sweep_clock.h"
#include "sweep_host.h"

#include <chrono>

namespace orvex {

struct SweepResult {
    int passes = 0;     // passes drawn to their end, pause included
    int stepsDrawn = 0;
    bool stopped = false;
};

// One click of "Sweep ": the markers once, then steps 0 to numSteps per
// pass, one pass with "1 Sweep" checked and ten otherwise (leaving it
// checked). Each step is followed by its share of the pass time, counted from
// when the step began, so drawing time is part of the wait and a slow
// drawing is not made up for later; a pause ends every pass. A stop request
// ends the sweep after the step on screen; the end of the sweep happens
// either way.
class Sweep {
public:
    Sweep(SweepHost& host, SweepClock& clock);

    SweepResult run(int numSteps);

private:
    // Waits until `from + wait` unless that has passed; returns when the next
    // interval starts.
    SweepClock::TimePoint waitFrom(SweepClock::TimePoint from, std::chrono::nanoseconds wait);
    bool drawPass(int lastStep, SweepClock::TimePoint& start, SweepResult& result);

    SweepHost& host_;
    SweepClock& clock_;
};

} // namespace orvex
