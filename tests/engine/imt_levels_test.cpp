/*
 * Tests turning a measured intermodulation table, whose rows are RF multiples M and whose columns
 * are LO multiples N, into product levels scaled to an RF drive, and the RF and LO drives at which
 * a table still applies. handTable is parsed once and feeds most cases. LevelSource picks between
 * the built-in level model and a loaded table, and loadedTable fills any reference power the file
 * lacks from the drive in use when it is loaded.
 */
#include "analysis.h"
#include "imt_levels.h"
#include "level_source.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>

namespace orvex {
namespace {

// Rows RF multiples M 0 to 2, columns LO multiples N 0 to 3, measured at
// -10 dBm RF.
const ImtTable& handTable()
{
    // Parsed once and kept for the whole run. std::get throws if the text is refused, which would
    // fail every test using the table. The two 99 entries, T(0,0) and T(2,3), are the ones with no
    // level.
    static const ImtTable table = std::get<ImtTable>(parseImt("RF_POWER -10\n"
                                                              "LO_POWER 7\n"
                                                              "99 20 30 25\n"
                                                              "30  0 35 15\n"
                                                              "60 55 50 99\n"));
    return table;
}

struct ScaleCase {
    const char* name;
    double rfPower;
    int n, m;
    std::optional<double> level;
};

class TableLevelsTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(TableLevelsTest, WorkedByHand)
{
    const ScaleCase& c = GetParam();
    // Uses -10 dBm as the reference and the case's RF power as the drive. For example, Down10dB1x2
    // gives -T(2,1) = -55, plus (2 - 1) x (-20 + 10), which is -65.
    EXPECT_EQ(tableLevels(handTable(), -10, c.rfPower).at(c.n, c.m), c.level);
}

// L(N, M) = -T(M, N) + (M - 1) x (P_RF + 10).
INSTANTIATE_TEST_SUITE_P(ThreeDrives, TableLevelsTest, testing::Values(
    ScaleCase{"AtReference1x0", -10, 1, 0, -20},
    ScaleCase{"AtReference0x1", -10, 0, 1, -30},
    ScaleCase{"AtReference1x1", -10, 1, 1, 0},
    ScaleCase{"AtReference3x1", -10, 3, 1, -15},
    ScaleCase{"AtReference1x2", -10, 1, 2, -55},
    ScaleCase{"Up5dB1x0FallsAsTheWantedRises", -5, 1, 0, -25},
    ScaleCase{"Up5dB3x1Stays", -5, 3, 1, -15},
    ScaleCase{"Up5dB0x2Rises5", -5, 0, 2, -55},
    ScaleCase{"Up5dB2x2Rises5", -5, 2, 2, -45},
    ScaleCase{"Down10dB2x0", -20, 2, 0, -20},
    ScaleCase{"Down10dB0x1Stays", -20, 0, 1, -30},
    ScaleCase{"Down10dB1x2", -20, 1, 2, -65},
    ScaleCase{"NinetyNineHasNoLevel", -5, 3, 2, std::nullopt},
    ScaleCase{"ZeroByZeroHasNoLevel", -10, 0, 0, std::nullopt},
    ScaleCase{"BeyondTheColumns", -10, 4, 1, std::nullopt},
    ScaleCase{"BeyondTheRows", -10, 1, 3, std::nullopt},
    ScaleCase{"MatrixCorner", -10, 14, 14, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TableLevelsTest, ADriveBeyondDoubleRangeKeepsTheNx1Levels)
{
    // The drive minus the reference overflows to infinity. For M = 1 the factor M - 1 is 0, and
    // the test requires the 1 x 1 and 3 x 1 levels to stay the plain table values.
    const ProductLevels levels = tableLevels(handTable(), -1e308, 1e308);
    EXPECT_EQ(levels.at(1, 1), 0.0);
    EXPECT_EQ(levels.at(3, 1), -15.0);
}

TEST(TableLevelsTest, LargestTableFillsEveryProductButZeroByZero)
{
    ImtTable table;
    table.rows = table.columns = ImtMaxSize;
    table.entries[1][1] = 0;
    // The table's other entries are left unset and read as 0, so (14, 14) yields 0 + 13.
    table.entries[14][3] = 70; // T(M = 14, N = 3)
    const ProductLevels levels = tableLevels(table, -10, -9);
    EXPECT_EQ(levels.at(3, 14), -70 + 13.0) << "M = 14 rises 13 dB for 1 dB of drive";
    EXPECT_EQ(levels.at(14, 14), 13.0);
    EXPECT_FALSE(levels.at(0, 0));
}

// An M = 0 entry of 0 at the reference drive is -0 + (0 - 1) x 0: the exports
// would write "-0".
TEST(TableLevelsTest, AZeroEntryAtTheReferenceIsNoNegativeZero)
{
    ImtTable table;
    table.rows = table.columns = 3;
    // EXPECT_EQ treats -0 and 0 as equal, so only signbit can tell them apart.
    const std::optional<double> level = tableLevels(table, -10, -10).at(2, 0);
    ASSERT_TRUE(level.has_value());
    EXPECT_FALSE(std::signbit(*level));
}

TEST(TableLevelsTest, SmallTableBeyondTheSolvedLimitsGivesNoLevels)
{
    const AnalysisSetup setup; // N to 6, M to 5
    const SetupValues values = std::get<SetupValues>(readSetup(setup));
    const Analysis analysis(values.plan, tableLevels(handTable(), -10, values.drive.rfPower), false, values.unit);
    // -55 + (2 - 1) x 5 shows that the default drive is -5 dBm. The other three products lie past
    // the hand table's columns (N up to 3) or rows (M up to 2).
    EXPECT_EQ(analysis.level(1, 2), -55 + 5.0);
    EXPECT_FALSE(analysis.level(6, 5));
    EXPECT_FALSE(analysis.level(4, 0));
    EXPECT_FALSE(analysis.level(0, 3));
}

struct RangeCase {
    const char* name;
    double loPower, rfPower;
    bool outside;
};

class TableRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(TableRangeTest, Edges)
{
    const RangeCase& c = GetParam();
    // At reference {-10, 7}, the RF drive may rise up to 10 dB above -10 and fall any amount,
    // while the LO must stay within 3 dB of 7. Both limits are inclusive.
    EXPECT_EQ(outsideTableRange(ImtReference{-10, 7}, c.loPower, c.rfPower), c.outside);
}

INSTANTIATE_TEST_SUITE_P(ReferenceMinus10And7, TableRangeTest, testing::Values(
    RangeCase{"AtReference", 7, -10, false},
    RangeCase{"RfExactly10Above", 7, 0, false},
    RangeCase{"RfJustBeyond10Above", 7, 0.01, true},
    RangeCase{"RfFarBelowIsFine", 7, -60, false},
    RangeCase{"LoExactly3Above", 10, -10, false},
    RangeCase{"LoJustBeyond3Above", 10.01, -10, true},
    RangeCase{"LoExactly3Below", 4, -10, false},
    RangeCase{"LoJustBeyond3Below", 3.99, -10, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(LevelSourceTest, BuiltInIsTheDefaultAndExactlyTheModel)
{
    const LevelSource source;
    const LevelInputs drive{3, -12, 7, 30, 20};
    EXPECT_TRUE(source.builtIn());
    EXPECT_EQ(source.levels(drive).db, builtInLevels(drive).db);
    EXPECT_FALSE(source.outsideRange(40, 30)) << "the built-in model has no measured range";
}

TEST(LevelSourceTest, TableScalesFromItsReference)
{
    const LevelSource source(loadedTable(handTable(), ImtReference{0, 0}, "hand.imt"));
    LevelInputs drive;
    drive.loPower = 7;
    drive.rfPower = -5;
    // The table's own references (-10, 7) take precedence over the {0, 0} loading drive, so 1 x 2
    // is -55 + 5. An LO of 11 is 4 dB above 7, which is out of range.
    EXPECT_EQ(source.levels(drive).at(1, 2), -50.0);
    EXPECT_FALSE(source.outsideRange(7, -5));
    EXPECT_TRUE(source.outsideRange(11, -5));
}

TEST(LevelSourceTest, MissingReferencesAreTheDriveAtLoading)
{
    ImtTable table = handTable();
    table.rfPower.reset();
    // Only a reference missing from the file is taken from the loading drive: the RF here, then
    // both.
    EXPECT_EQ(loadedTable(table, ImtReference{-3, 9}, "f").reference, (ImtReference{-3, 7}));
    table.loPower.reset();
    EXPECT_EQ(loadedTable(table, ImtReference{-3, 9}, "f").reference, (ImtReference{-3, 9}));
    EXPECT_EQ(loadedTable(handTable(), ImtReference{-3, 9}, "f").reference, (ImtReference{-10, 7}));
}

} // namespace
} // namespace orvex
