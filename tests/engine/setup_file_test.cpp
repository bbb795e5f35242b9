/*
 * Checks the setup file format. writeSetup turns an AnalysisSetup into JSON text, and
 * readSetupText parses it back into either an AnalysisSetup or a SetupFileError carrying a fault,
 * a field and a message. The tests fix the exact written text, a round trip that keeps field texts
 * exactly as typed, that unknown keys are skipped, and the exact refusal for each kind of bad
 * document. SetupTextKeys and SetupFlagKeys pair file keys with member pointers. They drive the
 * field comparison and the key check here, so a field listed in them is covered without editing
 * these tests.
 */
#include "setup_file.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace orvex {
namespace {

// The document the window's start-up values make: the file format itself.
constexpr const char* StartUpDocument = R"({
  "format": "orvex-setup",
  "version": 2,
  "unit": "GHz",
  "lo_frequency": "24",
  "lo_power": "8",
  "lo_harmonics": "6",
  "rf_start": "12.5",
  "rf_stop": "16.5",
  "steps": "10",
  "rf_power": "-5.0",
  "rf_harmonics": "5",
  "display_start": "30",
  "display_stop": "50",
  "marker1": "37",
  "marker2": "40",
  "sweep_speed": "1000",
  "conversion_loss": "8",
  "rf_isolation": "25",
  "lo_isolation": "25",
  "sum_only": false,
  "single_sweep": true,
  "spur_table": null
}
)";

// Compares field by field through the key tables, so a failure names the file key, not just the
// member. unit and levelSource are compared on their own.
void expectSameSetup(const AnalysisSetup& a, const AnalysisSetup& b)
{
    // a.*text.member reads the member that the table entry points to, in each of the two setups.
    for (const SetupTextKey& text : SetupTextKeys)
        EXPECT_EQ(a.*text.member, b.*text.member) << text.key;
    for (const SetupFlagKey& flag : SetupFlagKeys)
        EXPECT_EQ(a.*flag.member, b.*flag.member) << flag.key;
    EXPECT_EQ(a.unit, b.unit);
    EXPECT_EQ(a.levelSource, b.levelSource);
}

TEST(SetupFileTest, TheStartUpSetupWritesTheDocumentedFormat)
{
    // The comparison is byte for byte. Key order, two-space indent, numbers written as quoted
    // texts, a null spur_table and the final newline are all part of the format.
    EXPECT_EQ(writeSetup(AnalysisSetup{}), StartUpDocument);
}

// Every field differs from its start value, and the texts are what a user
// may leave in a field: blanks, an empty text, half a number, quotes and
// backslashes, non-ASCII letters.
TEST(SetupFileTest, EveryFieldSurvivesARoundTripAsTyped)
{
    // Each field gets a text a field-by-field parser would reject or normalise, so the round trip
    // must keep raw text and not parsed numbers.
    AnalysisSetup setup;
    setup.loFreq = " 1e3 ";
    setup.loPower = "";
    setup.loHarmonics = "12";
    setup.rfStart = "0.000001";
    setup.rfStop = "16.5x";
    setup.steps = "100";
    setup.rfPower = "-0";
    setup.rfHarmonics = "1";
    setup.dispStart = "\"quoted\" \\ back";
    setup.dispStop = "50\t";
    setup.marker1 = "37,5";
    setup.marker2 = "\xC2\xB5W";
    setup.sumOnly = true;
    setup.sweepSpeed = "50000";
    setup.singleSweep = false;
    setup.convLoss = "6.5";
    setup.rfIsolation = "30";
    setup.loIsolation = "40";
    setup.unit = FreqUnit::KHz;

    const auto read = readSetupText(writeSetup(setup));
    // The streamed std::get runs only when the assertion fails, that is when read holds an error,
    // so it cannot throw bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<AnalysisSetup>(read)) << std::get<SetupFileError>(read).message;
    expectSameSetup(std::get<AnalysisSetup>(read), setup);
}

TEST(SetupFileTest, UnknownKeysAreIgnored)
{
    std::string document = StartUpDocument;
    // Inserts a nested object under an unknown key ahead of "unit". Reading must skip the whole
    // value, not just a scalar, and still yield the start-up setup.
    document.insert(document.find("\"unit\""), "\"note\": {\"by\": \"a later Orvex\"},\n  ");
    const auto read = readSetupText(document);
    ASSERT_TRUE(std::holds_alternative<AnalysisSetup>(read)) << std::get<SetupFileError>(read).message;
    expectSameSetup(std::get<AnalysisSetup>(read), AnalysisSetup{});
}

// The start-up document with one text replaced.
std::string startUpWith(const std::string& from, const std::string& to)
{
    std::string document = StartUpDocument;
    const auto at = document.find(from);
    // EXPECT is used because ASSERT cannot return a string. When the text is absent, the test
    // fails here, and replace with npos then throws std::out_of_range, which gtest reports as
    // well.
    EXPECT_NE(at, std::string::npos) << from;
    return document.replace(at, from.size(), to);
}

// One refused document. name becomes the test's parameter name, and field is "" when the fault
// belongs to no single key, as for empty or non-JSON input.
struct BadFile {
    const char* name;
    std::string document;
    SetupFileFault fault;
    const char* field;
    const char* message;
};

class BadSetupFileTest : public testing::TestWithParam<BadFile> {};

