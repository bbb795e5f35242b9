#pragma once

#include <optional>

namespace orvex {

// The analyzer screen in twips: the display range spans X 0 to 3600, 0 dB
// lies at Y 240 and every dB is 12 twips further down, to the baseline at
// Y 1440 (-100 dB).
inline constexpr float ScreenWidthTwips = 3600;
inline constexpr float ZeroDbY = 240;
inline constexpr float TwipsPerDb = 12;
inline constexpr float BaselineY = 1440;
inline constexpr float MarkerTopY = 360;

// X of frequency f for the solved display range, unclamped: off-range
// frequencies land left of 0 or right of 3600 and the frame clips them.
// A zero-width range has no mapping: no value, and the caller draws nothing.
std::optional<float> FreqToX(float f, float dispStart, float dispStop);

// Y1 of a line whose product lies levelDb below (negative) or above the wanted
// 1 x 1 output; unclamped.
float LevelToY(double levelDb);

} // namespace orvex
