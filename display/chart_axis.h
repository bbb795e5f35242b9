#pragma once

namespace orvex {

// A stretch of values along one axis, from one end to the other; `to` may lie
// below `from` (a pixel axis that runs upwards).
struct Span {
    double from = 0;
    double to = 0;

    double width() const { return to - from; }
    double low() const { return from < to ? from : to; }
    double high() const { return from < to ? to : from; }
    bool operator==(const Span&) const = default;
};

// The straight mapping between values and pixels along one axis of the spur
// chart or the planner. A value span of no width maps every value to the
// middle of the pixel span, and every pixel to that value; a pixel span of no
// width maps every value to its one pixel.
class AxisMap {
public:
    AxisMap(const Span& values, const Span& pixels);

    double toPixel(double value) const;
    double toValue(double pixel) const;

private:
    Span values_;
    Span pixels_;
};

} // namespace orvex
