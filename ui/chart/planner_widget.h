#pragma once

#include "if_planner.h"

#include <QWidget>

#include <optional>

namespace orvex {

// The planner's bars on screen, painted through paintPlanner.
class PlannerWidget : public QWidget {
    Q_OBJECT

public:
    explicit PlannerWidget(QWidget* parent = nullptr);

    // Null shows nothing; the plan must outlive its use here.
    void setPlan(const IfPlan* plan, std::optional<std::size_t> chosenZone);

    QSize sizeHint() const override { return {640, 300}; }
    QSize minimumSizeHint() const override { return {240, 120}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const IfPlan* plan_ = nullptr;
    std::optional<std::size_t> chosen_;
};

} // namespace orvex
