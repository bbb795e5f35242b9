#include "free_bands.h"
#include "conversions.h"
#include "spur_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace orvex {
namespace {

using reference::describe;
using reference::Level;

BandSetup makeSetup(double lo, Interval band, double low, double high, int nMax, int mMax,
                    std::initializer_list<Level> levels, bool sumOnly = false)
{
    BandSetup s;
    s.lo = lo;
    s.rfBand = band;
    s.dispLow = low;
    s.dispHigh = high;
    s.nMax = nMax;
    s.mMax = mMax;
    s.sumOnly = sumOnly;
    s.levels = reference::levelsOf(levels);
    return s;
}

struct Expected {
    double from;
    double to;
    std::string below;
    std::string above;
};

struct BandCase {
    const char* name;
    BandSetup setup;
    SpurCriteria criteria;
    std::vector<Expected> bands;
};

const SpurCriteria KnownOnly{-100, true};

// Worked by hand. Where a row lists few levels and counts known levels only,
// those products alone are spurs.
const BandCase Cases[] = {
    {"FoldInsideTheBandRangeFromZero", makeSetup(10, {0, 10}, 0, 2, 1, 2, {{1, 2, -50}}), KnownOnly,
     // |10 - 2 RF| <= 2 for RF 4 to 6, the fold at 5
     {{0, 4, "-", "1x2 diff"}, {6, 10, "1x2 diff", "-"}}},
    {"FoldInsideTheBandRangeAboveZero", makeSetup(10, {0, 10}, 1, 2, 1, 2, {{1, 2, -50}}), KnownOnly,
     // within 1 to 2 for RF 4 to 4.5 and 5.5 to 6: free again around the fold
     {{0, 4, "-", "1x2 diff"}, {4.5, 5.5, "1x2 diff", "1x2 diff"}, {6, 10, "1x2 diff", "-"}}},
    {"FoldTouchesARangeOfNoWidth", makeSetup(10, {0, 10}, 0, 0, 1, 2, {{1, 2, -50}}), KnownOnly,
     {{0, 5, "-", "1x2 diff"}, {5, 10, "1x2 diff", "-"}}},
    {"ConstantNx0InRangeClosesEverything", makeSetup(10, {1, 3}, 15, 25, 2, 1, {{2, 0, -20}}), KnownOnly, {}},
    {"ConstantNx0OutOfRangeClosesNothing", makeSetup(10, {1, 3}, 21, 25, 2, 1, {{2, 0, -20}}), KnownOnly,
     {{1, 3, "-", "-"}}},
    {"BandOfNoWidthFree", makeSetup(10, {2, 2}, 11, 13, 1, 2, {{1, 2, -30}}), KnownOnly, {{2, 2, "-", "-"}}},
    {"BandOfNoWidthClosed", makeSetup(10, {2, 2}, 13, 15, 1, 2, {{1, 2, -30}}), KnownOnly, {}},
    {"TouchesTheRangeAtTheBandStart", makeSetup(24, {12.5, 16.5}, 30, 50, 0, 4, {{0, 4, -89}}), KnownOnly,
     // 4 x 12.5 is exactly 50
     {{12.5, 16.5, "0x4 sum", "-"}}},
    {"TouchesTheRangeAtTheBandStop", makeSetup(24, {12.5, 16.5}, 66, 80, 0, 4, {{0, 4, -89}}), KnownOnly,
     {{12.5, 16.5, "-", "0x4 sum"}}},
    {"StrongerOfTwoNamedAtASharedEdge",
     makeSetup(10, {0, 10}, 14, 16, 2, 2,
               {{0, 1, -10}, {0, 2, -20}, {1, 0, -10}, {1, 1, 0}, {1, 2, -30}, {2, 0, -10}, {2, 1, -40}, {2, 2, -25}}),
     KnownOnly,
     // 1x2 sum and 2x2 diff both for RF 2 to 3, 2x1 diff 4 to 6, 0x2 sum 7 to 8
     {{0, 2, "-", "2x2 diff"}, {3, 4, "2x2 diff", "2x1 diff"}, {6, 7, "2x1 diff", "0x2 sum"}, {8, 10, "0x2 sum", "-"}}},
    {"SumOnlyLeavesTheDifferencesOut",
     makeSetup(10, {0, 10}, 14, 16, 2, 2,
               {{0, 1, -10}, {0, 2, -20}, {1, 0, -10}, {1, 1, 0}, {1, 2, -30}, {2, 0, -10}, {2, 1, -40}, {2, 2, -25}},
               true),
     KnownOnly, {{0, 2, "-", "1x2 sum"}, {3, 7, "1x2 sum", "0x2 sum"}, {8, 10, "0x2 sum", "-"}}},
    {"WantedOneByOneNeverCloses", makeSetup(10, {1, 3}, 8, 12, 1, 1, {{1, 1, 0}, {1, 0, -50}, {0, 1, -20}}),
     SpurCriteria{-40, true}, {{1, 3, "-", "-"}}},
    {"WeakProductClosesBelowALowerThreshold", makeSetup(10, {1, 3}, 8, 12, 1, 1, {{1, 1, 0}, {1, 0, -50}, {0, 1, -20}}),
     SpurCriteria{-60, true}, {}},
    {"ProductWithoutLevelCountsByDefault", makeSetup(10, {1, 3}, 8, 12, 1, 1, {{1, 1, 0}}), SpurCriteria{-100, false},
     {}},
    {"ProductWithoutLevelIgnoredWhenKnownOnly", makeSetup(10, {1, 3}, 8, 12, 1, 1, {{1, 1, 0}}), KnownOnly,
     {{1, 3, "-", "-"}}},
    {"InvertedDisplayRangeAdmitsNothing", makeSetup(10, {1, 3}, 25, 15, 2, 1, {}), SpurCriteria{}, {{1, 3, "-", "-"}}},
};

class FreeBandsTest : public testing::TestWithParam<BandCase> {};

TEST_P(FreeBandsTest, MatchesTheHandWorkedBands)
{
    const BandCase& c = GetParam();
    const std::vector<FreeBand> bands = freeBands(c.setup, c.criteria);
    ASSERT_EQ(bands.size(), c.bands.size());
    for (std::size_t i = 0; i < bands.size(); ++i) {
        SCOPED_TRACE("band " + std::to_string(i));
        EXPECT_DOUBLE_EQ(bands[i].rf.from, c.bands[i].from);
        EXPECT_DOUBLE_EQ(bands[i].rf.to, c.bands[i].to);
        EXPECT_EQ(describe(bands[i].below), c.bands[i].below);
        EXPECT_EQ(describe(bands[i].above), c.bands[i].above);
    }
}

INSTANTIATE_TEST_SUITE_P(HandWorked, FreeBandsTest, testing::ValuesIn(Cases),
                         [](const auto& row) { return std::string(row.param.name); });

struct CrossingCase {
    const char* name;
    ProductId id;
    double frequency;
    std::vector<double> expected;
};

// LO 10, RF 0 to 10.
const CrossingCase Crossings[] = {
    {"DifferenceEitherSideOfItsFold", {1, 2, ProductKind::Difference}, 2, {4, 6}},
    {"DifferenceAtItsFold", {1, 2, ProductKind::Difference}, 0, {5}},
    {"SumOnce", {1, 2, ProductKind::Sum}, 14, {2}},
    {"SumBeyondTheBand", {1, 2, ProductKind::Sum}, 40, {}},
    {"ConstantNowhere", {2, 0, ProductKind::Sum}, 20, {}},
};

TEST(ProductLineTest, CrossesAFrequencyWhereItsFormulaSays)
{
    for (const CrossingCase& c : Crossings) {
        SCOPED_TRACE(c.name);
        const FrequencyLine line = frequencyLine(c.id, 10, {0, 10});
        const RfPoints found = rfCrossing(line, c.frequency);
        ASSERT_EQ(found.count, static_cast<int>(c.expected.size()));
        for (int i = 0; i < found.count; ++i) {
            EXPECT_DOUBLE_EQ(found.at[i], c.expected[i]);
            EXPECT_NEAR(productFrequency(c.id, 10, found.at[i]), c.frequency, 1e-12);
        }
    }
}

BandSetup startUpSetup()
{
    return *bandSetup(std::get<Analysis>(analyse(AnalysisSetup{})));
}

TEST(FreeBandsStartUp, TheTwoTimesLoAt48ClosesTheWholeBand)
{
    EXPECT_TRUE(freeBands(startUpSetup(), SpurCriteria{}).empty());
    // Above its -14 dB nothing but the wanted outputs is in range.
    const std::vector<FreeBand> above = freeBands(startUpSetup(), SpurCriteria{-13, false});
    ASSERT_EQ(above.size(), 1u);
    EXPECT_EQ(above[0].rf, (Interval{12.5, 16.5}));
}

// Display range 36 to 40: 0x3 sum for RF 12.5 to 40/3, 1x5 diff 12.5 to 12.8,
// 4x4 diff 14 to 15, 1x4 diff 15 to 16, 3x2 and 5x5 diff 16 to 16.5.
TEST(FreeBandsStartUp, NarrowRangeLeavesOneGap)
{
    AnalysisSetup setup;
    setup.dispStart = "36";
    setup.dispStop = "40";
    const std::vector<FreeBand> bands = freeBands(*bandSetup(std::get<Analysis>(analyse(setup))), SpurCriteria{});
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_DOUBLE_EQ(bands[0].rf.from, 40.0 / 3.0);
    EXPECT_DOUBLE_EQ(bands[0].rf.to, 14.0);
    EXPECT_EQ(describe(bands[0].below), "0x3 sum");
    EXPECT_EQ(describe(bands[0].above), "4x4 diff");
}

// A product on a range end as typed is in range for the grid (the solve
// works in single precision) and a hair outside exactly: the bands follow the
// grid. A constant one closes the whole band, one that meets the end at a
// solved point closes the band there, not a step later.
TEST(FreeBandsStartUp, AProductOnARangeEndAsTypedIsInRange)
{
    struct Case {
        const char* name;
        AnalysisSetup setup;
        std::vector<Expected> bands;
    };
    AnalysisSetup constant; // 3 x 6.6 on 19.8 at every RF
    constant.loFreq = "6.6";
    constant.rfStart = "15";
    constant.rfStop = "15.6";
    constant.steps = "10";
    constant.loHarmonics = "5";
    constant.rfHarmonics = "0";
    constant.dispStart = "16.4";
    constant.dispStop = "19.8";
    AnalysisSetup meeting; // 3 x 21 + 12.2 on 75.2 at the first RF point
    meeting.loFreq = "21";
    meeting.rfStart = "12.2";
    meeting.rfStop = "12.7";
    meeting.steps = "1";
    meeting.dispStart = "72.1";
    meeting.dispStop = "75.2";
    const Case cases[] = {
        {"ConstantOnTheTopEnd", constant, {}},
        {"MeetsTheTopEndAtTheFirstPoint", meeting, {{12.2f, 12.7f, "3x1 sum", "6x4 diff"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Analysis analysis = std::get<Analysis>(analyse(c.setup));
        const std::vector<FreeBand> bands = freeBands(*bandSetup(analysis), SpurCriteria{-200, false});
        EXPECT_EQ(bands.size(), c.bands.size());
        for (std::size_t i = 0; i < std::min(bands.size(), c.bands.size()); ++i) {
            EXPECT_EQ(bands[i].rf, (Interval{c.bands[i].from, c.bands[i].to})) << "the exact ends stay";
            EXPECT_EQ(describe(bands[i].below), c.bands[i].below);
            EXPECT_EQ(describe(bands[i].above), c.bands[i].above);
        }
    }
}

// The fields only warn of a negative LO or RF. The grid then shows the
// N x 0 or 0 x M difference, |N x LO| or |M x RF|, apart from its sum.
TEST(FreeBandsStartUp, ANegativeLoOrRfFoldsTheDifferenceOfNx0Or0xMUp)
{
    struct Case {
        const char* name;
        const char* lo;
        const char* rfStart;
        const char* rfStop;
        const char* dispStart;
        const char* dispStop;
        const char* closer;
    };
    const Case cases[] = {
        {"NegativeLo", "-24", "1", "2", "23", "25", "1x0 diff"},     // 24 at every RF
        {"NegativeRf", "100", "-2", "-1", "0.5", "2.5", "0x1 diff"}, // 1 to 2 at every RF
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisSetup setup;
        setup.loFreq = c.lo;
        setup.rfStart = c.rfStart;
        setup.rfStop = c.rfStop;
        setup.steps = "2";
        setup.loHarmonics = "1";
        setup.rfHarmonics = "1";
        setup.dispStart = c.dispStart;
        setup.dispStop = c.dispStop;
        const BandSetup band = *bandSetup(std::get<Analysis>(analyse(setup)));
        EXPECT_TRUE(freeBands(band, SpurCriteria{-200, false}).empty());
        setup.sumOnly = true;
        const std::vector<FreeBand> sumsOnly =
            freeBands(*bandSetup(std::get<Analysis>(analyse(setup))), SpurCriteria{-200, false});
        ASSERT_EQ(sumsOnly.size(), 1u) << "no difference when sums only";
        EXPECT_EQ(sumsOnly[0].rf, band.rfBand);
        const std::vector<LeveledLine> lines = setupLines(band);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const LeveledLine& l) { return describe(l.line.id) == c.closer; }));
    }
}

// A conversion loss of 8.7 is kept as the single 8.69999981: the 0 x 1 level,
// shown as -16.3, is a hair below -16.3 in double, yet at a threshold of
// -16.3 as the window shows both, to seven digits. One shown as -16.30001
// is below it.
TEST(FreeBandsStartUp, ALevelShownAtTheThresholdCounts)
{
    struct Case {
        const char* convLoss;
        const char* shown;
        bool counts;
    };
    const Case cases[] = {{"8.7", "-16.3", true}, {"8.699999", "-16.3", true}, {"8.69999", "-16.30001", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.convLoss);
        AnalysisSetup setup;
        setup.loHarmonics = "1";
        setup.rfHarmonics = "1";
        setup.dispStart = "14";
        setup.dispStop = "20";
        setup.convLoss = c.convLoss;
        const Analysis analysis = std::get<Analysis>(analyse(setup));
        ASSERT_LT(*analysis.level(0, 1), -16.3);
        ASSERT_EQ(singleToText(toSingle(*analysis.level(0, 1))), c.shown);
        const std::vector<FreeBand> bands = freeBands(*bandSetup(analysis), SpurCriteria{-16.3, false});
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0].rf, (Interval{12.5, c.counts ? 14 : 16.5}));
        EXPECT_EQ(describe(bands[0].above), c.counts ? "0x1 sum" : "-");
    }
}

