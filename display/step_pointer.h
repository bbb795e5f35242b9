#pragma once

#include <string>
#include <string_view>

namespace orvex {

// The RF point a "+" or "-" shows, and the step pointer it leaves behind
// (always point + 1).
struct StepChoice {
    int point;
    int pointer;
};

// The step pointer P is the point the next "+" shows; the RF points are 0 to
// numSteps. Both buttons first reset a pointer above numSteps + 1 (left over
// from a solve with more steps) to 0, and treat a negative numSteps (a solve
// that computed no point) as 0, so the point is always within 0 to numSteps
// and 0 to MaxSteps.

// "+": P < 0 shows the last point, P = numSteps + 1 wraps to point 0,
// otherwise point P.
StepChoice stepForward(int pointer, int numSteps);

// "-": the point before the one last shown. After point 0 (P = 1), and from
// P = 0 (start-up or after a sweep) and from a negative P, it wraps to the
// last point.
StepChoice stepBack(int pointer, int numSteps);

// The hidden label's text as a pointer: the number it holds, rounded; 0 when
// it holds none.
int stepPointerFromText(std::string_view text);
std::string stepPointerText(int pointer);

} // namespace orvex
