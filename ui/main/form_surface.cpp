/*
 * Draws the lines of a window under its child widgets, in the order they were added, so a later
 * line lies over an earlier one. The surface is each line's QObject parent.
 */
#include "form_surface.h"

#include "analyzer_paint.h"
#include "line_shape_object.h"

#include <QPainter>

namespace orvex {

FormSurface::FormSurface(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

LineShapeObject* FormSurface::addLine(const QString& name, const SceneLine& shape)
{
    auto* line = new LineShapeObject(name, shape, this);
    lines_.push_back(line);
    return line;
}

void FormSurface::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    for (const LineShapeObject* line : lines_) {
        const SceneLine& shape = line->shape();
        const auto px = linePx(shape);
        // A line that linePx cannot give in pixels is skipped, just as a hidden one is.
        if (!shape.visible || !px)
            continue;
        painter.setPen(QPen(shape.color, shape.widthPx, shape.dotted ? Qt::DotLine : Qt::SolidLine));
        painter.drawLine(*px);
    }
}

} // namespace orvex
