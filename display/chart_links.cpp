/*
 * Turns picks on the chart and the planner into actions on the main window. nearestRfPoint finds
 * the solve's RF point for a clicked RF value, and choosePlan turns a free IF zone into the LO and
 * display range that PlanTarget::usePlan writes.
 */
#include "chart_links.h"

#include <algorithm>
#include <cmath>

namespace orvex {

int nearestRfPoint(const Analysis& analysis, double rf)
{
    int nearest = -1;
    double best = 0;
    for (int point = 0; point < analysis.pointCount(); ++point) {
        const double d = std::fabs(analysis.rf(point) - rf);
        // The first point seeds best, and the strict < then keeps the earlier of two equally near
        // points.
        if (nearest < 0 || d < best) {
            nearest = point;
            best = d;
        }
    }
    return nearest;
}

PlanChoice choosePlan(const IfPlan& plan, const PlanZone& zone)
{
    const double centre = (zone.ifCentre.from + zone.ifCentre.to) / 2;
    const double half = plan.ifBandwidth / 2;
    // With an IF centre of 0.3 and an IF bandwidth of 1, half is 0.5, so the range runs from
    // max(0, -0.2) = 0 to 0.8.
    return {loForIf(plan.side, plan.rfCentre, centre), std::max(0.0, centre - half), centre + half};
}

} // namespace orvex