// As shown, to seven digits of the single, whatever the double's digits
// beyond: on either side of 0, and where a level has finer digits than its
// threshold.
TEST(SpurCriteriaTest, ALevelCountsWhenItShowsAtOrAboveTheThreshold)
{
    struct Case {
        double level;
        double threshold;
        bool counts;
    };
    const Case cases[] = {
        {-16.3000054, -16.3, true},   // shows as -16.3
        {-16.30001, -16.3, false},    // shows as -16.30001
        {9.999996, 10, false},        // shows as 9.999996
        {9.9999996, 10, true},        // shows as 10
        {0.9999996, 1, false},        // shows as 0.9999996
        {-100, -100, true},
        {-99.99999, -100, true},
        {-1e-9, 0, false},            // shows as -1E-09
    };
    for (const Case& c : cases)
        EXPECT_EQ(meetsCriteria(c.level, SpurCriteria{c.threshold, false}), c.counts)
            << c.level << " at " << c.threshold << ", shown as " << singleToText(toSingle(c.level));
}

TEST(FreeBandsStartUp, NoRfPointNoBand)
{
    AnalysisSetup setup;
    setup.steps = "-1";
    EXPECT_FALSE(bandSetup(std::get<Analysis>(analyse(setup))).has_value());
}

// A random setup: LO, band (now and then of no width), display range (now and
// then of no width or inverted), harmonics up to 12, levels from the model
// with random drives and a few levels dropped, and random criteria.
struct RandomCase {
    BandSetup setup;
    SpurCriteria criteria;
};

