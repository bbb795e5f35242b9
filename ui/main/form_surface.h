#pragma once

#include <QWidget>

#include <vector>

namespace orvex {

class LineShapeObject;
struct SceneLine;

// A window's client area that paints its line controls beneath its child
// widgets, the way a form draws its line shapes. The lines are objects named
// like controls, with end points in twips from the area's top left.
class FormSurface : public QWidget {
    Q_OBJECT

public:
    explicit FormSurface(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    LineShapeObject* addLine(const QString& name, const SceneLine& shape);
    const std::vector<LineShapeObject*>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<LineShapeObject*> lines_;
};

} // namespace orvex
