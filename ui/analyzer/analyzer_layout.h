#pragma once

#include "analyzer_geometry.h"
#include "colours.h"

#include <QColor>

#include <array>

namespace orvex::analyzer_layout {

// The analyzer screen Frame4, in twips (the main window places it).
inline constexpr int FrameWidth = 3615;
inline constexpr int FrameHeight = 1455;
inline constexpr const char* FrameCaption = "Spectrum Analyzer";

inline constexpr QColor Background = colours::LightYellow;
inline constexpr QColor GraticuleColor{224, 224, 224};
inline constexpr QColor SumColor = colours::Navy;
inline constexpr QColor DifferenceColor = colours::Green; // Spur6x5 included
inline constexpr QColor MarkerColor{255, 128, 128}; // light red

inline constexpr int GraticuleWidthPx = 1;
inline constexpr int ProductWidthPx = 2;
inline constexpr int MarkerWidthPx = 1;

struct LineEntry {
    const char* name;
    float x1;
    float y1;
    float x2;
    float y2;
};

// 0 dB down to -90 dB every 10 dB (the horizontals run past the right edge and
// are clipped there), then the ten frequency divisions.
inline constexpr std::array<LineEntry, 19> Graticule{{
    {"Line1", 0, 240, 4320, 240},
    {"Line2", 0, 360, 4320, 360},
    {"Line5", 0, 480, 4320, 480},
    {"Line4", 0, 600, 4320, 600},
    {"Line3", 0, 720, 4320, 720},
    {"Line6", 0, 840, 4320, 840},
    {"Line7", 0, 960, 4320, 960},
    {"Line8", 0, 1080, 4320, 1080},
    {"Line9", 0, 1200, 4320, 1200},
    {"Line10", 0, 1320, 4320, 1320},
    {"Line11", 360, 240, 360, 1440},
    {"Line12", 720, 240, 720, 1440},
    {"Line13", 1080, 240, 1080, 1440},
    {"Line14", 1440, 240, 1440, 1440},
    {"Line15", 1800, 240, 1800, 1440},
    {"Line16", 2160, 240, 2160, 1440},
    {"Line17", 2520, 240, 2520, 1440},
    {"Line18", 2880, 240, 2880, 1440},
    {"Line19", 3240, 240, 3240, 1440},
}};

// Hidden until the markers are first placed; only their X moves.
inline constexpr std::array<LineEntry, 2> Markers{{
    {"Mrkr1", 0, MarkerTopY, 0, BaselineY},
    {"Mrkr2", 0, MarkerTopY, 0, BaselineY},
}};

// Product lines stand on the baseline at X 0, hidden, at their initial level
// (the table in analyzer_lines.h).
inline constexpr float ProductX = 0;
inline constexpr float ProductY2 = BaselineY;

// The RF readout at the screen's top right.
struct LabelEntry {
    const char* name;
    int left;
    int top;
    int width;
    int height;
    const char* caption;
};
inline constexpr LabelEntry RfReadout{"lblRFANA", 2580, 0, 915, 195, "RF Frequency"};

} // namespace orvex::analyzer_layout
