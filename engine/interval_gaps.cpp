#include "interval_gaps.h"

#include <algorithm>
#include <cmath>

namespace orvex {

std::vector<Gap> gapsBetween(std::vector<TaggedInterval>& occupied, const Interval& within)
{
    std::vector<Gap> gaps;
    if (occupied.empty()) {
        gaps.push_back({within, -1, -1});
        return gaps;
    }
    const double tolerance = GapRounding * std::max({1.0, std::fabs(within.from), std::fabs(within.to)});
    std::sort(occupied.begin(), occupied.end(), [](const TaggedInterval& a, const TaggedInterval& b) {
        if (a.span.from != b.span.from)
            return a.span.from < b.span.from;
        return a.outranks(b);
    });

    // reach: how far the occupied intervals seen so far extend; by: the
    // occupant that reaches that far.
    double reach = within.from;
    const TaggedInterval* by = nullptr;
    for (const TaggedInterval& next : occupied) {
        if (next.span.from > reach + tolerance)
            gaps.push_back({{reach, next.span.from}, by ? by->tag : -1, next.tag});
        if (next.span.to > reach + tolerance) {
            by = &next;
            reach = next.span.to;
        } else if (next.span.to >= reach - tolerance) {
            // Ends where the reach ends, give or take rounding: the same
            // edge, reported by the lower rank.
            if (!by || next.outranks(*by))
                by = &next;
            reach = std::max(reach, next.span.to);
        }
    }
    if (within.to > reach + tolerance)
        gaps.push_back({{reach, within.to}, by ? by->tag : -1, -1});
    return gaps;
}

} // namespace orvex
