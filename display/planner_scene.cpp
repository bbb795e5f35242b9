/*
 * Lays out an IF plan as a chart scene: the free zones and the chosen zone as x spans, one row of
 * bars per spur sorted strongest first, and ticks along the searched range. The x axis maps the
 * searched interval onto the plot's left and right edges.
 */
#include "planner_scene.h"

#include "band_csv.h"
#include "chart_ticks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace orvex {

namespace {

// Row order: lower spurRank first, then lower n, then lower m, and a sum before a difference of
// the same harmonics.
bool stronger(const ProductHits& a, const ProductHits& b)
{
    const double ra = spurRank(a.level);
    const double rb = spurRank(b.level);
    if (ra != rb)
        return ra < rb;
    if (a.id.n != b.id.n)
        return a.id.n < b.id.n;
    if (a.id.m != b.id.m)
        return a.id.m < b.id.m;
    return a.id.kind == ProductKind::Sum && b.id.kind != ProductKind::Sum;
}

// A spur without a level gets NoLevel whatever its kind.
LineLook lookOf(const ProductHits& hits)
{
    if (!hits.level)
        return LineLook::NoLevel;
    return hits.id.kind == ProductKind::Sum ? LineLook::Sum : LineLook::Difference;
}

} // namespace

PlannerScene buildPlannerScene(const IfPlan& plan, std::optional<std::size_t> chosenZone, const PixelRect& plot)
{
    PlannerScene scene;
    scene.plot = plot;
    const AxisMap x({plan.searched.from, plan.searched.to}, {plot.left, plot.right()});
    const auto xSpan = [&](const Interval& i) { return Span{x.toPixel(i.from), x.toPixel(i.to)}; };

    for (const PlanZone& zone : plan.zones)
        scene.zones.push_back(xSpan(zone.ifCentre));
    // A chosen index past the end of the zones is ignored, which leaves chosen empty.
    if (chosenZone && *chosenZone < plan.zones.size())
        scene.chosen = xSpan(plan.zones[*chosenZone].ifCentre);

    std::vector<std::size_t> order(plan.spurs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return stronger(plan.spurs[a], plan.spurs[b]); });
    // Rows share the plot's height up to PlannerRowMax. On a 300-pixel plot, 10 spurs get 18 each
    // and 30 spurs get 10 each; with no spurs there are no rows.
    const double rowHeight = order.empty() ? 0 : std::min(PlannerRowMax, plot.height / static_cast<double>(order.size()));
    for (std::size_t r = 0; r < order.size(); ++r) {
        const ProductHits& hits = plan.spurs[order[r]];
        PlannerRow row;
        row.spur = order[r];
        row.text = productText(hits.id);
        row.top = plot.top + rowHeight * static_cast<double>(r);
        row.height = rowHeight;
        for (int i = 0; i < hits.count; ++i)
            row.bars.push_back(xSpan(hits.hits[i]));
        row.look = lookOf(hits);
        row.weight = levelWeight(hits.level);
        scene.rows.push_back(std::move(row));
    }
    // The tick count grows with the plot's width but is never below 2.
    const int wanted = std::max(2, static_cast<int>(std::lround(plot.width / 100 * TicksPer100Px)));
    for (const Tick& tick : niceTicks({plan.searched.from, plan.searched.to}, wanted))
        scene.ticks.push_back({x.toPixel(tick.value), tick.text});
    return scene;
}

} // namespace orvex
