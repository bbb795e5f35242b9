/*
 * Checks how SpurGrid writes spur values onto a fake 15 x 15 grid surface: column layout,
 * clearing, harmonic headers, and which sum or difference value and colour each cell gets for one
 * RF point. Each test calls the grid in the order the window does: LayOut and ClearCells before a
 * solve, WriteHeaders once the harmonic limits are known, then ShowPoint for each RF point. Cell
 * (m + 1, n + 1) holds the n x LO, m x RF product, and row 0 and column 0 hold the headers.
 * ShowPoint's last argument carries the display start and stop, the LO and RF harmonic limits and
 * the sum-only flag.
 */
#include "fake_grid_surface.h"
#include "spur_grid.h"

#include "analysis_setup.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace orvex {
namespace {

using test::FakeGridSurface;

// Each test gets its own surface, a grid bound to it, and a heap-held SpurMatrix that the tests
// fill cell by cell.
class GridTest : public ::testing::Test {
protected:
    FakeGridSurface surface;
    SpurGrid grid{surface};
    std::unique_ptr<SpurMatrix> matrix = std::make_unique<SpurMatrix>();

    // Checks a cell's text and, only when a colour is given, its foreground; nullopt skips the
    // colour check rather than expecting no colour.
    void expectCell(int row, int col, const std::string& text, std::optional<GridColor> colour)
    {
        SCOPED_TRACE("cell (" + std::to_string(row) + ", " + std::to_string(col) + ")");
        EXPECT_EQ(surface.cell(row, col).text, text);
        if (colour) {
            EXPECT_EQ(surface.cell(row, col).foreground, colour);
        }
    }
};

// "Solve  Matrix" from the start-up fields: layout, clear, solve, headers,
// then every RF point in turn without clearing.
class StartupSolveTest : public GridTest {
protected:
    void solve(const AnalysisSetup& setup)
    {
        // A failed ASSERT_TRUE below only returns from this helper, so the calling test's own
        // expectations still run against the grid as it stands.
        grid.LayOut();
        grid.ClearCells();
        auto planned = planSolve(setup);
        ASSERT_TRUE(std::holds_alternative<SolvePlan>(planned));
        const SolvePlan plan = std::get<SolvePlan>(planned);
        SolvedState state;
        applySolve(plan, *matrix, state);
        grid.WriteHeaders(plan.nMax, plan.mMax);
        // Points run from 0 through numSteps inclusive with step fill off, so each cell keeps the
        // last point whose value fell inside the display range.
        for (int k = 0; k <= state.numSteps; ++k)
            grid.ShowPoint(*matrix, k, false,
                           {state.dispStart, state.dispStop, plan.nMax, plan.mMax, setup.sumOnly});
    }
};

TEST_F(StartupSolveTest, HeadersNameTheSolvedHarmonics)
{
    // The default setup solves LO harmonics 0 to 6 and RF harmonics 0 to 5, so the headers end at
    // column 7 and row 6.
    solve(AnalysisSetup{});
    EXPECT_EQ(surface.cell(0, 0).text, " NxM");
    for (int n = 0; n <= 6; ++n)
        EXPECT_EQ(surface.cell(0, n + 1).text, std::to_string(n) + "xLO");
    for (int m = 0; m <= 5; ++m)
        EXPECT_EQ(surface.cell(m + 1, 0).text, std::to_string(m) + "xRF");
    EXPECT_EQ(surface.cell(0, 8).text, "");
    EXPECT_EQ(surface.cell(7, 0).text, "");
}

TEST_F(StartupSolveTest, CellsShowTheLastPointInRange)
{
    solve(AnalysisSetup{});
    expectCell(2, 2, "40.50", GridColor::Navy);  // 1 x 1 sum at the last point
    expectCell(2, 3, "31.50", GridColor::Green); // 2 x 1 difference 48 - 16.5
    expectCell(3, 2, "49.80", GridColor::Navy);  // 1 x 2 sum, last in range at point 1
    expectCell(3, 1, "33.00", GridColor::Navy);  // 0 x 2: text from the difference, colour from the sum
    expectCell(5, 1, "50.00", GridColor::Navy);  // 0 x 4 = 50, on the range's upper end
    // The 0 x 0 cell stays empty and grey, while cells that received a value have a White
    // background.
    expectCell(1, 1, "", std::nullopt);
    EXPECT_EQ(surface.cell(1, 1).background, GridColor::ButtonFace);
    expectCell(2, 1, "", std::nullopt);
    expectCell(1, 2, "", std::nullopt);
    EXPECT_EQ(surface.cell(2, 2).background, GridColor::White);
}

TEST_F(StartupSolveTest, SumOnlyWritesNoDifference)
{
    AnalysisSetup setup;
    setup.sumOnly = true;
    solve(setup);
    // With sumOnly the 2 x 1 difference, the only in-range value for that cell, is no longer
    // written.
    expectCell(2, 3, "", std::nullopt);
    expectCell(3, 1, "33.00", GridColor::Navy);
    // Green marks a difference-derived value, so no cell anywhere may have a Green foreground.
    for (int r = 1; r < FakeGridSurface::Size; ++r)
        for (int c = 1; c < FakeGridSurface::Size; ++c)
            EXPECT_NE(surface.cell(r, c).foreground, GridColor::Green) << r << ", " << c;
}

TEST_F(GridTest, LayOutSetsWidthsCornerAndGreyZeroCell)
{
    // Old text in every cell shows what LayOut rewrites: body cell (14, 14) is emptied, but header
    // cells other than the corner keep their text.
    surface.fillText("old");
    grid.LayOut();
    EXPECT_EQ(surface.columnWidths[0], 525);
    for (int c = 1; c < FakeGridSurface::Size; ++c)
        EXPECT_EQ(surface.columnWidths[c], 650);
    EXPECT_EQ(surface.cell(0, 0).text, " NxM");
    EXPECT_EQ(surface.cell(1, 1).background, GridColor::ButtonFace);
    EXPECT_EQ(surface.cell(14, 14).text, "");
    EXPECT_EQ(surface.cell(0, 3).text, "old"); // no headers at start-up
}

TEST_F(GridTest, ClearCellsKeepsHeadersAndTextColours)
{
    // Every cell, headers included, starts with text, and (4, 4) also gets a green foreground and
    // a grey background, so the test can see which attributes ClearCells resets.
    surface.fillText("old");
    surface.cell(4, 4).foreground = GridColor::Green;
    surface.cell(4, 4).background = GridColor::ButtonFace;
    grid.ClearCells();
    EXPECT_EQ(surface.cell(4, 4).text, "");
    EXPECT_EQ(surface.cell(4, 4).background, GridColor::White);
    EXPECT_EQ(surface.cell(4, 4).foreground, GridColor::Green);
    // (1, 1) is the 0 x 0 cell, which stays grey after clearing.
    EXPECT_EQ(surface.cell(1, 1).background, GridColor::ButtonFace);
    EXPECT_EQ(surface.cell(0, 5).text, "old");
    EXPECT_EQ(surface.cell(5, 0).text, "old");
}

TEST_F(GridTest, WriteHeadersReplacesEarlierHeaders)
{
    // Writing smaller limits after larger ones must empty the header cells past the new limits: LO
    // column 4 (3xLO) and RF row 3 (2xRF).
    grid.WriteHeaders(12, 12);
    grid.WriteHeaders(2, 1);
    EXPECT_EQ(surface.cell(0, 3).text, "2xLO");
    EXPECT_EQ(surface.cell(0, 4).text, "");
    EXPECT_EQ(surface.cell(2, 0).text, "1xRF");
    EXPECT_EQ(surface.cell(3, 0).text, "");
}

// One cell, one RF point: every row of the outcome table. The cell starts
// with an earlier point's text and no colour, so "none" shows as unchanged.
TEST_F(GridTest, OutcomeTable)
{
    struct Row {
        const char* name;
        bool sumIn;
        bool diffIn;
        bool sumOnly;
        std::string text;
        std::optional<GridColor> colour;
    };
    const Row rows[] = {
        {"sum only in range", true, false, false, "36.50", GridColor::Navy},
        {"sum only in range, SUM ONLY", true, false, true, "36.50", GridColor::Navy},
        {"difference only", false, true, false, "31.25", GridColor::Green},
        {"difference only, SUM ONLY", false, true, true, "7.00", std::nullopt},
        {"both: difference text, sum colour", true, true, false, "31.25", GridColor::Navy},
        {"both, SUM ONLY", true, true, true, "36.50", GridColor::Navy},
        {"neither", false, false, false, "7.00", std::nullopt},
        {"neither, SUM ONLY", false, false, true, "7.00", std::nullopt},
    };
    // n = 2 and m = 3 place the product at cell (4, 3). The range 30 to 50 accepts 36.5 and 31.25
    // and rejects 60 and 5.
    const int n = 2;
    const int m = 3;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh surface and grid for each row, so every row starts from the text "7.00" and no
        // colour.
        FakeGridSurface fresh;
        SpurGrid g(fresh);
        fresh.cell(m + 1, n + 1).text = "7.00";
        matrix->sumSpur[0][n][m] = row.sumIn ? 36.5f : 60.0f;
        matrix->diffSpur[0][n][m] = row.diffIn ? 31.25f : 5.0f;
        // Point 0 with step fill off, so a cell with nothing in range keeps its earlier text.
        g.ShowPoint(*matrix, 0, false, {30, 50, 6, 5, row.sumOnly});
        EXPECT_EQ(fresh.cell(m + 1, n + 1).text, row.text);
        EXPECT_EQ(fresh.cell(m + 1, n + 1).foreground, row.colour);
    }
}

