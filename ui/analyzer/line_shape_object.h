#pragma once

#include "analyzer_scene.h"
#include "analyzer_surface.h"

#include <QObject>
#include <QRect>
#include <QRegion>

class QWidget;

namespace orvex {

// One line control of the analyzer screen: a named object whose end points
// (twips), visibility and style are properties, painted by its owner widget.
// repaintNow() paints the line's old and new place at once; a change that is
// not repainted at once is shown when the event loop next runs.
class LineShapeObject : public QObject, public LineShape {
    Q_OBJECT
    Q_PROPERTY(float x1 READ x1 WRITE setX1)
    Q_PROPERTY(float y1 READ y1 WRITE setY1)
    Q_PROPERTY(float x2 READ x2 WRITE setX2)
    Q_PROPERTY(float y2 READ y2 WRITE setY2)
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int penWidth READ penWidth WRITE setPenWidth)
    Q_PROPERTY(bool dotted READ isDotted WRITE setDotted)

public:
    // owner paints the line and becomes its QObject parent.
    LineShapeObject(const QString& name, const SceneLine& shape, QWidget* owner);

    float x1() const { return shape_.x1; }
    float y1() const { return shape_.y1; }
    float x2() const { return shape_.x2; }
    float y2() const { return shape_.y2; }
    bool isVisible() const { return shape_.visible; }
    QColor color() const { return shape_.color; }
    int penWidth() const { return shape_.widthPx; }
    bool isDotted() const { return shape_.dotted; }
    const SceneLine& shape() const { return shape_; }

    void setX1(float x) override;
    void setX2(float x) override;
    void setY1(float y) override;
    void setY2(float y);
    void setVisible(bool visible) override;
    void setColor(const QColor& color);
    void setPenWidth(int px);
    void setDotted(bool dotted);
    // Drawn wider and over the other lines (the hovered product).
    void setEmphasised(bool emphasised);
    bool isEmphasised() const { return shape_.emphasised; }

    // Synchronous repaint of the line's old and new place, nothing more.
    void repaintNow() override;

private:
    template <class T>
    void assign(T SceneLine::*field, const T& value, bool restyled);
    QRect screenRect() const;
    void reshaped(bool restyled);
    QRegion takeDirty();

    QWidget* owner_;
    SceneLine shape_;
    QRect placed_; // where the line was last painted, or is due to be
    bool restyled_ = false;
    bool updatePosted_ = false;
};

} // namespace orvex
