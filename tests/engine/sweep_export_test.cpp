/*
 * Checks that an analysed sweep is written out as CSV or JSON with one row per RF point, product
 * and kind. Each test fills an AnalysisSetup with text fields, solves it with analyse and passes
 * the Analysis to sweepCsv, writeSweepCsv or sweepJson. The output is then compared as text or
 * parsed back and checked against the analysis's own rf, product and level values. Rows go by RF
 * point, then N, then M, with the sum before the difference. Numbers use the shortest digits that
 * read back to the single-precision value, and exportFormatFor picks the format from a path's
 * extension.
 */
#include "setup_file.h"
#include "sweep_export.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <charconv>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace orvex {
namespace {

// LO 7.3, RF 2.2 to 2.3 in one step, N up to 1, M up to 2, display 9.5 to 12:
// single-precision sums such as 7.3 - 2.2 have no short decimal form.
AnalysisSetup smallSetup()
{
    AnalysisSetup setup;
    setup.loFreq = "7.3";
    setup.rfStart = "2.2";
    setup.rfStop = "2.3";
    // One step gives two RF points, the band's start and stop; the larger test shows 40 steps
    // giving 41 points.
    setup.steps = "1";
    setup.loHarmonics = "1";
    setup.rfHarmonics = "2";
    setup.dispStart = "9.5";
    setup.dispStop = "12";
    setup.unit = FreqUnit::MHz;
    return setup;
}

Analysis solved(const AnalysisSetup& setup)
{
    // std::get throws std::bad_variant_access if analyse returns anything but an Analysis, so a
    // setup that fails to solve fails the test.
    return std::get<Analysis>(analyse(setup));
}

// Expected text for smallSetup. An empty last cell means the product has no level, as for 0 x 0.
// Frequencies such as 5.1000004 are the float result of 7.3 - 2.2, written with the fewest digits
// that read back to it.
const char* const SmallCsv = R"(rf,n,m,kind,frequency,in_display_range,level_db
2.2,0,0,sum,0,false,
2.2,0,0,difference,0,false,
2.2,0,1,sum,2.2,false,-17
2.2,0,1,difference,2.2,false,-17
2.2,0,2,sum,4.4,false,-63
2.2,0,2,difference,4.4,false,-63
2.2,1,0,sum,7.3,false,-4
2.2,1,0,difference,7.3,false,-4
2.2,1,1,sum,9.5,true,0
2.2,1,1,difference,5.1000004,false,0
2.2,1,2,sum,11.700001,true,-68
2.2,1,2,difference,2.9,false,-68
2.3,0,0,sum,0,false,
2.3,0,0,difference,0,false,
2.3,0,1,sum,2.3,false,-17
2.3,0,1,difference,2.3,false,-17
2.3,0,2,sum,4.6,false,-63
2.3,0,2,difference,4.6,false,-63
2.3,1,0,sum,7.3,false,-4
2.3,1,0,difference,7.3,false,-4
2.3,1,1,sum,9.6,true,0
2.3,1,1,difference,5,false,0
2.3,1,2,sum,11.9,true,-68
2.3,1,2,difference,2.7000003,false,-68
)";

TEST(SweepCsvTest, SmallSetupRowByRow)
{
    // The string writer and the stream writer must give identical text.
    EXPECT_EQ(sweepCsv(solved(smallSetup())), SmallCsv);
    std::ostringstream streamed;
    writeSweepCsv(solved(smallSetup()), streamed);
    EXPECT_EQ(streamed.str(), SmallCsv);
}

TEST(SweepCsvTest, SumOnlyLeavesOutTheDifferenceRows)
{
    AnalysisSetup setup = smallSetup();
    setup.sumOnly = true;
    std::string expected;
    std::istringstream all(SmallCsv);
    // The header and every sum row pass the filter unchanged, so the expectation is the full table
    // with its difference rows dropped.
    for (std::string line; std::getline(all, line);)
        if (line.find(",difference,") == std::string::npos)
            expected += line + "\n";
    EXPECT_EQ(sweepCsv(solved(setup)), expected);
}

// The level model stops at N = 6 and M = 5: beyond, the level is empty.
TEST(SweepCsvTest, NoLevelBeyondTheModel)
{
    // Steps "0" gives a single RF point, which the expected rows show as 12.5.
    AnalysisSetup setup;
    setup.steps = "0";
    setup.loHarmonics = "7";
    setup.rfHarmonics = "6";
    setup.sumOnly = true;
    const std::string csv = sweepCsv(solved(setup));
    EXPECT_NE(csv.find("12.5,6,5,sum,206.5,false,-87\n"), std::string::npos);
    EXPECT_NE(csv.find("12.5,6,6,sum,219,false,\n"), std::string::npos);
    EXPECT_NE(csv.find("12.5,7,0,sum,168,false,\n"), std::string::npos);
    EXPECT_NE(csv.find("12.5,0,0,sum,0,false,\n"), std::string::npos);
}

