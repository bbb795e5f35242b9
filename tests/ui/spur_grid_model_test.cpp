#include "spur_grid.h"
#include "spur_grid_model.h"
#include "spur_grid_view.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScreen>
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
// wherever the data is scrolled: scrolled to the last row and column, the
// top and left edges still show header cells, their grid lines on the
// data's.
TEST_F(SpurGridModelTest, HeadersStayInViewWhileTheDataScrolls)
{
    grid.LayOut();
    grid.WriteHeaders(12, 12);
    grid.ClearCells();
    SpurGridView view(&cells);
    view.resize(337, 145); // 5055 x 2175 twips
    view.show();
    QApplication::processEvents();

    // A step at a time, as a drag on the scroll bars goes.
    for (int step = 1; step <= 10; ++step) {
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum() * step / 10);
        view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum() * step / 10);
        QApplication::processEvents();
    }
    ASSERT_GT(view.horizontalScrollBar()->value(), 0);
    ASSERT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_EQ(view.rowAt(view.viewport()->height() - 1), 14) << "the last row can be scrolled into view";
    EXPECT_EQ(view.columnAt(view.viewport()->width() - 1), 14);

    const QImage shot = view.viewport()->grab().toImage();
    const QRect last = view.visualRect(cells.index(14, 14));
    const QColor gridLine(0xC0, 0xC0, 0xC0);
    const int headerRowMiddle = view.rowHeight(0) / 2;
    const int headerColumnMiddle = view.columnWidth(0) / 2;
    ASSERT_NE(shot.pixelColor(last.center()), buttonFace()) << "a data cell";
    // The header cells' texts start at their left; their right and bottom
    // edges are bare background.
    EXPECT_EQ(shot.pixelColor(last.right(), headerRowMiddle), buttonFace()) << "header row over column 14";
    EXPECT_EQ(shot.pixelColor(last.right() + 1, headerRowMiddle), gridLine);
    EXPECT_EQ(shot.pixelColor(headerColumnMiddle, last.bottom()), buttonFace()) << "header column beside row 14";
    EXPECT_EQ(shot.pixelColor(headerColumnMiddle, last.bottom() + 1), gridLine);

    view.horizontalScrollBar()->setValue(0);
    view.verticalScrollBar()->setValue(0);
    const QRect firstData = view.visualRect(cells.index(1, 1));
    EXPECT_GE(firstData.x(), view.columnWidth(0)) << "data column 1 starts past the header column";
    EXPECT_GE(firstData.y(), view.rowHeight(0));
}

// A header cell that changes is drawn anew where it is frozen, not only
// where row 0 lies scrolled out of sight; a data cell that changes under the
// frozen row stays under it.
TEST_F(SpurGridModelTest, AChangedHeaderIsRedrawnWhileScrolled)
{
    grid.LayOut();
    grid.WriteHeaders(12, 12);
    grid.ClearCells();
    SpurGridView view(&cells);
    view.resize(337, 145);
    view.show();
    QApplication::processEvents();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_GT(view.verticalScrollBar()->value(), view.rowHeight(0)) << "row 0 is out of sight";

    const QRect column3 = view.visualRect(cells.index(1, 3));
    const QPoint inside = view.viewport()->mapTo(&view, QPoint(column3.right(), view.rowHeight(0) / 2));
    cells.setCellBackground(0, 3, GridColor::Navy);
    QApplication::processEvents();
    // What the screen shows, not a fresh drawing.
    const auto screenAt = [&view](QPoint at) { return view.screen()->grabWindow(view.winId()).toImage().pixelColor(at); };
    EXPECT_EQ(screenAt(inside), QColor(0, 0, 128));

    const int underHeader = view.rowAt(view.rowHeight(0) / 2);
    ASSERT_GT(underHeader, 0);
    cells.setCellBackground(underHeader, 3, GridColor::Green);
    QApplication::processEvents();
    EXPECT_EQ(screenAt(inside), QColor(0, 0, 128)) << "row " << underHeader << " changed under the header row";
}

} // namespace
} // namespace orvex
