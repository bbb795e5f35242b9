/*
 * Paints an IF plan as a PlannerScene, which buildPlannerScene builds for the plot's pixel
 * rectangle. Free and chosen zones come first, as columns clipped to the plot. Next comes one row
 * of bars per spur, each labelled in the left margin, then the frame and IF-centre ticks shared
 * with the spur chart. The painter's state is saved and restored around it all, and the scene
 * painted is returned.
 */
#include "planner_paint.h"

#include "chart_colours.h"
#include "chart_paint.h"
#include "freq_unit.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace orvex {

namespace {

using namespace chart_colours;

constexpr double Pad = 6;

QRectF plannerPlotRect(const QRectF& target, const QFontMetricsF& metrics)
{
    // The left margin fits a sample row label plus Pad on each side; the bottom leaves two text
    // lines, for the tick texts and the axis title.
    const double left = metrics.horizontalAdvance(QStringLiteral("14x14 difference")) + 2 * Pad;
    return target.adjusted(left, Pad, -2 * Pad, -(2 * metrics.height() + 2 * Pad));
}

void paintZones(QPainter& p, const PlannerScene& s, const QRectF& plot)
{
    for (const Span& zone : s.zones)
        p.fillRect(QRectF(zone.low(), plot.top(), std::max(zone.high() - zone.low(), 1.0), plot.height()), FreeBandShade);
    if (s.chosen)
        p.fillRect(QRectF(s.chosen->low(), plot.top(), std::max(s.chosen->high() - s.chosen->low(), 1.0), plot.height()),
                   ChosenZone);
}

void paintRows(QPainter& p, const PlannerScene& s, const QRectF& plot, const QFontMetricsF& metrics)
{
    // The first row alone decides whether labels fit: with a 14-pixel font, rows 13 pixels high or
    // more are labelled.
    const bool labelled = !s.rows.empty() && s.rows.front().height >= metrics.height() - 1;
    for (const PlannerRow& row : s.rows) {
        ChartLine asLine;
        asLine.look = row.look;
        asLine.weight = row.weight;
        // The row takes the colour a chart line of the same look and weight would have, so both
        // views agree.
        const QColor colour = lineColour(asLine);
        // Rows taller than 4 pixels lose a pixel at top and bottom, which leaves a gap between
        // neighbouring rows.
        const double inset = row.height > 4 ? 1 : 0;
        for (const Span& bar : row.bars)
            p.fillRect(QRectF(bar.low(), row.top + inset, std::max(bar.high() - bar.low(), 1.0), row.height - 2 * inset),
                       colour);
        if (labelled) {
            p.setPen(Text);
            p.drawText(QRectF(0, row.top, plot.left() - Pad, row.height), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromStdString(row.text));
        }
    }
}

void paintAxis(QPainter& p, const PlannerScene& s, const QRectF& plot, const QRectF& target,
               const QFontMetricsF& metrics)
{
    paintFrameAndBottomTicks(p, plot, target, s.ticks, metrics);
    const double h = metrics.height();
    p.drawText(QRectF(plot.left(), plot.bottom() + h + 2, plot.width(), h), Qt::AlignCenter,
               QStringLiteral("IF centre"));
}

} // namespace

PlannerScene paintPlanner(QPainter& painter, const IfPlan& plan, std::optional<std::size_t> chosenZone,
                          const QRectF& target)
{
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const QRectF plot = plannerPlotRect(target, metrics);
    const PixelRect pixels{plot.left(), plot.top(), std::max(0.0, plot.width()), std::max(0.0, plot.height())};
    const PlannerScene scene = buildPlannerScene(plan, chosenZone, pixels);
    painter.fillRect(target, Paper);
    painter.save();
    painter.setClipRect(plot, Qt::IntersectClip);
    paintZones(painter, scene, plot);
    painter.restore();
    paintRows(painter, scene, plot, metrics);
    paintAxis(painter, scene, plot, target, metrics);
    painter.restore();
    return scene;
}

} // namespace orvex
