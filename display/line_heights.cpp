/*
 * Turns product levels into line heights through LevelToY and gives every line its start-up height
 * from its initial level; 1 x 1 lines are not levelled.
 */
#include "line_heights.h"

#include "analyzer_geometry.h"

namespace orvex {

namespace {

float heightOf(std::optional<double> levelDb)
{
    return levelDb ? LevelToY(*levelDb) : BaselineY;
}

} // namespace

bool isLevelled(const ProductLine& line)
{
    // Only the pair n = 1, m = 1 is left out, whatever its kind.
    return !(line.n == 1 && line.m == 1);
}

std::array<LineHeight, LevelledLineCount> lineHeightsFor(const ProductLevels& levels)
{
    std::array<LineHeight, LevelledLineCount> heights{};
    const auto& lines = productLines();
    // next counts levelled lines only, so the array is packed in table order while each entry's
    // line field keeps the full table index.
    int next = 0;
    for (int i = 0; i < ProductLineCount; ++i) {
        const ProductLine& line = lines[i];
        if (isLevelled(line))
            heights[next++] = {i, heightOf(levels.at(line.n, line.m))};
    }
    return heights;
}

std::array<float, ProductLineCount> initialLineHeights()
{
    std::array<float, ProductLineCount> heights{};
    const auto& lines = productLines();
    for (int i = 0; i < ProductLineCount; ++i)
        heights[i] = LevelToY(lines[i].initialLevelDb);
    return heights;
}

} // namespace orvex
