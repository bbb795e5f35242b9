#pragma once

#include <span>
#include <vector>

namespace orvex {

// Where one product line stands on the analyzer screen, in twips from the
// frame's top left: a vertical line at x from yTop to yBottom.
struct LinePlace {
    int line = 0; // index in productLines(); later lines are painted on top
    float x = 0;
    float yTop = 0;
    float yBottom = 0;
    bool visible = false;
};

// The part of the screen that shows lines: X 0 to width, Y 0 to height.
struct ScreenArea {
    float width = 0;
    float height = 0;
};

struct LineHit {
    int line = 0;
    float distance = 0; // twips from the pointer to the line's visible part
};

// The product lines within `tolerance` twips of the pointer (x, y), nearest
// first; of lines at the same distance, the one painted on top first. Only
// what the screen shows can be hit: hidden lines, lines of no length, lines
// standing left or right of the screen and the parts of a line above or
// below it are left out, and so is a pointer off the screen.
std::vector<LineHit> hitLines(float x, float y, std::span<const LinePlace> places, float tolerance,
                              const ScreenArea& area);

} // namespace orvex
