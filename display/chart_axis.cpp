/*
 * Maps values to pixels and back along one axis by straight proportion, falling back to a span's
 * middle wherever the other span's zero width would make it divide by zero.
 */
#include "chart_axis.h"

namespace orvex {

AxisMap::AxisMap(const Span& values, const Span& pixels) : values_(values), pixels_(pixels) {}

double AxisMap::toPixel(double value) const
{
    if (values_.width() == 0)
        return (pixels_.from + pixels_.to) / 2;
    // Values {0, 10} onto pixels {100, 0}: 2.5 gives 100 + 0.25 × -100 = 75, so an upward pixel
    // axis needs no special case.
    return pixels_.from + (value - values_.from) / values_.width() * pixels_.width();
}

double AxisMap::toValue(double pixel) const
{
    if (values_.width() == 0 || pixels_.width() == 0)
        return values_.width() == 0 ? values_.from : (values_.from + values_.to) / 2;
    return values_.from + (pixel - pixels_.from) / pixels_.width() * values_.width();
}

} // namespace orvex
