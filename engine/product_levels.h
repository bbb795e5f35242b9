#pragma once

#include "level_model.h"
#include "spur_matrix.h"

#include <array>
#include <optional>

namespace orvex {

// The level of every N x M product the matrix can hold, in dB relative to the
// wanted 1 x 1 output, [n][m]. A product the level source says nothing about
// has no level: never a made-up number.
struct ProductLevels {
    std::array<std::array<std::optional<double>, MaxHarmonic + 1>, MaxHarmonic + 1> db{};

    std::optional<double> at(int n, int m) const;
};

// The built-in mixer model: N 0 to LevelMaxN, M 0 to LevelMaxM, 1 x 1 the 0 dB
// reference, and no level for 0 x 0 (there is no such product) or beyond.
ProductLevels builtInLevels(const LevelInputs& in);

} // namespace orvex