TEST_P(BadSetupFileTest, IsRefusedWithWhatIsWrong)
{
    // Each row must be refused with all three of fault, field and message exact, so a reworded
    // message breaks these tests.
    const BadFile& c = GetParam();
    const auto read = readSetupText(c.document);
    ASSERT_TRUE(std::holds_alternative<SetupFileError>(read));
    const SetupFileError& error = std::get<SetupFileError>(read);
    EXPECT_EQ(error.fault, c.fault);
    EXPECT_EQ(error.field, c.field);
    EXPECT_EQ(error.message, c.message);
}

// A std::string copy lets the table rows below use + and substr; StartUpDocument itself is a plain
// pointer.
const std::string Document = StartUpDocument;

INSTANTIATE_TEST_SUITE_P(
    Table, BadSetupFileTest,
    testing::Values(
        BadFile{"Empty", "", SetupFileFault::Empty, "", "the file is empty"},
        BadFile{"BlanksOnly", " \n\t\r\n", SetupFileFault::Empty, "", "the file is empty"},
        BadFile{"PlainText", "LO 24 GHz\n", SetupFileFault::NotJson, "",
                "not JSON: parse error at line 1, column 1: syntax error while parsing value - invalid literal; "
                "last read: 'L'"},
        BadFile{"TextAfterTheDocument", Document + "}", SetupFileFault::NotJson, "",
                "not JSON: parse error at line 25, column 1: syntax error while parsing value - unexpected '}'; "
                "expected end of input"},
        BadFile{"CutInAText", Document.substr(0, 100), SetupFileFault::Truncated, "",
                "truncated: the JSON ends before the setup does"},
        BadFile{"CutBeforeTheLastBrace", Document.substr(0, Document.rfind('}')), SetupFileFault::Truncated, "",
                "truncated: the JSON ends before the setup does"},
        BadFile{"ANumberBeyondDouble", startUpWith("\"version\": 2", "\"version\": 2e308"), SetupFileFault::NotJson, "",
                "not JSON this program can read: a number beyond its range"},
        BadFile{"AList", "[1, 2]", SetupFileFault::NotASetup, "",
                "not an Orvex setup (the JSON is a list, not an object)"},
        BadFile{"AnotherJsonObject", R"({"name": "x"})", SetupFileFault::NotASetup, "format",
                "not an Orvex setup (no \"format\": \"orvex-setup\")"},
        BadFile{"ASweepExport", startUpWith("orvex-setup", "orvex-sweep"), SetupFileFault::NotASetup, "format",
                "not an Orvex setup (no \"format\": \"orvex-setup\")"},
        BadFile{"NewerVersion", startUpWith("\"version\": 2", "\"version\": 3"), SetupFileFault::UnknownVersion,
                "version", "version 3 is not one this Orvex reads (it reads versions 1 to 2)"},
        BadFile{"VersionZero", startUpWith("\"version\": 2", "\"version\": 0"), SetupFileFault::UnknownVersion,
                "version", "version 0 is not one this Orvex reads (it reads versions 1 to 2)"},
        BadFile{"VersionAsText", startUpWith("\"version\": 2", "\"version\": \"2\""), SetupFileFault::WrongType,
                "version", "version: a whole number was expected, found a text"},
        BadFile{"VersionMissing", startUpWith("\"version\": 2,", ""), SetupFileFault::MissingField, "version",
                "version is missing"},
        BadFile{"NumberForAText", startUpWith("\"24\"", "24"), SetupFileFault::WrongType, "lo_frequency",
                "lo_frequency: a text was expected, found a number"},
        BadFile{"NullForAText", startUpWith("\"-5.0\"", "null"), SetupFileFault::WrongType, "rf_power",
                "rf_power: a text was expected, found null"},
        BadFile{"TextForACheckBox", startUpWith("\"sum_only\": false", "\"sum_only\": \"no\""),
                SetupFileFault::WrongType, "sum_only", "sum_only: true or false was expected, found a text"},
        BadFile{"FieldMissing", startUpWith("\"lo_isolation\": \"25\",", ""), SetupFileFault::MissingField,
                "lo_isolation", "lo_isolation is missing"},
        BadFile{"CheckBoxMissing", startUpWith("\n  \"single_sweep\": true,", ""), SetupFileFault::MissingField,
                "single_sweep", "single_sweep is missing"},
        BadFile{"UnitMissing", startUpWith("\"unit\": \"GHz\",", ""), SetupFileFault::MissingField, "unit",
                "unit is missing"},
        BadFile{"UnknownUnit", startUpWith("\"GHz\"", "\"THz\""), SetupFileFault::BadValue, "unit",
                "unit: \"THz\" is not one of GHz, MHz, KHz"},
        BadFile{"UnitInOtherCase", startUpWith("\"GHz\"", "\"ghz\""), SetupFileFault::BadValue, "unit",
                "unit: \"ghz\" is not one of GHz, MHz, KHz"}),
    [](const auto& row) { return std::string(row.param.name); });

// Each SetupField a solve can fault on must map through setupKey to a text key of the file, so a
// solve fault can point at a key. Enumerators are assumed to run from 0 to LOIsolation with no
// gaps.
TEST(SetupFileTest, EveryFaultyFieldHasAKeyOfTheFile)
{
    for (int f = 0; f <= static_cast<int>(SetupField::LOIsolation); ++f) {
        const std::string_view key = setupKey(static_cast<SetupField>(f));
        bool found = false;
        for (const SetupTextKey& text : SetupTextKeys)
            found = found || text.key == key;
        EXPECT_TRUE(found) << "field " << f << " key '" << key << "'";
    }
}

} // namespace
} // namespace orvex
