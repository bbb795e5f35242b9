/*
 * Checks the spur level model. computeLevels turns a LevelInputs of powers, conversion loss and
 * isolations into a SpurLevels table indexed db[n][m] in dB, and levelWarnings flags drive
 * conditions from an LO and an RF power. One test pins sample entries of the start-up table; the
 * others change one input and compare with the default table, so each one fixes how that input
 * enters the formulas. Comparisons on doubles are exact, so any change in rounding or in the order
 * of operations shows up as a failure.
 */
#include "level_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace orvex {
namespace {

// One expected entry of the level table. n is the LO order and m the RF order, as the RF-power
// test below shows: products rise by m - 1 dB per dB of RF power.
struct LevelCase {
    int n;
    int m;
    double db;
};

// Labels a product for SCOPED_TRACE, so 3 and 1 give "3x1".
std::string productName(int n, int m)
{
    return std::to_string(n) + "x" + std::to_string(m);
}

// Worked entries from the formulas the isolation test states: db[0][1] = CL - ISO_RF = 8 - 25 =
// -17, and db[1][0] = (P_LO - ISO_LO - 0) - (P_RF - CL) = (8 - 25) - (-13) = -4.
TEST(ComputeLevels, InitialValues)
{
    // P_LO 8, P_RF -5, CL 8, ISO_RF 25, ISO_LO 25: D = 13.
    const SpurLevels levels = computeLevels(LevelInputs{});
    // Only a sample is pinned; the relative tests below cover the remaining entries. {1, 1, 0}
    // fixes the wanted 1x1 output as the 0 dB reference that the other levels are measured
    // against.
    const LevelCase cases[] = {
        {0, 1, -17}, {1, 0, -4},  {2, 0, -14}, {3, 0, -34}, {4, 0, -32},
        {5, 0, -24}, {6, 0, -39}, {2, 1, -35}, {3, 1, -10}, {4, 1, -40},
        {5, 1, -15}, {6, 1, -40}, {0, 2, -63}, {1, 2, -68}, {3, 2, -68},
        {5, 3, -51}, {0, 4, -89}, {5, 4, -84}, {5, 5, -62}, {6, 5, -87},
        {1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(productName(c.n, c.m));
        EXPECT_EQ(levels.db[c.n][c.m], c.db);
    }
}

TEST(ComputeLevels, OneDecibelMoreRfPower)
{
    LevelInputs raised;
    raised.rfPower += 1;
    const SpurLevels base = computeLevels(LevelInputs{});
    const SpurLevels more = computeLevels(raised);

    for (int n = 0; n <= LevelMaxN; ++n) {
        for (int m = 0; m <= LevelMaxM; ++m) {
            // [0][0] is not a mixing product, so its entry is not checked.
            if (n == 0 && m == 0) continue;
            SCOPED_TRACE(productName(n, m));
            // M-th order products rise by M - 1 dB; the LO leakage falls
            // against the stronger wanted output; the rest stays.
            const double expected = m >= 2 ? m - 1 : (m == 0 ? -1 : 0);
            EXPECT_EQ(more.db[n][m] - base.db[n][m], expected);
        }
    }
}

TEST(ComputeLevels, ConversionLossMovesOnlyLeakageAndFeedthrough)
{
    LevelInputs lossier;
    lossier.convLoss = 10;
    const SpurLevels base = computeLevels(LevelInputs{});
    const SpurLevels more = computeLevels(lossier);

    for (int n = 0; n <= LevelMaxN; ++n) {
        for (int m = 0; m <= LevelMaxM; ++m) {
            if (n == 0 && m == 0) continue;
            SCOPED_TRACE(productName(n, m));
            // Raising CL from 8 to 10 lowers the wanted output by 2 dB. Only the levels measured
            // against it without a CL term of their own move: the LO leakage (m == 0) and the RF
            // feedthrough (0x1), both by +2.
            const bool moves = (m == 0) || (n == 0 && m == 1);
            EXPECT_EQ(more.db[n][m] - base.db[n][m], moves ? 2 : 0);
        }
    }
}

TEST(ComputeLevels, IsolationsMoveTheirOwnProducts)
{
    LevelInputs in;
    in.rfIsolation = 30;
    in.loIsolation = 20;
    const SpurLevels levels = computeLevels(in);
    EXPECT_EQ(levels.db[0][1], 8 - 30);
    EXPECT_EQ(levels.db[1][0], (8 - 20 - 0) - (-5 - 8));
    EXPECT_EQ(levels.db[6][0], (8 - 20 - 35) - (-5 - 8));
}

TEST(ComputeLevels, SinglePrecisionFiguresEnterAsStored)
{
    LevelInputs in;
    in.convLoss = 8.1f;
    const SpurLevels levels = computeLevels(in);
    EXPECT_EQ(levels.db[0][1], static_cast<double>(8.1f) - 25);
    EXPECT_NE(levels.db[0][1], 8.1 - 25);
}

TEST(ComputeLevels, ExtremeInputsGiveInfiniteOrNanLevels)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    LevelInputs in;
    in.loPower = 1e38;
    in.rfPower = -1e38;
    in.convLoss = std::numeric_limits<float>::infinity();
    const SpurLevels huge = computeLevels(in);
    // An infinite CL carries straight into both the feedthrough and the leakage level.
    EXPECT_EQ(huge.db[0][1], inf);
    EXPECT_EQ(huge.db[1][0], inf);
    // D = 1e38 - (-1e38) = 2e38, and -8e38 lies outside the float range. The finite result shows
    // these levels are formed in double.
    EXPECT_DOUBLE_EQ(huge.db[0][5], -4 * 2e38 - 30);

    in.loPower = inf;
    in.rfPower = inf;
    const SpurLevels nan = computeLevels(in);
    EXPECT_TRUE(std::isnan(nan.db[0][2])); // D = inf - inf
    // The 2x1 level does not depend on D, so it keeps its start-up value of -35 while levels built
    // on D become NaN.
    EXPECT_EQ(nan.db[2][1], -35);
}

// One warning check: the LO and RF powers in dBm and the two flags expected for them.
struct WarningCase {
    double lo;
    double rf;
    bool rfWithin5dB;
    bool loBelowZero;
};

TEST(LevelWarnings, OneSidedDriveTestAndNegativeLo)
{
    // The rows fix the edges. D = LO - RF must be strictly under 5 to warn, and it is one-sided,
    // so RF above LO (D negative) also warns. 8 - 3.0001 = 4.9999 warns. -0.0 does not count as
    // below zero.
    const WarningCase cases[] = {
        {8, -5, false, false},
        {0, -5, false, false}, // D exactly 5
        {-0.5, -5, true, true},
        {8, 10, true, false},  // RF above LO
        {8, 3.0001, true, false},
        {-0.0, -10, false, false},
        {-1e38, 1e38, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("LO " + std::to_string(c.lo) + ", RF " + std::to_string(c.rf));
        const LevelWarnings w = levelWarnings(c.lo, c.rf);
        EXPECT_EQ(w.rfWithin5dB, c.rfWithin5dB);
        EXPECT_EQ(w.loBelowZero, c.loBelowZero);
    }
}

} // namespace
} // namespace orvex
