#include "step_pointer.h"

#include "conversions.h"
#include "spur_matrix.h"

#include <algorithm>

namespace orvex {

namespace {

int lastPoint(int numSteps)
{
    return std::clamp(numSteps, 0, MaxSteps);
}

// A solve with fewer steps than the last one does not reset the pointer.
int freshPointer(int pointer, int last)
{
    return pointer > last + 1 ? 0 : pointer;
}

StepChoice choose(int pointer, int last)
{
    int point = pointer;
    if (pointer < 0)
        point = last;
    else if (pointer == last + 1)
        point = 0;
    return {point, point + 1};
}

} // namespace

StepChoice stepForward(int pointer, int numSteps)
{
    const int last = lastPoint(numSteps);
    return choose(freshPointer(pointer, last), last);
}

StepChoice stepBack(int pointer, int numSteps)
{
    const int last = lastPoint(numSteps);
    const int p = freshPointer(pointer, last);
    // After point 0, from start-up and from a negative pointer the step
    // wraps to the last point; only then is "- 2" safe from overflow.
    if (p <= 1)
        return choose(last, last);
    return choose(p - 2, last);
}

int stepPointerFromText(std::string_view text)
{
    return readInt16(text).value_or(0);
}

std::string stepPointerText(int pointer)
{
    return std::to_string(pointer);
}

} // namespace orvex
