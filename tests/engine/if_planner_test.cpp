#include "if_planner.h"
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
using reference::levelsOf;

struct Zone {
    double from;
    double to;
    double loFrom;
    double loTo;
    std::string below;
    std::string above;
};

struct PlanCase {
    const char* name;
    PlanRequest request;
    ProductLevels levels;
    std::vector<Zone> zones;
};

const ProductLevels SmallLevels = levelsOf({{0, 1, -20}, {1, 0, -20}, {1, 1, 0}, {2, 0, -30}, {2, 1, -40}});
const ProductLevels UpLevels = levelsOf({{0, 1, -20}, {1, 0, -20}, {1, 1, 0}, {0, 2, -50}, {1, 2, -50}});

// Worked by hand; every RF band is 10 to 12 (centre 11) or 1 to 2 (centre 1.5).
const PlanCase Cases[] = {
    {"LowSideOtherOneByOneIsASpur",
     {{10, 12}, 2, LoSide::Low, {0, 20}, 1, 1, {}},
     SmallLevels,
     // LO = 11 - c, searched up to c = 11 (LO 0). Below c = 1 the LO lies in
     // the band and its image LO - RF, up to 1 - c, reaches the IF band's
     // bottom c - 1. 1x0 hits 5 to 6, 0x1 9 to 11, and the 1x1 sum (RF + LO =
     // 21 - c + ...) 10 to 11.
     {{1, 5, 6, 10, "1x1 diff", "1x0 sum"}, {6, 9, 2, 5, "1x0 sum", "0x1 sum"}}},
    {"NarrowIfBandMeetsTheImageBeforeTheBandEdge",
     {{10, 12}, 0.4, LoSide::Low, {0, 3}, 1, 1, {}},
     SmallLevels,
     // The image's top IF 1 - c meets the IF band's bottom c - 0.2 at c = 0.6,
     // while the LO 10.4 is still inside the band.
     {{0.6, 3, 8, 10.4, "1x1 diff", "-"}}},
    {"LowSideDifferenceHitsOnBothSidesOfItsFold",
     {{10, 12}, 2, LoSide::Low, {0, 20}, 2, 1, {}},
     SmallLevels,
     // 2x1 diff |22 - 2c - RF| hits 3 to 13/3 and, folded, 9 to 11; 2x0 hits
     // 7 to 23/3; at 9 the stronger 0x1 is named.
     {{1, 3, 8, 10, "1x1 diff", "2x1 diff"},
      {13.0 / 3, 5, 6, 11 - 13.0 / 3, "2x1 diff", "1x0 sum"},
      {6, 7, 4, 5, "1x0 sum", "2x0 sum"},
      {23.0 / 3, 9, 2, 11 - 23.0 / 3, "2x0 sum", "0x1 sum"}}},
    {"HighSide",
     {{10, 12}, 2, LoSide::High, {0, 30}, 2, 1, {}},
     SmallLevels,
     // LO = 11 + c: the image RF - LO of an LO in the band, up to c = 1, and
     // the RF feedthrough 0x1, 9 to 13.
     {{1, 9, 12, 20, "1x1 diff", "0x1 sum"}, {13, 30, 24, 41, "0x1 sum", "-"}}},
    {"UpConversionAboveItsThreshold",
     {{1, 2}, 1, LoSide::Sum, {0, 10}, 1, 2, {-40, false}},
     UpLevels,
     // LO = c - 1.5, searched from 1.5. 1x1 diff hits 1.5 to 2, 0x1 to 2.5;
     // 0x2 and 1x2 lie below -40 dB.
     {{2.5, 10, 1, 8.5, "0x1 sum", "-"}}},
    {"UpConversionTouchedEverywhere",
     {{1, 2}, 1, LoSide::Sum, {0, 10}, 1, 2, {-60, false}},
     UpLevels,
     // 1x2 sum c - 1.5 + 2 RF touches the IF band's top at RF 1 for every c.
     {}},
    {"HighSideBandOfOneRfHasNoImage",
     {{11, 11}, 2, LoSide::High, {0, 5}, 1, 1, {}},
     SmallLevels,
     // LO = 11 + c: at c = 0 the LO meets the one RF, which is the wanted
     // output at IF 0, not an image. 0x1 (11) lies far above the IF band.
     {{0, 5, 11, 16, "-", "-"}}},
    {"SearchOfNoWidth",
     {{10, 12}, 2, LoSide::Low, {7, 7}, 1, 1, {}},
     SmallLevels,
     {{7, 7, 4, 4, "-", "-"}}},
};

