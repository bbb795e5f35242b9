#pragma once

#include "chart_scene.h"

#include <optional>
#include <string>

namespace orvex {

// How near, in pixels, the pointer must come to a line to pick it.
inline constexpr double HoverReach = 4;

// The line under the pointer: the nearest painted segment within `reach`;
// of two equally near, the one painted later (on top). An index into
// scene.lines.
std::optional<std::size_t> lineUnder(const ChartScene& scene, const PixelPoint& pointer, double reach = HoverReach);

// "12.5 GHz": the window's number text (at most 7 significant digits) and the
// unit.
std::string frequencyText(double value, FreqUnit unit);

// What hovering a line tells, one fact a line: the product and its kind, its
// frequency at the pointer's RF, the RF at which it crosses each edge of the
// display range, and its level.
std::string hoverText(const ChartContent& content, std::size_t line, double rf);

} // namespace orvex
