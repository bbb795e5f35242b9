#pragma once

#include "sweep.h"
#include "sweep_clock.h"
#include "sweep_host.h"

#include <functional>
#include <memory>

class QWidget;

namespace orvex {

struct GuardedSweepResult {
    SweepResult sweep;
    // The user tried to close `window` during the sweep; it is still open.
    bool closeRequested = false;
};

// Makes the clock one sweep is paced by. The clock is to return from a wait
// early once `stopRequested` answers true, and to serve the event loop while
// it waits, so that Esc is seen and the window repaints.
using SweepClockFactory = std::function<std::unique_ptr<SweepClock>(std::function<bool()> stopRequested)>;

// The real clock: a QtSweepClock.
SweepClockFactory qtSweepClockFactory();

// One sweep as the window runs it from its click handler: user input held off
// by a SweepInputGuard, paced by a QtSweepClock (or the clock `makeClock`
// makes). Esc, or an attempt to close `window`, stops it after the step on
// screen, as does the host's own stop request. After a close attempt the
// window should close itself once the handler has returned.
GuardedSweepResult runGuardedSweep(QWidget& window, SweepHost& host, int numSteps);
GuardedSweepResult runGuardedSweep(QWidget& window, SweepHost& host, int numSteps,
                                   const SweepClockFactory& makeClock);

} // namespace orvex
