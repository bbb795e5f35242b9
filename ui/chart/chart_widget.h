#pragma once

#include "chart_scene.h"
#include "chart_view.h"

#include <QWidget>

#include <optional>

namespace orvex {

// The spur chart on screen. It paints through paintSpurChart and turns the
// mouse into view changes: the wheel zooms about the pointer, a drag pans, a
// double-click goes back to the display range; hovering a line shows what it
// is in a tooltip.
class ChartWidget : public QWidget {
    Q_OBJECT

public:
    // One wheel notch zooms by this factor.
    static constexpr double ZoomPerNotch = 1.25;

    explicit ChartWidget(QWidget* parent = nullptr);

    // What to show; null shows an empty chart. The content must outlive its
    // use here, until the next call.
    void setContent(const ChartContent* content);
    // A new home for the view (a new solve), shown at once.
    void setHome(const Span& home);

    ChartView& view() { return view_; }
    const ChartView& view() const { return view_; }
    // The scene last painted, and the text last shown for the pointer.
    const ChartScene& scene() const { return scene_; }
    const QString& hoverText() const { return hoverText_; }

    QSize sizeHint() const override { return {640, 420}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    double frequencyAt(double y) const;
    void drag(const QPointF& to);
    void hover(const QPointF& at);

    const ChartContent* content_ = nullptr;
    ChartView view_;
    ChartScene scene_;
    std::optional<QPointF> dragFrom_;
    QString hoverText_;
};

} // namespace orvex
