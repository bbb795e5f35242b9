/*
 * Keeps a borrowed pointer to a plan and the chosen zone, repaints on each setPlan, and draws
 * through paintPlanner, or fills its window colour while it has no plan.
 */
#include "planner_widget.h"

#include "planner_paint.h"

#include <QPainter>

namespace orvex {

PlannerWidget::PlannerWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName("plannerView");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlannerWidget::setPlan(const IfPlan* plan, std::optional<std::size_t> chosenZone)
{
    plan_ = plan;
    chosen_ = chosenZone;
    update();
}

void PlannerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!plan_) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    paintPlanner(painter, *plan_, chosen_, QRectF(rect()));
}

} // namespace orvex
