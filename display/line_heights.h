#pragma once

#include "analyzer_lines.h"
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

// Y1 of the 69 levelled lines in product line table order, through LevelToY,
// from whatever source the levels come (the built-in model, a measured
// table). A product held by both sets gets the same height in each. A product
// the levels hold nothing for puts its lines on the baseline, with no height:
// keeping the height from an earlier source would show a level that this one
// does not give, and any other height would make one up.
std::array<LineHeight, LevelledLineCount> lineHeightsFor(const ProductLevels& levels);

// Y1 of every product line from its initial level, by line index.
std::array<float, ProductLineCount> initialLineHeights();

} // namespace orvex
