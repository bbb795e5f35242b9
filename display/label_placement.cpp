/*
 * Places labels greedily: each request, in the order given, tries eight rectangles around its
 * anchor and keeps the first that lies inside the area and overlaps no rectangle already taken. A
 * label with no such rectangle stays empty.
 */
#include "label_placement.h"

#include <array>

namespace orvex {

namespace {

// Candidates in trial order: the four corners next to the anchor, then the same corners one label
// height further out. An anchor at (100, 50) with a 20 x 10 label gives right 102 and above 38,
// and the far-above row at 28.
std::array<PixelRect, 8> candidates(const LabelRequest& r)
{
    const double w = r.width;
    const double h = r.height;
    const double right = r.anchor.x + LabelGap;
    const double left = r.anchor.x - LabelGap - w;
    const double above = r.anchor.y - LabelGap - h;
    const double below = r.anchor.y + LabelGap;
    return {{{right, above, w, h},
             {right, below, w, h},
             {left, above, w, h},
             {left, below, w, h},
             {right, above - h, w, h},
             {right, below + h, w, h},
             {left, above - h, w, h},
             {left, below + h, w, h}}};
}

} // namespace

std::vector<std::optional<PixelRect>> placeLabels(const std::vector<LabelRequest>& requests, const PixelRect& area)
{
    std::vector<std::optional<PixelRect>> placed(requests.size());
    std::vector<PixelRect> taken;
    taken.reserve(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        // The first free candidate wins, so a label placed earlier can push a later one out.
        for (const PixelRect& spot : candidates(requests[i])) {
            if (!area.contains(spot))
                continue;
            bool free = true;
            for (const PixelRect& other : taken)
                free = free && !spot.overlaps(other);
            if (free) {
                placed[i] = spot;
                taken.push_back(spot);
                break;
            }
        }
    }
    return placed;
}

} // namespace orvex