TEST(SweepCsvTest, NoPointsNoRows)
{
    AnalysisSetup setup;
    // A negative step count yields no points, leaving only the header line.
    setup.steps = "-1";
    EXPECT_EQ(sweepCsv(solved(setup)), std::string(SweepCsvHeader) + "\n");
}

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    // std::getline yields no field after a trailing comma. An empty level cell would otherwise be
    // lost, e.g. "2.2,0,0,sum,0,false," gives 6 cells and this adds the 7th.
    while (std::getline(in, cell, ','))
        cells.push_back(cell);
    if (!line.empty() && line.back() == ',')
        cells.emplace_back();
    return cells;
}

template <typename T>
T parsed(const std::string& text)
{
    T value{};
    // The whole cell must be consumed; text with trailing characters fails here and reports the
    // text. The returned value is then whatever from_chars left.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// No text with fewer significant digits reads back to the same value.
template <typename T>
bool isShortest(const std::string& text, T value)
{
    // Significant digits: the mantissa's digits without the leading and
    // trailing zeros.
    std::string mantissa;
    for (char c : text.substr(0, text.find('e')))
        if (c >= '0' && c <= '9')
            mantissa += c;
    // Leading zeros are stripped, so "0.1" counts one digit. An all-zero mantissa such as "0"
    // becomes empty: find_last_not_of returns npos, npos + 1 is 0, and digits is 0.
    mantissa.erase(0, mantissa.find_first_not_of('0'));
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    const int digits = static_cast<int>(mantissa.size());
    // Every precision below the written digit count is tried in general format. E.g. "2.3" has two
    // digits, so only precision 1, giving "2", is tried; it reads back differently, so the text is
    // shortest.
    for (int precision = 1; precision < digits; ++precision) {
        char shorter[64];
        const auto end = std::to_chars(shorter, shorter + sizeof shorter, value, std::chars_format::general, precision);
        if (parsed<T>(std::string(shorter, end.ptr)) == value)
            return false;
    }
    return true;
}

// Every number of a larger sweep with awkward values reads back exactly to
// the analysis's own value and has no shorter form that would.
TEST(SweepCsvTest, EveryNumberReadsBackExactlyAndIsShortest)
{
    AnalysisSetup setup;
    setup.loFreq = "23.456789";
    setup.rfStart = "0.1";
    setup.rfStop = "17.3";
    setup.steps = "40";
    setup.loHarmonics = "12";
    setup.rfHarmonics = "12";
    setup.rfPower = "-7.77";
    setup.convLoss = "6.3";
    const Analysis analysis = solved(setup);
    std::istringstream csv(sweepCsv(analysis));
    std::string line;
    std::getline(csv, line);
    int rows = 0;
    while (std::getline(csv, line)) {
        const auto cells = split(line);
        ASSERT_EQ(cells.size(), 7u) << line;
        // Harmonics of 12 give N and M from 0 to 12, so each point has 13 x 13 x 2 rows. The point
        // index follows from the running row count.
        const int point = rows / (13 * 13 * 2);
        const int n = parsed<int>(cells[1]);
        const int m = parsed<int>(cells[2]);
        const ProductKind kind = cells[3] == "sum" ? ProductKind::Sum : ProductKind::Difference;
        const Product product = analysis.product(point, n, m, kind);
        // RF and frequency are compared as float, the precision of the analysis's values; levels
        // below are compared as double.
        EXPECT_EQ(parsed<float>(cells[0]), analysis.rf(point)) << line;
        EXPECT_EQ(parsed<float>(cells[4]), product.frequency) << line;
        EXPECT_EQ(cells[5], product.inDisplayRange ? "true" : "false") << line;
        EXPECT_TRUE(isShortest(cells[0], analysis.rf(point))) << line;
        EXPECT_TRUE(isShortest(cells[4], product.frequency)) << line;
        if (const auto level = analysis.level(n, m)) {
            EXPECT_EQ(parsed<double>(cells[6]), *level) << line;
            EXPECT_TRUE(isShortest(cells[6], *level)) << line;
        } else {
            EXPECT_EQ(cells[6], "") << line;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 41 * 13 * 13 * 2);
}

TEST(SweepJsonTest, TheSameRowsWithTheSetupAndUnitBeside)
{
    const AnalysisSetup setup = smallSetup();
    // sweepJson also takes the setup, to embed it exactly as writeSetup writes it, alongside the
    // unit name.
    const auto document = nlohmann::json::parse(sweepJson(solved(setup), setup));
    EXPECT_EQ(document["format"], "orvex-sweep");
    EXPECT_EQ(document["version"], 1);
    EXPECT_EQ(document["unit"], "MHz");
    EXPECT_EQ(document["setup"], nlohmann::json::parse(writeSetup(setup)));

    const auto& rows = document["rows"];
    ASSERT_EQ(rows.size(), 24u);
    EXPECT_EQ(rows[0], nlohmann::json::parse(R"({"rf": 2.2, "n": 0, "m": 0, "kind": "sum",
        "frequency": 0.0, "in_display_range": false, "level_db": null})"));
    // Row indices follow the CSV line order, so rows[9] is the 1 x 1 difference at 2.2.
    EXPECT_EQ(rows[9], nlohmann::json::parse(R"({"rf": 2.2, "n": 1, "m": 1, "kind": "difference",
        "frequency": 5.1000004, "in_display_range": false, "level_db": 0.0})"));
    EXPECT_EQ(rows[23], nlohmann::json::parse(R"({"rf": 2.3, "n": 1, "m": 2, "kind": "difference",
        "frequency": 2.7000003, "in_display_range": false, "level_db": -68.0})"));
}

// Powers that read as numbers can take a level past the double range; JSON
// has no infinity, and null would say the product has no level.
TEST(SweepJsonTest, ALevelPastTheDoubleRangeIsNoNull)
{
    AnalysisSetup setup = smallSetup();
    const std::string huge = "1e308";
    // LO power 1e308 with RF power -1e308 drives the 1 x 2 level to minus infinity and the 1 x 0
    // level to plus infinity, as the asserts confirm.
    setup.loPower = huge;
    setup.rfPower = '-' + huge;
    const Analysis analysis = solved(setup);
    ASSERT_EQ(analysis.level(1, 2), -std::numeric_limits<double>::infinity());
    ASSERT_EQ(analysis.level(1, 0), std::numeric_limits<double>::infinity());
    const auto rows = nlohmann::json::parse(sweepJson(analysis, setup))["rows"];
    int checked = 0;
    for (const auto& row : rows) {
        const int n = row["n"];
        const int m = row["m"];
        if (n == 1 && (m == 2 || m == 0)) {
            // Infinite levels are written as the strings "inf" and "-inf", not as a number or
            // null.
            EXPECT_EQ(row["level_db"], m == 2 ? "-inf" : "inf");
            ++checked;
        }
    }
    // Two products, each as sum and difference, at both RF points make 8 rows.
    EXPECT_EQ(checked, 8) << "sum and difference at two RF points each";
    EXPECT_NE(sweepCsv(analysis).find("2.3,1,2,sum,11.9,true,-inf\n"), std::string::npos) << "as the CSV writes them";
}

// In the text itself, as the CSV: the shortest digits of the single value.
TEST(SweepJsonTest, NumbersAreWrittenInTheirShortestForm)
{
    const AnalysisSetup setup = smallSetup();
    const std::string text = sweepJson(solved(setup), setup);
    // The comma after the number makes sure no further digits follow 11.700001.
    EXPECT_NE(text.find("\"frequency\": 11.700001,"), std::string::npos);
    EXPECT_NE(text.find("\"rf\": 2.3,"), std::string::npos);
}

TEST(ExportFormatTest, ChosenByExtensionIgnoringCase)
{
    // Only the last extension counts, matched without regard to case. A dot in a folder name is
    // ignored, a bare "csv" has no extension, and ".bak" after ".csv" is refused.
    EXPECT_EQ(exportFormatFor("sweep.csv"), ExportFormat::Csv);
    EXPECT_EQ(exportFormatFor("/tmp/a.b/Sweep.CSV"), ExportFormat::Csv);
    EXPECT_EQ(exportFormatFor("sweep.Json"), ExportFormat::Json);
    EXPECT_EQ(exportFormatFor("sweep.txt"), std::nullopt);
    EXPECT_EQ(exportFormatFor("csv"), std::nullopt);
    EXPECT_EQ(exportFormatFor("sweep.csv.bak"), std::nullopt);
}

} // namespace
} // namespace orvex
