#pragma once

#include "freq_unit.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// lblMOUSEPOINTER's captions: the absolute reading (at start-up) and the
// reading relative to the frequency where the screen was clicked.
inline constexpr std::string_view AbsoluteReadingMode = "1";
inline constexpr std::string_view RelativeReadingMode = "0";
inline constexpr std::string_view RelativeReadingTag = "<F>";

// What one pointer movement writes: lblRFANA's new caption (none when a range
// field does not hold a number, so the readout keeps its last text) and the
// new PointerFreq. That is kept in double precision: held as a single, the
// reference of 2400000.1 KHz would be 2400000 and the clicked spot itself
// would read -0.10<F>.
struct PointerReading {
    std::optional<std::string> caption;
    double pointerFreq = 0;
};

// The frequency under the pointer at x twips, mapped with the display range
// as typed in txtIFStart and txtIFStop now (not the solved one): f = start +
// (x / 3600, in single precision) x (stop - start). Absolute mode shows f
// "##0.00" with the unit text and makes it the new PointerFreq; relative mode
// shows f - PointerFreq followed by "<F>" and keeps PointerFreq. An f beyond
// single precision gives no caption and keeps PointerFreq.
PointerReading readPointer(float x, std::string_view startText, std::string_view stopText,
                           std::string_view modeText, FreqUnit unit, double pointerFreq);

// A click on the screen: absolute becomes relative and anything else absolute.
std::string toggledReadingMode(std::string_view modeText);

} // namespace orvex
