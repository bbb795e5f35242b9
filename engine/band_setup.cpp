#include "band_setup.h"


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

// Half a unit of the seventh significant digit of the threshold, the last
// the window shows: a level shown equal to the threshold is at it.
// Asked for every product with the same threshold, so the last is kept.
double shownHalfDigit(double threshold)
{
    thread_local double last = 0;
    thread_local double half = 0;
    if (threshold == last)
        return half;
    last = threshold;
    half = threshold == 0 || !std::isfinite(threshold)
               ? 0
               : 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(threshold))) - 6);
    return half;
}

} // namespace

bool meetsCriteria(const std::optional<double>& level, const SpurCriteria& criteria)
{
    if (!level)
        return !criteria.knownLevelsOnly;
    return *level >= criteria.thresholdDb - shownHalfDigit(criteria.thresholdDb);
}

double spurRank(const std::optional<double>& level)
{
    return level ? -*level : std::numeric_limits<double>::infinity();
}

} // namespace orvex
