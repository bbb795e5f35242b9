/*
 * Tests the sweep command line end to end in process: defaults, setup files overridden by options,
 * where the output goes, the table format, help and version, and the one-line errors for bad
 * input. Expected sweeps come from the library through csvOf or sweepJson, so the CLI is held to
 * the library's own output. CliFolder gives each test an empty folder, and the POSIX calls dup,
 * dup2 and open let one test point descriptor 1 at a log file. Every bad-input case also passes
 * --output, to check that an earlier output file survives untouched.
 */
#include "cli_files.h"
#include "cli_run.h"

#include "setup_file.h"
#include "sweep_export.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace orvex::cli {
namespace {

std::string csvOf(const AnalysisSetup& setup)
{
    return sweepCsv(std::get<Analysis>(analyse(setup)));
}

// Replaces every occurrence and resumes after the inserted text, so text put in is never scanned
// again; "{folder}/a" with "/tmp/x" gives "/tmp/x/a".
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

using CliTest = test::CliFolder;

TEST_F(CliTest, NoOptionsSolveTheStartUpSetup)
{
    const CliRun r = run({"--format", "csv"});
    EXPECT_EQ(r.status, ExitOk);
    EXPECT_EQ(r.out, csvOf(AnalysisSetup{}));
    EXPECT_EQ(r.err, "");
}

// The file's values stand where no option is given; each option given wins,
// the check box and the unit included.
TEST_F(CliTest, OptionsOverrideTheSetupFile)
{
    // The file's setup differs from the start-up setup in many fields, the check box and the unit
    // included.
    AnalysisSetup file;
    file.loFreq = "10";
    file.rfStart = "2";
    file.rfStop = "3";
    file.steps = "4";
    file.loHarmonics = "3";
    file.rfHarmonics = "3";
    file.dispStart = "5";
    file.dispStop = "20";
    file.rfPower = "-10";
    file.convLoss = "7";
    file.sumOnly = true;
    file.unit = FreqUnit::KHz;
    const std::string setupFile = write("setup.json", writeSetup(file));

    // The file alone must reproduce its own setup.
    EXPECT_EQ(run({"--setup", setupFile, "--format", "csv"}).out, csvOf(file));

    AnalysisSetup expected = file;
    expected.loFreq = "11.5";
    expected.rfPower = "-12";
    expected.rfIsolation = "31";
    expected.sumOnly = false;
    expected.unit = FreqUnit::MHz;
    // --lo comes before --setup yet still wins, so option order does not decide.
    // "--rf-isolation=31" and "--sum-only=false" test the = form and an explicit false for the
    // flag.
    const CliRun r = run({"--lo", "11.5", "--setup", setupFile, "--rf-power", "-12", "--rf-isolation=31",
                       "--sum-only=false", "--unit", "MHz", "--format", "json"});
    ASSERT_EQ(r.status, ExitOk) << r.err;
    const auto analysis = std::get<Analysis>(analyse(expected));
    // The JSON export takes the setup as well as the analysis, so the expected text is built from
    // both.
    EXPECT_EQ(r.out, sweepJson(analysis, expected));
}

TEST_F(CliTest, OutputGoesWholeToTheFile)
{
    // With --output, nothing goes to standard output.
    const CliRun r = run({"--format", "csv", "--output", pathOf("sweep.csv")});
    EXPECT_EQ(r.status, ExitOk);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(contentOf("sweep.csv"), csvOf(AnalysisSetup{}));
}

TEST_F(CliTest, AnUnwritableOutputIsOneLineAndStatus1)
{
    // The folder "missing" does not exist, so the write fails; the message ends with the system's
    // error text.
    const std::string file = pathOf("missing/sweep.csv");
    const CliRun r = run({"--output", file});
    EXPECT_EQ(r.status, ExitWriteFailed);
    EXPECT_EQ(r.err, "orvex-cli: --output " + file + ": cannot write the file: No such file or directory\n");

    // A name's line break or terminal escape shows as '?', as in every line.
    const CliRun odd = run({"--output", pathOf("missing\nfake\x1b[31m/x.csv")});
    // The line break and the escape byte each become '?', while the printable "[31m" after the
    // escape is kept.
    EXPECT_EQ(odd.err, "orvex-cli: --output " + pathOf("missing?fake?[31m/x.csv") +
                           ": cannot write the file: No such file or directory\n");
}

// A full disk or a closed pipe behind standard output is a failure too.
TEST_F(CliTest, AFailedStandardOutputIsOneLineAndStatus1)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--format", "csv"},
                                                 std::vector<std::string>{"--free-bands"},
                                                 std::vector<std::string>{"--help"}}) {
        SCOPED_TRACE(args[0]);
        // A stream with no buffer has badbit set, so every write fails; the cases cover a sweep, a
        // chart and the help text.
        std::ostream failing(nullptr); // no buffer: every write fails
        std::ostringstream err;
        EXPECT_EQ(runCli(args, failing, err), ExitWriteFailed);
        EXPECT_EQ(err.str(), "orvex-cli: cannot write the standard output\n");
    }
}

