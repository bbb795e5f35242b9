/*
 * Tests how the command line takes spur levels from an IMT table, given with --imt or carried in a
 * setup file, and how --imt-rf-power and --imt-lo-power set the powers the table was measured at.
 * Expected outputs come from the library: withTable parses the same text into a LevelSource, and
 * csvOf analyses the setup and prints its sweep CSV, so the CLI must match it exactly. Bad table
 * input is a parameterised suite that writes its files first, then puts the test folder into both
 * the arguments and the expected message.
 */
#include "cli_files.h"
#include "cli_run.h"

#include "imt_levels.h"
#include "setup_file.h"
#include "sweep_export.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace orvex::cli {
namespace {

// std::get throws unless analyse returns an Analysis.
std::string csvOf(const AnalysisSetup& setup)
{
    return sweepCsv(std::get<Analysis>(analyse(setup)));
}

// Measured names both reference powers. NoPowers is the same grid without them, so the CLI must
// take the powers from the options or the setup.
const std::string Measured = "RF_POWER -10\nLO_POWER 7\n99 20 30\n30 0 35\n60 55 50\n";
const std::string NoPowers = "99 20 30\n30 0 35\n60 55 50\n";

// applied is the reference handed to loadedTable, and file is the name recorded with the table.
AnalysisSetup withTable(const std::string& text, ImtReference applied, const std::string& file)
{
    AnalysisSetup setup;
    setup.levelSource = LevelSource(loadedTable(std::get<ImtTable>(parseImt(text)), applied, file));
    return setup;
}

using CliTableTest = test::CliFolder;

TEST_F(CliTableTest, ImtTakesTheLevelsFromTheTable)
{
    const std::string file = write("m.imt", Measured);
    const CliRun r = run({"--imt", file, "--format", "csv"});
    EXPECT_EQ(r.status, ExitOk);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, csvOf(withTable(Measured, {}, file)));
    // Guards against the table having no effect on the output.
    EXPECT_NE(r.out, csvOf(AnalysisSetup{}));
}

// Without a reference the table is taken as measured at the drive in use,
// so --rf-power moves no level: that is said, as the window asks for it.
TEST_F(CliTableTest, ReferencePowersFromTheOptionsElseTheSetup)
{
    const std::string file = write("n.imt", NoPowers);
    // With no --imt-rf-power or --imt-lo-power, the reference becomes {-15, 8}: -15 from
    // --rf-power, and 8, the LO power in use, as the second note states. Each missing power gives
    // one note on standard error.
    const CliRun assumed = run({"--imt", file, "--rf-power", "-15", "--format", "csv"});
    AnalysisSetup atTheDrive = withTable(NoPowers, {-15, 8}, file);
    atTheDrive.rfPower = "-15";
    EXPECT_TRUE(assumed.out == csvOf(atTheDrive)) << "the setup's own powers";
    EXPECT_EQ(assumed.err, "orvex-cli: note: --imt " + file + " names no RF_POWER: its levels are taken as measured "
                           "at the RF power in use, -15 dBm (--imt-rf-power gives the power it was measured at)\n"
                           "orvex-cli: note: --imt " + file + " names no LO_POWER: its levels are taken as measured "
                           "at the LO power in use, 8 dBm (--imt-lo-power gives the power it was measured at)\n");
    // With both reference powers given, nothing is assumed and no note is printed.
    const CliRun given = run({"--imt", file, "--imt-rf-power", "-12", "--imt-lo-power", "9", "--format", "csv"});
    EXPECT_EQ(given.out, csvOf(withTable(NoPowers, {-12, 9}, file)));
    EXPECT_EQ(given.err, "");
}

TEST_F(CliTableTest, ASetupFileCarriesTheTable)
{
    // The recorded path does not exist, yet the run still matches, so the table itself is carried
    // inside the setup file.
    const AnalysisSetup saved = withTable(Measured, {}, "/somewhere/m.imt");
    const std::string setupFile = write("setup.json", writeSetup(saved));
    EXPECT_EQ(run({"--setup", setupFile, "--format", "csv"}).out, csvOf(saved));

    // --imt-rf-power on top of a setup's table replaces only the reference RF power; the expected
    // setup is a copy with reference.rfPower set to -20.
    AnalysisSetup corrected = saved;
    SpurTable table = *saved.levelSource.table();
    table.reference.rfPower = -20;
    corrected.levelSource = LevelSource(table);
    EXPECT_EQ(run({"--setup", setupFile, "--imt-rf-power", "-20", "--format", "csv"}).out, csvOf(corrected));
}

