/*
 * Checks the analyzer screen mapping and the drawing of product lines. FreqToX maps a frequency in
 * the display range to an X across 3600 twips. LevelToY maps a dB level to Y at 12 twips per dB
 * below a top line at 240. lineHeightsFor turns a ProductLevels into one Y1 per levelled line.
 * productLines fixes the line names and drawing order, and AnalyzerDrawing writes readouts and
 * line moves to a FakeAnalyzerSurface whose recorded calls the tests compare in order.
 */
#include "analyzer_drawing.h"
#include "analyzer_geometry.h"
#include "analyzer_lines.h"
#include "fake_analyzer_surface.h"
#include "line_heights.h"

#include "product_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvex {
namespace {

using test::FakeAnalyzerSurface;
using Op = FakeAnalyzerSurface::Op;

TEST(FreqToX, MapsTheDisplayRangeOntoTheScreen)
{
    // (37 - 30) / (50 - 30) x 3600 = 1260. 29 and 51 lie outside the range and map past the edges
    // instead of being clamped.
    const struct {
        float f;
        float x;
    } rows[] = {{37, 1260}, {29, -180}, {51, 3780}, {30, 0}, {50, 3600}, {40, 1800}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.f);
        const std::optional<float> x = FreqToX(row.f, 30, 50);
        ASSERT_TRUE(x);
        EXPECT_EQ(*x, row.x);
    }
}

TEST(FreqToX, HasNoValueWithoutAMapping)
{
    // A range of no width has no mapping for any frequency, and a NaN frequency has none either.
    EXPECT_FALSE(FreqToX(37, 40, 40));
    EXPECT_FALSE(FreqToX(40, 40, 40));
    EXPECT_FALSE(FreqToX(std::numeric_limits<float>::quiet_NaN(), 30, 50));
}

TEST(FreqToX, AbsurdFrequenciesStayFiniteAndOffScreen)
{
    const float huge = std::numeric_limits<float>::max();
    const float inf = std::numeric_limits<float>::infinity();
    for (float f : {huge, inf, -huge}) {
        SCOPED_TRACE(f);
        // A range only 1e-30 wide would scale these frequencies toward infinity. The result must
        // still be finite and more than a thousand screen widths away.
        const std::optional<float> x = FreqToX(f, 0, 1e-30f);
        ASSERT_TRUE(x);
        EXPECT_TRUE(std::isfinite(*x));
        EXPECT_GT(std::abs(*x), 1000 * ScreenWidthTwips - 1);
    }
}

TEST(LevelToY, TwelveTwipsPerDbBelowTheTopLine)
{
    // Y = 240 - 12 x dB: 0 dB is the top line at 240, -100 dB is 1440, and +5 dB rises above it to
    // 180.
    EXPECT_EQ(LevelToY(0), 240);
    EXPECT_EQ(LevelToY(-100), 1440);
    EXPECT_EQ(LevelToY(-20), 480);
    EXPECT_EQ(LevelToY(5), 180);
    EXPECT_EQ(LevelToY(-120), 1680); // below the baseline: not clamped
    EXPECT_TRUE(std::isfinite(LevelToY(-1e308)));
    // A NaN level lands on the baseline.
    EXPECT_EQ(LevelToY(std::nan("")), BaselineY);
}

// Y1 of each line of both sets by product; 0 where the set has no line.
struct Heights {
    float sum[7][6]{};
    float diff[7][6]{};
};

// Scatters the flat list back into per-set grids indexed by n and m, so heights can be looked up
// by product; products not in the list stay 0.
Heights byProduct(const std::array<LineHeight, LevelledLineCount>& list)
{
    Heights h;
    for (const LineHeight& lh : list) {
        const ProductLine& line = productLines()[lh.line];
        (line.set == LineSet::Sum ? h.sum : h.diff)[line.n][line.m] = lh.y1;
    }
    return h;
}

