/*
 * Checks the sweep solver in two phases. planSolve reads and range-checks an AnalysisSetup's texts
 * into a SolvePlan, or names the first faulty SetupField in a SetupFault. applySolve then writes
 * RF points and sum and difference products into a caller-owned SpurMatrix and records the sweep
 * in a SolvedState. computePoint fills the products of one stored RF point, and stepLimitFault
 * checks that the products of the stored points fit in single precision. The tests fix exact float
 * results, which entries a solve writes or leaves alone, the order in which faults are reported,
 * and how a plan built by hand is clipped to the matrix bounds.
 */
#include "solver.h"

#include "conversions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace orvex {
namespace {

// A rejected setup adds a failure and returns a default plan, so the calling test carries on and
// reports its own mismatches too.
SolvePlan planOf(const AnalysisSetup& setup)
{
    const auto result = planSolve(setup);
    if (const auto* fault = std::get_if<SetupFault>(&result)) {
        ADD_FAILURE() << "setup rejected at field " << static_cast<int>(fault->field);
        return {};
    }
    return std::get<SolvePlan>(result);
}

// Exact float comparison of all three arrays, so the slightest change to any entry shows.
bool sameMatrix(const SpurMatrix& a, const SpurMatrix& b)
{
    return a.rfFreq == b.rfFreq && a.sumSpur == b.sumSpur && a.diffSpur == b.diffSpur;
}

// Fills every entry with a marker value, so that a write anywhere shows.
void fillMatrix(SpurMatrix& matrix, float value)
{
    matrix.rfFreq.fill(value);
    for (auto& plane : matrix.sumSpur) {
        for (auto& row : plane) row.fill(value);
    }
    for (auto& plane : matrix.diffSpur) {
        for (auto& row : plane) row.fill(value);
    }
}

// make_unique value-initialises the matrix, so every entry starts at 0. Tests that expect 0 in
// entries a solve did not write rely on this. state also carries over between solves within one
// test.
class SolverTest : public ::testing::Test {
protected:
    // Plans and applies in one call, as the window's solve would, using the same matrix and state
    // every time.
    void solve(const AnalysisSetup& setup) { applySolve(planOf(setup), *matrix, state); }

