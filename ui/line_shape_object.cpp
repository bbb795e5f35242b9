/*
 * Wraps one SceneLine of a FormSurface in a named QObject whose setters change the line and mark
 * the owner's pixels dirty. Each setter hands off to reshaped, which adds the old and new bounds
 * to pending_ and schedules an update, while repaintNow paints pending_ plus the current place at
 * once and empties it. placed_ holds the rectangle last marked, which is empty while the line is
 * hidden.
 */
#include "line_shape_object.h"

#include "analyzer_paint.h"

#include <QWidget>

namespace orvex {

LineShapeObject::LineShapeObject(const QString& name, const SceneLine& shape, QWidget* owner)
    : QObject(owner), owner_(owner), shape_(shape)
{
    setObjectName(name);
    placed_ = screenRect();
}

void LineShapeObject::setX1(float x)
{
    shape_.x1 = x;
    reshaped(false);
}

void LineShapeObject::setX2(float x)
{
    shape_.x2 = x;
    reshaped(false);
}

void LineShapeObject::setY1(float y)
{
    shape_.y1 = y;
    reshaped(false);
}

void LineShapeObject::setY2(float y)
{
    shape_.y2 = y;
    reshaped(false);
}

void LineShapeObject::setVisible(bool visible)
{
    shape_.visible = visible;
    reshaped(false);
}

void LineShapeObject::setColor(const QColor& color)
{
    shape_.color = color;
    reshaped(true);
}

void LineShapeObject::setPenWidth(int px)
{
    shape_.widthPx = px;
    reshaped(true);
}

void LineShapeObject::setDotted(bool dotted)
{
    shape_.dotted = dotted;
    reshaped(true);
}

void LineShapeObject::repaintNow()
{
    // placed_ is added so that a call with nothing pending still redraws the line where it stands
    // now.
    const QRegion region = pending_ + placed_;
    pending_ = QRegion();
    if (!region.isEmpty())
        owner_->repaint(region);
}

QRect LineShapeObject::screenRect() const
{
    if (!shape_.visible)
        return {};
    return lineBoundsPx(shape_).toAlignedRect();
}

// Marks the old and the new place dirty, so that the change is shown on the
// next paint even if nobody asks for it at once.
void LineShapeObject::reshaped(bool restyled)
{
    const QRect now = screenRect();
    // A move that keeps the rounded bounds is skipped, but a style change always redraws.
    if (now == placed_ && !restyled)
        return;
    const QRegion dirty = QRegion(placed_) + now;
    placed_ = now;
    if (dirty.isEmpty())
        return;
    pending_ += dirty;
    owner_->update(dirty);
}

} // namespace orvex
