#pragma once

#include "if_planner.h"
#include "planner_scene.h"

#include <QRectF>

#include <optional>

class QPainter;

namespace orvex {

// Paints the planner: the free IF centres shaded along the searched range,
// the chosen one stronger, and one row of bars per spur over the centres at
// which it falls into the IF band, in its colour and shaded by its level.
// The window, the printout and the picture export all come here.
PlannerScene paintPlanner(QPainter& painter, const IfPlan& plan, std::optional<std::size_t> chosenZone,
                          const QRectF& target);

} // namespace orvex