    std::unique_ptr<SpurMatrix> matrix = std::make_unique<SpurMatrix>();
    SolvedState state;
};

// ---- the start-up inputs --------------------------------------------------

TEST_F(SolverTest, StartUpSolveStoresTheState)
{
    solve(AnalysisSetup{});
    EXPECT_EQ(state.numSteps, 10);
    // The step is (16.5 - 12.5) / 10 = 0.4, stored as a float.
    EXPECT_EQ(state.rfStepSize, 0.4f);
    EXPECT_EQ(state.loFreq, 24.0f);
    EXPECT_EQ(state.dispStart, 30.0f);
    EXPECT_EQ(state.dispStop, 50.0f);
}

TEST_F(SolverTest, StartUpSolveRfPoints)
{
    solve(AnalysisSetup{});
    const char* texts[] = {"12.5", "12.9", "13.3", "13.7", "14.1", "14.5",
                           "14.9", "15.3", "15.7", "16.1", "16.5"};
    for (int i = 0; i <= 10; ++i) {
        SCOPED_TRACE("RF point " + std::to_string(i));
        // The offset is a single-precision product, the sum is formed in
        // double and rounded once.
        const float offset = static_cast<float>(i) * 0.4f;
        EXPECT_EQ(matrix->rfFreq[i], toSingle(12.5 + static_cast<double>(offset)));
        EXPECT_EQ(singleToText(matrix->rfFreq[i]), texts[i]);
    }
    // Index 11 lies past the 10 steps, so it keeps the 0 from value-initialisation.
    EXPECT_EQ(matrix->rfFreq[11], 0.0f);
}

TEST_F(SolverTest, RfStartIsAddedInDoublePrecision)
{
    AnalysisSetup setup;
    setup.rfStart = "12.3"; // no exact single: adding in single would round it first
    solve(setup);
    const float offset = 4.0f * state.rfStepSize;
    // 12.3 + 4 x 0.4f formed in double and rounded once is 13.9799995f; rounding 12.3 to single
    // first gives a different float.
    EXPECT_EQ(matrix->rfFreq[4], 13.9799995f);
    EXPECT_NE(matrix->rfFreq[4], 12.3f + offset);
}

TEST_F(SolverTest, StartUpSolveProducts)
{
    solve(AnalysisSetup{});
    const auto& sum = matrix->sumSpur;
    const auto& diff = matrix->diffSpur;
    // sumSpur[k][n][m] is n x LO + m x RF(k) and diffSpur is |n x LO - m x RF(k)|. At point 10, 24
    // + 16.5 = 40.5.
    EXPECT_EQ(sum[10][1][1], 40.5f);
    EXPECT_EQ(diff[10][2][1], 31.5f); // 48 - 16.5
    // 4 x 12.5 = 50. The product is written even though it sits exactly on the display stop.
    EXPECT_EQ(sum[0][0][4], 50.0f);   // exactly the range's upper end
    EXPECT_EQ(sum[10][0][2], 33.0f);
    EXPECT_EQ(diff[10][0][2], 33.0f);
    // The expected value uses the stored RF point, with the product and the subtraction both done
    // in float.
    EXPECT_EQ(diff[3][1][5], std::fabs(24.0f - 5.0f * matrix->rfFreq[3]));
    EXPECT_EQ(sum[0][0][0], 0.0f);

    // 24 + 2 x 12.9, where 12.9 is the second RF point as the solve forms it.
    const float second = toSingle(12.5 + static_cast<double>(0.4f));
    EXPECT_EQ(sum[1][1][2], 24.0f + 2.0f * second);
    EXPECT_EQ(formatFixed2(sum[1][1][2]), "49.80");
}

// Sums and differences are single-precision results: formed in double, these
// rows would round the other way in their last shown digit.
TEST_F(SolverTest, ProductsAreFormedInSinglePrecision)
{
    AnalysisSetup setup;
    setup.loFreq = "2.345";
    setup.loHarmonics = "7";
    setup.rfHarmonics = "7";
    solve(setup);
    const struct {
        const char* name;
        float value;
        const char* text;
    } rows[] = {
        {"7 x LO - 2 x RF at point 0", matrix->diffSpur[0][7][2], "8.58"},  // 8.584999
        {"3 x LO + 7 x RF at point 1", matrix->sumSpur[1][3][7], "97.33"}, // 97.33499
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatFixed2(row.value), row.text);
    }
}

// The offset i x step is a single-precision product: formed in double, point
// 10 would land exactly on 2.2.
TEST_F(SolverTest, StepOffsetIsASinglePrecisionProduct)
{
    AnalysisSetup setup;
    setup.rfStart = "12.5";
    // RF stop below RF start gives a negative step of (2.2 - 12.5) / 10. Its single-precision
    // multiple puts point 10 one unit above 2.2.
    setup.rfStop = "2.2";
    solve(setup);
    EXPECT_EQ(singleToText(matrix->rfFreq[10]), "2.200001");
    // The same value written with its unit keeps all the digits that tell it apart from 2.2.
    EXPECT_EQ(freqWithUnit(matrix->rfFreq[10], FreqUnit::GHz), "2.200001 GHz");
}

TEST_F(SolverTest, StartUpSolveWritesOnlyTheSolvedBlock)
{
    // -7 cannot be a real product of the start-up setup, whose sums and absolute differences are
    // never negative. Any entry that is not -7 was therefore written.
    fillMatrix(*matrix, -7);
    solve(AnalysisSetup{});
    for (int k = 0; k <= MaxSteps; ++k) {
        for (int n = 0; n <= MaxHarmonic; ++n) {
            for (int m = 0; m <= MaxHarmonic; ++m) {
                // The start-up block is 10 steps, LO harmonics 0 to 6 and RF harmonics 0 to 5;
                // every entry outside it must keep the marker.
                const bool solved = k <= 10 && n <= 6 && m <= 5;
                if (solved != (matrix->sumSpur[k][n][m] != -7)
                    || solved != (matrix->diffSpur[k][n][m] != -7)) {
                    ADD_FAILURE() << "entry " << k << ", " << n << ", " << m;
                    // Stops at the first wrong entry rather than flooding the output with
                    // thousands of failures.
                    return;
                }
            }
        }
    }
    EXPECT_EQ(matrix->rfFreq[11], -7.0f);
}

// ---- steps ----------------------------------------------------------------

