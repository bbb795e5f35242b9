#pragma once

#include "band_setup.h"
#include "chart_axis.h"
#include "chart_pixels.h"
#include "free_bands.h"
#include "freq_unit.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvex {

// Measures label texts; the window measures with its font, tests with fixed
// sizes.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(const std::string& text) const = 0;
    virtual double height() const = 0;
};

// What the spur chart shows of one solve: every product's line, the free
// bands under the current criteria, the markers and the RF point on screen.
struct ChartContent {
    BandSetup setup;
    std::vector<LeveledLine> lines;
    SpurCriteria criteria;
    std::vector<FreeBand> bands;
    std::optional<double> marker1;
    std::optional<double> marker2;
    std::optional<double> pointRf;
    FreqUnit unit = FreqUnit::GHz;
};

// The lines and free bands of a setup under the criteria.
ChartContent chartContent(const BandSetup& setup, const SpurCriteria& criteria);
// New criteria: the free bands follow, the lines stay.
void applyCriteria(ChartContent& content, const SpurCriteria& criteria);

// x: RF across the solved band; y: output frequency across the view, upwards.
struct ChartAxes {
    AxisMap rf;
    AxisMap frequency;
};
ChartAxes chartAxes(const ChartContent& content, const Span& view, const PixelRect& plot);

enum class LineLook { Sum, Difference, NoLevel };

// Levels map to a weight from 0 (at or below WeakestDb, or no level) to 1 (at
// or above StrongestDb): the painted width and shade.
inline constexpr double StrongestDb = 0;
inline constexpr double WeakestDb = -100;
double levelWeight(const std::optional<double>& level);

// One product as painted: its visible segments in pixels.
struct ChartLine {
    std::size_t line = 0; // index into ChartContent::lines
    LineLook look = LineLook::Sum;
    bool faded = false;   // not a spur under the criteria (the wanted 1 x 1 never is)
    double weight = 0;
    std::array<PixelSegment, 2> segments{};
    int segmentCount = 0;
};

struct ChartLabel {
    std::string text; // "2x1"
    PixelRect box;
};

struct AxisTick {
    double pixel;
    std::string text;
};

// Everything the paint function draws, in pixels.
struct ChartScene {
    PixelRect plot;
    std::optional<Span> displayBand; // y span of the display range within the plot
    std::vector<Span> freeBands;     // x spans of the free RF bands
    std::vector<double> markers;     // y of the markers within the plot
    std::optional<double> pointX;    // x of the RF point on screen
    std::vector<ChartLine> lines;    // in paint order: faded, then weakest to strongest
    std::vector<ChartLabel> labels;
    std::vector<AxisTick> rfTicks;
    std::vector<AxisTick> frequencyTicks;
};

// Ticks wanted along each axis, per 100 pixels.
inline constexpr double TicksPer100Px = 1.2;

// Lays out the chart for a plot rectangle. Each line is clipped to the view
// in closed form (the RF values at which it lies within the view); each spur
// that enters the display range within the view is labelled "NxM" there,
// the stronger first, where a label fits without overlapping another.
ChartScene buildChartScene(const ChartContent& content, const Span& view, const PixelRect& plot,
                           const TextMeasure& measure);

} // namespace orvex
