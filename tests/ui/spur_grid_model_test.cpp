#include "spur_grid.h"
#include "spur_grid_model.h"
#include "spur_grid_view.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QScrollBar>
#include <QSignalSpy>

namespace orvex {
namespace {

class SpurGridModelTest : public ::testing::Test {
protected:
    QString text(int row, int col) const { return cells.index(row, col).data(Qt::DisplayRole).toString(); }
    QColor background(int row, int col) const
    {
        return cells.index(row, col).data(Qt::BackgroundRole).value<QColor>();
    }
    QColor foreground(int row, int col) const
    {
        return cells.index(row, col).data(Qt::ForegroundRole).value<QColor>();
    }
    static QColor buttonFace() { return QApplication::palette().color(QPalette::Button); }

    SpurGridModel cells;
    SpurGrid grid{cells};
};

TEST_F(SpurGridModelTest, LayOutLeavesOnlyTheCornerAndAGreyZeroByZeroCell)
{
    QSignalSpy widths(&cells, &SpurGridModel::columnWidthChanged);
    grid.LayOut();

    EXPECT_EQ(cells.rowCount(), 15);
    EXPECT_EQ(cells.columnCount(), 15);
    EXPECT_EQ(text(0, 0), " NxM");
    EXPECT_EQ(background(1, 1), buttonFace());
    EXPECT_EQ(background(0, 3), buttonFace()) << "headers look like buttons";
    EXPECT_EQ(background(2, 2), QApplication::palette().color(QPalette::Base));
    EXPECT_EQ(cells.columnWidthTwips(0), 525);
    EXPECT_EQ(cells.columnWidthTwips(14), 650);
    EXPECT_FALSE(widths.isEmpty()) << "the view hears of column 0's width";
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            if (r != 0 || c != 0) {
                EXPECT_TRUE(text(r, c).isEmpty()) << r << "," << c;
            }
        }
    }
}

TEST_F(SpurGridModelTest, CellsCarryTheirColoursAsColours)
{
    grid.LayOut();
    cells.setCellForeground(3, 2, GridColor::Navy);
    cells.setCellForeground(3, 3, GridColor::Green);
    grid.ClearCells();

    EXPECT_EQ(foreground(3, 2), QColor(0, 0, 128));
    EXPECT_EQ(foreground(3, 3), QColor(0, 128, 0)) << "clearing leaves text colours";
    EXPECT_EQ(background(3, 3), QColor(Qt::white));
    EXPECT_EQ(background(14, 14), QColor(Qt::white));
    EXPECT_EQ(background(1, 1), buttonFace());
}

TEST_F(SpurGridModelTest, OutsideAddressesAreIgnored)
{
    cells.setCellText(-1, 0, "x");
    cells.setCellText(15, 3, "x");
    cells.setCellBackground(3, 15, GridColor::Navy);
    EXPECT_EQ(cells.cellText(15, 3), "");
    EXPECT_FALSE(cells.index(15, 3).isValid());
}

// A solve writes every cell many times; the views must hear of it once.
TEST_F(SpurGridModelTest, ABatchReportsItsCellsOnceAtTheEnd)
{
    QSignalSpy changes(&cells, &QAbstractItemModel::dataChanged);
    {
        const GridBatch batch(cells);
        cells.setCellText(2, 3, "40.50");
        cells.setCellForeground(5, 1, GridColor::Green);
        cells.setCellText(4, 7, "1.00");
        EXPECT_TRUE(changes.isEmpty());
    }
    ASSERT_EQ(changes.size(), 1);
    const auto from = changes[0][0].value<QModelIndex>();
    const auto to = changes[0][1].value<QModelIndex>();
    EXPECT_EQ(QPoint(from.column(), from.row()), QPoint(1, 2));
    EXPECT_EQ(QPoint(to.column(), to.row()), QPoint(7, 5));

    changes.clear();
    cells.setCellText(2, 3, "40.50");
    EXPECT_TRUE(changes.isEmpty()) << "rewriting the same text is no change";
    cells.setCellText(2, 3, "");
    EXPECT_EQ(changes.size(), 1);
}

// The header row and column stay in view, lined up with the data under them,
// wherever the data is scrolled.
TEST_F(SpurGridModelTest, HeadersStayInViewWhileTheDataScrolls)
{
    grid.LayOut();
    grid.WriteHeaders(12, 12);
    SpurGridView view(&cells);
    view.resize(337, 145); // 5055 x 2175 twips
    view.show();
    QApplication::processEvents();

    auto* headerRow = view.findChildren<QTableView*>().value(0);
    auto* headerColumn = view.findChildren<QTableView*>().value(1);
    ASSERT_TRUE(headerRow && headerColumn);

    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(view.horizontalScrollBar()->value(), 0);
    ASSERT_GT(view.verticalScrollBar()->value(), 0);

    EXPECT_EQ(headerRow->rowAt(0), 0);
    EXPECT_EQ(headerColumn->columnAt(0), 0);
    EXPECT_EQ(headerRow->visualRect(cells.index(0, 14)).x(), view.visualRect(cells.index(14, 14)).x());
    EXPECT_EQ(headerColumn->visualRect(cells.index(14, 0)).y(), view.visualRect(cells.index(14, 14)).y());
    EXPECT_EQ(view.rowAt(view.viewport()->height() - 1), 14) << "the last row can be scrolled into view";
    EXPECT_EQ(view.columnAt(view.viewport()->width() - 1), 14);

    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    const QRect firstData = view.visualRect(cells.index(1, 1));
    EXPECT_GE(firstData.x(), view.columnWidth(0)) << "data column 1 starts past the header column";
    EXPECT_GE(firstData.y(), view.rowHeight(0));
}

} // namespace
} // namespace orvex
