#pragma once

// Brute force for the closed-form spur intervals: evaluate every product's
// frequency at one RF (or one IF centre) and look. Slow and obviously right;
// the tests sample it.

#include "band_setup.h"
#include "free_bands.h"
#include "if_planner.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace orvex::reference {

// Known levels written as {N, M, dB}; every other product has none.
struct Level {
    int n;
    int m;
    double db;
};

inline ProductLevels levelsOf(std::initializer_list<Level> list)
{
    ProductLevels levels;
    for (const Level& l : list)
        levels.db[l.n][l.m] = l.db;
    return levels;
}

inline std::string describe(const std::optional<ProductId>& id)
{
    if (!id)
        return "-";
    return productName(*id) + (id->kind == ProductKind::Sum ? " sum" : " diff");
}

// Every sum, and every difference unless sums only, as the grid lists them:
// an N x 0 or 0 x M difference too, which a negative LO or RF folds apart
// from its sum.
inline std::vector<ProductId> gridProducts(int nMax, int mMax, bool sumOnly)
{
    std::vector<ProductId> products;
    for (int n = 0; n <= std::min(nMax, MaxHarmonic); ++n)
        for (int m = 0; m <= std::min(mMax, MaxHarmonic); ++m)
            for (const ProductKind kind : {ProductKind::Sum, ProductKind::Difference})
                if ((n != 0 || m != 0) && (!sumOnly || kind == ProductKind::Sum))
                    products.push_back({n, m, kind});
    return products;
}

// Is some spur of the setup inside the display range at this RF?
inline std::optional<ProductId> spurInRangeAt(const BandSetup& setup, const SpurCriteria& criteria, double rf)
{
    for (const ProductId& id : gridProducts(setup.nMax, setup.mMax, setup.sumOnly)) {
        if (!countsAsSpur(id, setup.levels.at(id.n, id.m), criteria))
            continue;
        const double f = productFrequency(id, setup.lo, rf);
        if (setup.dispLow <= f && f <= setup.dispHigh)
            return id;
    }
    return std::nullopt;
}

// The lowest and highest frequency of a product over the band: a continuous
// line of at most two straight pieces reaches its extremes at the band's ends
// or at the fold.
inline Interval frequencySpan(const ProductId& id, double lo, const Interval& band)
{
    double low = std::min(productFrequency(id, lo, band.from), productFrequency(id, lo, band.to));
    double high = std::max(productFrequency(id, lo, band.from), productFrequency(id, lo, band.to));
    if (id.kind == ProductKind::Difference && id.m > 0) {
        const double fold = id.n * lo / id.m;
        if (band.contains(fold)) {
            low = std::min(low, productFrequency(id, lo, fold));
            high = std::max(high, productFrequency(id, lo, fold));
        }
    }
    return {low, high};
}

// The IFs of the RFs on the far side of a low- or high-side LO that lies in
// the RF band (the wanted product's image), if there are any.
inline std::optional<Interval> imageSpan(LoSide side, double lo, const Interval& band)
{
    if (side == LoSide::Low && lo > band.from)
        return Interval{std::max(0.0, lo - band.to), lo - band.from};
    if (side == LoSide::High && lo < band.to)
        return Interval{std::max(0.0, band.from - lo), band.to - lo};
    return std::nullopt;
}

// Does some spur fall into the IF band around this centre for some RF?
inline std::optional<ProductId> spurInIfBandAt(const PlanRequest& request, const ProductLevels& levels, double centre)
{
    const double rfCentre = (request.rfBand.from + request.rfBand.to) / 2;
    const double lo = loForIf(request.side, rfCentre, centre);
    const double half = request.ifBandwidth / 2;
    for (const ProductId& id : gridProducts(request.nMax, request.mMax, false)) {
        const std::optional<double> level = levels.at(id.n, id.m);
        if (!meetsCriteria(level, request.criteria))
            continue;
        const std::optional<Interval> span = id == wantedProduct(request.side)
                                                 ? imageSpan(request.side, lo, request.rfBand)
                                                 : frequencySpan(id, lo, request.rfBand);
        if (span && span->from <= centre + half && span->to >= centre - half)
            return id;
    }
    return std::nullopt;
}

} // namespace orvex::reference
