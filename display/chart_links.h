#pragma once

#include "analysis.h"
#include "if_planner.h"

namespace orvex {

// How the spur chart acts on the main window: it puts an RF point of the last
// solve on the analyzer screen, as "+" shows one, and writes a frequency plan
// into the input fields, as if typed.
class RfPointTarget {
public:
    virtual ~RfPointTarget() = default;
    virtual void showRfPoint(int point) = 0;
};

// Said under the chart and the planner while the main window's inputs have
// changed since the solve they show.
inline constexpr const char* StaleNote =
    "The main window's inputs have changed since this solve: solve again to see them.";

// The values "Use this plan" writes: the LO and the display range.
struct PlanChoice {
    double lo = 0;
    double dispStart = 0;
    double dispStop = 0;
};

class PlanTarget {
public:
    virtual ~PlanTarget() = default;
    // False, with nothing written, when a field could not take its value.
    virtual bool usePlan(const PlanChoice& choice) = 0;
};

// The solve's RF point nearest to rf, the lower one of two as near; -1 when
// the solve has no point.
int nearestRfPoint(const Analysis& analysis, double rf);

// The plan for a zone: the IF centre in its middle, furthest from the spurs
// that close it, the LO that centre implies, and the IF band around it as the
// display range. A display range cannot start below 0: the IF band's lower
// edge is held at 0 there.
PlanChoice choosePlan(const IfPlan& plan, const PlanZone& zone);

} // namespace orvex
