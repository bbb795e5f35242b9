#pragma once

#include "sweep.h"
#include "sweep_host.h"

class QWidget;

namespace orvex {

struct GuardedSweepResult {
    SweepResult sweep;
    // The user tried to close `window` during the sweep; it is still open.
    bool closeRequested = false;
};

// One sweep as the window runs it from its click handler: user input held off
// by a SweepInputGuard, paced by a QtSweepClock. Esc, or an attempt to close
// `window`, stops it after the step on screen, as does the host's own stop
// request. After a close attempt the window should close itself once the
// handler has returned.
GuardedSweepResult runGuardedSweep(QWidget& window, SweepHost& host, int numSteps);

} // namespace orvex