TEST(LineHeights, StartUpLevelsOnBothSets)
{
    const auto list = lineHeightsFor(builtInLevels(LevelInputs{}));
    const Heights h = byProduct(list);
    const struct {
        int n;
        int m;
        float y1;
    } rows[] = {
        {0, 1, 444},  {1, 0, 288},  {2, 0, 408},  {3, 0, 648},  {4, 0, 624}, {5, 0, 528},
        {6, 0, 708},  {2, 1, 660},  {3, 1, 360},  {4, 1, 720},  {6, 1, 720}, {5, 1, 420},
        {0, 2, 996},  {1, 2, 1056}, {3, 2, 1056}, {5, 3, 852},  {0, 4, 1308}, {5, 4, 1248},
        {5, 5, 984},  {6, 5, 1284},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.n) + "x" + std::to_string(row.m));
        EXPECT_EQ(h.sum[row.n][row.m], row.y1);
        // Only products with n and m both at least 1 have a difference line, so only those are
        // checked in both sets.
        if (row.n >= 1 && row.m >= 1) {
            EXPECT_EQ(h.diff[row.n][row.m], row.y1);
        }
    }
}

TEST(LineHeights, EveryLineButTheTwoReferencesOnceWithOneHeightPerProduct)
{
    ProductLevels levels;
    // -(10n + m) gives every product its own level, so a height paired with the wrong product
    // shows up as a mismatch.
    for (int n = 0; n <= LevelMaxN; ++n)
        for (int m = 0; m <= LevelMaxM; ++m)
            levels.db[n][m] = -(10 * n + m); // a distinct level per product
    const auto list = lineHeightsFor(levels);

    std::set<int> seen;
    for (const LineHeight& lh : list) {
        const ProductLine& line = productLines()[lh.line];
        SCOPED_TRACE(line.name());
        EXPECT_TRUE(seen.insert(lh.line).second);
        EXPECT_FALSE(line.n == 1 && line.m == 1);
        EXPECT_EQ(lh.y1, LevelToY(*levels.db[line.n][line.m]));
    }
    // The table's 71 lines less the two 1x1 references, each seen once.
    EXPECT_EQ(seen.size(), 69u);
    EXPECT_FALSE(seen.count(productLineIndex(LineSet::Sum, 1, 1)));
    EXPECT_FALSE(seen.count(productLineIndex(LineSet::Difference, 1, 1)));
}

TEST(ProductLines, DrawingOrderOfAllLines)
{
    // Written out by hand: the difference set, then the RF harmonics, the LO
    // harmonics, and the sum set.
    const std::vector<std::string> expected = {
        "Spur1x1",  "Spur1x2",  "Spur1x3",  "Spur1x4",  "Spur1x5",
        "Spur2x1",  "Spur2x2",  "Spur2x3",  "Spur2x4",  "Spur2x5",
        "Spur3x1",  "Spur3x2",  "Spur3x3",  "Spur3x4",  "Spur3x5",
        "Spur4x1",  "Spur4x2",  "Spur4x3",  "Spur4x4",  "Spur4x5",
        "Spur5x1",  "Spur5x2",  "Spur5x3",  "Spur5x4",  "Spur5x5",
        "Spur6x1",  "Spur6x2",  "Spur6x3",  "Spur6x4",  "Spur6x5",
        "Spurs0x1", "Spurs0x2", "Spurs0x3", "Spurs0x4", "Spurs0x5",
        "Spurs1x0", "Spurs2x0", "Spurs3x0", "Spurs4x0", "Spurs5x0", "Spurs6x0",
        "Spurs1x1", "Spurs1x2", "Spurs1x3", "Spurs1x4", "Spurs1x5",
        "Spurs2x1", "Spurs2x2", "Spurs2x3", "Spurs2x4", "Spurs2x5",
        "Spurs3x1", "Spurs3x2", "Spurs3x3", "Spurs3x4", "Spurs3x5",
        "Spurs4x1", "Spurs4x2", "Spurs4x3", "Spurs4x4", "Spurs4x5",
        "Spurs5x1", "Spurs5x2", "Spurs5x3", "Spurs5x4", "Spurs5x5",
        "Spurs6x1", "Spurs6x2", "Spurs6x3", "Spurs6x4", "Spurs6x5",
    };
    // Guards that the hand-written list matches ProductLineCount before indexing it in the loop.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(ProductLineCount));
    for (int i = 0; i < ProductLineCount; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        const ProductLine& line = productLines()[i];
        EXPECT_EQ(line.name(), expected[i]);
        EXPECT_EQ(productLineIndex(line.set, line.n, line.m), i);
    }
    // 0x0 and a difference line with m of 0 do not exist, so their index is -1.
    EXPECT_EQ(productLineIndex(LineSet::Sum, 0, 0), -1);
    EXPECT_EQ(productLineIndex(LineSet::Difference, 1, 0), -1);
}

