#include "spur_grid_view.h"

#include "fonts.h"
#include "grid_copy.h"
#include "main_layout.h"
#include "spur_grid_model.h"
#include "twips.h"

#include <QFontMetrics>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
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
    setStyleSheet("QTableView { gridline-color: #C0C0C0; background-color: #808080; }");
    setUpCells(this);
    // Selecting cells to copy them. A click puts the focus here, so that
    // Ctrl+C reaches the grid; Tab passes it by, as it always has.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    headerRow_ = addOverlay();
    headerColumn_ = addOverlay();
    corner_ = addOverlay();
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, headerRow_->horizontalScrollBar(), &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, headerColumn_->verticalScrollBar(), &QScrollBar::setValue);

    for (int col = 0; col < SpurGridModel::Size; ++col)
        applyColumnWidth(col, model_->columnWidthTwips(col));
    connect(model_, &SpurGridModel::columnWidthChanged, this, &SpurGridView::applyColumnWidth);
    connect(model_, &SpurGridModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) { fitColumns(from.column(), to.column()); });
    placeOverlays();
}

// Every view shows the same cells the same way; only the main one scrolls by
// itself.
void SpurGridView::setUpCells(QTableView* view)
{
    view->setModel(model_);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(twipsToWholePx(kRowHeightTwips));
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->setWordWrap(false);
    // A text wider than its cell is cut at the cell's edge, not shortened.
    view->setTextElideMode(Qt::ElideNone);
    view->setFont(font());
}

QTableView* SpurGridView::addOverlay()
{
    auto* overlay = new QTableView(this);
    setUpCells(overlay);
    overlay->setFrameShape(QFrame::NoFrame);
    overlay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    overlay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The wheel and clicks belong to the scrolling view underneath.
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    return overlay;
}

void SpurGridView::applyColumnWidth(int col, int twips)
{
    const int width = std::max(twipsToWholePx(twips), widestTextPx(col));
    if (headerRow_ && columnWidth(col) == width)
        return;
    for (QTableView* view : {static_cast<QTableView*>(this), headerRow_, headerColumn_, corner_})
        if (view)
            view->setColumnWidth(col, width);
    placeOverlays();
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

void SpurGridView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeOverlays();
}

void SpurGridView::updateGeometries()
{
    QTableView::updateGeometries();
    placeOverlays();
}

// The overlays cover the top row and left column of the viewport; the data
// cells slide under them, and at the top-left scroll position row 1 and
// column 1 start just past them, so every cell can be brought into view.
void SpurGridView::placeOverlays()
{
    if (!corner_)
        return;
    const QRect area = viewport()->geometry();
    // A cell's grid line lies inside its width and height.
    const int headerWidth = std::min(columnWidth(0), area.width());
    const int headerHeight = std::min(rowHeight(0), area.height());
    headerRow_->setGeometry(area.left(), area.top(), area.width(), headerHeight);
    headerColumn_->setGeometry(area.left(), area.top(), headerWidth, area.height());
    corner_->setGeometry(area.left(), area.top(), headerWidth, headerHeight);
    headerRow_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    headerColumn_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    corner_->raise();
}

} // namespace orvex
