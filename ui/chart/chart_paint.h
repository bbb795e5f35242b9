#pragma once

#include "chart_scene.h"
#include "chart_view.h"

#include <QColor>
#include <QRectF>

#include <vector>

class QFontMetricsF;
class QPainter;

namespace orvex {

// The plot inside a picture of the chart: room is left for the tick texts on
// the left (at least leftText wide) and below and for the axis titles.
QRectF chartPlotRect(const QRectF& target, const QFontMetricsF& metrics, double leftText = 0);

// The plot's frame, and under it each tick's text centred on its pixel, moved
// inward where it would stand out of the target: the chart's RF axis and the
// planner's IF axis alike.
void paintFrameAndBottomTicks(QPainter& p, const QRectF& plot, const QRectF& target,
                              const std::vector<AxisTick>& ticks, const QFontMetricsF& metrics);

// A line's colour and pen width as painted.
QColor lineColour(const ChartLine& line);
double lineWidthPx(const ChartLine& line);

// Paints the whole chart into target with the painter's font: the window, the
// printout and the picture export all come here. Returns the scene painted,
// for the pointer's hover.
ChartScene paintSpurChart(QPainter& painter, const ChartContent& content, const Span& view, const QRectF& target);

} // namespace orvex
