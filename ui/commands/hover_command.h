#pragma once

#include "analysis_session.h"
#include "grid_surface.h"
#include "line_hit_test.h"
#include "product_readout.h"

#include <QObject>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace orvex {

class AnalyzerWidget;
class SpurGridModel;

// The hover readouts: the analyzer screen's tool tip names the products
// under the pointer at the RF point on screen, the grid's names the product a
// cell shows at the RF point it was found at; both say when the solved display
// range is empty or reversed. The hovered line's grid cell is highlighted.
// Everything is read from the session: the RF point on screen, the matrix, the
// levels the lines stand at and the unit.
class HoverCommand : public QObject, private SessionListener {
    Q_OBJECT

public:
    HoverCommand(AnalysisSession& session, AnalyzerWidget& analyzer, SpurGridModel& cells,
                 QObject* parent = nullptr);

    QString screenText(const std::vector<LineHit>& hits) const;
    QString cellText(int n, int m, const CellProduct& product) const;

private:
    void highlight(int line);
    std::optional<std::string> rangeNote() const;
    ProductReading reading(int n, int m, ProductKind kind, float frequency) const;

    // The lines move or change height: a tip shown over them is stale.
    void solved() override;
    void relevelled() override;
    void stepped(int point) override;

    AnalysisSession& session_;
    AnalyzerWidget& analyzer_;
    SpurGridModel& cells_;
};

} // namespace orvex
