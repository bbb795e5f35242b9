#pragma once

#include "analyzer_scene.h"

#include <QLineF>
#include <QRectF>

#include <optional>

class QPainter;

namespace orvex {

// Painted coordinates are held within this many twips of the frame, so that
// an extreme level or frequency can never overflow the rasteriser; the line
// itself keeps its computed value.
inline constexpr double PaintLimitTwips = 100000;

// The line in logical pixels from the frame's top left, clamped to the paint
// limit; no value when an end point is not a number.
std::optional<QLineF> linePx(const SceneLine& line);

// Logical pixels the line may touch when painted: its end points widened by
// the pen and one pixel of margin. Empty when it has no paintable place.
QRectF lineBoundsPx(const SceneLine& line);

// Paints the screen into target (the frame's rectangle in the painter's
// logical coordinates, scaled to fit). Nothing is painted outside target, and
// only what meets the painter's current clip is drawn at all.
void paintAnalyzer(QPainter& painter, const AnalyzerScene& scene, const QRectF& target);

} // namespace orvex
