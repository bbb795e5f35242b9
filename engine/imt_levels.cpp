#include "imt_levels.h"

#include <cmath>

namespace orvex {

// The N x 1 products follow the wanted output, whatever the drive: no
// rise term, so that one that overflows cannot make their levels 0 x inf.
ProductLevels tableLevels(const ImtTable& table, double rfReference, double rfPower)
{
    const double rise = rfPower - rfReference;
    ProductLevels levels;
    for (int n = 0; n <= MaxHarmonic; ++n)
        for (int m = 0; m <= MaxHarmonic; ++m)
            if (const auto t = table.suppression(m, n); t && (n != 0 || m != 0))
                levels.db[n][m] = -*t + (m == 1 ? 0.0 : (m - 1) * rise) + 0.0; // no -0 in the exports
    return levels;
}

bool outsideTableRange(const ImtReference& reference, double loPower, double rfPower)
{
    return rfPower - reference.rfPower > ImtMaxRfAboveReference ||
           std::abs(loPower - reference.loPower) > ImtMaxLoFromReference;
}

} // namespace orvex