// The export holds every level the table gives, far beyond the built-in
// model's 6 x 5.
TEST_F(CliTableTest, EveryEntryOfALargeTableReachesTheOutput)
{
    // The entry at row m, column n is 100 + 10m + n, except 1 x 1, which is 0; m 2 and n 3 give
    // 123 and an expected level of -123.
    std::string text = "RF_POWER -5\n";
    for (int m = 0; m < ImtMaxSize; ++m) {
        for (int n = 0; n < ImtMaxSize; ++n)
            text += (m == 1 && n == 1 ? std::string("0") : std::to_string(100 + 10 * m + n)) + " ";
        text += "\n";
    }
    const CliRun r = run({"--imt", write("big.imt", text), "--lo-harmonics", "13", "--rf-harmonics", "13",
                          "--steps", "0", "--format", "json"});
    ASSERT_EQ(r.status, ExitOk) << r.err;
    const auto document = nlohmann::json::parse(r.out);
    int checked = 0;
    for (const auto& row : document["rows"]) {
        const int n = row["n"];
        const int m = row["m"];
        if (n == 0 && m == 0)
            continue;
        // A table entry e comes out as a level of -e dB.
        const double expected = n == 1 && m == 1 ? 0.0 : -(100.0 + 10 * m + n);
        EXPECT_EQ(row["level_db"], expected) << n << " x " << m;
        ++checked;
    }
    // Harmonics 0 to 13 give 14 x 14 products; less 0 x 0, each product is counted twice.
    EXPECT_EQ(checked, 2 * (14 * 14 - 1));
}

TEST_F(CliTableTest, OutsideTheMeasuredRangeWarnsAndSolves)
{
    const std::string file = write("m.imt", Measured);
    // The table was measured at RF_POWER -10. Driving at 1 dBm, 11 dB above, gives the warning and
    // still solves; at 0 dBm, exactly 10 dB above, there is no warning.
    const CliRun r = run({"--imt", file, "--rf-power", "1", "--format", "csv"});
    EXPECT_EQ(r.status, ExitOk);
    EXPECT_EQ(r.err, std::string("orvex-cli: warning: ") + ImtRangeWarningText + "\n");
    EXPECT_FALSE(r.out.empty());
    EXPECT_EQ(run({"--imt", file, "--rf-power", "0", "--format", "csv"}).err, "") << "exactly 10 dB above";
}

TEST_F(CliTableTest, HelpExplainsTheTableOptions)
{
    const std::string help = run({"--help"}).out;
    for (const char* text : {"--imt FILE", "--imt-rf-power NUMBER", "--imt-lo-power NUMBER", "RF_POWER"})
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

struct BadTableInput {
    const char* name;
    // The placeholder is replaced by the folder's path before the run.
    std::vector<std::string> args; // {folder} stands for the test's folder
    const char* message;           // likewise
};

class CliBadTableTest : public test::CliFolder, public testing::WithParamInterface<BadTableInput> {};

TEST_P(CliBadTableTest, IsOneLineStatus2AndNoOutput)
{
    // Both files are written before every case, so any case can name either; none.imt is never
    // written.
    write("ragged.imt", "99 20 30\n30 0\n");
    write("empty.imt", "% nothing\n");
    std::vector<std::string> args;
    for (std::string arg : GetParam().args) {
        // Only the first "{folder}" is replaced; 8 is its length.
        if (const auto at = arg.find("{folder}"); at != std::string::npos)
            arg.replace(at, 8, folder.string());
        args.push_back(arg);
    }
    const CliRun r = run(args);
    std::string message = GetParam().message;
    if (const auto at = message.find("{folder}"); at != std::string::npos)
        message.replace(at, 8, folder.string());
    EXPECT_EQ(r.status, ExitBadInput);
    EXPECT_EQ(r.err, "orvex-cli: " + message + "\n");
    EXPECT_EQ(r.out, "");
}

// The last argument names each instance after its name field.
INSTANTIATE_TEST_SUITE_P(Table, CliBadTableTest, testing::Values(
    BadTableInput{"RaggedTable", {"--imt", "{folder}/ragged.imt"},
                  "--imt {folder}/ragged.imt: line 2: this row has 2 entries, the first row 3"},
    BadTableInput{"EmptyTable", {"--imt", "{folder}/empty.imt"}, "--imt {folder}/empty.imt: no table rows"},
    BadTableInput{"MissingTable", {"--imt", "{folder}/none.imt"},
                  "--imt {folder}/none.imt: the file cannot be opened"},
    BadTableInput{"ReferenceNotANumber", {"--imt", "{folder}/ragged.imt", "--imt-rf-power", "-10dBm"},
                  "--imt-rf-power: \"-10dBm\" is not a number"},
    BadTableInput{"ReferenceWithoutATable", {"--imt-lo-power", "7"},
                  "--imt-lo-power: there is no spur table (give --imt FILE, or a setup file that holds one)"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace orvex::cli