TEST_F(SolverTest, ZeroStepsGiveOnePointAtRfStartAndNoStepSize)
{
    // Presets a nonzero step, so the test shows a zero-step solve resets it rather than leaving it
    // as it was.
    state.rfStepSize = 3;
    AnalysisSetup setup;
    setup.steps = "0";
    // With zero steps RF stop is never read, so even an unreadable text is accepted.
    setup.rfStop = "not read when there are no steps";
    solve(setup);
    EXPECT_EQ(state.numSteps, 0);
    EXPECT_EQ(state.rfStepSize, 0.0f);
    EXPECT_EQ(matrix->rfFreq[0], 12.5f);
    EXPECT_EQ(matrix->rfFreq[1], 0.0f);
    // The single point's 1x1 sum is 24 + 12.5 = 36.5; point 1 is left at 0.
    EXPECT_EQ(matrix->sumSpur[0][1][1], 36.5f);
    EXPECT_EQ(matrix->sumSpur[1][1][1], 0.0f);
}

TEST_F(SolverTest, OneStepSpansTheWholeBand)
{
    AnalysisSetup setup;
    setup.steps = "1";
    solve(setup);
    // One step spans the whole band: 16.5 - 12.5 = 4.
    EXPECT_EQ(state.rfStepSize, 4.0f);
    EXPECT_EQ(matrix->rfFreq[0], 12.5f);
    EXPECT_EQ(matrix->rfFreq[1], 16.5f);
}

TEST_F(SolverTest, NegativeStepsWriteNoPointAndNoStepSize)
{
    // Negative steps are accepted by planSolve. The state records them, but the matrix must come
    // out identical to this copy.
    fillMatrix(*matrix, 5);
    const auto before = std::make_unique<SpurMatrix>(*matrix);
    AnalysisSetup setup;
    setup.steps = "-3";
    solve(setup);
    EXPECT_EQ(state.numSteps, -3);
    EXPECT_EQ(state.rfStepSize, 0.0f);
    EXPECT_EQ(state.loFreq, 24.0f);
    EXPECT_TRUE(sameMatrix(*matrix, *before));
}

// A negative LO harmonic count still writes the RF points but no products.
TEST_F(SolverTest, NegativeHarmonicsComputeOnlyTheRfPoints)
{
    AnalysisSetup setup;
    setup.loHarmonics = "-1";
    solve(setup);
    EXPECT_EQ(matrix->rfFreq[10], 16.5f);
    EXPECT_EQ(matrix->sumSpur[10][0][1], 0.0f);
}

// ---- a second solve -------------------------------------------------------

TEST_F(SolverTest, SmallerSecondSolveKeepsTheEarlierEntries)
{
    solve(AnalysisSetup{});
    const auto first = std::make_unique<SpurMatrix>(*matrix);

    AnalysisSetup smaller;
    smaller.loFreq = "10";
    smaller.steps = "4";
    smaller.loHarmonics = "2";
    smaller.rfHarmonics = "1";
    solve(smaller);

    EXPECT_EQ(state.numSteps, 4);
    EXPECT_EQ(state.rfStepSize, 1.0f);
    for (int k = 0; k <= MaxSteps; ++k) {
        const bool pointSolved = k <= 4;
        // Step (16.5 - 12.5) / 4 = 1, so the points are 12.5, 13.5 and so on. Points beyond 4 must
        // still hold the first solve's values.
        const float rf = pointSolved ? toSingle(12.5 + k * 1.0) : first->rfFreq[k];
        ASSERT_EQ(matrix->rfFreq[k], rf) << "RF point " << k;
        for (int n = 0; n <= MaxHarmonic; ++n) {
            for (int m = 0; m <= MaxHarmonic; ++m) {
                const bool solved = pointSolved && n <= 2 && m <= 1;
                const float sum = solved ? n * 10.0f + m * rf : first->sumSpur[k][n][m];
                const float diff = solved ? std::fabs(n * 10.0f - m * rf) : first->diffSpur[k][n][m];
                ASSERT_EQ(matrix->sumSpur[k][n][m], sum) << k << ", " << n << ", " << m;
                ASSERT_EQ(matrix->diffSpur[k][n][m], diff) << k << ", " << n << ", " << m;
            }
        }
    }
    // The entries kept really are the first solve's, not zeros.
    EXPECT_EQ(matrix->sumSpur[10][1][1], 40.5f);
    // 6 x 24 + 5 x 12.5 = 144 + 62.5 = 206.5: the corner of the first solve's block, outside the
    // second one.
    EXPECT_EQ(matrix->sumSpur[0][6][5], 6 * 24.0f + 5 * 12.5f);
}

