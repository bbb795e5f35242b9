/*
 * Supplies the text of two tool tips and the grid highlight. The constructor registers screenText
 * and cellText as callbacks on the analyzer widget and the grid model, and connects
 * hoveredLineChanged to highlight. Both texts are built by hoverText from a range note, an RF
 * heading and one reading per product, each carrying the session's level for its n, m pair. Every
 * session change ends any hover shown.
 */
#include "hover_command.h"

#include "analyzer_lines.h"
#include "analyzer_widget.h"
#include "product_readout.h"
#include "spur_grid_model.h"

namespace orvex {

HoverCommand::HoverCommand(AnalysisSession& session, AnalyzerWidget& analyzer, SpurGridModel& cells,
                           QObject* parent)
    : QObject(parent), session_(session), analyzer_(analyzer), cells_(cells)
{
    session_.addListener(*this);
    analyzer_.setHoverText([this](const std::vector<LineHit>& hits) { return screenText(hits); });
    cells_.setToolTipText([this](int n, int m, const CellProduct& product) { return cellText(n, m, product); });
    connect(&analyzer_, &AnalyzerWidget::hoveredLineChanged, this, &HoverCommand::highlight);
}

std::optional<std::string> HoverCommand::rangeNote() const
{
    // With no analysis yet there is no range note, and solvedState is not read.
    if (!session_.analysis())
        return std::nullopt;
    const SolvedState& solved = session_.solvedState();
    return displayRangeNote(solved.dispStart, solved.dispStop);
}

ProductReading HoverCommand::reading(int n, int m, ProductKind kind, float frequency) const
{
    return {n, m, kind, frequency, session_.levels().at(n, m)};
}

// The lines stand where the point on screen put them.
QString HoverCommand::screenText(const std::vector<LineHit>& hits) const
{
    const int point = session_.pointOnScreen();
    std::vector<ProductReading> products;
    // A point outside 0..MaxSteps has no row in the matrix, so the tip gets neither products nor a
    // heading.
    if (point >= 0 && point <= MaxSteps) {
        for (const LineHit& hit : hits) {
            const ProductLine& line = productLines()[hit.line];
            const bool sum = line.set == LineSet::Sum;
            // Sum lines read sumSpur and all others read diffSpur, at the point on screen.
            const float frequency = sum ? session_.matrix().sumSpur[point][line.n][line.m]
                                        : session_.matrix().diffSpur[point][line.n][line.m];
            products.push_back(
                reading(line.n, line.m, sum ? ProductKind::Sum : ProductKind::Difference, frequency));
        }
    }
    const auto heading = point >= 0 && point <= MaxSteps
        ? std::optional(rfPointHeading(session_.matrix().rfFreq[point], session_.unit()))
        : std::nullopt;
    return QString::fromStdString(hoverText(rangeNote(), heading, products, session_.unit()));
}

// The value the cell shows first: the difference wins the text when both are
// in range.
QString HoverCommand::cellText(int n, int m, const CellProduct& product) const
{
    std::vector<ProductReading> products;
    if (product.differenceInRange)
        products.push_back(reading(n, m, ProductKind::Difference, product.difference));
    if (product.sumInRange)
        products.push_back(reading(n, m, ProductKind::Sum, product.sum));
    // The heading appears only when the cell shows a product, and its RF is the cell's own rather
    // than the point on screen.
    const auto heading = product.shows() ? std::optional(rfPointHeading(product.rf, session_.unit())) : std::nullopt;
    return QString::fromStdString(hoverText(rangeNote(), heading, products, session_.unit()));
}

void HoverCommand::solved()
{
    analyzer_.endHover();
}

void HoverCommand::relevelled()
{
    analyzer_.endHover();
}

void HoverCommand::stepped(int /*point*/)
{
    analyzer_.endHover();
}

void HoverCommand::highlight(int line)
{
    // Any index outside the line table clears the highlight with -1, -1.
    if (line < 0 || line >= ProductLineCount) {
        cells_.setHighlightedCell(-1, -1);
        return;
    }
    const ProductLine& product = productLines()[line];
    // Each coordinate is one past the product's order: for n 2 and m 3 the call is (4, 3).
    cells_.setHighlightedCell(product.m + 1, product.n + 1);
}

} // namespace orvex