RandomCase randomCase(unsigned seed)
{
    std::mt19937 rng(seed);
    const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    const auto chance = [&](double p) { return uniform(0, 1) < p; };
    RandomCase c;
    BandSetup& s = c.setup;
    // Now and then a negative LO or band start, which the fields only warn of.
    s.lo = static_cast<float>(chance(0.1) ? uniform(-30, -0.5) : uniform(0.5, 30));
    const double from = static_cast<float>(chance(0.05) ? uniform(-20, 0) : uniform(0, 20));
    s.rfBand = {from, chance(0.05) ? from : static_cast<float>(from + uniform(0.1, 10))};
    const double centre = uniform(0, 60);
    const double half = chance(0.05) ? 0 : uniform(0.2, 15);
    s.dispLow = centre - half;
    s.dispHigh = chance(0.03) ? centre - 2 * half - 1 : centre + half;
    s.nMax = std::uniform_int_distribution<int>(0, 12)(rng);
    s.mMax = std::uniform_int_distribution<int>(0, 12)(rng);
    s.sumOnly = chance(0.1);
    s.levels = builtInLevels(LevelInputs{uniform(-5, 15), uniform(-20, 5), 8, 25, 25});
    for (int k = 0; k < 3; ++k)
        s.levels.db[std::uniform_int_distribution<int>(0, 6)(rng)][std::uniform_int_distribution<int>(0, 5)(rng)].reset();
    c.criteria = {uniform(-110, 5), chance(0.5)};
    return c;
}