// A level source that holds nothing for a product (a measured table without
// it) shows its lines with no height rather than an old or made-up one.
TEST(LineHeights, AProductWithoutALevelStandsOnTheBaseline)
{
    // The reset entries stand for products the source lacks; 2x3 has lines in both sets, 0x5 only
    // in the sum set.
    ProductLevels levels = builtInLevels(LevelInputs{});
    levels.db[2][3].reset();
    levels.db[0][5].reset();
    std::map<std::string, float> y1;
    for (const LineHeight& lh : lineHeightsFor(levels))
        y1[productLines()[lh.line].name()] = lh.y1;
    EXPECT_EQ(y1.size(), 69u);
    EXPECT_EQ(y1["Spurs2x3"], BaselineY);
    EXPECT_EQ(y1["Spur2x3"], BaselineY);
    EXPECT_EQ(y1["Spurs0x5"], BaselineY);
    EXPECT_EQ(y1["Spurs2x2"], LevelToY(*levels.db[2][2])) << "the others keep theirs";
    EXPECT_EQ(lineHeightsFor(ProductLevels{})[0].y1, BaselineY) << "no level at all";
}

TEST(LineHeights, InitialHeightsFollowTheInitialLevels)
{
    // Heights before any relevel, from the fixed start levels; each noted dB gives 240 - 12 x dB,
    // so -90 dB gives 1320.
    const auto y1 = initialLineHeights();
    EXPECT_EQ(y1[productLineIndex(LineSet::Sum, 0, 1)], 480);         // -20
    EXPECT_EQ(y1[productLineIndex(LineSet::Sum, 1, 1)], 240);         // 0, the reference
    EXPECT_EQ(y1[productLineIndex(LineSet::Difference, 1, 1)], 240);
    EXPECT_EQ(y1[productLineIndex(LineSet::Sum, 6, 5)], 1320);        // -90
    EXPECT_EQ(y1[productLineIndex(LineSet::Difference, 2, 3)], 1080); // -70
}

class DrawingTest : public ::testing::Test {
protected:
    FakeAnalyzerSurface surface;
    AnalyzerDrawing drawing{surface};
    std::unique_ptr<SpurMatrix> matrix = std::make_unique<SpurMatrix>();
    // The same values as the default solve in the session tests: LO 24, 10 steps of 0.4, display
    // 30 to 50.
    SolvedState solved{24, 10, 0.4f, 30, 50};

    // Each product at its own frequency, so every line gets its own X.
    void fillPoint(int s)
    {
        // Sum lines sit at 30 + n + 0.1m and difference lines at 40 + n + 0.1m, so each gets its
        // own X. The 1x1 pair is set separately because its values also feed the IF readouts.
        matrix->rfFreq[s] = 13.3f;
        for (int n = 0; n <= MaxHarmonic; ++n) {
            for (int m = 0; m <= MaxHarmonic; ++m) {
                matrix->sumSpur[s][n][m] = 30 + n + 0.1f * m;
                matrix->diffSpur[s][n][m] = 40 + n + 0.1f * m;
            }
        }
        matrix->sumSpur[s][1][1] = 37.3f;
        matrix->diffSpur[s][1][1] = 10.7f;
    }
};