// ---- faults ---------------------------------------------------------------

struct FaultCase {
    // name labels the case, edit spoils the start-up setup, and field is the fault expected.
    const char* name;
    std::function<void(AnalysisSetup&)> edit;
    SetupField field;
};

// The cases show the rule. Each fault, including a computed range fault, is attributed to one
// field, and the field earliest in focus order wins. A computed fault is found only once all of
// its inputs read: an unreadable steps, LO harmonics or RF harmonics hides a band or product fault
// that needs it. Range limits come from the cases too: texts beyond the float maximum (about
// 3.4E+38) fail, harmonic counts above 13 and step counts above 101 fail after rounding to a whole
// number, and a step count of 40000 also fails.
TEST(PlanSolve, ReportsTheFirstFaultyFieldInFocusOrder)
{
    const FaultCase cases[] = {
        {"LO frequency not a number", [](AnalysisSetup& s) { s.loFreq = "abc"; }, SetupField::LOFreq},
        {"LO frequency beyond single", [](AnalysisSetup& s) { s.loFreq = "1E+39"; }, SetupField::LOFreq},
        {"LO harmonics empty", [](AnalysisSetup& s) { s.loHarmonics = ""; }, SetupField::LOHarmonics},
        {"LO harmonic 14", [](AnalysisSetup& s) { s.loHarmonics = "14"; }, SetupField::LOHarmonics},
        {"LO harmonic 13.5 rounds to 14", [](AnalysisSetup& s) { s.loHarmonics = "13.5"; }, SetupField::LOHarmonics},
        {"RF start not a number", [](AnalysisSetup& s) { s.rfStart = "12,5"; }, SetupField::RFStart},
        {"RF start beyond double", [](AnalysisSetup& s) { s.rfStart = "1e309"; }, SetupField::RFStart},
        {"RF start beyond single", [](AnalysisSetup& s) { s.rfStart = "1E+39"; }, SetupField::RFStart},
        {"RF start beyond single, no steps",
         [](AnalysisSetup& s) { s.rfStart = "-1E+39"; s.steps = "0"; }, SetupField::RFStart},
        {"RF band at the double's ends",
         [](AnalysisSetup& s) { s.rfStart = "1.7e308"; s.rfStop = "-1.7e308"; }, SetupField::RFStart},
        {"RF stop beyond single", [](AnalysisSetup& s) { s.rfStop = "1e300"; }, SetupField::RFStop},
        {"step size beyond single",
         [](AnalysisSetup& s) { s.rfStart = "-3E+38"; s.rfStop = "3E+38"; s.steps = "1"; }, SetupField::RFStop},
        {"last RF point beyond single", // 10 x 6E+37 overflows
         [](AnalysisSetup& s) { s.rfStart = "-3E+38"; s.rfStop = "3E+38"; }, SetupField::RFStop},
        {"band fault before RF harmonics",
         [](AnalysisSetup& s) { s.rfStart = "-3E+38"; s.rfStop = "3E+38"; s.rfHarmonics = "x"; },
         SetupField::RFStop},
        {"unreadable steps before a band fault",
         [](AnalysisSetup& s) { s.rfStart = "-3E+38"; s.rfStop = "3E+38"; s.steps = "x"; }, SetupField::Steps},
        {"6 x LO beyond single", [](AnalysisSetup& s) { s.loFreq = "1E+38"; }, SetupField::LOFreq},
        {"LO harmonics unreadable before 6 x LO",
         [](AnalysisSetup& s) { s.loFreq = "1E+38"; s.loHarmonics = ""; }, SetupField::LOHarmonics},
        {"LO plus RF start beyond single, no steps", // the sum at the only point is 6E+38
         [](AnalysisSetup& s) {
             // Positional initialisation follows the member order of AnalysisSetup; the existing
             // note gives the only point's sum.
             s = AnalysisSetup{"3E+38", "8", "1", "3E+38", "3E+38", "0", "-5.0", "1", "30", "50", "37", "40"};
         }, SetupField::RFStart},
        {"a later point's sum beyond single",
         [](AnalysisSetup& s) { s.loFreq = "1E+38"; s.loHarmonics = "1"; s.rfStart = "1"; s.rfStop = "3E+38";
                                s.rfHarmonics = "1"; }, SetupField::RFStop},
        {"a difference beyond single",
         [](AnalysisSetup& s) { s.loFreq = "3E+38"; s.loHarmonics = "1"; s.rfStart = "-3E+38"; s.steps = "0";
                                s.rfHarmonics = "1"; }, SetupField::RFStart},
        {"5 x RF start beyond single", [](AnalysisSetup& s) { s.rfStart = "1E+38"; s.steps = "0"; },
         SetupField::RFStart},
        {"RF harmonics unreadable before a product fault",
         [](AnalysisSetup& s) { s.rfStart = "1E+38"; s.rfHarmonics = "x"; }, SetupField::RFHarmonics},
        {"a product fault before an empty display start",
         [](AnalysisSetup& s) { s.rfStart = "1E+38"; s.dispStart = ""; }, SetupField::RFStart},
        {"RF stop not a number", [](AnalysisSetup& s) { s.rfStop = "16.5 GHz"; }, SetupField::RFStop},
        {"steps not a number", [](AnalysisSetup& s) { s.steps = "ten"; }, SetupField::Steps},
        {"steps 102", [](AnalysisSetup& s) { s.steps = "102"; }, SetupField::Steps},
        {"steps 101.5 rounds to 102", [](AnalysisSetup& s) { s.steps = "101.5"; }, SetupField::Steps},
        {"steps beyond 16 bits", [](AnalysisSetup& s) { s.steps = "40000"; }, SetupField::Steps},
        {"RF harmonics not a number", [](AnalysisSetup& s) { s.rfHarmonics = "x"; }, SetupField::RFHarmonics},
        {"RF harmonic 14", [](AnalysisSetup& s) { s.rfHarmonics = "14"; }, SetupField::RFHarmonics},
        {"display start empty", [](AnalysisSetup& s) { s.dispStart = ""; }, SetupField::DispStart},
        {"display stop beyond single", [](AnalysisSetup& s) { s.dispStop = "-1E+39"; }, SetupField::DispStop},
        {"RF start before display stop",
         [](AnalysisSetup& s) { s.rfStart = "x"; s.dispStop = "x"; }, SetupField::RFStart},
        {"RF stop before unreadable steps",
         [](AnalysisSetup& s) { s.rfStop = "x"; s.steps = "x"; }, SetupField::RFStop},
        {"everything bad", [](AnalysisSetup& s) {
             // Every text empty: LO frequency comes first in focus order, so it alone is reported.
             s = AnalysisSetup{"", "", "", "", "", "", "", "", "", "", "", "", false, "", false};
         }, SetupField::LOFreq},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisSetup setup;
        c.edit(setup);
        const auto result = planSolve(setup);
        const auto* fault = std::get_if<SetupFault>(&result);
        ASSERT_NE(fault, nullptr);
        EXPECT_EQ(fault->field, c.field);
    }
}

