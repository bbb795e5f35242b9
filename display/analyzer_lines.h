#pragma once

#include <array>
#include <string>

namespace orvex {

// The two sets of product lines on the analyzer screen: the navy sum set
// `Spurs<N>x<M>` and the green difference set `Spur<N>x<M>`.
enum class LineSet { Sum, Difference };

struct ProductLine {
    LineSet set;
    int n;              // LO harmonic
    int m;              // RF harmonic
    int initialLevelDb; // the height the line is laid out with

    std::string name() const; // "Spurs0x1", "Spur6x5"
};

inline constexpr int ProductLineCount = 71;

// Every product line in the order a step draws them: Spur1x1 to Spur6x5, then
// Spurs0x1 to Spurs0x5, Spurs1x0 to Spurs6x0, and Spurs1x1 to Spurs6x5. A
// line's index in this table is its address on the AnalyzerSurface.
const std::array<ProductLine, ProductLineCount>& productLines();

// Index of the named line in productLines(), or -1.
int productLineIndex(LineSet set, int n, int m);

} // namespace orvex
