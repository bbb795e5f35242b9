/*
 * Holds the spur grid as a fixed Size by Size table for Qt views. Each cell keeps its text and two
 * shades, and a separate product per cell is used only for tooltips. The model also keeps column
 * widths in twips and one highlighted cell. Setters act only on a real difference and notify views
 * through dataChanged. Between beginBatch and the matching endBatch, changed cells are gathered
 * into one rectangle that is reported once.
 */
#include "spur_grid_model.h"

#include "colours.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace orvex {

namespace {
constexpr int kDefaultWidthTwips = 650;
} // namespace

SpurGridModel::SpurGridModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    widthsTwips_.fill(kDefaultWidthTwips);
    // Headers are drawn like buttons, data cells like a text field.
    for (int i = 0; i < Size; ++i) {
        // Covers both the header row and the header column; cell (0, 0) is visited twice and set
        // the same way both times.
        for (Cell* header : {&cell(0, i), &cell(i, 0)}) {
            header->foreground = Shade::ButtonText;
            header->background = Shade::ButtonFace;
        }
    }
}

int SpurGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Size;
}

int SpurGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Size;
}

QVariant SpurGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !inside(index.row(), index.column()))
        return {};
    const Cell& c = cell(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(c.text);
    case Qt::ForegroundRole:
        return colorOf(c.foreground);
    case Qt::BackgroundRole:
        // highlighted_ holds the column as x and the row as y. The hover colour takes priority
        // over the cell's own background.
        if (highlighted_ == QPoint(index.column(), index.row()))
            return colours::HoverHighlight;
        return colorOf(c.background);
    case Qt::ToolTipRole: {
        const bool header = index.row() == 0 || index.column() == 0;
        if (header || !toolTipText_)
            return {};
        // The callback gets zero-based data coordinates: the cell at row 3, column 2 asks for
        // column 1, row 2, together with that cell's product.
        const QString tip = toolTipText_(index.column() - 1, index.row() - 1, products_[index.row() * Size + index.column()]);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::TextAlignmentRole: {
        // Numbers stand right, header texts left, as the grid shows them.
        const bool header = index.row() == 0 || index.column() == 0;
        return QVariant::fromValue(Qt::AlignVCenter | (header ? Qt::AlignLeft : Qt::AlignRight));
    }
    default:
        return {};
    }
}

Qt::ItemFlags SpurGridModel::flags(const QModelIndex& index) const
{
    // Output only: cells are selected to be copied, never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void SpurGridModel::setCellText(int row, int col, const std::string& text)
{
    // Out of range or unchanged text: no change and no signal.
    if (!inside(row, col) || cell(row, col).text == text)
        return;
    cell(row, col).text = text;
    changed(row, col, Qt::DisplayRole);
}

std::string SpurGridModel::cellText(int row, int col) const
{
    return inside(row, col) ? cell(row, col).text : std::string();
}

void SpurGridModel::setCellBackground(int row, int col, GridColor color)
{
    // Compared after mapping to a shade, so a colour already shown sends no signal.
    if (!inside(row, col) || cell(row, col).background == shadeOf(color))
        return;
    cell(row, col).background = shadeOf(color);
    changed(row, col, Qt::BackgroundRole);
}

void SpurGridModel::setCellForeground(int row, int col, GridColor color)
{
    if (!inside(row, col) || cell(row, col).foreground == shadeOf(color))
        return;
    cell(row, col).foreground = shadeOf(color);
    changed(row, col, Qt::ForegroundRole);
}

void SpurGridModel::setColumnWidth(int col, int twips)
{
    // Widths have their own signal instead of dataChanged, and they are never batched.
    if (col < 0 || col >= Size || widthsTwips_[col] == twips)
        return;
    widthsTwips_[col] = twips;
    emit columnWidthChanged(col, twips);
}

// Not shown by itself: no view needs telling.
void SpurGridModel::setCellProduct(int row, int col, const CellProduct& product)
{
    if (inside(row, col))
        products_[row * Size + col] = product;
}

CellProduct SpurGridModel::cellProduct(int row, int col) const
{
    return inside(row, col) ? products_[row * Size + col] : CellProduct{};
}

void SpurGridModel::setHighlightedCell(int row, int col)
{
    // A position outside the grid clears the highlight, which is then held as (-1, -1).
    const QPoint cell = inside(row, col) ? QPoint(col, row) : QPoint(-1, -1);
    if (cell == highlighted_)
        return;
    const QPoint old = highlighted_;
    highlighted_ = cell;
    // Both the cell losing the highlight and the one gaining it are repainted; an x below 0 marks
    // no cell.
    for (const QPoint& at : {old, cell})
        if (at.x() >= 0)
            emit dataChanged(index(at.y(), at.x()), index(at.y(), at.x()), {Qt::BackgroundRole});
}

int SpurGridModel::columnWidthTwips(int col) const
{
    return col >= 0 && col < Size ? widthsTwips_[col] : 0;
}

void SpurGridModel::beginBatch()
{
    ++batchDepth_;
}

void SpurGridModel::endBatch()
{
    // Only the outermost endBatch reports, and only if some cell changed; an endBatch without a
    // beginBatch does nothing. For example, changes at (2,3) and (5,1) are reported as rows 2 to
    // 5, columns 1 to 3, in one signal.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || dirty_.isNull())
        return;
    const QRect done = dirty_;
    dirty_ = QRect();
    // The batched signal carries no role list, so views refresh every role inside the rectangle.
    emit dataChanged(index(done.top(), done.left()), index(done.bottom(), done.right()));
}

bool SpurGridModel::inside(int row, int col)
{
    return row >= 0 && row < Size && col >= 0 && col < Size;
}

SpurGridModel::Shade SpurGridModel::shadeOf(GridColor color)
{
    switch (color) {
    case GridColor::White: return Shade::White;
    case GridColor::ButtonFace: return Shade::ButtonFace;
    case GridColor::Navy: return Shade::Navy;
    case GridColor::Green: return Shade::Green;
    }
    // Any value outside the four named colours falls back to the window shade.
    return Shade::Window;
}

QColor SpurGridModel::colorOf(Shade shade)
{
    const QPalette palette = QApplication::palette();
    switch (shade) {
    case Shade::Window: return palette.color(QPalette::Base);
    case Shade::WindowText: return palette.color(QPalette::Text);
    case Shade::ButtonFace: return palette.color(QPalette::Button);
    case Shade::ButtonText: return palette.color(QPalette::ButtonText);
    case Shade::White: return QColor(Qt::white);
    case Shade::Navy: return colours::Navy;
    case Shade::Green: return colours::Green;
    }
    return {};
}

void SpurGridModel::changed(int row, int col, int role)
{
    if (batchDepth_ > 0) {
        // Inside a batch the cell only widens the dirty rectangle; the role is dropped.
        dirty_ = dirty_.united(QRect(col, row, 1, 1));
        return;
    }
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, {role});
}

} // namespace orvex
