#pragma once

#include <QPointF>
#include <QRect>
#include <QRectF>

namespace orvex {

// Layouts are given in twips (1440 to the inch). They map to Qt logical
// pixels at 96 per inch, 15 twips to the pixel; Qt's high-DPI scaling takes it
// from there. This is the only place that knows the factor.
inline constexpr double TwipsPerPixel = 15.0;

constexpr double twipsToPx(double twips) { return twips / TwipsPerPixel; }
constexpr double pxToTwips(double px) { return px * TwipsPerPixel; }

// Whole logical pixels, rounded to the nearest.
int twipsToWholePx(int twips);

// Whole-pixel rectangle for placing a widget.
QRect twipsRect(int left, int top, int width, int height);
QRectF twipsRectF(double left, double top, double width, double height);
QPointF twipsPoint(double x, double y);

} // namespace orvex
