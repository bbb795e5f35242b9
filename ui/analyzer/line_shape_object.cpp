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

// A change of place is painted where the line was and where it goes; a
// change of style also where it stays.
template <class T>
void LineShapeObject::assign(T SceneLine::*field, const T& value, bool restyled)
{
    shape_.*field = value;
    reshaped(restyled);
}

void LineShapeObject::setX1(float x) { assign(&SceneLine::x1, x, false); }
void LineShapeObject::setX2(float x) { assign(&SceneLine::x2, x, false); }
void LineShapeObject::setY1(float y) { assign(&SceneLine::y1, y, false); }
void LineShapeObject::setY2(float y) { assign(&SceneLine::y2, y, false); }
void LineShapeObject::setVisible(bool visible) { assign(&SceneLine::visible, visible, false); }
void LineShapeObject::setColor(const QColor& color) { assign(&SceneLine::color, color, true); }
void LineShapeObject::setPenWidth(int px) { assign(&SceneLine::widthPx, px, true); }
void LineShapeObject::setDotted(bool dotted) { assign(&SceneLine::dotted, dotted, true); }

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
