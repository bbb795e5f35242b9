#include "chart_ticks.h"

#include "conversions.h"

#include <cmath>

namespace orvex {

namespace {

// The 1, 2 or 5 times a power of ten nearest to width / wanted, on a log scale.
double niceStep(double width, int wanted)
{
    const double rough = width / std::max(1, wanted);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double best = power;
    for (const double multiple : {2.0, 5.0, 10.0})
        if (std::fabs(std::log(multiple * power / rough)) < std::fabs(std::log(best / rough)))
            best = multiple * power;
    return best;
}

} // namespace

std::vector<Tick> niceTicks(const Span& span, int wanted)
{
    std::vector<Tick> ticks;
    const double low = span.low();
    const double high = span.high();
    if (!std::isfinite(low) || !std::isfinite(high))
        return ticks;
    if (high == low) {
        ticks.push_back({low, doubleToPlainText(low + 0.0)});
        return ticks;
    }
    const double step = niceStep(high - low, wanted);
    // Multiples of the step, counted as integers so that no error builds up.
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    if (!(last - first <= 4.0 * std::max(1, wanted) + 4))
        return ticks; // never for a finite span; a guard for the count below
    // Counted apart from the multiple: beyond 2^53 a double count stands
    // still. Multiples that round together, or out of a span only a few
    // doubles wide, are left out.
    const int count = static_cast<int>(last - first);
    for (int i = 0; i <= count; ++i) {
        const double value = (first + i) * step + 0.0; // no "-0"
        if (value < low || value > high || (!ticks.empty() && value <= ticks.back().value))
            continue;
        ticks.push_back({value, doubleToPlainText(value)});
    }
    return ticks;
}

} // namespace orvex
