#pragma once

namespace orvex {

// Logical pixels, y downwards, as the chart is painted.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

struct PixelRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool contains(const PixelRect& other) const
    {
        return other.left >= left && other.top >= top && other.right() <= right() && other.bottom() <= bottom();
    }
    bool overlaps(const PixelRect& other) const
    {
        return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
    }
};

struct PixelSegment {
    PixelPoint a;
    PixelPoint b;
};

// The distance from a point to a segment (to its one point when it has no
// length).
double distanceTo(const PixelSegment& segment, const PixelPoint& point);

} // namespace orvex
