#pragma once

#include "grid_surface.h"

#include <QAbstractTableModel>
#include <QPoint>
#include <QRect>

#include <array>
#include <functional>
#include <string>

namespace orvex {

// The 15 x 15 cells of gridSpurs, row 0 and column 0 the headers, as the
// grid operations write them: text (DisplayRole), text colour
// (ForegroundRole) and background (BackgroundRole). Column widths are kept in
// twips for the view. A data cell also knows which products it shows, for
// its tool tip (ToolTipRole), and one cell may be highlighted while its
// product is hovered on the analyzer screen.
class SpurGridModel : public QAbstractTableModel, public GridSurface {
    Q_OBJECT

public:
    static constexpr int Size = 15;

    explicit SpurGridModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setCellText(int row, int col, const std::string& text) override;
    std::string cellText(int row, int col) const override;
    void setCellBackground(int row, int col, GridColor color) override;
    void setCellForeground(int row, int col, GridColor color) override;
    void setColumnWidth(int col, int twips) override;
    void setCellProduct(int row, int col, const CellProduct& product) override;

    CellProduct cellProduct(int row, int col) const;

    // The tool tip of a data cell, from its product; none gives no tip.
    using ToolTipText = std::function<QString(int n, int m, const CellProduct& product)>;
    void setToolTipText(ToolTipText text) { toolTipText_ = std::move(text); }

    // One cell drawn highlighted; (-1, -1) for none.
    void setHighlightedCell(int row, int col);
    QPoint highlightedCell() const { return highlighted_; } // x = column, y = row

    int columnWidthTwips(int col) const;

    // A solve writes thousands of cells without returning to the event loop:
    // between these two calls the views hear of them once, at the end.
    void beginBatch();
    void endBatch();

signals:
    void columnWidthChanged(int col, int twips);

private:
    // The system colours stay names until painted, so that they follow the
    // palette.
    enum class Shade { Window, WindowText, ButtonFace, ButtonText, White, Navy, Green };

    struct Cell {
        std::string text;
        Shade foreground = Shade::WindowText;
        Shade background = Shade::Window;
    };

    static bool inside(int row, int col);
    static Shade shadeOf(GridColor color);
    static QColor colorOf(Shade shade);
    Cell& cell(int row, int col) { return cells_[row * Size + col]; }
    const Cell& cell(int row, int col) const { return cells_[row * Size + col]; }
    void changed(int row, int col, int role);

    std::array<Cell, Size * Size> cells_{};
    std::array<CellProduct, Size * Size> products_{};
    ToolTipText toolTipText_;
    QPoint highlighted_{-1, -1};
    std::array<int, Size> widthsTwips_{};
    int batchDepth_ = 0;
    QRect dirty_; // cells changed during the batch, x = column, y = row
};

// Holds a batch open for the length of a scope.
class GridBatch {
public:
    explicit GridBatch(SpurGridModel& model) : model_(model) { model_.beginBatch(); }
    ~GridBatch() { model_.endBatch(); }
    GridBatch(const GridBatch&) = delete;
    GridBatch& operator=(const GridBatch&) = delete;

private:
    SpurGridModel& model_;
};

} // namespace orvex
