/*
 * Runs one "Sweep " click: markers once, then passes over steps 0 to lastStep, each step waiting
 * its share of the pass time and each pass ending in a pause. Wait starts are carried from step to
 * step, so drawing time counts against the wait. Stop is checked after every draw and every wait,
 * and sweepFinished runs on every exit.
 */
#include "sweep.h"

#include "spur_matrix.h"
#include "sweep_pacing.h"

#include <algorithm>

namespace orvex {

Sweep::Sweep(SweepHost& host, SweepClock& clock)
    : host_(host)
    , clock_(clock)
{
}

SweepResult Sweep::run(int numSteps)
{
    // A negative numSteps gives a negative lastStep: no step is drawn, yet passes still pause and
    // count until single is checked.
    const int lastStep = std::min(numSteps, MaxSteps);
    SweepResult result;
    host_.sweepStarting();
    host_.placeMarkers();
    SweepClock::TimePoint start = clock_.now();
    while (drawPass(lastStep, start, result)) {
        start = waitFrom(start, idleTime(PassPauseIterations));
        if (host_.stopRequested()) {
            result.stopped = true;
            break;
        }
        // On the tenth pass "1 Sweep" is checked, so the test just below ends the sweep.
        if (++result.passes == MultiSweepPasses)
            host_.setSingleChecked();
        if (host_.singleChecked())
            break;
    }
    host_.sweepFinished();
    return result;
}

bool Sweep::drawPass(int lastStep, SweepClock::TimePoint& start, SweepResult& result)
{
    for (int s = 0; s <= lastStep; ++s) {
        host_.showStep(s);
        ++result.stepsDrawn;
        if (host_.stopRequested()) {
            result.stopped = true;
            return false;
        }
        const double speed = sweepSpeed(host_.speedText());
        start = waitFrom(start, idleTime(stepWaitIterations(speed, lastStep)));
        if (host_.stopRequested()) {
            result.stopped = true;
            return false;
        }
    }
    return true;
}

SweepClock::TimePoint Sweep::waitFrom(SweepClock::TimePoint from, std::chrono::nanoseconds wait)
{
    const SweepClock::TimePoint deadline = from + wait;
    const SweepClock::TimePoint now = clock_.now();
    if (now >= deadline) {
        // Late: no wait, but the clock still gets to serve pending events,
        // so that Esc stops a sweep whose drawing outruns its speed.
        clock_.waitUntil(now);
        return now;
    }
    clock_.waitUntil(deadline);
    return deadline;
}

} // namespace orvex
