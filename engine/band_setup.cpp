#include "band_setup.h"

#include "conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvex {

std::optional<BandSetup> bandSetup(const Analysis& analysis)
{
    const int points = analysis.pointCount();
    if (points == 0)
        return std::nullopt;
    const SolvePlan& plan = analysis.plan();
    const double first = analysis.rf(0);
    const double last = analysis.rf(points - 1);
    BandSetup setup;
    setup.rfBand = {std::min(first, last), std::max(first, last)};
    setup.lo = plan.loFreq;
    setup.dispLow = plan.dispStart;
    setup.dispHigh = plan.dispStop;
    setup.nMax = analysis.nMax();
    setup.mMax = analysis.mMax();
    setup.sumOnly = analysis.sumOnly();
    setup.levels = analysis.levels();
    setup.rfPoints.reserve(static_cast<std::size_t>(points));
    for (int k = 0; k < points; ++k)
        setup.rfPoints.push_back(analysis.rf(k));
    std::sort(setup.rfPoints.begin(), setup.rfPoints.end());
    return setup;
}

std::vector<ProductId> setupProducts(int nMax, int mMax, bool sumOnly)
{
    nMax = std::min(nMax, MaxHarmonic);
    mMax = std::min(mMax, MaxHarmonic);
    std::vector<ProductId> products;
    if (nMax < 0 || mMax < 0)
        return products;
    products.reserve(static_cast<std::size_t>(2 * (nMax + 1) * (mMax + 1)));
    for (int n = 0; n <= nMax; ++n) {
        for (int m = 0; m <= mMax; ++m) {
            if (n == 0 && m == 0)
                continue;
            products.push_back({n, m, ProductKind::Sum});
            if (n > 0 && m > 0 && !sumOnly)
                products.push_back({n, m, ProductKind::Difference});
        }
    }
    return products;
}

bool countsAsSpur(const ProductId& id, const std::optional<double>& level, const SpurCriteria& criteria)
{
    return !id.isWanted() && meetsCriteria(level, criteria);
}

namespace {

// A number as the window shows a level: its single's seven digits.
double shown(double value)
{
    return readStrict(singleToText(toSingle(value))).value_or(value);
}

// Asked for every product with the same threshold, so the last is kept.
double shownThreshold(double threshold)
{
    thread_local double last = 0;
    thread_local double text = 0;
    if (threshold != last) {
        last = threshold;
        text = shown(threshold);
    }
    return text;
}

} // namespace

// Rounding to what is shown keeps order, so a level whose single is at or
// above the threshold's counts without being written out; only one a hair
// below it is compared as shown.
bool meetsCriteria(const std::optional<double>& level, const SpurCriteria& criteria)
{
    if (!level)
        return !criteria.knownLevelsOnly;
    const double threshold = criteria.thresholdDb;
    if (toSingle(*level) >= toSingle(threshold))
        return true;
    if (!(std::fabs(*level - threshold) <= 1e-5 * std::max(1.0, std::fabs(threshold))))
        return false;
    return shown(*level) >= shownThreshold(threshold);
}

double spurRank(const std::optional<double>& level)
{
    return level ? -*level : std::numeric_limits<double>::infinity();
}

} // namespace orvex
