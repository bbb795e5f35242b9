#pragma once

#include "analysis.h"
#include "product_levels.h"
#include "product_line.h"

#include <optional>
#include <vector>

namespace orvex {

// What the spur chart and the free bands are worked out from: one solve's RF
// band, LO, display range, harmonic limits and levels, in double precision
// from the values the solve stored.
struct BandSetup {
    Interval rfBand;        // first to last RF point, in increasing RF
    double lo = 0;
    double dispLow = 0;     // the closed display range; low above high
    double dispHigh = 0;    // admits nothing, as in the grid
    int nMax = 0;
    int mMax = 0;
    bool sumOnly = false;   // differences are not products of this solve
    ProductLevels levels;
    // The solved RF points, in increasing RF, where the grid judges each
    // product in single precision; none for a setup made up by hand.
    std::vector<double> rfPoints;
};

// None when the solve computed no RF point.
std::optional<BandSetup> bandSetup(const Analysis& analysis);

// Every product of the setup, N 0 to nMax and M 0 to mMax (within the
// matrix), in increasing N, then M, sum before difference. There is no 0 x 0
// product; an N x 0 or 0 x M product is its sum alone (its difference is the
// same line while LO and RF are not below 0); no differences when sumOnly.
std::vector<ProductId> setupProducts(int nMax, int mMax, bool sumOnly);

// What counts as a spur: a product at or above the threshold, and one with no
// level unless only known levels count. The wanted 1 x 1 outputs never do.
// Level and threshold are compared as the window shows them, to their
// single's seven significant digits: a level worked out from figures kept as
// singles (a conversion loss of 8.7 is 8.69999981) that shows as -16.3 is at
// a threshold of -16.3, and 9.999996 is below 10.
struct SpurCriteria {
    double thresholdDb = -100;
    bool knownLevelsOnly = false;
};
bool countsAsSpur(const ProductId& id, const std::optional<double>& level, const SpurCriteria& criteria);
// The level part alone, for a caller that knows which product is wanted.
bool meetsCriteria(const std::optional<double>& level, const SpurCriteria& criteria);

// Orders products for reporting: the stronger first, a product without a
// level after every known one.
double spurRank(const std::optional<double>& level);

} // namespace orvex
