#pragma once

#include <array>

namespace orvex {

inline constexpr int MaxSteps = 101;       // highest RF point index
inline constexpr int MaxHarmonic = 14;     // highest N and M the matrix holds
inline constexpr int MaxGridHarmonic = 13; // highest N and M the grid can show

// Every product frequency of every RF point, in single precision. Entries
// outside the solved ranges keep whatever an earlier solve left (or 0).
// About 180 KB: hold it on the heap, not on the stack.
struct SpurMatrix {
    using Plane = std::array<std::array<float, MaxHarmonic + 1>, MaxHarmonic + 1>; // [n][m]

    std::array<float, MaxSteps + 1> rfFreq{};
    std::array<Plane, MaxSteps + 1> sumSpur{};  // N x LO + M x RF
    std::array<Plane, MaxSteps + 1> diffSpur{}; // |N x LO - M x RF|
};

} // namespace orvex
