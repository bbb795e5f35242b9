#pragma once

#include <QColor>

// The colours the main window's labels, grid and analyzer screen share.
namespace orvex::colours {

inline constexpr QColor Navy{0, 0, 128};           // sum products
inline constexpr QColor Green{0, 128, 0};          // difference products
inline constexpr QColor LightYellow{255, 255, 192}; // analyzer screen and its labels
inline constexpr QColor HoverHighlight{204, 228, 255}; // the grid cell of a hovered product

} // namespace orvex::colours
