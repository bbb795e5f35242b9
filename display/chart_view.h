#pragma once

#include "chart_axis.h"

namespace orvex {

// The output-frequency span the spur chart shows: the display range with a
// margin until the user zooms (wheel) or pans (drag), back there on reset
// (double-click).
class ChartView {
public:
    // The margin on either side of the display range, as a part of its width.
    static constexpr double Margin = 0.1;
    // The narrowest span a zoom reaches, as a part of the span's magnitude,
    // and the widest, as a multiple of the home span.
    static constexpr double NarrowestPart = 1e-9;
    static constexpr double WidestMultiple = 1e6;

    // The display range with its margin, in increasing frequency. A range of
    // no width gets a margin of a tenth of its magnitude (1 at 0); an
    // inverted range (which admits nothing) is shown the right way round.
    static Span homeFor(double dispLow, double dispHigh);

    ChartView() = default;
    explicit ChartView(const Span& home) : home_(home), span_(home) {}

    const Span& span() const { return span_; }
    const Span& home() const { return home_; }

    // A new home, shown at once (a new solve).
    void setHome(const Span& home);
    // Zooms in by `factor` (below 1 zooms out) keeping `anchor`, a frequency,
    // where it is on screen.
    void zoom(double anchor, double factor);
    // Moves the shown span by `delta` in frequency.
    void pan(double delta);
    void reset() { span_ = home_; }

private:
    Span home_{0, 1};
    Span span_{0, 1};
};

} // namespace orvex
