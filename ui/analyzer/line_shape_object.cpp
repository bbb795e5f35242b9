#include "line_shape_object.h"

#include "analyzer_paint.h"
#include "repaint_batch.h"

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

void LineShapeObject::setEmphasised(bool emphasised)
{
    if (shape_.emphasised == emphasised)
        return;
    shape_.emphasised = emphasised;
    reshaped(true);
}

void LineShapeObject::repaintNow()
{
    RepaintBatch::repaintNow(*owner_, takeDirty() + placed_);
}

QRect LineShapeObject::screenRect() const
{
    if (!shape_.visible)
        return {};
    return lineBoundsPx(shape_).toAlignedRect();
}

// The places in between (X1 set, X2 not yet) are never painted: only where the
// line was last painted and where it stands when the paint comes.
void LineShapeObject::reshaped(bool restyled)
{
    restyled_ = restyled_ || restyled;
    if (updatePosted_)
        return;
    updatePosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            updatePosted_ = false;
            const QRegion dirty = takeDirty();
            if (!dirty.isEmpty())
                owner_->update(dirty);
        },
        Qt::QueuedConnection);
}

QRegion LineShapeObject::takeDirty()
{
    const QRect now = screenRect();
    const QRegion dirty = (now != placed_ || restyled_) ? QRegion(placed_) + now : QRegion();
    placed_ = now;
    restyled_ = false;
    return dirty;
}

} // namespace orvex
