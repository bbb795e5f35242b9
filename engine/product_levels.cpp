/*
 * Offers bounds-checked lookup into the level grid and fills it from the built-in model, leaving 0
 * x 0 and cells beyond the model's N and M ranges empty.
 */
#include "product_levels.h"

namespace orvex {

std::optional<double> ProductLevels::at(int n, int m) const
{
    if (n < 0 || m < 0 || n > MaxHarmonic || m > MaxHarmonic)
        return std::nullopt;
    return db[n][m];
}

ProductLevels builtInLevels(const LevelInputs& in)
{
    const SpurLevels model = computeLevels(in);
    ProductLevels levels;
    for (int n = 0; n <= LevelMaxN; ++n)
        for (int m = 0; m <= LevelMaxM; ++m)
            if (n != 0 || m != 0)
                levels.db[n][m] = model.db[n][m];
    // Sets the reference explicitly rather than relying on the model's untouched, zero-initialised
    // 1 x 1 cell.
    levels.db[1][1] = 0.0;
    return levels;
}

} // namespace orvex
