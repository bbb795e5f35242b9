/*
 * Builds the spur chart's hover behaviour. lineUnder picks the painted line nearest the pointer,
 * and hoverText turns a line index, an RF value and the chart content into a tooltip of several
 * lines. The tooltip gives the product's name and kind, its frequency at the pointer's RF, and its
 * RF crossings of both display-range edges through crossingLine. It ends with its level through
 * levelLine, and frequencyText formats every number in the content's unit.
 */
#include "chart_hover.h"

#include "conversions.h"

namespace orvex {

namespace {

std::string crossingLine(const char* edge, double frequency, const FrequencyLine& line, FreqUnit unit)
{
    std::string text = std::string(edge) + " " + frequencyText(frequency, unit) + ": ";
    const RfPoints at = rfCrossing(line, frequency);
    // rfCrossing gives zero, one or two RF values at which the line reaches this frequency, and
    // only that many entries of `at` are read.
    if (at.count == 0)
        return text + "not crossed in the band";
    text += "crossed at RF " + frequencyText(at.at[0], unit);
    if (at.count == 2)
        text += " and " + frequencyText(at.at[1], unit);
    return text;
}

std::string levelLine(const LeveledLine& line, const SpurCriteria& criteria)
{
    // A missing level comes first, so no threshold note is ever added to it.
    if (!line.level)
        return "No level (beyond the level model, or not measured in the spur table)";
    std::string text = "Level " + singleToText(toSingle(*line.level)) + " dB";
    // The wanted product returns before countsAsSpur is asked, so it is never marked as below the
    // threshold.
    if (line.line.id.isWanted())
        return text + " (wanted output)";
    if (!countsAsSpur(line.line.id, line.level, criteria))
        text += " (below the threshold)";
    return text;
}

} // namespace

std::optional<std::size_t> lineUnder(const ChartScene& scene, const PixelPoint& pointer, double reach)
{
    std::optional<std::size_t> nearest;
    // Starting at reach means a segment farther than reach is never picked, and nothing is
    // returned when every line is out of reach.
    double best = reach;
    for (std::size_t i = 0; i < scene.lines.size(); ++i) {
        const ChartLine& line = scene.lines[i];
        for (int k = 0; k < line.segmentCount; ++k) {
            const double d = distanceTo(line.segments[k], pointer);
            // The <= lets a later line win a tie, and scene.lines is in paint order, so the winner
            // is the one drawn on top.
            if (d <= best) {
                best = d;
                nearest = i;
            }
        }
    }
    return nearest;
}

std::string frequencyText(double value, FreqUnit unit)
{
    return singleToText(toSingle(value)) + " " + std::string(unitText(unit));
}

std::string hoverText(const ChartContent& content, std::size_t line, double rf)
{
    // `line` indexes content.lines, not scene.lines; a picked ChartLine's `line` field gives this
    // index.
    const LeveledLine& leveled = content.lines[line];
    const ProductId& id = leveled.line.id;
    const FreqUnit unit = content.unit;
    std::string text = productName(id) + " " + kindText(id.kind) + "\n";
    text += "At RF " + frequencyText(rf, unit) + ": " + frequencyText(productFrequency(id, content.setup.lo, rf), unit) + "\n";
    text += crossingLine("Range start", content.setup.dispLow, leveled.line, unit) + "\n";
    text += crossingLine("Range stop", content.setup.dispHigh, leveled.line, unit) + "\n";
    text += levelLine(leveled, content.criteria);
    return text;
}

} // namespace orvex
