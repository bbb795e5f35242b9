/*
 * Lays out the spur chart in pixels from a solve's content. chartContent builds the product lines
 * and free bands, and applyCriteria recomputes only the bands when the criteria change.
 * buildChartScene maps each line through chartAxes into clipped segments, drops lines with none,
 * sorts the rest into paint order, labels the unfaded lines that enter the display range, and adds
 * ticks along both axes. The view sets the frequency axis, while the RF axis always spans the
 * whole solved band.
 */
#include "chart_scene.h"

#include "chart_ticks.h"
#include "label_placement.h"

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

LineLook lookOf(const LeveledLine& line)
{
    // A line without a level gets its own look, whatever its kind.
    if (!line.level)
        return LineLook::NoLevel;
    return line.line.id.kind == ProductKind::Sum ? LineLook::Sum : LineLook::Difference;
}

ChartLine placeLine(const ChartContent& content, std::size_t index, const ChartAxes& axes, const Span& view)
{
    const LeveledLine& leveled = content.lines[index];
    ChartLine drawn;
    drawn.line = index;
    drawn.look = lookOf(leveled);
    // The wanted product is never faded, even though countsAsSpur rejects it.
    drawn.faded = !countsAsSpur(leveled.line.id, leveled.level, content.criteria) && !leveled.line.id.isWanted();
    drawn.weight = levelWeight(leveled.level);
    for (int i = 0; i < leveled.line.pieceCount; ++i) {
        const LinePiece& piece = leveled.line.pieces[i];
        // Each piece is clipped in closed form to the RF values at which its frequency lies within
        // the view. A piece that never enters the view adds no segment.
        const std::optional<Interval> visible = rfWithin(piece, view.low(), view.high());
        if (!visible)
            continue;
        const PixelPoint a{axes.rf.toPixel(visible->from), axes.frequency.toPixel(piece.at(visible->from))};
        const PixelPoint b{axes.rf.toPixel(visible->to), axes.frequency.toPixel(piece.at(visible->to))};
        drawn.segments[drawn.segmentCount++] = {a, b};
    }
    return drawn;
}

// Faded lines first, then from the weakest up, so the strong ones lie on top.
bool paintsBefore(const ChartLine& a, const ChartLine& b)
{
    if (a.faded != b.faded)
        return a.faded;
    if (a.weight != b.weight)
        return a.weight < b.weight;
    // The index breaks ties, so std::sort, which is not stable, gives the same order on every
    // build.
    return a.line < b.line;
}

// Where the line first lies in the display range within the view: its label's
// anchor, in RF and frequency.
std::optional<PixelPoint> entryPoint(const LeveledLine& line, const BandSetup& setup, const Span& view,
                                     const ChartAxes& axes)
{
    // The anchor is sought only where the display range and the view overlap. When they do not
    // overlap, rfWithin finds nothing and the line gets no label.
    const double low = std::max(setup.dispLow, view.low());
    const double high = std::min(setup.dispHigh, view.high());
    const RfIntervals inRange = rfWithin(line.line, low, high);
    if (inRange.count == 0)
        return std::nullopt;
    // The start of the first RF interval is where the line enters that overlap.
    const double rf = inRange.spans[0].from;
    const double f = productFrequency(line.line.id, setup.lo, rf);
    return PixelPoint{axes.rf.toPixel(rf), axes.frequency.toPixel(f)};
}

std::vector<ChartLabel> placeLineLabels(const ChartContent& content, const std::vector<ChartLine>& lines,
                                        const Span& view, const ChartAxes& axes, const PixelRect& plot,
                                        const TextMeasure& measure)
{
    // Strongest first: they get the best spots.
    std::vector<const ChartLine*> order;
    for (const ChartLine& line : lines)
        if (!line.faded)
            order.push_back(&line);
    // stable_sort keeps paint order among equal weights, so of two equally strong lines the one
    // painted earlier asks for a spot first.
    std::stable_sort(order.begin(), order.end(), [](const ChartLine* a, const ChartLine* b) { return a->weight > b->weight; });

    std::vector<LabelRequest> requests;
    std::vector<std::string> texts;
    for (const ChartLine* line : order) {
        const LeveledLine& leveled = content.lines[line->line];
        const std::optional<PixelPoint> anchor = entryPoint(leveled, content.setup, view, axes);
        if (!anchor)
            continue;
        // texts and requests grow together, so placed[i] from placeLabels belongs to texts[i].
        texts.push_back(productName(leveled.line.id));
        requests.push_back({*anchor, measure.width(texts.back()), measure.height()});
    }
    const std::vector<std::optional<PixelRect>> placed = placeLabels(requests, plot);
    std::vector<ChartLabel> labels;
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (placed[i])
            labels.push_back({texts[i], *placed[i]});
    return labels;
}