class IfPlannerTest : public testing::TestWithParam<PlanCase> {};

TEST_P(IfPlannerTest, MatchesTheHandWorkedZones)
{
    const PlanCase& c = GetParam();
    const auto result = planIf(c.request, c.levels);
    ASSERT_TRUE(std::holds_alternative<IfPlan>(result));
    const IfPlan& plan = std::get<IfPlan>(result);
    ASSERT_EQ(plan.zones.size(), c.zones.size());
    for (std::size_t i = 0; i < plan.zones.size(); ++i) {
        SCOPED_TRACE("zone " + std::to_string(i));
        const PlanZone& z = plan.zones[i];
        EXPECT_DOUBLE_EQ(z.ifCentre.from, c.zones[i].from);
        EXPECT_DOUBLE_EQ(z.ifCentre.to, c.zones[i].to);
        EXPECT_DOUBLE_EQ(z.lo.from, c.zones[i].loFrom);
        EXPECT_DOUBLE_EQ(z.lo.to, c.zones[i].loTo);
        EXPECT_EQ(describe(z.below), c.zones[i].below);
        EXPECT_EQ(describe(z.above), c.zones[i].above);
    }
}

INSTANTIATE_TEST_SUITE_P(HandWorked, IfPlannerTest, testing::ValuesIn(Cases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(IfPlannerTest, TheLoFollowsTheSide)
{
    EXPECT_DOUBLE_EQ(loForIf(LoSide::Low, 11, 3), 8);
    EXPECT_DOUBLE_EQ(loForIf(LoSide::High, 11, 3), 14);
    EXPECT_DOUBLE_EQ(loForIf(LoSide::Sum, 11, 30), 19);
}

TEST(IfPlannerTest, FaultsAreValues)
{
    const PlanRequest negative{{10, 12}, -1, LoSide::Low, {0, 5}, 1, 1, {}};
    EXPECT_EQ(std::get<PlanFault>(planIf(negative, SmallLevels)), PlanFault::BadBandwidth);
    const PlanRequest notANumber{{10, 12}, NAN, LoSide::Low, {0, 5}, 1, 1, {}};
    EXPECT_EQ(std::get<PlanFault>(planIf(notANumber, SmallLevels)), PlanFault::BadBandwidth);
    // Low-side IF centres above the band's centre would need an LO below 0.
    const PlanRequest aboveCentre{{10, 12}, 2, LoSide::Low, {12, 20}, 1, 1, {}};
    EXPECT_EQ(std::get<PlanFault>(planIf(aboveCentre, SmallLevels)), PlanFault::NoCentres);
    const PlanRequest belowZero{{10, 12}, 2, LoSide::High, {-5, -1}, 1, 1, {}};
    EXPECT_EQ(std::get<PlanFault>(planIf(belowZero, SmallLevels)), PlanFault::NoCentres);
}

// An RF band below 0 (the fields only warn of it) folds the 0 x 1 difference
// up to |RF|, 3 to 5: it closes the IF centres 2.5 to 5.5.
TEST(IfPlannerTest, ABandBelowZeroFoldsTheRfFeedthroughUp)
{
    const PlanRequest request{{-5, -3}, 1, LoSide::High, {0, 40}, 1, 1, {}};
    const auto plan = std::get<IfPlan>(planIf(request, ProductLevels{}));
    for (const PlanZone& zone : plan.zones)
        EXPECT_FALSE(zone.ifCentre.from < 5.5 && zone.ifCentre.to > 2.5)
            << zone.ifCentre.from << " to " << zone.ifCentre.to;
    EXPECT_FALSE(plan.zones.empty());
}

// A high-side LO at a band below 0 is RF + c: the search starts where it
// reaches 0.
TEST(IfPlannerTest, AHighSideLoNeverGoesBelowZero)
{
    const PlanRequest request{{-10, -5}, 1, LoSide::High, {0, 20}, 2, 1, {}};
    const auto plan = std::get<IfPlan>(planIf(request, ProductLevels{}));
    EXPECT_EQ(plan.searched.from, 7.5);
    for (const PlanZone& zone : plan.zones)
        EXPECT_GE(zone.lo.from, 0) << zone.ifCentre.from << " to " << zone.ifCentre.to;
}

TEST(IfPlannerTest, SpursListTheirHits)
{
    const PlanRequest request{{10, 12}, 2, LoSide::Low, {0, 20}, 2, 1, {}};
    const IfPlan plan = std::get<IfPlan>(planIf(request, SmallLevels));
    const auto found = std::find_if(plan.spurs.begin(), plan.spurs.end(), [](const ProductHits& h) {
        return h.id == ProductId{2, 1, ProductKind::Difference};
    });
    ASSERT_NE(found, plan.spurs.end());
    ASSERT_EQ(found->count, 2);
    EXPECT_DOUBLE_EQ(found->hits[0].to, 13.0 / 3);
    EXPECT_EQ(found->hits[1], (Interval{9, 11}));
    EXPECT_EQ(found->level, -40.0);
    const auto wanted = std::find_if(plan.spurs.begin(), plan.spurs.end(),
                                     [](const ProductHits& h) { return h.id == wantedProduct(LoSide::Low); });
    ASSERT_NE(wanted, plan.spurs.end());
    ASSERT_EQ(wanted->count, 1) << "the wanted output itself is no spur, only its image";
    EXPECT_EQ(wanted->hits[0], (Interval{0, 1}));
}

struct RandomPlan {
    PlanRequest request;
    ProductLevels levels;
};

RandomPlan randomPlan(unsigned seed)
{
    std::mt19937 rng(seed);
    const auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    RandomPlan p;
    PlanRequest& r = p.request;
    // Now and then a band below 0, which the RF fields only warn of.
    const double from = uniform(0, 1) < 0.05 ? uniform(-20, -0.1) : uniform(0.1, 20);
    r.rfBand = {from, from + (uniform(0, 1) < 0.05 ? 0 : uniform(0.05, 5))};
    r.ifBandwidth = uniform(0, 1) < 0.05 ? 0 : uniform(0.01, 4);
    r.side = static_cast<LoSide>(std::uniform_int_distribution<int>(0, 2)(rng));
    const double start = uniform(-2, 30);
    r.ifCentres = {start, start + uniform(0.5, 40)};
    r.nMax = std::uniform_int_distribution<int>(0, 14)(rng);
    r.mMax = std::uniform_int_distribution<int>(0, 14)(rng);
    r.criteria = {uniform(-110, 5), uniform(0, 1) < 0.5};
    p.levels = builtInLevels(LevelInputs{uniform(-5, 15), uniform(-20, 5), 8, 25, 25});
    return p;
}

constexpr double EdgeMargin = 1e-9;

TEST(IfPlannerRandom, AgreesWithSamplingOnRandomPlans)
{
    int freeSamples = 0;
    int closedSamples = 0;
    int plans = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const RandomPlan p = randomPlan(seed);
        const auto result = planIf(p.request, p.levels);
        if (!std::holds_alternative<IfPlan>(result))
            continue;
        ++plans;
        const IfPlan& plan = std::get<IfPlan>(result);
        const double margin = EdgeMargin * std::max(1.0, std::fabs(plan.searched.to));
        double previous = -INFINITY;
        for (const PlanZone& z : plan.zones) {
            ASSERT_GE(z.ifCentre.from, previous);
            ASSERT_TRUE(plan.searched.contains(z.ifCentre.from) && plan.searched.contains(z.ifCentre.to));
            previous = z.ifCentre.to;
            const double loA = loForIf(plan.side, plan.rfCentre, z.ifCentre.from);
            const double loB = loForIf(plan.side, plan.rfCentre, z.ifCentre.to);
            EXPECT_DOUBLE_EQ(z.lo.from, std::min(loA, loB));
            EXPECT_DOUBLE_EQ(z.lo.to, std::max(loA, loB));
            for (int k = 1; k < 32; ++k) {
                const double c = z.ifCentre.from + z.ifCentre.width() * k / 32.0;
                if (c - z.ifCentre.from > margin && z.ifCentre.to - c > margin) {
                    ASSERT_FALSE(reference::spurInIfBandAt(p.request, p.levels, c)) << "inside a zone at " << c;
                    ++freeSamples;
                }
            }
        }
        for (int k = 0; k <= 400; ++k) {
            const double c = plan.searched.from + plan.searched.width() * k / 400.0;
            bool nearOrInside = false;
            for (const PlanZone& z : plan.zones)
                nearOrInside = nearOrInside || (c > z.ifCentre.from - margin && c < z.ifCentre.to + margin);
            if (!nearOrInside) {
                ASSERT_TRUE(reference::spurInIfBandAt(p.request, p.levels, c)) << "outside every zone at " << c;
                ++closedSamples;
            }
        }
    }
    EXPECT_GT(plans, 200);
    EXPECT_GT(freeSamples, 4000);
    EXPECT_GT(closedSamples, 10000);
}

} // namespace
} // namespace orvex
