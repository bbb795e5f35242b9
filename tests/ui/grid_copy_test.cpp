#include "main_window_fixture.h"
#include "mixer_window.h"
#include "spur_grid_view.h"

#include <QCheckBox>
#include <QClipboard>
#include <QItemSelectionModel>

namespace orvex {
namespace {

// After the start-up solve the top-left of the grid reads:
//    NxM  0xLO  1xLO   2xLO
//   0xRF              48.00
//   1xRF        40.50  31.50
class GridCopyTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        solve();
        grid = window->findChild<SpurGridView*>("gridSpurs");
        ASSERT_NE(grid, nullptr);
        QGuiApplication::clipboard()->clear();
    }

    void click(int row, int col, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys, cell.center());
    }

    // Ctrl+C where the focus is, as the user presses it.
    static QString copied()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }

    SpurGridView* grid = nullptr;
};

TEST_F(GridCopyTest, CopiesTheSelectedBlockWithItsHeaders)
{
    const QAbstractItemModel& cells = *grid->model();
    grid->selectionModel()->select(QItemSelection(cells.index(0, 0), cells.index(2, 3)), QItemSelectionModel::Select);
    grid->setFocus(Qt::OtherFocusReason);

    EXPECT_EQ(copied(), " NxM\t0xLO\t1xLO\t2xLO\n"
                        "0xRF\t\t\t48.00\n"
                        "1xRF\t\t40.50\t31.50");
}

TEST_F(GridCopyTest, ClickAndShiftClickSelectForCtrlC)
{
    focusOn(form().txtMarker1);
    click(2, 2);
    click(1, 3, Qt::ShiftModifier);

    ASSERT_EQ(QApplication::focusWidget(), grid) << "a click puts the focus into the grid";
    EXPECT_EQ(copied(), "\t48.00\n40.50\t31.50");
}

// Cells between two picked ones keep their places, empty.
TEST_F(GridCopyTest, CellsLeftOutOfASelectionCopyEmpty)
{
    click(2, 2);
    click(1, 3, Qt::ControlModifier);

    EXPECT_EQ(copied(), "\t48.00\n40.50\t");
}

// The grid comes last in the focus chain; Tab from the last control before
// it still goes round to the first field, as it always has.
TEST_F(GridCopyTest, TabStillPassesTheGridBy)
{
    focusOn(form().chkUSERAREA);
    tabOut();
    EXPECT_EQ(QApplication::focusWidget(), form().txtLOFreq);
}

} // namespace
} // namespace orvex