// Points this close to a band's edge (relative to the RF magnitude) are left to
// the closed form: a sample there judges rounding, not the method.
constexpr double EdgeMargin = 1e-9;

TEST(FreeBandsRandom, AgreeWithSamplingOnRandomSetups)
{
    int freeSamples = 0;
    int closedSamples = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        const RandomCase c = randomCase(seed);
        const BandSetup& s = c.setup;
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<FreeBand> bands = freeBands(s, c.criteria);
        const double margin = EdgeMargin * std::max(1.0, std::fabs(s.rfBand.to));

        double previous = -INFINITY;
        for (const FreeBand& band : bands) {
            ASSERT_LE(band.rf.from, band.rf.to);
            ASSERT_GE(band.rf.from, previous) << "bands overlap or are out of order"; // a spur at one point may part two
            ASSERT_TRUE(s.rfBand.contains(band.rf.from) && s.rfBand.contains(band.rf.to));
            previous = band.rf.to;
            // A closing spur is in range at its edge; no closer means the band's end.
            EXPECT_EQ(band.below.has_value(), band.rf.from > s.rfBand.from);
            EXPECT_EQ(band.above.has_value(), band.rf.to < s.rfBand.to);
            for (int k = 1; k < 32; ++k) {
                const double rf = band.rf.from + band.rf.width() * k / 32.0;
                if (rf - band.rf.from > margin && band.rf.to - rf > margin) {
                    ASSERT_FALSE(reference::spurInRangeAt(s, c.criteria, rf)) << "inside a free band at " << rf;
                    ++freeSamples;
                }
            }
        }
        if (s.rfBand.width() == 0) {
            EXPECT_EQ(bands.empty(), reference::spurInRangeAt(s, c.criteria, s.rfBand.from).has_value());
            continue;
        }
        for (int k = 0; k <= 400; ++k) {
            const double rf = s.rfBand.from + s.rfBand.width() * k / 400.0;
            bool nearOrInside = false;
            for (const FreeBand& band : bands)
                nearOrInside = nearOrInside || (rf > band.rf.from - margin && rf < band.rf.to + margin);
            if (!nearOrInside) {
                ASSERT_TRUE(reference::spurInRangeAt(s, c.criteria, rf)) << "outside every free band at " << rf;
                ++closedSamples;
            }
        }
    }
    // Both sides were really tried.
    EXPECT_GT(freeSamples, 4000);
    EXPECT_GT(closedSamples, 10000);
}

} // namespace
} // namespace orvex
