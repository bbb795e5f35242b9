#pragma once

#include "product_line.h"

#include <vector>

namespace orvex {

// A closed interval that something occupies, with who occupies it: tag names
// the occupant for the caller, rank orders occupants that share an edge (the
// lower rank is reported, then the lower tag).
struct TaggedInterval {
    Interval span;
    int tag = 0;
    double rank = 0;

    bool outranks(const TaggedInterval& other) const
    {
        return rank != other.rank ? rank < other.rank : tag < other.tag;
    }
};

// A stretch that no interval occupies, and the occupants that bound it: the
// one that ends where it starts (below) and the one that starts where it ends
// (above); -1 where it reaches an end of the whole range.
struct Gap {
    Interval span;
    int below = -1;
    int above = -1;
};

// Gaps narrower than this fraction of the range's magnitude are rounding
// between intervals that meet, not room.
inline constexpr double GapRounding = 1e-12;

// The parts of `within` that no interval occupies, in increasing order. The
// intervals are closed, so the gaps are open where an interval bounds them.
// When nothing occupies `within` it is one gap even if it has no width;
// otherwise a gap narrower than GapRounding x max(1, |from|, |to|) is none.
// Sorts `occupied` in place.
std::vector<Gap> gapsBetween(std::vector<TaggedInterval>& occupied, const Interval& within);

} // namespace orvex
