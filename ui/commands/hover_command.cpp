#include "hover_command.h"

#include "analyzer_lines.h"
#include "analyzer_widget.h"
#include "product_readout.h"
#include "spur_grid_model.h"
#include "window_state.h"

namespace orvex {

namespace {

std::optional<std::string> rangeNote(const WindowState& state)
{
    if (!state.hasSolved)
        return std::nullopt;
    return displayRangeNote(state.solved.dispStart, state.solved.dispStop);
}

ProductReading reading(const WindowState& state, int n, int m, ProductKind kind, float frequency)
{
    return {n, m, kind, frequency, state.levels.at(n, m)};
}

} // namespace

HoverCommand::HoverCommand(const WindowState& state, AnalyzerWidget& analyzer, SpurGridModel& cells, QObject* parent)
    : QObject(parent), state_(state), analyzer_(analyzer), cells_(cells)
{
    analyzer_.setHoverText([this](const std::vector<LineHit>& hits) { return screenText(hits); });
    cells_.setToolTipText([this](int n, int m, const CellProduct& product) { return cellText(n, m, product); });
    connect(&analyzer_, &AnalyzerWidget::hoveredLineChanged, this, &HoverCommand::highlight);
}

// The lines stand where the point on screen put them.
QString HoverCommand::screenText(const std::vector<LineHit>& hits) const
{
    const int point = state_.pointOnScreen;
    std::vector<ProductReading> products;
    if (point >= 0 && point <= MaxSteps) {
        for (const LineHit& hit : hits) {
            const ProductLine& line = productLines()[hit.line];
            const bool sum = line.set == LineSet::Sum;
            const float frequency = sum ? state_.matrix->sumSpur[point][line.n][line.m]
                                        : state_.matrix->diffSpur[point][line.n][line.m];
            products.push_back(
                reading(state_, line.n, line.m, sum ? ProductKind::Sum : ProductKind::Difference, frequency));
        }
    }
    const auto heading = point >= 0 && point <= MaxSteps
        ? std::optional(rfPointHeading(state_.matrix->rfFreq[point], state_.currentUnit))
        : std::nullopt;
    return QString::fromStdString(hoverText(rangeNote(state_), heading, products, state_.currentUnit));
}

// The value the cell shows first: the difference wins the text when both are
// in range.
QString HoverCommand::cellText(int n, int m, const CellProduct& product) const
{
    std::vector<ProductReading> products;
    if (product.differenceInRange)
        products.push_back(reading(state_, n, m, ProductKind::Difference, product.difference));
    if (product.sumInRange)
        products.push_back(reading(state_, n, m, ProductKind::Sum, product.sum));
    const auto heading = product.shows() ? std::optional(rfPointHeading(product.rf, state_.currentUnit)) : std::nullopt;
    return QString::fromStdString(hoverText(rangeNote(state_), heading, products, state_.currentUnit));
}

void HoverCommand::highlight(int line)
{
    if (line < 0 || line >= ProductLineCount) {
        cells_.setHighlightedCell(-1, -1);
        return;
    }
    const ProductLine& product = productLines()[line];
    cells_.setHighlightedCell(product.m + 1, product.n + 1);
}

} // namespace orvex