// The output is written through a link to the file it names, and a replaced
// file keeps its permissions.
TEST_F(CliTest, OutputThroughALinkKeepsTheFileAndItsPermissions)
{
    std::filesystem::create_directory(folder / "data");
    const std::string real = write("data/real.csv", "old\n");
    // Owner read and write only, so a file replaced with other permissions would show it.
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // A relative link target is resolved from the link's own folder, which is the test folder.
    std::filesystem::create_symlink("data/real.csv", pathOf("link.csv")); // relative to the link's folder

    const CliRun r = run({"--format", "csv", "--output", pathOf("link.csv")});

    ASSERT_EQ(r.status, ExitOk) << r.err;
    // The link must still be a link, not replaced by a regular file, and the data must reach the
    // file behind it.
    EXPECT_TRUE(std::filesystem::is_symlink(pathOf("link.csv")));
    EXPECT_EQ(contentOf("data/real.csv"), csvOf(AnalysisSetup{}));
    EXPECT_EQ(std::filesystem::status(real).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// "--output /dev/stdout >> log" writes to the standard output: a file renamed
// over the log would lose what it held.
TEST_F(CliTest, OutputNamingTheStandardOutputWritesToIt)
{
    const std::string log = write("log.txt", "earlier\n");
    // Flushing first keeps earlier buffered output out of the log; dup keeps the real standard
    // output so it can be restored.
    std::fflush(stdout);
    const int saved = dup(1);
    const int appending = open(log.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(saved, 0);
    ASSERT_GE(appending, 0);
    // Descriptor 1 now appends to the log, as "> > log" in the shell would, with no space.
    dup2(appending, 1);
    close(appending);
    // runCli's out stream is a string stream here; the test expects the CSV there, so naming
    // /dev/stdout must write to that stream rather than open a file.
    const CliRun r = run({"--format", "csv", "--output", "/dev/stdout"});
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);

    ASSERT_EQ(r.status, ExitOk) << r.err;
    EXPECT_EQ(r.out, csvOf(AnalysisSetup{})) << "written where the standard output goes";
    // The log must keep its content: nothing was renamed over it and no bytes went through
    // descriptor 1.
    EXPECT_EQ(contentOf("log.txt"), "earlier\n") << "the log the shell holds stays";
}

TEST_F(CliTest, TheTableAlignsTheRowsUnderTheirHeadings)
{
    // Steps 1 gives two RF points, 0.25 and 1000, separated by a blank line. Harmonics of 1 and 0
    // give products 0 x 0 and 1 x 0, and sum-only drops difference rows. Numbers are right-aligned
    // under their headings, and the 0 x 0 row has no level.
    const CliRun r = run({"--steps", "1", "--lo-harmonics", "1", "--rf-harmonics", "0", "--rf-start", "0.25",
                       "--rf-stop", "1000", "--display-start", "0", "--unit", "KHz", "--sum-only"});
    EXPECT_EQ(r.out, "RF (KHz)  N  M  kind  frequency (KHz)  in range  level (dB)\n"
                     "    0.25  0  0  sum                 0  yes\n"
                     "    0.25  1  0  sum                24  yes               -4\n"
                     "\n"
                     "    1000  0  0  sum                 0  yes\n"
                     "    1000  1  0  sum                24  yes               -4\n");
}

// The table is for reading: levels as the window shows them, a single's
// seven digits; frequencies, singles themselves, in their shortest exact
// digits, never in exponent form, so that points 10 KHz apart at 12.5 GHz
// stay apart.
TEST_F(CliTest, TheTableShowsLevelsAsTheWindowDoesAndFrequenciesWhole)
{
    const CliRun levels = run({"--steps", "3", "--lo-harmonics", "1", "--rf-harmonics", "1", "--sum-only",
                               "--conversion-loss", "8.7", "--lo-power", "8.1", "--rf-power", "-5.3"});
    // A point that a single holds as 13.833333 prints with those seven digits in both the RF and
    // frequency columns.
    EXPECT_NE(levels.out.find("13.833333  0  1  sum         13.833333  no             -16.3\n"), std::string::npos)
        << levels.out;
    EXPECT_NE(levels.out.find("-2.9\n"), std::string::npos) << levels.out;

    // Steps 4 over 40 KHz give points 10 apart from 12500000. A single near 12.5 million has a
    // spacing of 1, so 12500010 is exact and must print as those eight digits.
    const CliRun kilohertz = run({"--steps", "4", "--lo-harmonics", "0", "--rf-harmonics", "1", "--unit", "KHz",
                                  "--lo", "24000000", "--rf-start", "12500000", "--rf-stop", "12500040",
                                  "--display-start", "0", "--display-stop", "50000000", "--sum-only"});
    EXPECT_NE(kilohertz.out.find("12500010  0  1  sum          12500010  yes"), std::string::npos) << kilohertz.out;
    // No value may switch to exponent form.
    EXPECT_EQ(kilohertz.out.find("E+"), std::string::npos) << kilohertz.out;
}

TEST_F(CliTest, VersionIsOneLine)
{
    const CliRun r = run({"--version"});
    EXPECT_EQ(r.status, ExitOk);
    EXPECT_EQ(r.out, "orvex-cli 2.1\n");
    EXPECT_EQ(r.err, "");
}

TEST_F(CliTest, HelpExplainsEveryOptionWithItsDefault)
{
    const CliRun r = run({"--help"});
    EXPECT_EQ(r.status, ExitOk);
    // Each phrase must appear somewhere in the help text; order and layout are not checked.
    const char* const explained[] = {
        "--setup FILE", "--lo NUMBER", "LO frequency, in the --unit unit (default 24)",
        "--lo-power NUMBER", "LO power, dBm (default 8)", "--lo-harmonics", "--rf-start", "--rf-stop",
        "--steps NUMBER", "RF steps, 0 to 101", "(default 10)", "--rf-power NUMBER", "(default -5.0)",
        "--rf-harmonics", "--display-start", "--display-stop", "--marker1", "--marker2",
        "--conversion-loss NUMBER", "mixer conversion loss, dB (default 8)", "--rf-isolation",
        "--lo-isolation", "--sum-only", "--unit UNIT", "(default GHz)", "--format FORMAT", "(default table)",
        "--output FILE"};
    for (const char* text : explained)
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

struct BadInput {
    const char* name;
    std::vector<std::string> args; // {folder} stands for the test's folder
    // Same substitution as in args.
    const char* message;           // likewise
};

class CliBadInputTest : public test::CliFolder, public testing::WithParamInterface<BadInput> {};

// One line on standard error, status 2, and the output file left exactly as
// it was.
TEST_P(CliBadInputTest, IsOneLineStatus2AndNoOutput)
{
    // Fixture files: bad-lo.json has an LO with a unit attached, truncated.json is the first 60
    // characters of a default setup, steering.json puts control characters in the LO, and
    // sweep.csv plays an earlier output.
    AnalysisSetup badLo;
    badLo.loFreq = "24 GHz";
    write("bad-lo.json", writeSetup(badLo));
    write("truncated.json", writeSetup(AnalysisSetup{}).substr(0, 60));
    AnalysisSetup steering;
    steering.loFreq = "24\nfake: line\x1b[31m\xc2\x9b";
    write("steering.json", writeSetup(steering));
    write("sweep.csv", "the last good sweep\n");

    // Every case writes to sweep.csv, so a failure must leave it as it was.
    std::vector<std::string> args{"--output", pathOf("sweep.csv")};
    for (const std::string& arg : GetParam().args)
        args.push_back(replaced(arg, "{folder}", folder.string()));
    const CliRun r = run(args);

    EXPECT_EQ(r.status, ExitBadInput);
    EXPECT_EQ(r.err, "orvex-cli: " + replaced(GetParam().message, "{folder}", folder.string()) + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(contentOf("sweep.csv"), "the last good sweep\n");
    // The four files written above must be the only ones; any file left beside the output fails
    // this.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 4)
        << "no new file beside the output";
}

// Faults are reported in field order, not argument order: --display-stop comes first yet --lo is
// named. Steps take 0 to 101 and harmonics 0 to 13. Single precision is checked for each value,
// for the RF points, for the products and for the LO harmonics. Control characters read from a
// file show as '?', and an option replacing a bad file field hides that fault.
INSTANTIATE_TEST_SUITE_P(
    Table, CliBadInputTest,
    testing::Values(
        BadInput{"LoNotANumber", {"--lo", "abc"}, "--lo: \"abc\" is not a number"},
        BadInput{"PowerEmpty", {"--rf-power", ""}, "--rf-power: \"\" is not a number"},
        BadInput{"MixerFigureNotANumber", {"--lo-isolation", "25dB"}, "--lo-isolation: \"25dB\" is not a number"},
        BadInput{"MarkerNotANumber", {"--marker2", "x"}, "--marker2: \"x\" is not a number"},
        BadInput{"StepsAboveTheMatrix", {"--steps", "102"}, "--steps: \"102\" is out of range (0 to 101)"},
        BadInput{"StepsNegative", {"--steps", "-1"}, "--steps: \"-1\" is out of range (0 to 101)"},
        BadInput{"StepsFractional", {"--steps", "10.5"}, "--steps: \"10.5\" is not a whole number"},
        BadInput{"LoHarmonicAboveTheGrid", {"--lo-harmonics", "14"},
                 "--lo-harmonics: \"14\" is out of range (0 to 13)"},
        BadInput{"RfHarmonicNegative", {"--rf-harmonics", "-2"},
                 "--rf-harmonics: \"-2\" is out of range (0 to 13)"},
        BadInput{"RfStopBeyondSingle", {"--rf-stop", "1e39"}, "--rf-stop: \"1e39\" is beyond single precision"},
        BadInput{"RfPointsBeyondSingle", {"--rf-start", "-3e38", "--rf-stop", "3e38", "--steps", "1"},
                 "--rf-stop: \"3e38\" puts RF points beyond single precision"},
        BadInput{"ProductsBeyondSingle",
                 {"--lo", "3e38", "--lo-harmonics", "1", "--rf-harmonics", "1", "--rf-start", "1e38", "--rf-stop",
                  "1e38", "--steps", "0"},
                 "--rf-start: \"1e38\" puts mixing products beyond single precision"},
        BadInput{"LoHarmonicsBeyondSingle", {"--lo", "1e38", "--lo-harmonics", "6"},
                 "--lo: \"1e38\" puts LO harmonics beyond single precision"},
        BadInput{"FirstFaultInFieldOrder", {"--display-stop", "b", "--lo", "a"}, "--lo: \"a\" is not a number"},
        BadInput{"UnknownUnit", {"--unit", "THz"}, "--unit: \"THz\" is not one of GHz, MHz, KHz"},
        BadInput{"UnknownFormat", {"--format", "xml"}, "--format: \"xml\" is not one of table, csv, json"},
        BadInput{"UnknownOption", {"--frequency", "24"}, "The following arguments were not expected: 24 --frequency"},
        BadInput{"MissingValue", {"--lo"}, "--lo: 1 required NUMBER missing"},
        BadInput{"SetupFileMissing", {"--setup", "{folder}/none.json"},
                 "--setup {folder}/none.json: cannot read the file: No such file or directory"},
        BadInput{"SetupFileTruncated", {"--setup", "{folder}/truncated.json"},
                 "{folder}/truncated.json: truncated: the JSON ends before the setup does"},
        BadInput{"SetupFileIsAnExport", {"--setup", "{folder}/sweep.csv"},
                 "{folder}/sweep.csv: not JSON: parse error at line 1, column 2: syntax error while parsing value - "
                 "invalid literal; last read: 'th'"},
        BadInput{"FieldOfTheFile", {"--setup", "{folder}/bad-lo.json"},
                 "{folder}/bad-lo.json: lo_frequency: \"24 GHz\" is not a number"},
        BadInput{"ControlCharactersOfTheFile", {"--setup", "{folder}/steering.json"},
                 "{folder}/steering.json: lo_frequency: \"24?fake: line?[31m?\" is not a number"},
        BadInput{"OptionOverridesAFileFault", {"--setup", "{folder}/bad-lo.json", "--lo", "24", "--steps", "x"},
                 "--steps: \"x\" is not a number"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
} // namespace orvex::cli
