#pragma once

#include <QTableView>

namespace orvex {

class SpurGridModel;

// gridSpurs: all 15 x 15 cells of the model, with the header row and column
// frozen while the data cells scroll under them. The view's own headers are
// not used: row 0 and column 0 are cells like the others, drawn again over
// the top and left edges of the viewport after the scrolled cells, lined up
// with the columns and rows they head.
//
// A column is at least as wide as the layout makes it and widens to its
// widest text, so that no number is shown with digits cut off; the grid
// scrolls to the columns that no longer fit.
//
// Cells can be selected with the mouse and the keys, and Ctrl+C copies them
// as tab-separated text for a spreadsheet.
class SpurGridView : public QTableView {
    Q_OBJECT

public:
    explicit SpurGridView(SpurGridModel* model, QWidget* parent = nullptr);

    SpurGridModel* gridModel() const { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void applyColumnWidth(int col, int twips);
    void fitColumns(int first, int last);
    int widestTextPx(int col) const;
    void repaintFrozenCells(const QModelIndex& topLeft);
    void paintFrozenCell(QPainter& painter, const QRegion& dirty, int row, int col, QPoint at);
    void copySelection();

    SpurGridModel* model_;
};

} // namespace orvex
