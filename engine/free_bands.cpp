#include "free_bands.h"

#include "interval_gaps.h"
#include "solver.h"

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

// The product as the solve works it out at a solved RF point, judged
// against the display range as the grid judges it.
bool inRangeInSingle(const ProductId& id, const BandSetup& setup, double rf)
{
    const SingleProducts products =
        singleProducts(id.n, static_cast<float>(setup.lo), id.m, static_cast<float>(rf));
    const float f = id.kind == ProductKind::Sum ? products.sum : products.difference;
    return static_cast<float>(setup.dispLow) <= f && f <= static_cast<float>(setup.dispHigh);
}

// More than the three roundings of inRangeInSingle can move the product:
// each is at most 2^-24 of the magnitudes involved.
double singleRoundingBound(const ProductId& id, const BandSetup& setup)
{
    const double rf = std::max(std::fabs(setup.rfBand.from), std::fabs(setup.rfBand.to));
    return std::ldexp(std::fabs(id.n * setup.lo) + std::fabs(id.m * rf), -22);
}

const Interval* spanHolding(const RfIntervals& intervals, double rf)
{
    for (int k = 0; k < intervals.count; ++k)
        if (intervals.spans[k].contains(rf))
            return &intervals.spans[k];
    return nullptr;
}

// Where the product lies for the grid: its exact line within the range, and
// the solved points at which the grid shows it in range although that line
// passes just outside. A product on a range end as typed, such as 3 x 6.6 on
// 19.8, is in range in single precision and a hair above it exactly; an
// N x 0 product, constant across the band, then occupies all of it, not the
// solved points alone. Only points that close to the range are looked at.
void occupy(const BandSetup& setup, const FrequencyLine& line, const TaggedInterval& occupant,
            std::vector<TaggedInterval>& occupied)
{
    const RfIntervals exact = rfWithin(line, setup.dispLow, setup.dispHigh);
    for (int k = 0; k < exact.count; ++k)
        occupied.push_back({exact.spans[k], occupant.tag, occupant.rank});
    const double bound = singleRoundingBound(line.id, setup);
    const RfIntervals near = rfWithin(line, setup.dispLow - bound, setup.dispHigh + bound);
    const auto last = setup.rfPoints.end();
    for (int k = 0; k < near.count; ++k) {
        const Interval& span = near.spans[k];
        auto point = std::lower_bound(setup.rfPoints.begin(), last, span.from);
        while (point != last && *point <= span.to) {
            if (const Interval* held = spanHolding(exact, *point)) {
                point = std::upper_bound(point, last, held->to); // occupied already
                continue;
            }
            if (inRangeInSingle(line.id, setup, *point)) {
                if (line.id.m == 0) {
                    occupied.push_back({span, occupant.tag, occupant.rank});
                    break;
                }
                occupied.push_back({{*point, *point}, occupant.tag, occupant.rank});
            }
            ++point;
        }
    }
}

} // namespace

// An N x 0 or 0 x M difference is its sum's line only while N x LO and
// M x RF are not below 0; a negative LO, or an RF band reaching below 0,
// folds it up to a line of its own, which the grid shows.
bool differenceOfItsOwn(const ProductId& id, const BandSetup& setup)
{
    return (id.m == 0 && setup.lo < 0) || (id.n == 0 && setup.rfBand.from < 0);
}

std::vector<LeveledLine> setupLines(const BandSetup& setup)
{
    const std::vector<ProductId> products = setupProducts(setup.nMax, setup.mMax, setup.sumOnly);
    std::vector<LeveledLine> lines;
    lines.reserve(products.size());
    const auto add = [&](const ProductId& id) {
        lines.push_back({frequencyLine(id, setup.lo, setup.rfBand), setup.levels.at(id.n, id.m)});
    };
    for (const ProductId& id : products) {
        add(id);
        if (!setup.sumOnly && (id.n == 0 || id.m == 0) && differenceOfItsOwn(id, setup))
            add({id.n, id.m, ProductKind::Difference});
    }
    return lines;
}

std::vector<FreeBand> freeBands(const BandSetup& setup, const std::vector<LeveledLine>& lines,
                                const SpurCriteria& criteria)
{
    std::vector<TaggedInterval> occupied;
    occupied.reserve(lines.size() * 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LeveledLine& leveled = lines[i];
        if (!countsAsSpur(leveled.line.id, leveled.level, criteria))
            continue;
        occupy(setup, leveled.line, {{}, static_cast<int>(i), spurRank(leveled.level)}, occupied);
    }

    const std::vector<Gap> gaps = gapsBetween(occupied, setup.rfBand);
    std::vector<FreeBand> bands;
    bands.reserve(gaps.size());
    const auto closer = [&](int tag) -> std::optional<ProductId> {
        if (tag < 0)
            return std::nullopt;
        return lines[static_cast<std::size_t>(tag)].line.id;
    };
    for (const Gap& gap : gaps)
        bands.push_back({gap.span, closer(gap.below), closer(gap.above)});
    return bands;
}

std::vector<FreeBand> freeBands(const BandSetup& setup, const SpurCriteria& criteria)
{
    return freeBands(setup, setupLines(setup), criteria);
}

} // namespace orvex
