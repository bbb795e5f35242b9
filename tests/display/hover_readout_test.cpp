#include "line_hit_test.h"
#include "product_readout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvex {
namespace {

// The screen of the window: 3615 x 1455 twips, the baseline at 1440.
constexpr ScreenArea kScreen{3615, 1455};
constexpr float kTolerance = 60; // four pixels

LinePlace standing(int line, float x, float yTop, bool visible = true)
{
    return {line, x, yTop, 1440, visible};
}

std::vector<int> linesHit(float x, float y, const std::vector<LinePlace>& places)
{
    std::vector<int> lines;
    for (const LineHit& hit : hitLines(x, y, places, kTolerance, kScreen))
        lines.push_back(hit.line);
    return lines;
}

TEST(LineHitTest, PositionsOnBetweenAndAroundLines)
{
    const std::vector<LinePlace> places = {
        standing(0, 1260, 444),           // 0 x 1 style: from Y 444 to the baseline
        standing(1, 1300, 240),           // 40 twips to its right, up to 0 dB
        standing(2, 1300, 800),           // drawn over line 1, lower top
        standing(3, 2000, 240, false),    // hidden: never placed yet
        standing(4, -180, 240),           // left of the screen
        standing(5, 3780, 240),           // right of the screen
        standing(6, 3615, 600),           // on the right edge: still seen
        standing(7, 2500, 1440),          // -100 dB: no length
        standing(8, 2800, 1600),          // below -100 dB: drawn under the baseline
        {9, 3000, -500, 1440, true},      // above the frame: the part inside counts
    };
    struct Case {
        const char* name;
        float x;
        float y;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"on a line", 1260, 900, {0, 2, 1}},
        {"between two lines, nearer the right", 1285, 900, {2, 1, 0}},
        {"on lines drawn over each other: the top one first", 1300, 900, {2, 1, 0}},
        {"above the lower line's top: the taller first", 1300, 500, {1, 0}},
        {"above two tops: the taller line is nearer", 1260, 400, {1, 0}},
        {"above a line's top, out of reach", 1260, 300, {1}},
        {"far between lines", 1700, 900, {}},
        {"on a hidden line", 2000, 900, {}},
        {"at the left edge, near a line left of the screen", 10, 900, {}},
        {"near the right edge", 3600, 900, {6}},
        {"where a zero-length line stands", 2500, 1440, {}},
        {"under the baseline, on the sliver the frame still shows", 2800, 1450, {8}},
        {"above the baseline, over a line drawn under it", 2800, 1300, {}},
        {"on a line reaching above the frame", 3000, 10, {9}},
        {"off the screen, over a line's X", 1260, 1500, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesHit(c.x, c.y, places), c.lines);
    }
}

TEST(LineHitTest, DistancesAreToTheVisiblePart)
{
    const std::vector<LinePlace> places = {standing(0, 1000, 600)};
    const auto beside = hitLines(1030, 900, places, kTolerance, kScreen);
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_FLOAT_EQ(beside[0].distance, 30);
    const auto aboveTop = hitLines(1030, 560, places, kTolerance, kScreen);
    ASSERT_EQ(aboveTop.size(), 1u);
    EXPECT_FLOAT_EQ(aboveTop[0].distance, 50) << "3-4-5 from the top end";
    EXPECT_TRUE(hitLines(1000, 900, places, 0, kScreen).size() == 1) << "exactly on it with no tolerance";
    EXPECT_TRUE(hitLines(1000, 900, places, kTolerance, ScreenArea{}).empty()) << "no screen, nothing to hit";
}

TEST(ProductReadout, Texts)
{
    EXPECT_EQ(productReadingText({3, 2, ProductKind::Difference, 37.4f, -68.0}, FreqUnit::GHz),
              "3 x 2 difference: 37.40 GHz, -68.0 dB");
    EXPECT_EQ(productReadingText({1, 1, ProductKind::Sum, 36.5f, 0.0}, FreqUnit::MHz), "1 x 1 sum: 36.50 MHz, 0.0 dB");
    EXPECT_EQ(productReadingText({0, 1, ProductKind::Sum, 650000, -17.26}, FreqUnit::KHz),
              "0 x 1 sum: 650000.00 KHz, -17.3 dB");
    EXPECT_EQ(productReadingText({7, 7, ProductKind::Sum, 1, std::nullopt}, FreqUnit::GHz),
              "7 x 7 sum: 1.00 GHz, no level");
    // Rounded from the level as shown elsewhere, its single's seven digits:
    // a conversion loss of 8.85 is held as 8.8500004, and the 0 x 1 level
    // -16.15 comes out as -16.1499996.
    EXPECT_EQ(productReadingText({0, 1, ProductKind::Sum, 12.5f, double(8.85f) - 25.0}, FreqUnit::GHz),
              "0 x 1 sum: 12.50 GHz, -16.2 dB");
    EXPECT_EQ(levelTenths(-0.04), "0.0");
    EXPECT_EQ(levelTenths(2.25), "2.3") << "half away from zero";
    EXPECT_EQ(levelTenths(-1e300), "-1E+300") << "beyond a single, not -inf";
    EXPECT_EQ(rfPointHeading(12.5f, FreqUnit::GHz), "At RF 12.5 GHz:");
}

TEST(ProductReadout, RangeNotes)
{
    EXPECT_FALSE(displayRangeNote(30, 50));
    const auto empty = displayRangeNote(40, 40);
    ASSERT_TRUE(empty);
    EXPECT_NE(empty->find("empty"), std::string::npos);
    EXPECT_NE(empty->find("40"), std::string::npos);
    const auto reversed = displayRangeNote(50, 30);
    ASSERT_TRUE(reversed);
    EXPECT_NE(reversed->find("reversed (stop 30 below start 50)"), std::string::npos);
    EXPECT_NE(reversed->find("mirrored"), std::string::npos);
}

} // namespace
} // namespace orvex
