#pragma once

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

} // namespace orvex
