#include "spur_grid_view.h"

#include "fonts.h"
#include "grid_copy.h"
#include "grid_look.h"
#include "main_layout.h"
#include "spur_grid_model.h"
#include "twips.h"

#include <QFontMetrics>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace orvex {

namespace {

constexpr int kRowHeightTwips = 240;

} // namespace

SpurGridView::SpurGridView(SpurGridModel* model, QWidget* parent)
    : QTableView(parent), model_(model)
{
    setObjectName("gridSpurs");
    setFont(formFont(main_layout::FontFamily, main_layout::FontPoints));
    // Grid lines light grey; what lies beyond the last cell dark grey.
    applyGridLook(*this);
    // Hidden before the model comes, so that they never measure its cells.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(model_);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(twipsToWholePx(kRowHeightTwips));
    horizontalHeader()->setMinimumSectionSize(1);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // A text wider than its cell is cut at the cell's edge, not shortened.
    setTextElideMode(Qt::ElideNone);
    // Selecting cells to copy them. A click puts the focus here, so that
    // Ctrl+C reaches the grid; Tab passes it by, as it always has.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    for (int col = 0; col < SpurGridModel::Size; ++col)
        applyColumnWidth(col, model_->columnWidthTwips(col));
    connect(model_, &SpurGridModel::columnWidthChanged, this, &SpurGridView::applyColumnWidth);
    connect(model_, &SpurGridModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        fitColumns(from.column(), to.column());
        repaintFrozenCells(from);
    });
}

void SpurGridView::applyColumnWidth(int col, int twips)
{
    const int width = std::max(twipsToWholePx(twips), widestTextPx(col));
    if (columnWidth(col) != width)
        setColumnWidth(col, width);
}

void SpurGridView::fitColumns(int first, int last)
{
    for (int col = std::max(first, 0); col <= last && col < SpurGridModel::Size; ++col)
        applyColumnWidth(col, model_->columnWidthTwips(col));
}

// The text, the style's margin on either side of it and the grid line that
// lies inside the cell's width.
int SpurGridView::widestTextPx(int col) const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int row = 0; row < SpurGridModel::Size; ++row) {
        const QString text = model_->index(row, col).data(Qt::DisplayRole).toString();
        if (!text.isEmpty())
            widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    if (widest == 0)
        return 0;
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return widest + 2 * margin + 1;
}

void SpurGridView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SpurGridView::copySelection()
{
    QGuiApplication::clipboard()->setText(tabSeparatedCells(selectionModel()->selectedIndexes()));
}

// A changed header cell is drawn where it is frozen, not where the scrolled
// row 0 or column 0 lies.
void SpurGridView::repaintFrozenCells(const QModelIndex& topLeft)
{
    if (topLeft.row() == 0 || topLeft.column() == 0)
        viewport()->update();
}

// The frozen cells do not move with the scrolled ones, so the viewport is
// drawn afresh rather than shifted.
void SpurGridView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    viewport()->update();
}

// The scrolled cells first, then the header row and column over the top and
// left edges (each lined up with the cells it heads), then the corner. Only
// the frozen cells the event repaints are drawn: a step or a hover repaints
// a cell or two.
void SpurGridView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    QPainter painter(viewport());
    const QRegion& dirty = event->region();
    for (int col = 1; col < SpurGridModel::Size; ++col)
        paintFrozenCell(painter, dirty, 0, col, QPoint(columnViewportPosition(col), 0));
    for (int row = 1; row < SpurGridModel::Size; ++row)
        paintFrozenCell(painter, dirty, row, 0, QPoint(0, rowViewportPosition(row)));
    paintFrozenCell(painter, dirty, 0, 0, QPoint(0, 0));
}

// As the table draws a cell: its background, the delegate's text, and the
// grid line along its right and bottom edges. Header cells are never
// selected and never carry the focus.
void SpurGridView::paintFrozenCell(QPainter& painter, const QRegion& dirty, int row, int col, QPoint at)
{
    const QRect cell(at, QSize(columnWidth(col), rowHeight(row)));
    if (!dirty.intersects(cell))
        return;
    const int grid = showGrid() ? 1 : 0;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.state &= ~(QStyle::State_Active | QStyle::State_HasFocus | QStyle::State_Selected);
    option.rect = cell.adjusted(0, 0, -grid, -grid);
    painter.fillRect(option.rect, viewport()->palette().brush(viewport()->backgroundRole()));
    const QModelIndex index = model_->index(row, col);
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, &painter, this);
    itemDelegateForIndex(index)->paint(&painter, option, index);
    if (grid == 0)
        return;
    const QPen old = painter.pen();
    const auto gridColor = static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this));
    painter.setPen(QPen(QColor::fromRgba(gridColor), 1, gridStyle()));
    painter.drawLine(cell.left(), cell.bottom(), cell.right(), cell.bottom());
    painter.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
    painter.setPen(old);
}

} // namespace orvex
