#pragma once

#include <chrono>
#include <string>

namespace orvex {

// The window as a sweep sees it.
class SweepHost {
public:
    virtual ~SweepHost() = default;
    // The crosshair over the analyzer screen; cmdSweep disabled.
    virtual void sweepStarting() = 0;
    // Reads txtMarker1 and txtMarker2 and places the markers. The window
    // checks both fields before it starts the sweep.
    virtual void placeMarkers() = 0;
    // ShowStep(step) on the analyzer screen.
    virtual void showStep(int step) = 0;
    // cboSweepSpeed's text, read after every step.
    virtual std::string speedText() = 0;
    virtual bool singleChecked() = 0;
    // Checks chkSingle; its click rule then shows "1 Sweep".
    virtual void setSingleChecked() = 0;
    // Esc, or the window closing. The host clears it before starting.
    virtual bool stopRequested() = 0;
    // cmdSweep enabled; lblStepPointer "0", so that the next "+" shows the
    // first point.
    virtual void sweepFinished() = 0;
};

// The time a sweep is paced by.
class SweepClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~SweepClock() = default;
    virtual TimePoint now() = 0;
    // Returns at the deadline, or earlier once a stop has been requested.
    virtual void waitUntil(TimePoint deadline) = 0;
};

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
