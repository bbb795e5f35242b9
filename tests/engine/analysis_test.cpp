/*
 * Checks the analysis engine from setup text to answers. analyse turns an AnalysisSetup of text
 * fields into a variant that here holds an Analysis, which answers RF values, product frequencies,
 * display-range flags and model levels only inside the block it solved. readSetup reads the same
 * fields into SetupValues, or into a SetupFault that names a field that does not read. Most tests
 * share one start-up Analysis.
 */
#include "analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace orvex {
namespace {

// Built on the first call in a function-local static and shared by every caller; std::get throws
// if analyse yields anything but an Analysis.
const Analysis& startUp()
{
    static const Analysis analysis = std::get<Analysis>(analyse(AnalysisSetup{}));
    return analysis;
}

TEST(AnalysisTest, StartUpSetupHoldsTheSolvedBlockOnly)
{
    const Analysis& a = startUp();
    // Eleven points for ten steps, since both band ends are points: rf(0) is 12.5 and rf(10) is
    // 16.5, 0.4 apart per step.
    EXPECT_EQ(a.pointCount(), 11);
    EXPECT_EQ(a.nMax(), 6);
    EXPECT_EQ(a.mMax(), 5);
    EXPECT_FLOAT_EQ(a.rf(0), 12.5f);
    EXPECT_FLOAT_EQ(a.rf(10), 16.5f);
    EXPECT_EQ(a.unit(), FreqUnit::GHz);
}

// One product query and its answer: n multiplies the LO and m the RF, as the rows show, so
// Diff2x1AtStart is |2 x 24 - 1 x 12.5| = 35.5.
struct ProductCase {
    const char* name;
    int point, n, m;
    ProductKind kind;
    float frequency;
    bool inRange;
};

class AnalysisProductTest : public testing::TestWithParam<ProductCase> {};

TEST_P(AnalysisProductTest, FrequencyAndRange)
{
    const ProductCase& c = GetParam();
    const Product p = startUp().product(c.point, c.n, c.m, c.kind);
    // A difference is its magnitude: Diff1x2AtMid at point 5, where RF is 12.5 + 5 x 0.4 = 14.5,
    // gives |24 - 29| = 5, and 0x3 gives 37.5, not -37.5.
    EXPECT_FLOAT_EQ(p.frequency, c.frequency);
    EXPECT_EQ(p.inDisplayRange, c.inRange);
}

// Start-up band: LO 24, RF 12.5 to 16.5 in 10 steps, display 30 to 50.
INSTANTIATE_TEST_SUITE_P(StartUp, AnalysisProductTest,
    testing::Values(ProductCase{"Diff2x1AtStart", 0, 2, 1, ProductKind::Difference, 35.5f, true},
                    ProductCase{"Sum2x1AtStart", 0, 2, 1, ProductKind::Sum, 60.5f, false},
                    ProductCase{"Sum1x1AtStopOnTheUpperEdge", 10, 1, 1, ProductKind::Sum, 40.5f, true},
                    ProductCase{"Diff0x3FoldsPositive", 0, 0, 3, ProductKind::Difference, 37.5f, true},
                    ProductCase{"Sum0x0IsZero", 5, 0, 0, ProductKind::Sum, 0.0f, false},
                    ProductCase{"Diff1x2AtMid", 5, 1, 2, ProductKind::Difference, 5.0f, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(AnalysisTest, LevelsComeFromTheModelAndStopWhereItStops)
{
    const Analysis& a = startUp();
    EXPECT_EQ(a.level(1, 1), 0.0);
    EXPECT_EQ(a.level(2, 1), -35.0);
    EXPECT_FALSE(a.level(0, 0).has_value()) << "there is no 0 x 0 product";
    EXPECT_TRUE(a.level(6, 5).has_value());
    EXPECT_FALSE(a.level(7, 1).has_value()) << "beyond the model: no made-up level";
    EXPECT_FALSE(a.level(1, 6).has_value());
    EXPECT_FALSE(a.level(-1, 0).has_value());
    EXPECT_FALSE(a.level(15, 0).has_value());
}

// Nothing beyond the block the solve computed is answered, not even the
// zeros of a fresh matrix.
TEST(AnalysisTest, NothingBeyondTheSolvedBlock)
{
    const Analysis& a = startUp();
    EXPECT_TRUE(a.holds(10, 6, 5));
    // Each row leaves the solved block: points past either grid end, N past 6 or M past 5, a
    // negative N, a point past MaxSteps, and 14 x 14.
    const struct {
        int point, n, m;
    } outside[] = {{11, 1, 1}, {-1, 1, 1}, {0, 7, 0}, {0, 0, 6}, {0, -1, 0}, {MaxSteps + 1, 0, 0}, {0, 14, 14}};
    for (const auto& o : outside) {
        SCOPED_TRACE(std::to_string(o.point) + ": " + std::to_string(o.n) + "x" + std::to_string(o.m));
        EXPECT_FALSE(a.holds(o.point, o.n, o.m));
        for (const ProductKind kind : {ProductKind::Sum, ProductKind::Difference}) {
            const Product p = a.product(o.point, o.n, o.m, kind);
            // Outside the block, both kinds answer a NaN frequency that is never in display range.
            EXPECT_TRUE(std::isnan(p.frequency));
            EXPECT_FALSE(p.inDisplayRange);
        }
    }
    EXPECT_TRUE(std::isnan(a.rf(11)));
    EXPECT_TRUE(std::isnan(a.rf(-1)));
}

TEST(AnalysisTest, NegativeStepsHoldNoPoints)
{
    AnalysisSetup setup;
    // Steps is read from text, and a negative count still yields an Analysis, one with no points.
    setup.steps = "-3";
    EXPECT_EQ(std::get<Analysis>(analyse(setup)).pointCount(), 0);
}

struct FaultCase {
    const char* name;
    // A pointer to one text member of AnalysisSetup, so one test body can spoil any field.
    std::string AnalysisSetup::*field;
    SetupField expected;
};

class ReadSetupFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(ReadSetupFaultTest, NamesTheFieldThatDoesNotRead)
{
    AnalysisSetup setup;
    // Only the chosen field gets text that reads as no number; the rest keep their defaults, so
    // the fault must name this one.
    setup.*(GetParam().field) = "x";
    const auto read = readSetup(setup);
    ASSERT_TRUE(std::holds_alternative<SetupFault>(read));
    EXPECT_EQ(std::get<SetupFault>(read).field, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(EveryInput, ReadSetupFaultTest,
    testing::Values(FaultCase{"LOFreq", &AnalysisSetup::loFreq, SetupField::LOFreq},
                    FaultCase{"DispStop", &AnalysisSetup::dispStop, SetupField::DispStop},
                    FaultCase{"LOPower", &AnalysisSetup::loPower, SetupField::LOPower},
                    FaultCase{"RFPower", &AnalysisSetup::rfPower, SetupField::RFPower},
                    FaultCase{"Marker1", &AnalysisSetup::marker1, SetupField::Marker1},
                    FaultCase{"Marker2", &AnalysisSetup::marker2, SetupField::Marker2},
                    FaultCase{"ConvLoss", &AnalysisSetup::convLoss, SetupField::ConvLoss},
                    FaultCase{"RFIsolation", &AnalysisSetup::rfIsolation, SetupField::RFIsolation},
                    FaultCase{"LOIsolation", &AnalysisSetup::loIsolation, SetupField::LOIsolation}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ReadSetupTest, ReadsEveryValue)
{
    AnalysisSetup setup;
    setup.sumOnly = true;
    setup.unit = FreqUnit::MHz;
    const auto values = std::get<SetupValues>(readSetup(setup));
    EXPECT_EQ(values.drive.loPower, 8.0);
    EXPECT_EQ(values.drive.rfPower, -5.0);
    EXPECT_EQ(values.drive.convLoss, 8.0f);
    EXPECT_EQ(values.drive.rfIsolation, 25.0);
    EXPECT_EQ(values.drive.loIsolation, 25.0f);
    EXPECT_EQ(values.marker1, 37.0f);
    EXPECT_EQ(values.marker2, 40.0f);
    EXPECT_TRUE(values.sumOnly);
    EXPECT_EQ(values.unit, FreqUnit::MHz);
    EXPECT_EQ(values.plan.nMax, 6);
}

// The level model's default drive is the start-up setup's, read.
TEST(ReadSetupTest, TheStartUpDriveIsTheLevelModelsDefault)
{
    // Field by field against a default LevelInputs, so a default changed in only one of the two
    // places fails here.
    const LevelInputs read = std::get<SetupValues>(readSetup(AnalysisSetup{})).drive;
    const LevelInputs model;
    EXPECT_EQ(read.loPower, model.loPower);
    EXPECT_EQ(read.rfPower, model.rfPower);
    EXPECT_EQ(read.convLoss, model.convLoss);
    EXPECT_EQ(read.rfIsolation, model.rfIsolation);
    EXPECT_EQ(read.loIsolation, model.loIsolation);
}

} // namespace
} // namespace orvex