TEST_F(GridTest, RangeEndsAreIncluded)
{
    // Products 1 x 0, 2 x 0 and 3 x 0 sit at both range ends and at the next float above 50. With
    // mMax 0 only row 1 is filled.
    matrix->sumSpur[0][1][0] = 30;
    matrix->sumSpur[0][2][0] = 50;
    matrix->sumSpur[0][3][0] = std::nextafter(50.0f, 100.0f);
    grid.ShowPoint(*matrix, 0, false, {30, 50, 3, 0, false});
    EXPECT_EQ(surface.cell(1, 2).text, "30.00");
    EXPECT_EQ(surface.cell(1, 3).text, "50.00");
    EXPECT_EQ(surface.cell(1, 4).text, "");
}

TEST_F(GridTest, ValuesAreFormattedWithTwoDecimals)
{
    const struct {
        float value;
        const char* text;
    } rows[] = {{36.5f, "36.50"}, {4000, "4000.00"}, {0.5f, "0.50"}, {13.7f, "13.70"}, {1.0f / 3, "0.33"}};
    // Each value goes to its own LO harmonic n in RF row 1, so after the loop n is the count of
    // values and n - 1 the highest harmonic filled.
    int n = 0;
    for (const auto& row : rows)
        matrix->sumSpur[0][n++][1] = row.value;
    grid.ShowPoint(*matrix, 0, false, {0, 5000, n - 1, 1, true});
    n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(surface.cell(2, ++n).text, row.text);
    }
}