TEST_F(DrawingTest, ShowStepWritesReadoutsThenEveryLineInTableOrder)
{
    fillPoint(3);
    // Expected: three readouts (the difference and sum IF to two decimals, then RF with its unit),
    // followed by four calls per line in productLines order.
    drawing.ShowStep(*matrix, 3, solved, FreqUnit::GHz);

    std::vector<FakeAnalyzerSurface::Call> expected = {
        {Op::Readout, "lblIfDisFreq", 0, "10.70"},
        {Op::Readout, "lblIFSUM", 0, "37.30"},
        {Op::Readout, "lblRFANA", 0, "13.3 GHz"},
    };
    for (const ProductLine& line : productLines()) {
        const float f = line.set == LineSet::Sum ? matrix->sumSpur[3][line.n][line.m]
                                                 : matrix->diffSpur[3][line.n][line.m];
        const float x = *FreqToX(f, 30, 50);
        expected.push_back({Op::Visible, line.name(), 1, {}});
        expected.push_back({Op::X1, line.name(), x, {}});
        expected.push_back({Op::X2, line.name(), x, {}});
        expected.push_back({Op::Repaint, line.name(), 0, {}});
    }
    EXPECT_EQ(surface.calls, expected);
    EXPECT_EQ(surface.calls[3].target, "Spur1x1");
    EXPECT_EQ(surface.calls.back().target, "Spurs6x5");
    // The fake also keeps each line's last state, so the 1x1 sum line's X1 can be read back
    // directly.
    EXPECT_EQ(surface.line(productLineIndex(LineSet::Sum, 1, 1)).x1, *FreqToX(37.3f, 30, 50));
}

TEST_F(DrawingTest, PlaceMarkersStoresAndPlacesBoth)
{
    MarkerFreqs stored;
    // Both frequencies are stored in the caller's MarkerFreqs and drawn: 37 maps to 1260 and 40 to
    // 1800.
    drawing.PlaceMarkers(37, 40, stored, solved);
    EXPECT_EQ(stored.marker1, 37);
    EXPECT_EQ(stored.marker2, 40);
    const std::vector<FakeAnalyzerSurface::Call> expected = {
        {Op::Visible, "Mrkr1", 1, {}}, {Op::X1, "Mrkr1", 1260, {}}, {Op::X2, "Mrkr1", 1260, {}},
        {Op::Repaint, "Mrkr1", 0, {}}, {Op::Visible, "Mrkr2", 1, {}}, {Op::X1, "Mrkr2", 1800, {}},
        {Op::X2, "Mrkr2", 1800, {}},   {Op::Repaint, "Mrkr2", 0, {}},
    };
    EXPECT_EQ(surface.calls, expected);
}

TEST_F(DrawingTest, ZeroWidthRangeMovesNothingButTheReadouts)
{
    fillPoint(0);
    // With dispStop equal to dispStart, FreqToX has no value. Only the three readouts are written,
    // and the marker frequencies are still stored.
    solved.dispStop = solved.dispStart;
    MarkerFreqs stored;
    drawing.PlaceMarkers(37, 40, stored, solved);
    drawing.ShowStep(*matrix, 0, solved, FreqUnit::MHz);
    EXPECT_EQ(stored.marker2, 40);
    ASSERT_EQ(surface.calls.size(), 3u);
    EXPECT_EQ(surface.calls[2].text, "13.3 MHz");
    EXPECT_FALSE(surface.line(0).visible);
    EXPECT_FALSE(surface.markerState(0).visible);
}

TEST_F(DrawingTest, StepOutsideTheMatrixDrawsNothing)
{
    // Points past MaxSteps or below 0 draw nothing at all, readouts included. MaxSteps itself is a
    // valid point and draws 3 readouts plus 4 calls per line.
    drawing.ShowStep(*matrix, MaxSteps + 1, solved, FreqUnit::GHz);
    drawing.ShowStep(*matrix, -1, solved, FreqUnit::GHz);
    EXPECT_TRUE(surface.calls.empty());
    drawing.ShowStep(*matrix, MaxSteps, solved, FreqUnit::GHz);
    EXPECT_EQ(surface.calls.size(), 3u + 4 * ProductLineCount);
}

} // namespace
} // namespace orvex
