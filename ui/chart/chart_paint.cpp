/*
 * Paints a spur chart scene onto any QPainter; buildChartScene builds the scene from the content,
 * the view and the plot's pixel rectangle. paintSpurChart sizes the plot from the font and builds
 * the scene, and may widen the left margin and build again. It then paints in layers: paper,
 * display band and free bands, grid, then lines, markers and labels clipped to the plot, and axes
 * last. A line's colour and width follow from its look, weight and faded flag, and the planner
 * reuses them along with the frame and tick painting.
 */
#include "chart_paint.h"

#include "chart_colours.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvex {

namespace {

using namespace chart_colours;

constexpr double Pad = 6;
constexpr double PointDashPx = 4; // half the dash of a product at one RF

// Gives the scene builder text sizes from the painter's font, 2 pixels wider than the advance as a
// margin. It keeps a reference, so the metrics must outlive it; both are locals of paintSpurChart.
class FontMeasure : public TextMeasure {
public:
    explicit FontMeasure(const QFontMetricsF& metrics) : metrics_(metrics) {}
    double width(const std::string& text) const override
    {
        return metrics_.horizontalAdvance(QString::fromStdString(text)) + 2;
    }
    double height() const override { return metrics_.height(); }

private:
    const QFontMetricsF& metrics_;
};

QRectF toQt(const PixelRect& r)
{
    return {r.left, r.top, r.width, r.height};
}

QColor mixWithPaper(const QColor& colour, double share)
{
    // Each channel is a linear blend rounded to nearest: with share 0.35, a channel of 0 over
    // paper 255 gives lround(255 × 0.65) = lround(165.75) = 166.
    const auto mix = [&](int c, int paper) { return static_cast<int>(std::lround(c * share + paper * (1 - share))); };
    return {mix(colour.red(), Paper.red()), mix(colour.green(), Paper.green()), mix(colour.blue(), Paper.blue())};
}

QColor baseColour(LineLook look)
{
    switch (look) {
    case LineLook::Sum: return Sum;
    case LineLook::Difference: return Difference;
    case LineLook::NoLevel: return NoLevel;
    }
    return NoLevel;
}

void paintBackground(QPainter& p, const ChartScene& s)
{
    const QRectF plot = toQt(s.plot);
    p.fillRect(plot, Paper);
    if (!s.displayBand)
        return;
    // The display band spans the plot's width and is placed vertically by its from and width,
    // already in pixels; free bands are painted only when it exists, and only within its height.
    const QRectF band(plot.left(), s.displayBand->from, plot.width(), s.displayBand->width());
    p.fillRect(band, DisplayRange);
    for (const Span& free : s.freeBands) {
        // A free band of no width still shows as a hairline.
        const double left = std::min(free.from, free.to);
        // A band whose from and to are reversed is still painted from its lesser edge; from 120 to
        // 120 gives a 1-pixel strip at x 120.
        const double width = std::max(std::abs(free.width()), 1.0);
        p.fillRect(QRectF(left, band.top(), width, band.height()).intersected(plot), FreeBandShade);
    }
}

void paintGrid(QPainter& p, const ChartScene& s)
{
    const QRectF plot = toQt(s.plot);
    p.setPen(QPen(Grid, 1));
    for (const AxisTick& t : s.rfTicks)
        p.drawLine(QPointF(t.pixel, plot.top()), QPointF(t.pixel, plot.bottom()));
    for (const AxisTick& t : s.frequencyTicks)
        p.drawLine(QPointF(plot.left(), t.pixel), QPointF(plot.right(), t.pixel));
}

// Lines of a pixel or less are drawn with a cosmetic pen: as sharp, and far
// quicker to stroke, dashed ones above all, than an antialiased wide pen.
// Flat caps halve the cost of the wide ones; the plot's edge cuts them anyway.
QPen linePen(const ChartLine& line)
{
    const double width = lineWidthPx(line);
    QPen pen(lineColour(line), width <= ThinPx ? 0.0 : width,
             line.look == LineLook::NoLevel ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
    // Example: weight 0.5 gives 1 + 2 × 0.5 = 2 pixels, an antialiased wide pen; weight 0 or a
    // faded line gives 1 pixel, a cosmetic pen of width 0.
    pen.setCosmetic(width <= ThinPx);
    return pen;
}

void paintLines(QPainter& p, const ChartScene& s)
{
    for (const ChartLine& line : s.lines) {
        const QPen pen = linePen(line);
        // Antialiasing follows each line's pen, so cosmetic lines stay sharp.
        p.setRenderHint(QPainter::Antialiasing, !pen.isCosmetic());
        p.setPen(pen);
        for (int i = 0; i < line.segmentCount; ++i) {
            const PixelSegment& seg = line.segments[i];
            if (seg.a.x == seg.b.x && seg.a.y == seg.b.y) {
                // An RF band of no width: each product is one point, shown
                // as a short dash at its frequency.
                p.drawLine(QPointF(seg.a.x - PointDashPx, seg.a.y), QPointF(seg.a.x + PointDashPx, seg.a.y));
                continue;
            }
            p.drawLine(QPointF(seg.a.x, seg.a.y), QPointF(seg.b.x, seg.b.y));
        }
    }
    // Switched off again so that the markers and labels painted next are not antialiased.
    p.setRenderHint(QPainter::Antialiasing, false);
}

void paintMarkersAndPoint(QPainter& p, const ChartScene& s)
{
    const QRectF plot = toQt(s.plot);
    p.setPen(QPen(Marker, 1, Qt::DashLine));
    for (double y : s.markers)
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    if (s.pointX) {
        p.setPen(QPen(RfPoint, 1.5));
        p.drawLine(QPointF(*s.pointX, plot.top()), QPointF(*s.pointX, plot.bottom()));
    }
}

void paintLabels(QPainter& p, const ChartScene& s)
{
    p.setPen(Text);
    for (const ChartLabel& label : s.labels) {
        const QRectF box = toQt(label.box);
        p.fillRect(box, QColor(255, 255, 255, 200));
        p.drawText(box, Qt::AlignCenter, QString::fromStdString(label.text));
    }
}

void paintAxes(QPainter& p, const ChartScene& s, const ChartContent& content, const QRectF& target,
               const QFontMetricsF& metrics)
{
    const QRectF plot = toQt(s.plot);
    paintFrameAndBottomTicks(p, plot, target, s.rfTicks, metrics);
    const double h = metrics.height();
    for (const AxisTick& t : s.frequencyTicks) {
        const QString text = QString::fromStdString(t.text);
        // Each frequency tick's text is right-aligned in a 200-pixel box that ends Pad to the left
        // of the plot, centred on the tick's height.
        p.drawText(QRectF(plot.left() - Pad - 200, t.pixel - h / 2, 200, h), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    const QString unit = QString::fromLatin1(unitText(content.unit).data());
    p.drawText(QRectF(plot.left(), plot.bottom() + h + 2, plot.width(), h), Qt::AlignCenter,
               QString("RF input (%1)").arg(unit));
    p.drawText(QRectF(plot.left(), plot.top() - h - 2, plot.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
               QString("Output frequency (%1)").arg(unit));
}

} // namespace

void paintFrameAndBottomTicks(QPainter& p, const QRectF& plot, const QRectF& target,
                              const std::vector<AxisTick>& ticks, const QFontMetricsF& metrics)
{
    p.setPen(QPen(Frame, 1));
    // With no brush, drawRect outlines the plot without covering what is painted in it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    p.setPen(Text);
    const double h = metrics.height();
    for (const AxisTick& t : ticks) {
        const QString text = QString::fromStdString(t.text);
        const double w = metrics.horizontalAdvance(text) + 1;
        // A number cut at the picture's edge would read as another number.
        const double left = std::max(target.left(), std::min(t.pixel - w / 2, target.right() - w));
        p.drawText(QRectF(left, plot.bottom() + 2, w, h), Qt::AlignCenter, text);
    }
}

QRectF chartPlotRect(const QRectF& target, const QFontMetricsF& metrics, double leftText)
{
    const double h = metrics.height();
    // The left margin fits the wider of leftText and a sample number's width, plus Pad on each
    // side. The top leaves one text line for the output title; the bottom leaves two, for the tick
    // texts and the RF title.
    const double left = std::max(leftText, metrics.horizontalAdvance(QStringLiteral("-0000.000"))) + 2 * Pad;
    return target.adjusted(left, h + 2 * Pad, -2 * Pad, -(2 * h + 2 * Pad));
}

QColor lineColour(const ChartLine& line)
{
    // Example: weight 0.5 gives a share of 0.35 + 0.65 × 0.5 = 0.675 of the base colour; a faded
    // line takes 0.18 whatever its weight.
    const double share = line.faded ? FadedShade : WeakShade + (1 - WeakShade) * line.weight;
    return mixWithPaper(baseColour(line.look), share);
}

double lineWidthPx(const ChartLine& line)
{
    return line.faded ? ThinPx : ThinPx + ExtraPx * line.weight;
}

ChartScene paintSpurChart(QPainter& painter, const ChartContent& content, const Span& view, const QRectF& target)
{
    painter.save();
    const QFontMetricsF metrics(painter.font());
    const FontMeasure measure(metrics);
    // Negative plot sizes, which come from a target smaller than its margins, are passed as 0.
    const auto sceneIn = [&](const QRectF& r) {
        return buildChartScene(content, view, {r.left(), r.top(), std::max(0.0, r.width()), std::max(0.0, r.height())},
                               measure);
    };
    QRectF plotRect = chartPlotRect(target, metrics);
    ChartScene scene = sceneIn(plotRect);
    // Zoomed in deep, the frequencies take more digits than the margin was
    // made for. Their ticks follow the plot's height alone, so a wider
    // margin keeps them.
    double widest = 0;
    for (const AxisTick& t : scene.frequencyTicks)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(t.text)));
    if (const QRectF wider = chartPlotRect(target, metrics, widest); wider.left() > plotRect.left()) {
        plotRect = wider;
        scene = sceneIn(plotRect);
    }

    // The whole target is filled, margins included, so nothing painted before shows through.
    painter.fillRect(target, Paper);
    paintBackground(painter, scene);
    paintGrid(painter, scene);
    painter.save();
    // The clip keeps wide lines, point dashes, markers and label boxes inside the plot; the axes
    // are painted after it is lifted.
    painter.setClipRect(plotRect, Qt::IntersectClip);
    paintLines(painter, scene);
    paintMarkersAndPoint(painter, scene);
    paintLabels(painter, scene);
    painter.restore();
    paintAxes(painter, scene, content, target, metrics);
    painter.restore();
    return scene;
}

} // namespace orvex
