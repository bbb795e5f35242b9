#include "chart_widget.h"

#include "chart_hover.h"
#include "chart_paint.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace orvex {

// Keeps the scene last painted, so that mouse events map pixels back to frequencies and lines.
// Wheel and drag turn heights into frequencies through the plot as last painted, and hover finds
// the line under the pointer and its RF from the x position. Each view change only schedules a
// repaint, which rebuilds scene_. Mouse tracking lets hover run with no button held, and
// paintEvent fills the whole widget each time, which the opaque-paint attribute relies on.
ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName("chartView");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartWidget::setContent(const ChartContent* content)
{
    content_ = content;
    // The lines painted were the old content's: until the next paint no line
    // is under the pointer. The plot stays for the pointer's frequency.
    scene_.lines.clear();
    update();
}

void ChartWidget::setHome(const Span& home)
{
    view_.setHome(home);
    update();
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!content_) {
        painter.fillRect(rect(), palette().window());
        // With no content the scene is emptied, so hover finds no line.
        scene_ = {};
        return;
    }
    scene_ = paintSpurChart(painter, *content_, view_.span(), QRectF(rect()));
}

// The frequency at a height of the widget, as last painted.
double ChartWidget::frequencyAt(double y) const
{
    const PixelRect& plot = scene_.plot;
    // Maps the plot's bottom to the view's low end and its top to the high end; before the first
    // paint it uses the default scene's plot.
    return AxisMap({view_.span().low(), view_.span().high()}, {plot.bottom(), plot.top}).toValue(y);
}

void ChartWidget::wheelEvent(QWheelEvent* event)
{
    // 120 angle units make one notch: one notch gives the factor 1.25, and minus one gives 1/1.25
    // = 0.8.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    view_.zoom(frequencyAt(event->position().y()), std::pow(ZoomPerNotch, notches));
    update();
    event->accept();
}

void ChartWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragFrom_ = event->position();
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (dragFrom_ && (event->buttons() & Qt::LeftButton))
        drag(event->position());
    else
        hover(event->position());
}

void ChartWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragFrom_.reset();
}

void ChartWidget::mouseDoubleClickEvent(QMouseEvent*)
{
    view_.reset();
    update();
}

// Dragging down shows higher frequencies: the chart follows the pointer.
void ChartWidget::drag(const QPointF& to)
{
    view_.pan(frequencyAt(dragFrom_->y()) - frequencyAt(to.y()));
    // The start moves to the pointer, so each move pans only by the frequency passed since the
    // previous move.
    dragFrom_ = to;
    update();
}

void ChartWidget::hover(const QPointF& at)
{
    const std::optional<std::size_t> under = content_ ? lineUnder(scene_, {at.x(), at.y()}) : std::nullopt;
    if (!under) {
        hoverText_.clear();
        QToolTip::hideText();
        return;
    }
    const Interval& band = content_->setup.rfBand;
    const PixelRect& plot = scene_.plot;
    // The RF comes from the solved RF band laid across the plot's width; the view's span maps only
    // heights here.
    const double rf = AxisMap({band.from, band.to}, {plot.left, plot.right()}).toValue(at.x());
    hoverText_ = QString::fromStdString(orvex::hoverText(*content_, scene_.lines[*under].line, rf));
    QToolTip::showText(mapToGlobal(at.toPoint()), hoverText_, this);
}

} // namespace orvex