struct AcceptCase {
    const char* name;
    std::function<void(AnalysisSetup&)> edit;
};

// Counterparts of the fault cases: 101 steps and 13 harmonics are accepted, and huge values pass
// when no product that uses them is computed. 13 x 2.6E+37 = 3.38E+38 and 1.7E+38 + 1.7E+38 =
// 3.4E+38 both stay under the float maximum.
TEST(PlanSolve, AcceptsTheLimitsAndWhatComputesNothing)
{
    const AcceptCase cases[] = {
        {"steps 101", [](AnalysisSetup& s) { s.steps = "101"; }},
        {"steps 100.5 rounds to 100", [](AnalysisSetup& s) { s.steps = "100.5"; }},
        {"harmonics 13", [](AnalysisSetup& s) { s.loHarmonics = "13"; s.rfHarmonics = "13"; }},
        {"negative harmonic", [](AnalysisSetup& s) { s.rfHarmonics = "-2"; }},
        {"no steps, RF stop unread", [](AnalysisSetup& s) { s.steps = "0"; s.rfStop = ""; }},
        {"13 x LO just within single", [](AnalysisSetup& s) { s.loFreq = "2.6E+37"; s.loHarmonics = "13"; }},
        {"huge LO, no harmonics", [](AnalysisSetup& s) { s.loFreq = "3E+38"; s.loHarmonics = "-1"; }},
        {"band up to the single range",
         [](AnalysisSetup& s) { s.rfStart = "3E+38"; s.rfStop = "3.4E+38"; s.steps = "2"; s.rfHarmonics = "1"; }},
        {"sums just within single",
         [](AnalysisSetup& s) { s.loFreq = "1.7E+38"; s.loHarmonics = "1"; s.rfStart = "1.7E+38"; s.steps = "0";
                                s.rfHarmonics = "1"; }},
        {"huge LO and RF, no RF harmonic computed",
         [](AnalysisSetup& s) { s.loFreq = "3E+38"; s.loHarmonics = "1"; s.rfStart = "3E+38"; s.steps = "0";
                                s.rfHarmonics = "-1"; }},
        {"wide band, no point computed",
         [](AnalysisSetup& s) { s.rfStart = "-3E+38"; s.rfStop = "3E+38"; s.steps = "-1"; }},
        {"blanks around numbers", [](AnalysisSetup& s) { s.loFreq = " 24 "; s.steps = " 10"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisSetup setup;
        c.edit(setup);
        // Only acceptance is checked here; the values the plan holds are checked by
        // ReadsEveryValueOfTheStartUpSetup.
        EXPECT_TRUE(std::holds_alternative<SolvePlan>(planSolve(setup)));
    }
}

TEST(PlanSolve, ReadsEveryValueOfTheStartUpSetup)
{
    const SolvePlan plan = planOf(AnalysisSetup{});
    EXPECT_EQ(plan.numSteps, 10);
    EXPECT_EQ(plan.rfStepSize, 0.4f);
    // rfStart is kept as a double, matching the double-precision addition of each point's offset.
    EXPECT_EQ(plan.rfStart, 12.5);
    EXPECT_EQ(plan.loFreq, 24.0f);
    EXPECT_EQ(plan.dispStart, 30.0f);
    EXPECT_EQ(plan.dispStop, 50.0f);
    EXPECT_EQ(plan.nMax, 6);
    EXPECT_EQ(plan.mMax, 5);
}

// ---- extreme inputs -------------------------------------------------------

TEST_F(SolverTest, ExtremeButRepresentableBandGivesOnlyFiniteResults)
{
    AnalysisSetup setup;
    setup.loFreq = "1E+37";
    setup.rfStart = "-1E+38";
    setup.rfStop = "1E+38";
    // The start-up RF harmonic count would put 5 x 1E+38 out of range, so it is lowered to 1.
    setup.rfHarmonics = "1"; // 5 x 1E+38 would not fit
    solve(setup);
    // (1E+38 - (-1E+38)) / 10 = 2E+37.
    EXPECT_EQ(state.rfStepSize, 2e37f);
    EXPECT_EQ(matrix->rfFreq[10], 1e38f);
    for (int i = 0; i <= 10; ++i) {
        EXPECT_TRUE(std::isfinite(matrix->rfFreq[i])) << "RF point " << i;
        for (int n = 0; n <= 6; ++n) {
            EXPECT_TRUE(std::isfinite(matrix->sumSpur[i][n][1])) << i << ", " << n;
            EXPECT_TRUE(std::isfinite(matrix->diffSpur[i][n][1])) << i << ", " << n;
        }
    }
    EXPECT_EQ(matrix->sumSpur[0][6][0], 6e37f);
    // |6 x 1E+37 - (-1E+38)| = 1.6E+38, using point 0 = -1E+38.
    EXPECT_EQ(matrix->diffSpur[0][6][1], 1.6e38f);
}

// A step recomputes its point with the lists as they stand: grown beyond
// what single precision holds for the stored points, the list is at fault.
TEST_F(SolverTest, StepLimitFaultNamesTheListThatGrewTooFar)
{
    const struct {
        const char* name;
        int numSteps;
        float loFreq;
        int nMax;
        int mMax;
        std::optional<SetupField> fault;
    } cases[] = {
        {"the solved limits fit", 1, 3e37f, 6, 1, std::nullopt},
        {"12 x LO does not fit", 1, 3e37f, 12, 1, SetupField::LOHarmonics},
        {"4 x the second point does not fit", 1, 1.0f, 1, 4, SetupField::RFHarmonics},
        {"LO plus the second point does not fit", 1, 3e38f, 1, 1, SetupField::RFHarmonics},
        {"the second point is not stored", 0, 3e38f, 1, 1, std::nullopt},
        {"negative steps still step point 0", -5, 3.35e38f, 1, 1, SetupField::RFHarmonics},
        {"no RF harmonic, nothing computed", 1, 3e38f, 12, -1, std::nullopt},
    };
    // Stored points 1E+37 and 1E+38. stepLimitFault uses these stored values, not points it
    // recomputes.
    matrix->rfFreq[0] = 1e37f;
    matrix->rfFreq[1] = 1e38f;
    // Worked cases: 6 x 3E+37 + 1E+38 = 2.8E+38 fits. 12 x 3E+37 = 3.6E+38 and 4 x 1E+38 do not,
    // nor does 3E+38 + 1E+38. With steps below 1 only point 0 is checked, so 3.35E+38 + 1E+37
    // still overflows. With no RF harmonic, nothing is checked.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stepLimitFault(*matrix, c.numSteps, c.loFreq, c.nMax, c.mMax), c.fault);
    }
}

TEST(PlanSolve, HugeAndOddTextsAreFaults)
{
    // Very long digit runs, an exponent too large for any type, a NUL after a digit, bytes that
    // are not valid text, and malformed signs and exponents. Each must be refused, not read in
    // part.
    const std::string texts[] = {
        std::string(100000, '9'),
        "1e99999999999999999999999999",
        "-" + std::string(5000, '0') + "x",
        std::string("1\0", 2),
        "\xff\xfe",
        "++++",
        "1e+-5",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 20));
        AnalysisSetup setup;
        setup.dispStop = text;
        const auto result = planSolve(setup);
        ASSERT_TRUE(std::holds_alternative<SetupFault>(result));
        // Only the display stop was changed, so the fault must name that field.
        EXPECT_EQ(std::get<SetupFault>(result).field, SetupField::DispStop);
    }
}

