#pragma once

#include "chart_axis.h"
#include "chart_pixels.h"
#include "chart_scene.h"
#include "if_planner.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex {

// One spur of the plan as a row of bars over the IF centres it hits.
struct PlannerRow {
    std::size_t spur = 0; // index into IfPlan::spurs
    std::string text;     // "2x1 difference"
    double top = 0;
    double height = 0;
    std::vector<Span> bars; // x spans
    LineLook look = LineLook::Sum;
    double weight = 0;
};

struct PlannerScene {
    PixelRect plot;
    std::vector<Span> zones;   // x spans of the free IF centres
    std::optional<Span> chosen; // the zone chosen in the list
    std::vector<PlannerRow> rows;
    std::vector<AxisTick> ticks;
};

// The tallest a row gets, in pixels.
inline constexpr double PlannerRowMax = 18;

// x: the searched IF centres across the plot; one row per spur, the strongest
// at the top (no level last), the rows sharing the plot's height up to
// PlannerRowMax each.
PlannerScene buildPlannerScene(const IfPlan& plan, std::optional<std::size_t> chosenZone, const PixelRect& plot);

} // namespace orvex
