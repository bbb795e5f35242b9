/*
 * Measures how far a point lies from a pixel segment, so the chart can find the line under the
 * pointer.
 */
#include "chart_pixels.h"

#include <algorithm>
#include <cmath>

namespace orvex {

double distanceTo(const PixelSegment& segment, const PixelPoint& point)
{
    const double dx = segment.b.x - segment.a.x;
    const double dy = segment.b.y - segment.a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the point's projection onto the segment as a fraction of its length, clamped to 0..1 so
    // the nearest point stays between a and b. A zero-length segment keeps t at 0 and measures to
    // a.
    double t = 0;
    if (lengthSquared > 0)
        t = std::clamp(((point.x - segment.a.x) * dx + (point.y - segment.a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(point.x - (segment.a.x + t * dx), point.y - (segment.a.y + t * dy));
}

} // namespace orvex