std::vector<AxisTick> ticksAlong(const Span& values, double pixels, const AxisMap& map)
{
    // The tick count follows the axis length. 500 px gives round(5 × 1.2) = 6, while 100 px gives
    // round(1.2) = 1, which is raised to the minimum of 2.
    const int wanted = std::max(2, static_cast<int>(std::lround(std::fabs(pixels) / 100 * TicksPer100Px)));
    std::vector<AxisTick> ticks;
    for (const Tick& tick : niceTicks(values, wanted))
        ticks.push_back({map.toPixel(tick.value), tick.text});
    return ticks;
}

// The y span of frequencies low to high, clipped to the plot; none when it
// misses the plot or is inverted.
std::optional<Span> ySpanWithin(double low, double high, const ChartAxes& axes, const PixelRect& plot)
{
    // A negated comparison, so a NaN bound also yields no span.
    if (!(low <= high))
        return std::nullopt;
    // The frequency axis runs upwards, so the higher frequency has the smaller y. Both ends are
    // clamped to the plot, and a range wholly above or below it leaves top past bottom.
    const double top = std::max(axes.frequency.toPixel(high), plot.top);
    const double bottom = std::min(axes.frequency.toPixel(low), plot.bottom());
    if (top > bottom)
        return std::nullopt;
    return Span{top, bottom};
}

} // namespace

ChartContent chartContent(const BandSetup& setup, const SpurCriteria& criteria)
{
    ChartContent content;
    content.setup = setup;
    content.lines = setupLines(setup);
    // Also stores the criteria; it needs content.lines set first, since the free bands are
    // computed from them.
    applyCriteria(content, criteria);
    return content;
}

void applyCriteria(ChartContent& content, const SpurCriteria& criteria)
{
    content.criteria = criteria;
    content.bands = freeBands(content.setup, content.lines, criteria);
}

ChartAxes chartAxes(const ChartContent& content, const Span& view, const PixelRect& plot)
{
    const Interval& band = content.setup.rfBand;
    // The view's low end maps to the plot's bottom pixel, so frequency rises up the screen
    // whichever way round the view span is given.
    return {AxisMap({band.from, band.to}, {plot.left, plot.right()}),
            AxisMap({view.low(), view.high()}, {plot.bottom(), plot.top})};
}

double levelWeight(const std::optional<double>& level)
{
    // The negated comparison sends a NaN level to weight 0 as well.
    if (!level || !(*level > WeakestDb))
        return 0;
    // A level of -40 dB gives (-40 + 100) / 100 = 0.6. Any level at or above 0 dB is capped at 1.
    return std::min(1.0, (*level - WeakestDb) / (StrongestDb - WeakestDb));
}

ChartScene buildChartScene(const ChartContent& content, const Span& view, const PixelRect& plot,
                           const TextMeasure& measure)
{
    ChartScene scene;
    scene.plot = plot;
    const ChartAxes axes = chartAxes(content, view, plot);
    const BandSetup& setup = content.setup;

    scene.displayBand = ySpanWithin(setup.dispLow, setup.dispHigh, axes, plot);
    for (const FreeBand& band : content.bands)
        scene.freeBands.push_back({axes.rf.toPixel(band.rf.from), axes.rf.toPixel(band.rf.to)});
    for (const std::optional<double>& marker : {content.marker1, content.marker2}) {
        // Markers outside the view are dropped, so none is drawn outside the plot.
        if (marker && view.low() <= *marker && *marker <= view.high())
            scene.markers.push_back(axes.frequency.toPixel(*marker));
    }
    if (content.pointRf)
        scene.pointX = axes.rf.toPixel(*content.pointRf);

    scene.lines.reserve(content.lines.size());
    for (std::size_t i = 0; i < content.lines.size(); ++i) {
        ChartLine line = placeLine(content, i, axes, view);
        // Lines with no visible segment are left out, so positions in scene.lines stop matching
        // content.lines; ChartLine::line keeps the content index.
        if (line.segmentCount > 0)
            scene.lines.push_back(line);
    }
    // Paint order is settled before labelling because placeLineLabels uses it to break ties of
    // weight.
    std::sort(scene.lines.begin(), scene.lines.end(), paintsBefore);
    scene.labels = placeLineLabels(content, scene.lines, view, axes, plot, measure);
    // The RF ticks cover the whole solved band, matching the x axis, while the frequency ticks
    // follow the current view.
    scene.rfTicks = ticksAlong({setup.rfBand.from, setup.rfBand.to}, plot.width, axes.rf);
    scene.frequencyTicks = ticksAlong(view, plot.height, axes.frequency);
    return scene;
}

} // namespace orvex
