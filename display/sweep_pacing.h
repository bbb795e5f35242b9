#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

namespace orvex {

// A sweep's pace is given in idle iterations of a counted loop; it is kept by
// the clock instead, one iteration standing for this long, so that a pass
// takes the same time on every machine.
inline constexpr std::chrono::nanoseconds IdleIteration{400};

// Over one pass the steps wait this many iterations divided by the speed S.
inline constexpr double PassWaitIterations = 2'500'000'000.0;
// The pause after every pass.
inline constexpr std::int64_t PassPauseIterations = 950'000;
// Passes of one click with "1 Sweep" unchecked.
inline constexpr int MultiSweepPasses = 10;
// The start-up speed, used when the speed text is 0 or not a number.
inline constexpr double FallbackSweepSpeed = 1000;
// About 12 years: a wait long enough to mean "until stopped" that still fits
// the clock's arithmetic, for speeds just above 0.
inline constexpr std::int64_t MaxIdleIterations = 1'000'000'000'000'000;

// cboSweepSpeed's text read strictly; the fallback speed when it is 0 or not
// a number. A negative speed stays: it makes no wait at all.
double sweepSpeed(std::string_view speedText);

// The wait after each step: the whole part of (2,500,000,000 / speed) /
// (numSteps + 1) iterations, at most MaxIdleIterations, and none for a
// negative speed. A negative numSteps counts as 0.
std::int64_t stepWaitIterations(double speed, int numSteps);

std::chrono::nanoseconds idleTime(std::int64_t iterations);

} // namespace orvex
