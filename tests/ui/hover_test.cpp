#include "analyzer_commands_fixture.h"

#include "spur_grid_view.h"
#include "twips.h"

#include <QHelpEvent>
#include <QToolTip>

namespace orvex {
namespace {

class HoverTest : public AnalyzerCommandsTest {
protected:
    void TearDown() override
    {
        QToolTip::hideText();
        AnalyzerCommandsTest::TearDown();
    }

    // The tool tip event the application sends when the pointer rests.
    QString hoverScreen(QPoint at)
    {
        AnalyzerWidget& screen = window->analyzer();
        QHelpEvent help(QEvent::ToolTip, at, screen.mapToGlobal(at));
        QApplication::sendEvent(&screen, &help);
        // A tip that is not wanted is ignored; the old one fades by itself.
        return help.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    QPoint linePoint(const char* name, int y = 60) const
    {
        return QPoint(static_cast<int>(std::lround(twipsToPx(line(name).x1()))), y);
    }

    // A place on the screen at least `clear` pixels from every visible line.
    QPoint clearOfLines(int clear = 10) const
    {
        for (int x = 5; x < window->analyzer().width() - 5; ++x) {
            bool near = false;
            for (const LinePlace& place : window->analyzer().productPlaces())
                near = near || (place.visible && std::abs(twipsToPx(place.x) - x) < clear);
            if (!near)
                return QPoint(x, 60);
        }
        ADD_FAILURE() << "no clear place";
        return {};
    }

    QString cellTip(int row, int col) const
    {
        return window->gridCells().index(row, col).data(Qt::ToolTipRole).toString();
    }

    int lineIndex(const char* name) const
    {
        for (int i = 0; i < ProductLineCount; ++i)
            if (productLines()[i].name() == name)
                return i;
        return -1;
    }
};

// Start-up values, "+" shows RF 12.5: the 1 x 1 sum stands at 36.5 GHz.
TEST_F(HoverTest, OnALineTheTipNamesItsProductAndItIsEmphasised)
{
    solve();
    plus();
    const QString tip = hoverScreen(linePoint("Spurs1x1"));
    EXPECT_EQ(tip, "At RF 12.5 GHz:\n1 x 1 sum: 36.50 GHz, 0.0 dB");
    AnalyzerWidget& screen = window->analyzer();
    EXPECT_EQ(screen.hoveredLine(), lineIndex("Spurs1x1"));
    EXPECT_TRUE(line("Spurs1x1").isEmphasised());
    EXPECT_EQ(window->gridCells().highlightedCell(), QPoint(2, 2)) << "its grid cell, column 1xLO, row 1xRF";
    EXPECT_NE(window->gridCells().index(2, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

    // 2 x 1 difference, 48 - 12.5 = 35.5, at its level of -35 dB.
    EXPECT_EQ(hoverScreen(linePoint("Spur2x1")), "At RF 12.5 GHz:\n2 x 1 difference: 35.50 GHz, -35.0 dB");
    EXPECT_FALSE(line("Spurs1x1").isEmphasised()) << "one line at a time";
    EXPECT_TRUE(line("Spur2x1").isEmphasised());
    EXPECT_EQ(window->gridCells().highlightedCell(), QPoint(3, 2));

    // Between lines: no tip, nothing emphasised, no cell highlighted.
    EXPECT_EQ(hoverScreen(clearOfLines()), "");
    EXPECT_EQ(screen.hoveredLine(), -1);
    EXPECT_FALSE(line("Spur2x1").isEmphasised());
    EXPECT_EQ(window->gridCells().highlightedCell(), QPoint(-1, -1));
    EXPECT_EQ(window->gridCells().index(3, 2).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
}

TEST_F(HoverTest, NearLinesAreListedNearestFirst)
{
    solve();
    plus();
    // Three pixels right of the 1 x 1 sum (36.5); the 2 x 1 difference (35.5)
    // is 12 pixels left: out of reach.
    const QPoint at = linePoint("Spurs1x1") + QPoint(3, 0);
    const QStringList lines = hoverScreen(at).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[1], "1 x 1 sum: 36.50 GHz, 0.0 dB");
    for (const QString& text : lines)
        EXPECT_FALSE(text.startsWith("2 x 1 difference")) << text.toStdString();
}

TEST_F(HoverTest, BeforeAnyStepTheScreenSaysNothing)
{
    EXPECT_EQ(hoverScreen(QPoint(100, 60)), "");
    solve();
    EXPECT_EQ(hoverScreen(QPoint(100, 60)), "") << "lines still hidden";
}

TEST_F(HoverTest, GridCellsNameTheirProductAtTheirRFPoint)
{
    solve();
    // After a solve each cell holds its product at the last point it was in
    // range: the 2 x 1 difference 31.50 at RF 16.5, the 1 x 2 sum 49.80 at
    // RF 12.9.
    EXPECT_EQ(cellTip(2, 3), "At RF 16.5 GHz:\n2 x 1 difference: 31.50 GHz, -35.0 dB");
    EXPECT_EQ(cellTip(3, 2), "At RF 12.9 GHz:\n1 x 2 sum: 49.80 GHz, -68.0 dB");
    EXPECT_EQ(cellTip(0, 2), "") << "headers have no tip";
    EXPECT_EQ(cellTip(1, 1), "") << "an empty cell has none";

    plus();
    EXPECT_EQ(cellTip(2, 2), "At RF 12.5 GHz:\n1 x 1 sum: 36.50 GHz, 0.0 dB");
    // 0 x 2 at 25 is out of range at this point: the step emptied the cell.
    EXPECT_EQ(cellTip(3, 1), "");

    // Through the real view.
    auto* grid = window->findChild<SpurGridView*>("gridSpurs");
    const QRect cell = grid->visualRect(window->gridCells().index(2, 2));
    QHelpEvent help(QEvent::ToolTip, cell.center(), grid->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(grid->viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "At RF 12.5 GHz:\n1 x 1 sum: 36.50 GHz, 0.0 dB");
}

// Sum and difference both in range: the cell shows the difference, the tip
// names both, the shown one first.
TEST_F(HoverTest, ACellWithBothProductsNamesBoth)
{
    form().txtIFStart->setText("0");
    form().txtIFStop->setText("100");
    solve();
    plus();
    EXPECT_EQ(cellTip(2, 2), "At RF 12.5 GHz:\n1 x 1 difference: 11.50 GHz, 0.0 dB\n1 x 1 sum: 36.50 GHz, 0.0 dB");
}

TEST_F(HoverTest, AnEmptyOrReversedRangeIsSaid)
{
    const struct {
        const char* start;
        const char* stop;
        const char* word;
    } cases[] = {{"50", "30", "reversed"}, {"40", "40", "empty"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        SetUp();
        form().txtIFStart->setText(c.start);
        form().txtIFStop->setText(c.stop);
        solve();
        plus();
        EXPECT_TRUE(hoverScreen(clearOfLines()).contains(c.word));
        EXPECT_TRUE(cellTip(2, 2).contains(c.word));
        EXPECT_TRUE(cellTip(5, 5).contains(c.word)) << "said over an empty cell too";
        TearDown();
    }
}

// A click on the screen still switches the pointer readout.
TEST_F(HoverTest, AClickKeepsItsMeaning)
{
    solve();
    plus();
    hoverScreen(linePoint("Spurs1x1"));
    QTest::mouseClick(&window->analyzer(), Qt::LeftButton, {}, linePoint("Spurs1x1"));
    EXPECT_EQ(form().lblMOUSEPOINTER->text(), "0");
}

TEST_F(HoverTest, AStepEndsTheHover)
{
    solve();
    plus();
    hoverScreen(linePoint("Spurs1x1"));
    ASSERT_TRUE(line("Spurs1x1").isEmphasised());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::ControlModifier);
    EXPECT_FALSE(line("Spurs1x1").isEmphasised());
    EXPECT_EQ(window->gridCells().highlightedCell(), QPoint(-1, -1));
}

} // namespace
} // namespace orvex
