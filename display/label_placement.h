#pragma once

#include "chart_pixels.h"

#include <optional>
#include <vector>

namespace orvex {

// A label that wants to sit beside a point of the chart.
struct LabelRequest {
    PixelPoint anchor;
    double width = 0;
    double height = 0;
};

// Gap between a label and its anchor, in pixels.
inline constexpr double LabelGap = 2;

// Places the labels in the order given (the most important first): each takes
// the first spot beside its anchor (above right, below right, above left,
// below left, then a row further up and down) that lies inside `area` and
// overlaps no label placed before it. A label with no such spot is left out
// (none); overlapping labels are never placed.
std::vector<std::optional<PixelRect>> placeLabels(const std::vector<LabelRequest>& requests, const PixelRect& area);

} // namespace orvex
