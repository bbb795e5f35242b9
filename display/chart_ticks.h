#pragma once

#include "chart_axis.h"

#include <string>
#include <vector>

namespace orvex {

struct Tick {
    double value;
    std::string text; // up to 15 significant digits: 12.5, 0.3
};

// Round values inside the span (either way round), 1, 2 or 5 times a power of
// ten apart, the step nearest to span / wanted. A span of
// no width has one tick at its value; a span that is not finite has none.
std::vector<Tick> niceTicks(const Span& span, int wanted);

} // namespace orvex
