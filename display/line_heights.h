#pragma once

#include "analyzer_lines.h"
#include "level_model.h"
#include "product_levels.h"

#include <array>

namespace orvex {

// The top end Y1 of one product line, addressed by its index in
// productLines().
struct LineHeight {
    int line;
    float y1;
};

// Every product line except Spurs1x1 and Spur1x1, which stay at 0 dB as the
// reference of the scale.
inline constexpr int LevelledLineCount = ProductLineCount - 2;

// True for the lines the level model moves.
bool isLevelled(const ProductLine& line);

// Y1 of the 69 levelled lines in product line table order, through LevelToY.
// A product held by both sets gets the same height in each.
std::array<LineHeight, LevelledLineCount> lineHeightsFor(const SpurLevels& levels);

// The same from any level source. A product without a level (a table's 99,
// or beyond its size) lies on the baseline: a line of no length, not drawn.
std::array<LineHeight, LevelledLineCount> lineHeightsFor(const ProductLevels& levels);

// Y1 of every product line from its initial level, by line index.
std::array<float, ProductLineCount> initialLineHeights();

} // namespace orvex
