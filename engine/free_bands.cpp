#include "free_bands.h"

#include "interval_gaps.h"

namespace orvex {

std::vector<LeveledLine> setupLines(const BandSetup& setup)
{
    const std::vector<ProductId> products = setupProducts(setup.nMax, setup.mMax, setup.sumOnly);
    std::vector<LeveledLine> lines;
    lines.reserve(products.size());
    for (const ProductId& id : products)
        lines.push_back({frequencyLine(id, setup.lo, setup.rfBand), setup.levels.at(id.n, id.m)});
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
        const RfIntervals inRange = rfWithin(leveled.line, setup.dispLow, setup.dispHigh);
        for (int k = 0; k < inRange.count; ++k)
            occupied.push_back({inRange.spans[k], static_cast<int>(i), spurRank(leveled.level)});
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
