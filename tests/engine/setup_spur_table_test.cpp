/*
 * Follows a loaded spur table through the setup file. It is written under "spur_table" with its
 * entries and power references, read back into an equal LevelSource, and used by analyse for
 * product levels. withTable builds the shared table setup, and read unwraps a read result while
 * turning a refusal into a test failure. The parameterised cases each spoil one part of the
 * written JSON and check the exact refusal. A setup without a table writes null, and a version-1
 * file with no spur_table key reads as the built-in model.
 */
#include "analysis.h"
#include "setup_file.h"
#include "setup_spur_table.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <variant>

namespace orvex {
namespace {

using nlohmann::json;

// A 3 x 4 table whose file named the RF power only; the LO reference was
// given by the user.
AnalysisSetup withTable()
{
    // Three rows of four entries. The 99 entries are the ones TheSolveUsesTheTable later finds to
    // have no level.
    ImtTable table = std::get<ImtTable>(parseImt("RF_POWER -10\n99 20 30.5 25\n30 0 35 15\n60 55 50 99\n"));
    AnalysisSetup setup;
    // The source path holds non-ASCII bytes, so writing and reading must carry such a text intact
    // through JSON. The written rf_power_reference is -10, the power the file names, not the -3
    // passed here.
    setup.levelSource = LevelSource(loadedTable(table, ImtReference{-3, 6.5}, "/tables/m\xC2\xB5x.imt"));
    return setup;
}

// After a failed read, this records the failure and returns a static default setup, so the caller
// can go on comparing. The reference stays valid only while result lives.
const AnalysisSetup& read(const std::variant<AnalysisSetup, SetupFileError>& result)
{
    if (const auto* error = std::get_if<SetupFileError>(&result))
        ADD_FAILURE() << error->message;
    static const AnalysisSetup none;
    return std::holds_alternative<AnalysisSetup>(result) ? std::get<AnalysisSetup>(result) : none;
}

TEST(SetupSpurTableTest, ATableSurvivesARoundTrip)
{
    const AnalysisSetup setup = withTable();
    const std::string text = writeSetup(setup);
    EXPECT_EQ(read(readSetupText(text)).levelSource, setup.levelSource);

    // Reads the raw JSON to fix the stored layout, not just the round trip.
    const json document = json::parse(text)["spur_table"];
    EXPECT_EQ(document["rf_power_reference"], -10.0) << "the file's own RF power";
    EXPECT_EQ(document["lo_power_reference"], 6.5);
    EXPECT_EQ(document["file_rf_power"], -10.0);
    EXPECT_TRUE(document["file_lo_power"].is_null());
    // Entries are stored row by row as in the table text: row 0, column 2 is 30.5.
    EXPECT_EQ(document["entries"][0][2], 30.5);
    EXPECT_EQ(document["entries"].size(), 3u);
}

TEST(SetupSpurTableTest, TheBuiltInModelIsNullAndAVersionOneFileMeansIt)
{
    const std::string text = writeSetup(AnalysisSetup{});
    json document = json::parse(text);
    EXPECT_TRUE(document["spur_table"].is_null());
    EXPECT_TRUE(read(readSetupText(text)).levelSource.builtIn());

    // Downgrading to version 1 and dropping the key must still read, and an absent table then
    // means the built-in model.
    document["version"] = 1;
    document.erase("spur_table");
    EXPECT_TRUE(read(readSetupText(document.dump())).levelSource.builtIn());
}

TEST(SetupSpurTableTest, TheSolveUsesTheTable)
{
    const Analysis analysis = std::get<Analysis>(analyse(read(readSetupText(writeSetup(withTable())))));
    // T is indexed [RF order][LO order], so level(1, 2) reads T(2, 1) = 55. An RF order of 2 rises
    // by (2 - 1) dB per dB that the setup's -5 dBm exceeds the table's -10 reference: -55 + 1 x 5
    // = -50.
    EXPECT_EQ(analysis.level(1, 2), -55 + 5.0) << "-T(2, 1) + (2 - 1) x (-5 - -10)";
    // level(3, 2) reads T(2, 3) = 99 and gives no level; level(6, 5) falls outside the 3 x 4
    // table.
    EXPECT_FALSE(analysis.level(3, 2)) << "99";
    EXPECT_FALSE(analysis.level(6, 5)) << "beyond the table";
}

struct BadTable {
    const char* name;
    // The lambdas are given the whole document and reach into "spur_table" themselves, so a case
    // can also erase or replace that key.
    std::function<void(json&)> spoil; // applied to the "spur_table" object
    SetupFileFault fault;
    const char* field;
    const char* message;
};

class BadSpurTableTest : public testing::TestWithParam<BadTable> {};

TEST_P(BadSpurTableTest, IsRefusedWithWhatIsWrong)
{
    const BadTable& c = GetParam();
    // Every case starts from a freshly written table setup, so cases do not affect one another.
    json document = json::parse(writeSetup(withTable()));
    c.spoil(document);
    const auto result = readSetupText(document.dump());
    ASSERT_TRUE(std::holds_alternative<SetupFileError>(result));
    const SetupFileError& error = std::get<SetupFileError>(result);
    EXPECT_EQ(error.fault, c.fault);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, c.message);
}

// Wrong row counts, ragged rows, too many columns and non-number entries all share this message;
// only a negative entry or a nonzero 1 x 1 entry get their own.
const char* const EntriesShape = "spur_table.entries: a list of 2 to 15 rows of 2 to 15 numbers each was expected";

// The limits are 2 to 15 rows and 2 to 15 numbers per row. Entry [1][1] is the 1 x 1 product,
// which must be 0, matching the 0 dB reference of the built-in model.
INSTANTIATE_TEST_SUITE_P(Table, BadSpurTableTest, testing::Values(
    BadTable{"Missing", [](json& d) { d.erase("spur_table"); }, SetupFileFault::MissingField, "spur_table",
             "spur_table is missing"},
    BadTable{"ANumber", [](json& d) { d["spur_table"] = 5; }, SetupFileFault::WrongType, "spur_table",
             "spur_table: null or a table was expected"},
    BadTable{"NoEntries", [](json& d) { d["spur_table"].erase("entries"); }, SetupFileFault::MissingField,
             "spur_table.entries", "spur_table.entries is missing"},
    BadTable{"RaggedRows", [](json& d) { d["spur_table"]["entries"][1].erase(0); }, SetupFileFault::WrongType,
             "spur_table.entries", EntriesShape},
    BadTable{"OneRow", [](json& d) { d["spur_table"]["entries"] = json::array({json::array({0, 0})}); },
             SetupFileFault::WrongType, "spur_table.entries", EntriesShape},
    BadTable{"SixteenColumns",
             [](json& d) {
                 // Pads every row to 16 numbers, one past the 15 allowed, while keeping the rows
                 // even.
                 for (json& row : d["spur_table"]["entries"])
                     while (row.size() < 16)
                         row.push_back(1);
             },
             SetupFileFault::WrongType, "spur_table.entries", EntriesShape},
    BadTable{"TextEntry", [](json& d) { d["spur_table"]["entries"][2][0] = "60"; }, SetupFileFault::WrongType,
             "spur_table.entries", EntriesShape},
    BadTable{"NegativeEntry", [](json& d) { d["spur_table"]["entries"][2][0] = -1; }, SetupFileFault::BadValue,
             "spur_table.entries", "spur_table.entries: entry 2, 0 is not a number of 0 or more"},
    BadTable{"OneByOneNotZero", [](json& d) { d["spur_table"]["entries"][1][1] = 2; }, SetupFileFault::BadValue,
             "spur_table.entries", "spur_table.entries: the 1 x 1 entry is not 0"},
    BadTable{"NullReference", [](json& d) { d["spur_table"]["rf_power_reference"] = nullptr; },
             SetupFileFault::WrongType, "spur_table.rf_power_reference",
             "spur_table.rf_power_reference: a number was expected"},
    BadTable{"NoLoReference", [](json& d) { d["spur_table"].erase("lo_power_reference"); },
             SetupFileFault::MissingField, "spur_table.lo_power_reference",
             "spur_table.lo_power_reference is missing"},
    BadTable{"FilePowerAsText", [](json& d) { d["spur_table"]["file_lo_power"] = "7"; }, SetupFileFault::WrongType,
             "spur_table.file_lo_power", "spur_table.file_lo_power: a number or null was expected"},
    BadTable{"SourceNotAText", [](json& d) { d["spur_table"]["source"] = 1; }, SetupFileFault::WrongType,
             "spur_table.source", "spur_table.source: a text was expected"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace orvex
