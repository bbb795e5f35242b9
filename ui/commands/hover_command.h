#pragma once

#include "grid_surface.h"
#include "line_hit_test.h"

#include <QObject>
#include <QString>

#include <vector>

namespace orvex {

class AnalyzerWidget;
class SpurGridModel;
struct WindowState;

// The hover readouts: the analyzer screen's tool tip names the products
// under the pointer at the RF point on screen, the grid's names the product a
// cell shows at the RF point it was found at; both say when the solved display
// range is empty or reversed. The hovered line's grid cell is highlighted.
class HoverCommand : public QObject {
    Q_OBJECT

public:
    HoverCommand(const WindowState& state, AnalyzerWidget& analyzer, SpurGridModel& cells,
                 QObject* parent = nullptr);

    QString screenText(const std::vector<LineHit>& hits) const;
    QString cellText(int n, int m, const CellProduct& product) const;

private:
    void highlight(int line);

    const WindowState& state_;
    AnalyzerWidget& analyzer_;
    SpurGridModel& cells_;
};

} // namespace orvex
