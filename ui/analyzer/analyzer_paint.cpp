/*
 * Paints an AnalyzerScene into a target rectangle, scaling the frame's size (given in twips) onto
 * it: first the background, then the outline with its caption, then the lines. Each coordinate is
 * clamped to PaintLimitTwips before it becomes pixels, and a line with a NaN end point is not
 * painted. A line is skipped when its stroke bounds miss the exposed clip. Lines that are not
 * emphasised are painted first and emphasised ones after, so the hovered product lies on top.
 */
#include "analyzer_paint.h"

#include "twips.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

constexpr double CaptionIndentPx = 6;
constexpr double CaptionPaddingPx = 2;

QRectF strokeBounds(const QLineF& px, int widthPx)
{
    // Half the pen plus one pixel of margin: a 3 px emphasised line reaches 2.5 px beyond its end
    // points on every side.
    const double reach = widthPx / 2.0 + 1;
    return QRectF(px.p1(), px.p2()).normalized().adjusted(-reach, -reach, reach, reach);
}

std::optional<double> clampedPx(float twips)
{
    // An infinity clamps to the limit, but a NaN would pass std::clamp unchanged because every
    // comparison with it is false.
    if (std::isnan(twips))
        return std::nullopt;
    return twipsToPx(std::clamp(static_cast<double>(twips), -PaintLimitTwips, PaintLimitTwips));
}

// The frame's outline runs through the middle of its caption, which the
// caption interrupts. Measuring the caption shapes text, so it is done only
// when the caption is in the exposed part.
void paintOutline(QPainter& painter, const AnalyzerScene& scene, const QRectF& frame, const QRectF& exposed)
{
    const QFontMetricsF metrics(scene.captionFont);
    // The outline's top edge lies half a caption height down, floored, so the caption text is
    // centred on it.
    const double top = std::floor(metrics.height() / 2);
    painter.setPen(QPen(scene.border, 1));
    painter.drawRect(QRectF(frame.left(), top, frame.width() - 1, frame.height() - 1 - top));
    // Measuring the caption is skipped when the exposed part lies wholly below the caption's band
    // or right of the frame.
    if (exposed.top() >= metrics.height() || exposed.left() >= frame.width())
        return;
    // The caption box starts 6 px in and is 2 px wider than the text on each side; its background
    // fill breaks the outline under it.
    const QRectF caption(CaptionIndentPx, 0, metrics.horizontalAdvance(scene.caption) + 2 * CaptionPaddingPx,
                         metrics.height());
    if (!caption.intersects(exposed))
        return;
    painter.fillRect(caption, scene.background);
    painter.setFont(scene.captionFont);
    painter.setPen(scene.captionColor);
    painter.drawText(caption, Qt::AlignCenter, scene.caption);
}

void paintLine(QPainter& painter, const SceneLine& line, const QRectF& exposed)
{
    if (!line.visible)
        return;
    const std::optional<QLineF> px = linePx(line);
    if (!px || !strokeBounds(*px, line.paintedWidthPx()).intersects(exposed))
        return;
    painter.setPen(QPen(line.color, line.paintedWidthPx(), line.dotted ? Qt::DotLine : Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(*px);
}

} // namespace

std::optional<QLineF> linePx(const SceneLine& line)
{
    const auto x1 = clampedPx(line.x1);
    const auto y1 = clampedPx(line.y1);
    const auto x2 = clampedPx(line.x2);
    const auto y2 = clampedPx(line.y2);
    if (!x1 || !y1 || !x2 || !y2)
        return std::nullopt;
    return QLineF(*x1, *y1, *x2, *y2);
}

QRectF lineBoundsPx(const SceneLine& line)
{
    const std::optional<QLineF> px = linePx(line);
    return px ? strokeBounds(*px, line.paintedWidthPx()) : QRectF();
}

void paintAnalyzer(QPainter& painter, const AnalyzerScene& scene, const QRectF& target)
{
    const QRectF frame(QPointF(0, 0), QSizeF(twipsToPx(scene.sizeTwips.width()), twipsToPx(scene.sizeTwips.height())));
    if (frame.isEmpty() || target.isEmpty())
        return;
    painter.save();
    painter.translate(target.topLeft());
    // With this scale the same scene paints at any size, on screen or at print density, and
    // clipping to the frame keeps every stroke inside target.
    painter.scale(target.width() / frame.width(), target.height() / frame.height());
    painter.setClipRect(frame, Qt::IntersectClip);
    // The clip is read back after the transform, so it is in the frame's own pixels, the same
    // units that linePx and strokeBounds use.
    const QRectF exposed = painter.clipBoundingRect();
    // Axis-aligned lines stay crisp without antialiasing, as on a real screen.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(exposed, scene.background);
    paintOutline(painter, scene, frame, exposed);
    for (const SceneLine& line : scene.lines)
        if (!line.emphasised)
            paintLine(painter, line, exposed);
    for (const SceneLine& line : scene.lines)
        if (line.emphasised)
            paintLine(painter, line, exposed);
    painter.restore();
}

} // namespace orvex