TEST_F(SolverTest, HandBuiltPlanIsClippedToTheMatrix)
{
    // A hand-built plan skips planSolve's checks, so applySolve's own clipping to the matrix is
    // what bounds the writes.
    SolvePlan plan;
    plan.numSteps = 32767;
    plan.rfStepSize = 1;
    plan.rfStart = 1;
    plan.loFreq = 2;
    plan.nMax = 1000;
    plan.mMax = 1000;
    applySolve(plan, *matrix, state);
    // Clipped at MaxSteps, the last point is 1 + MaxSteps x 1. The expected values hold for
    // MaxSteps 101 and MaxHarmonic 14.
    EXPECT_EQ(matrix->rfFreq[MaxSteps], 102.0f);
    EXPECT_EQ(matrix->sumSpur[MaxSteps][MaxHarmonic][MaxHarmonic], 14 * 2.0f + 14 * 102.0f);
}

TEST_F(SolverTest, ComputePointUsesTheStoredRfFrequency)
{
    matrix->rfFreq[3] = 20;
    // Point 3 with LO 24, LO harmonics up to 2 and RF harmonics up to 1; RF 20 is read from the
    // matrix.
    computePoint(*matrix, 3, 24, 2, 1);
    // 24 + 20 = 44 and |2 x 24 - 20| = 28. Orders beyond 2 or 1 are left at 0.
    EXPECT_EQ(matrix->sumSpur[3][1][1], 44.0f);
    EXPECT_EQ(matrix->diffSpur[3][2][1], 28.0f);
    EXPECT_EQ(matrix->sumSpur[3][3][1], 0.0f);
    EXPECT_EQ(matrix->sumSpur[3][1][2], 0.0f);
}

TEST_F(SolverTest, ComputePointOutsideTheMatrixChangesNothing)
{
    fillMatrix(*matrix, 1);
    const auto before = std::make_unique<SpurMatrix>(*matrix);
    // Indices just outside 0..MaxSteps on each side are ignored: no entry may change.
    computePoint(*matrix, -1, 24, 6, 5);
    computePoint(*matrix, MaxSteps + 1, 24, 6, 5);
    EXPECT_TRUE(sameMatrix(*matrix, *before));
}

} // namespace
} // namespace orvex
