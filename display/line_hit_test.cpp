/*
 * Finds the vertical product lines near the pointer, measuring only the part of each line the
 * frame shows, and orders the hits nearest first.
 */
#include "line_hit_test.h"

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

bool within(float value, float low, float high)
{
    return low <= value && value <= high;
}

} // namespace

std::vector<LineHit> hitLines(float x, float y, std::span<const LinePlace> places, float tolerance,
                              const ScreenArea& area)
{
    std::vector<LineHit> hits;
    if (!within(x, 0, area.width) || !within(y, 0, area.height))
        return hits;
    for (const LinePlace& place : places) {
        if (!place.visible || !within(place.x, 0, area.width))
            continue;
        // The part of the line the frame does not clip.
        const float top = std::max(std::min(place.yTop, place.yBottom), 0.0f);
        const float bottom = std::min(std::max(place.yTop, place.yBottom), area.height);
        // A line wholly above or below the frame, or one clipped to a point, has top >= bottom and
        // is skipped.
        if (!(top < bottom))
            continue;
        const float dx = x - place.x;
        // dy is zero level with the segment and otherwise the gap to its nearer end: a pointer at
        // y 50 over a segment from 100 to 300 gives 50.
        const float dy = y < top ? top - y : (y > bottom ? y - bottom : 0.0f);
        const float distance = std::hypot(dx, dy);
        if (distance <= tolerance)
            hits.push_back({place.line, distance});
    }
    // Ties go to the higher line index, which is painted on top.
    std::stable_sort(hits.begin(), hits.end(), [](const LineHit& a, const LineHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.line > b.line;
    });
    return hits;
}

} // namespace orvex
