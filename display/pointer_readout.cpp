#include "pointer_readout.h"

#include "analyzer_geometry.h"
#include "conversions.h"

#include <cmath>

namespace orvex {

namespace {

bool isAbsolute(std::string_view modeText)
{
    return readStrict(modeText) == 1.0;
}

} // namespace

PointerReading readPointer(float x, std::string_view startText, std::string_view stopText,
                           std::string_view modeText, FreqUnit unit, double pointerFreq)
{
    PointerReading reading{std::nullopt, pointerFreq};
    const std::optional<double> start = readStrict(startText);
    const std::optional<double> stop = readStrict(stopText);
    if (!start || !stop)
        return reading;

    const double fraction = x / ScreenWidthTwips;
    const double f = *start + fraction * (*stop - *start);
    // A frequency single precision cannot hold is no frequency of the
    // program's: no reading, as with a range field that holds no number.
    if (!std::isfinite(toSingle(f)))
        return reading;
    if (isAbsolute(modeText)) {
        reading.caption = formatFixed2(f) + std::string(unitText(unit));
        reading.pointerFreq = f;
    } else {
        reading.caption = formatFixed2(f - pointerFreq) + std::string(RelativeReadingTag);
    }
    return reading;
}

std::string toggledReadingMode(std::string_view modeText)
{
    return std::string(isAbsolute(modeText) ? RelativeReadingMode : AbsoluteReadingMode);
}

} // namespace orvex
