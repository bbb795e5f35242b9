/*
 * Turns the speed text into a wait per step in idle iterations, and iterations into clock time.
 */
#include "sweep_pacing.h"

#include "conversions.h"

#include <algorithm>
#include <cmath>

namespace orvex {

double sweepSpeed(std::string_view speedText)
{
    const std::optional<double> speed = readStrict(speedText);
    return speed && *speed != 0 ? *speed : FallbackSweepSpeed;
}

std::int64_t stepWaitIterations(double speed, int numSteps)
{
    const double points = double(std::max(numSteps, 0)) + 1;
    const double iterations = std::floor(PassWaitIterations / speed / points);
    // A negative speed gives a negative count and NaN fails every comparison, so both wait
    // nothing; speed 1000 over 11 points gives floor(227272.7) = 227272 iterations.
    if (!(iterations >= 0))
        return 0;
    return iterations >= double(MaxIdleIterations) ? MaxIdleIterations : std::int64_t(iterations);
}

std::chrono::nanoseconds idleTime(std::int64_t iterations)
{
    return iterations * IdleIteration;
}

} // namespace orvex
