/*
 * Runs the command line in process through run() and checks the free-band and IF-plan charts it
 * prints as CSV, along with the one-line errors for bad chart options. Each case table, BandsCases
 * and FaultCases, is walked by one test under SCOPED_TRACE, so a failing row is named by its name
 * field. The IF-plan test checks the printed CSV twice: against the library path (analyse,
 * bandSetup, planIf, planZonesCsv) given the same request, and against hand-worked text.
 */
#include "cli_run.h"

#include "band_csv.h"
#include "free_bands.h"
#include "if_planner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace orvex::cli {
namespace {

// Every free-bands CSV starts with this header; a case whose expected output is the header alone
// expects no free band at all.
const char* const BandsHeader = "start,stop,width,closed_below_by,closed_above_by\n";

// One free-bands run: args are handed to run() as they stand, and csv is the whole expected
// standard output, header included.
struct BandsCase {
    const char* name;
    std::vector<std::string> args;
    std::string csv;
};

// The start-up setup but for the options given.
const BandsCase BandsCases[] = {
    {"DefaultThresholdCountsEverything", {"--free-bands"}, BandsHeader},
    {"CsvAsked", {"--free-bands", "--format", "csv"}, BandsHeader},
    {"AboveTwoTimesLo", {"--free-bands", "--threshold", "-13"}, std::string(BandsHeader) + "12.5,16.5,4,,\n"},
    {"NarrowRange", {"--free-bands", "--display-start", "36", "--display-stop", "40"},
     std::string(BandsHeader) + "13.333333333333334,14,0.6666666666666661,0x3 sum,4x4 difference\n"},
    {"ProductsWithoutLevelCountByDefault", {"--free-bands", "--threshold", "-13", "--rf-harmonics", "6"}, BandsHeader},
    {"KnownLevelsOnly",
     {"--free-bands", "--threshold", "-13", "--rf-harmonics", "6", "--known-levels-only"},
     std::string(BandsHeader) + "12.5,16.5,4,,\n"},
};

TEST(ChartCliTest, FreeBandsAsCsv)
{
    // Each case must exit with ExitOk, print exactly its CSV and leave standard error empty.
    for (const BandsCase& c : BandsCases) {
        SCOPED_TRACE(c.name);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, ExitOk);
        EXPECT_EQ(r.out, c.csv);
        EXPECT_EQ(r.err, "");
    }
}

// The same functions as the window: the plan of the start-up band.
TEST(ChartCliTest, IfPlanAsCsv)
{
    // These options match the request built below: bandwidth 4, high-side LO, IF centres 0.5 to
    // 30, and a threshold of -40 that counts known levels only.
    const CliRun r = run({"--if-plan", "--if-bandwidth", "4", "--lo-side", "high", "--if-from", "0.5", "--if-to", "30",
                          "--threshold", "-40", "--known-levels-only"});
    EXPECT_EQ(r.status, ExitOk) << r.err;
    // The start-up setup gives the RF band and the levels; std::get throws if analyse returns
    // anything but an Analysis, and the dereference needs bandSetup to hold a value.
    const BandSetup setup = *bandSetup(std::get<Analysis>(analyse(AnalysisSetup{})));
    // Bandwidth, side, IF range and the {-40, true} threshold follow the options above; the 6 and
    // 5 hold the CLI to the same values where no option sets them.
    const PlanRequest request{setup.rfBand, 4, LoSide::High, {0.5, 30}, 6, 5, {-40, true}};
    EXPECT_EQ(r.out, planZonesCsv(std::get<IfPlan>(planIf(request, setup.levels))));
    // Worked by hand: below IF 2 the LO lies in the RF band and its image
    // reaches the IF band; above, only the RF feedthrough (IF 10.5 to 18.5).
    EXPECT_EQ(r.out, "if_centre_from,if_centre_to,lo_from,lo_to,closed_below_by,closed_above_by\n"
                     "2,10.5,16.5,25,1x1 difference,0x1 sum\n"
                     "18.5,30,33,44.5,0x1 sum,\n");
}

// One bad chart run; err is the whole expected standard error, trailing newline included.
struct FaultCase {
    const char* name;
    std::vector<std::string> args;
    std::string err;
};

// Builds a full --if-plan argument list, so each fault case can spoil just one value; plan("4",
// "left", "0", "9") fails only on the LO side.
std::vector<std::string> plan(const char* bandwidth, const char* side, const char* from, const char* to)
{
    return {"--if-plan", "--if-bandwidth", bandwidth, "--lo-side", side, "--if-from", from, "--if-to", to};
}

// Every message starts "orvex-cli: " and names the option at fault. The cases cover plan options
// given without --if-plan, chart options given without a chart, both charts at once, a format
// other than CSV, and bad plan values.
const FaultCase FaultCases[] = {
    {"ThresholdNotANumber", {"--free-bands", "--threshold", "loud"}, "orvex-cli: --threshold: \"loud\" is not a number\n"},
    {"BothAtOnce", {"--free-bands", "--if-plan"}, "orvex-cli: --free-bands excludes --if-plan\n"},
    {"BandsAsJson", {"--free-bands", "--format", "json"}, "orvex-cli: --format: --free-bands and --if-plan print CSV only\n"},
    {"PlanAsATable", {"--if-plan", "--format", "table", "--if-bandwidth", "4", "--lo-side", "low", "--if-from", "0",
                      "--if-to", "9"},
     "orvex-cli: --format: --free-bands and --if-plan print CSV only\n"},
    {"PlanOptionWithoutPlan", {"--if-bandwidth", "4"}, "orvex-cli: --if-bandwidth requires --if-plan\n"},
    {"ThresholdWithoutChart", {"--threshold", "-10"}, "orvex-cli: --threshold requires --free-bands or --if-plan\n"},
    {"KnownLevelsOnlyWithoutChart", {"--known-levels-only", "--format", "csv"},
     "orvex-cli: --known-levels-only requires --free-bands or --if-plan\n"},
    {"PlanWithoutItsRange", {"--if-plan", "--if-bandwidth", "4", "--lo-side", "low", "--if-from", "0"},
     "orvex-cli: --if-plan needs --if-to\n"},
    {"UnknownSide", plan("4", "left", "0", "9"), "orvex-cli: --lo-side: \"left\" is not one of low, high, sum\n"},
    {"BandwidthNotANumber", plan("wide", "low", "0", "9"), "orvex-cli: --if-bandwidth: \"wide\" is not a number\n"},
    {"NegativeBandwidth", plan("-1", "low", "0", "9"), "orvex-cli: --if-bandwidth: must not be below 0\n"},
    {"RangeUpsideDown", plan("4", "low", "0", "-9"), "orvex-cli: --if-from: above --if-to\n"},
    {"NoUsableCentre", plan("4", "low", "20", "30"),
     "orvex-cli: --if-from, --if-to: no IF centre there keeps the IF and the LO at or above 0\n"},
};

TEST(ChartCliTest, BadOptionsAreOneLineAndStatusTwo)
{
    // Each case must exit with ExitBadInput, print nothing on standard output and write exactly
    // its one line on standard error.
    for (const FaultCase& c : FaultCases) {
        SCOPED_TRACE(c.name);
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, ExitBadInput);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
    }
}

} // namespace
} // namespace orvex::cli