TEST_F(GridTest, FillWithoutClearingKeepsTheLastPointInRange)
{
    // Every point from 0 to 10 holds 60, which is out of range, except point 2 (35) and point 5
    // (45). The cell ends with 45 because the later out-of-range points leave it untouched.
    for (int k = 0; k <= 10; ++k)
        matrix->sumSpur[k][1][1] = 60;
    matrix->sumSpur[2][1][1] = 35;
    matrix->sumSpur[5][1][1] = 45;
    for (int k = 0; k <= 10; ++k)
        grid.ShowPoint(*matrix, k, false, {30, 50, 6, 5, false});
    EXPECT_EQ(surface.cell(2, 2).text, "45.00");
}

TEST_F(GridTest, StepFillEmptiesTheBlockAndNothingBeyond)
{
    // Step fill with nMax 2 and mMax 1 empties rows 1 to 2 and columns 1 to 3 before writing. The
    // only in-range value, 40 at 1 x 0, lands in (1, 2).
    surface.fillText("9.99");
    matrix->sumSpur[4][1][0] = 40;
    grid.ShowPoint(*matrix, 4, true, {30, 50, 2, 1, false});
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(surface.cell(r, c).text, r == 1 && c == 2 ? "40.00" : "") << r << ", " << c;
    EXPECT_EQ(surface.cell(3, 1).text, "9.99");
    EXPECT_EQ(surface.cell(1, 4).text, "9.99");
    EXPECT_EQ(surface.cell(0, 1).text, "9.99");
}

TEST_F(GridTest, ZeroProductOnAGreyCell)
{
    // The range 0 to 10 takes in the 0 x 0 product, which is 0, so the grey cell gets navy text
    // and keeps its grey background.
    grid.LayOut();
    grid.ClearCells();
    grid.ShowPoint(*matrix, 0, false, {0, 10, 0, 0, false});
    EXPECT_EQ(surface.cell(1, 1).text, "0.00");
    EXPECT_EQ(surface.cell(1, 1).foreground, GridColor::Navy);
    EXPECT_EQ(surface.cell(1, 1).background, GridColor::ButtonFace);
}

// The fake fails the test on any write outside the 15 x 15 cells.
TEST_F(GridTest, NoInputReachesOutsideTheGrid)
{
    // Every product of every point is 1, so any cell that ShowPoint reaches would be written.
    for (int k = 0; k <= MaxSteps; ++k)
        for (int n = 0; n <= MaxHarmonic; ++n)
            for (int m = 0; m <= MaxHarmonic; ++m)
                matrix->sumSpur[k][n][m] = 1;
    // Limits past the grid are cut to its last row and column, where harmonic 13 sits at index 14.
    grid.WriteHeaders(40, 14);
    EXPECT_EQ(surface.cell(0, 14).text, "13xLO");
    EXPECT_EQ(surface.cell(14, 0).text, "13xRF");
    // nMax 14 and mMax 1000 stretch past the grid, yet only cells inside it are written, the last
    // being (14, 14).
    grid.ShowPoint(*matrix, MaxSteps, true, {0.5f, 2, 14, 1000, false});
    EXPECT_EQ(surface.cell(14, 14).text, "1.00");

    // A step index outside 0..MaxSteps or a negative harmonic limit must write nothing at all, not
    // even the step-fill clearing.
    const int before = surface.writes;
    grid.ShowPoint(*matrix, MaxSteps + 1, true, {0, 2, 6, 5, false});
    grid.ShowPoint(*matrix, -1, true, {0, 2, 6, 5, false});
    grid.ShowPoint(*matrix, 0, true, {0, 2, -1, 5, false});
    grid.ShowPoint(*matrix, 0, true, {0, 2, 6, -3, false});
    EXPECT_EQ(surface.writes, before);

    surface.fillText("old");
    // Negative limits still empty the earlier headers, here the first LO and RF header cells.
    grid.WriteHeaders(-1, -2);
    EXPECT_EQ(surface.cell(0, 1).text, "");
    EXPECT_EQ(surface.cell(1, 0).text, "");
}

} // namespace
} // namespace orvex
