#pragma once

#include "band_setup.h"
#include "product_line.h"

#include <optional>
#include <vector>

namespace orvex {

// An RF sub-band in which no spur lies inside the display range, and the
// spur that closes it on each side; none where it reaches an end of the
// solved band. Inside, no spur is in range; at a closing edge one is.
struct FreeBand {
    Interval rf;
    std::optional<ProductId> below;
    std::optional<ProductId> above;
};

// A product's line over the setup's band with its level.
struct LeveledLine {
    FrequencyLine line;
    std::optional<double> level;
};

// Every product of the setup as its line over the band.
std::vector<LeveledLine> setupLines(const BandSetup& setup);

// The free RF sub-bands, in increasing RF, worked out in closed form from the
// lines: for every spur, the RF values where it lies within the display range
// (at most two intervals, either side of a fold), and the gaps between them.
// Where two spurs close the same edge, the stronger is named. An RF band of no
// width is one free band of no width when nothing is in range there. At the
// solved RF points a spur counts where the grid shows it in range: a product
// on a range end as typed may lie a hair outside exactly and in range in the
// solve's single precision.
std::vector<FreeBand> freeBands(const BandSetup& setup, const std::vector<LeveledLine>& lines,
                                const SpurCriteria& criteria);
std::vector<FreeBand> freeBands(const BandSetup& setup, const SpurCriteria& criteria);

} // namespace orvex
