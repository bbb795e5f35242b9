#pragma once

#include "colours.h"

#include <QColor>

// What the spur chart and the IF planner paint with. Sum and difference
// products keep the analyzer's navy and green.
namespace orvex::chart_colours {

inline constexpr QColor Paper{255, 255, 255};
inline constexpr QColor DisplayRange = colours::LightYellow; // as the analyzer screen
inline constexpr QColor FreeBandShade{200, 238, 200};             // clean RF bands within the range
inline constexpr QColor Grid{228, 228, 228};
inline constexpr QColor Frame{128, 128, 128};
inline constexpr QColor Text{0, 0, 0};
inline constexpr QColor Sum = colours::Navy;
inline constexpr QColor Difference = colours::Green;
inline constexpr QColor NoLevel{128, 128, 128}; // dashed
inline constexpr QColor Marker{255, 128, 128};  // the analyzer's markers, dashed here
inline constexpr QColor RfPoint{200, 0, 0};     // the RF point on the analyzer screen
inline constexpr QColor ChosenZone{120, 200, 120};

// A line's shade: its colour mixed with the paper, from FadedShade for a
// product below the threshold through WeakShade (weight 0) to full colour
// (weight 1); its width from ThinPx to ThinPx + ExtraPx.
inline constexpr double FadedShade = 0.18;
inline constexpr double WeakShade = 0.35;
inline constexpr double ThinPx = 1.0;
inline constexpr double ExtraPx = 2.0;

} // namespace orvex::chart_colours
