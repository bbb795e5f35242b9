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

// Coordinates are not clamped to the screen, only kept this far from it (a
// thousand screen widths) so that absurd inputs still give a finite number a
// widget can turn into pixels.
inline constexpr double OffScreenLimitTwips = 3'600'000;

// X of frequency f for the solved display range: (f - start) / (stop - start)
// x 3600, worked out in double and stored in single precision. Off-range
// frequencies land left of 0 or right of 3600 and the frame clips them.
// No value when stop equals start (a zero-width range has no mapping) or when
// f is not a number; the caller then leaves the line where it is.
std::optional<float> FreqToX(float f, float dispStart, float dispStop);

// Y1 of a line whose product lies levelDb below (negative) or above the wanted
// 1 x 1 output: 240 - 12 x levelDb, stored in single precision; not clamped to
// the screen. A level that is not a number gives the baseline.
float LevelToY(double levelDb);

} // namespace orvex
