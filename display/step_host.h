#pragma once

#include <string>

namespace orvex {

// The window's controls a single step touches besides the analyzer and the
// grid.
class StepHost {
public:
    virtual ~StepHost() = default;
    // The crosshair mouse pointer over the analyzer screen.
    virtual void setCrosshair() = 0;
    // lblStepPointer.
    virtual std::string stepPointerText() const = 0;
    virtual void setStepPointerText(const std::string& text) = 0;
    // txtRFDisFreq.
    virtual void setRFDisplayText(const std::string& text) = 0;
    // lblWorking2: made visible with this caption and repainted at once.
    virtual void showWorkingText(const std::string& text) = 0;
};

} // namespace orvex
