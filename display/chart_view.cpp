#include "chart_view.h"

#include <algorithm>
#include <cmath>

namespace orvex {

Span ChartView::homeFor(double dispLow, double dispHigh)
{
    const double low = std::min(dispLow, dispHigh);
    const double high = std::max(dispLow, dispHigh);
    double margin = (high - low) * Margin;
    if (margin == 0)
        margin = low == 0 ? 1 : std::fabs(low) * Margin;
    return {low - margin, high + margin};
}

void ChartView::setHome(const Span& home)
{
    home_ = home;
    span_ = home;
}

void ChartView::zoom(double anchor, double factor)
{
    if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(anchor))
        return;
    const double magnitude = std::max({1.0, std::fabs(span_.from), std::fabs(span_.to)});
    const double narrowest = NarrowestPart * magnitude;
    const double widest = WidestMultiple * std::max(home_.width(), narrowest);
    double width = std::clamp(span_.width() / factor, narrowest, widest);
    // A home narrower than the narrowest zoom (a display range near 0 of no
    // width) stays as it is rather than widening when zoomed in.
    width = factor > 1 ? std::min(width, span_.width()) : std::max(width, span_.width());
    const double scale = width / span_.width();
    span_ = {anchor + (span_.from - anchor) * scale, anchor + (span_.to - anchor) * scale};
}

void ChartView::pan(double delta)
{
    if (!std::isfinite(delta))
        return;
    span_ = {span_.from + delta, span_.to + delta};
}

} // namespace orvex
