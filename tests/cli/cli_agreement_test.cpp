// orvex-cli agrees with the window to the digit: random setups are typed
// into the real window and solved with its button, and every grid cell and
// every product line height is compared with what the command line prints
// for the same setup file.
#include "main_window_fixture.h"

#include "run_cli.h"

#include "analyzer_geometry.h"
#include "analyzer_lines.h"
#include "conversions.h"
#include "messages.h"
#include "mixer_window.h"
#include "setup_file.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace orvex {
namespace {

// All setups are solved within the one test, and the final check needs every product line to have
// been compared in at least one of them, so lowering this can make that check fail.
constexpr int SetupCount = 20;
// A fixed seed gives the same setups on every run, so a failure can be reproduced; the trace
// prints the failing setup's file text.
constexpr unsigned Seed = 20261212;

// Inputs the window's lists offer and the fields take.
const char* const StepsItems[] = {"0", "1", "2", "3", "4", "10", "20", "40", "50", "100"};
// Harmonic counts are drawn from 1 up to this value and given to the combo boxes as text.
constexpr int HarmonicsListMax = 12;

// Draws setups as the text the window's fields take, all from one mt19937 stream. The order of the
// draws in next() decides which values a seed yields, so reordering them changes every setup.
class RandomSetups {
public:
    explicit RandomSetups(unsigned seed) : rng_(seed) {}

    AnalysisSetup next()
    {
        AnalysisSetup s;
        s.loFreq = number(0.5, 30, 3);
        s.loPower = number(-5, 15, 1);
        s.loHarmonics = std::to_string(whole(1, HarmonicsListMax));
        s.rfStart = number(0.1, 20, 3);
        // The stop is drawn from the start's own value up to 15 above it, so the stop is never
        // below the start.
        s.rfStop = number(readLenient(s.rfStart), readLenient(s.rfStart) + 15, 3);
        // whole(0, size - 1) picks an index into StepsItems, so the steps value is always one the
        // list offers.
        s.steps = StepsItems[whole(0, std::size(StepsItems) - 1)];
        s.rfPower = number(-30, 5, 2);
        s.rfHarmonics = std::to_string(whole(1, HarmonicsListMax));
        // A display range where the low products land, so that cells fill.
        s.dispStart = number(0, 40, 2);
        // The display stop lies 1 to 60 above the display start.
        s.dispStop = number(readLenient(s.dispStart) + 1, readLenient(s.dispStart) + 60, 2);
        // The markers sit on the display edges.
        s.marker1 = s.dispStart;
        s.marker2 = s.dispStop;
        // True when the draw over 0, 1 and 2 gives 0, so about one setup in three is sum-only.
        s.sumOnly = whole(0, 2) == 0;
        s.convLoss = number(3, 12, 1);
        s.rfIsolation = number(10, 40, 1);
        s.loIsolation = number(10, 40, 1);
        s.unit = AllUnits[whole(0, AllUnits.size() - 1)];
        return s;
    }

private:
    // Both ends are inclusive, as with uniform_int_distribution; whole(1, 12) can return 1 and 12.
    int whole(std::size_t low, std::size_t high)
    {
        return static_cast<int>(std::uniform_int_distribution<std::size_t>(low, high)(rng_));
    }
    // Draws a uniform double in [low, high) and prints it in fixed notation with to_chars;
    // number(0.5, 30, 3) gives text such as "12.345". The 32-character buffer holds every value
    // these ranges produce, and end.ptr marks where the text stops.
    std::string number(double low, double high, int decimals)
    {
        char text[32];
        const double value = std::uniform_real_distribution<double>(low, high)(rng_);
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        return std::string(text, end.ptr);
    }

    std::mt19937 rng_;
};

// One row of the CLI's sweep CSV; level stays empty when the level cell is missing or blank.
struct CsvRow {
    int n = 0;
    int m = 0;
    bool sum = true;
    float frequency = 0;
    bool inRange = false;
    std::optional<double> level;
};

// Errors from from_chars are ignored, so text that does not parse leaves the value-initialised
// zero.
template <typename T>
T parsed(const std::string& text)
{
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Skips the header, then splits each line on commas. Column 0 is not read; columns 1 to 5 give n,
// m, kind, frequency and in-range. getline drops a trailing empty field, so a row with no level
// has only six cells, hence the size check; at() throws if a row is shorter.
std::vector<CsvRow> parseCsv(const std::string& csv)
{
    std::vector<CsvRow> rows;
    std::istringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, ',');)
            cells.push_back(cell);
        CsvRow row;
        row.n = parsed<int>(cells.at(1));
        row.m = parsed<int>(cells.at(2));
        row.sum = cells.at(3) == "sum";
        row.frequency = parsed<float>(cells.at(4));
        row.inRange = cells.at(5) == "true";
        if (cells.size() > 6 && !cells[6].empty())
            row.level = parsed<double>(cells[6]);
        rows.push_back(row);
    }
    return rows;
}

// What the grid shows after a solve, from the rows: RF point by point, a
// product in range writes its value, the difference after the sum, and the
// sum's navy wins the colour; a cell keeps the last value written.
struct ExpectedCell {
    std::string text;
    QColor colour;
};
// Keys cells by (m + 1, n + 1), leaving row and column 0 for the headings; n 2 and m 1 land in row
// 2, column 3. sumIn is reset by every sum row, so a difference row right after an in-range sum is
// coloured Navy. Rows come in RF order, so a later point overwrites an earlier one in the same
// cell.
std::map<std::pair<int, int>, ExpectedCell> gridFrom(const std::vector<CsvRow>& rows)
{
    std::map<std::pair<int, int>, ExpectedCell> cells;
    bool sumIn = false;
    for (const CsvRow& row : rows) {
        if (row.sum)
            sumIn = row.inRange;
        if (!row.inRange)
            continue;
        ExpectedCell& cell = cells[{row.m + 1, row.n + 1}];
        cell.text = formatFixed2(row.frequency);
        cell.colour = row.sum || sumIn ? Navy : Green;
    }
    return cells;
}

// Adds to the window fixture the setup file the CLI reads and the names of product lines compared
// so far, collected across every setup of the test.
class CliAgreementTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        // The setup file is removed before the base fixture tears down the window.
        std::filesystem::remove(setupFile);
        MainWindowTest::TearDown();
    }

    // Text fields are filled through typeInto and combo boxes by their current text. The unit is
    // set by triggering its menu action.
    void typeIntoWindow(const AnalysisSetup& s)
    {
        typeInto("txtLOFreq", s.loFreq.c_str());
        typeInto("txtLOPower", s.loPower.c_str());
        typeInto("txtRFStart", s.rfStart.c_str());
        typeInto("txtRFStop", s.rfStop.c_str());
        typeInto("txtRFPower", s.rfPower.c_str());
        typeInto("txtIFStart", s.dispStart.c_str());
        typeInto("txtIFStop", s.dispStop.c_str());
        typeInto("txtMarker1", s.marker1.c_str());
        typeInto("txtMarker2", s.marker2.c_str());
        typeInto("txtConversionLoss", s.convLoss.c_str());
        typeInto("txtRFIsolation", s.rfIsolation.c_str());
        typeInto("txtLOIsolation", s.loIsolation.c_str());
        form().cboLOHar->setCurrentText(QString::fromStdString(s.loHarmonics));
        form().cboRFHar->setCurrentText(QString::fromStdString(s.rfHarmonics));
        form().cboSteps->setCurrentText(QString::fromStdString(s.steps));
        // setCurrentText on a fixed list selects only an offered item, so this catches a steps
        // value that the list lacks.
        ASSERT_EQ(form().cboSteps->currentText().toStdString(), s.steps);
        form().chkSUMONLY->setChecked(s.sumOnly);
        QAction* unitItem[] = {form().mnuGHz, form().mnuMHz, form().mnuKHz};
        // Indexing by the enum value needs FreqUnit to count 0, 1, 2 in the order GHz, MHz, KHz.
        unitItem[static_cast<int>(s.unit)]->trigger();
    }

    // Writes the setup as a file and runs the CLI in process on it. The check is EXPECT, not
    // ASSERT, so a failed run still returns its text; the caller's ASSERT on non-empty rows then
    // stops the test.
    std::string cliCsv(const AnalysisSetup& s)
    {
        // The temporary ofstream closes at the end of this statement, so the file is complete
        // before runCli reads it.
        std::ofstream(setupFile) << writeSetup(s);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(cli::runCli({"--setup", setupFile.string(), "--format", "csv"}, out, err), cli::ExitOk)
            << err.str();
        return out.str();
    }

    // Compares every grid cell from row and column 1 to Size - 1: a cell with no in-range product
    // must be blank, and colour is checked only where a value is expected. The headings run as far
    // as the largest n and m in the rows; an nMax of 3 gives "0xLO" to "3xLO" in columns 1 to 4
    // and blank cells beyond.
    void expectSameGrid(const std::vector<CsvRow>& rows)
    {
        int nMax = 0;
        int mMax = 0;
        for (const CsvRow& row : rows) {
            nMax = std::max(nMax, row.n);
            mMax = std::max(mMax, row.m);
        }
        const auto expected = gridFrom(rows);
        for (int r = 1; r < SpurGridModel::Size; ++r) {
            for (int c = 1; c < SpurGridModel::Size; ++c) {
                const auto found = expected.find({r, c});
                const std::string text = found == expected.end() ? "" : found->second.text;
                EXPECT_EQ(cellText(r, c).toStdString(), text) << "row " << r << " column " << c;
                if (found != expected.end()) {
                    EXPECT_EQ(cellForeground(r, c), found->second.colour) << "row " << r << " column " << c;
                }
            }
        }
        for (int i = 1; i < SpurGridModel::Size; ++i) {
            EXPECT_EQ(cellText(0, i).toStdString(), i - 1 <= nMax ? std::to_string(i - 1) + "xLO" : "");
            EXPECT_EQ(cellText(i, 0).toStdString(), i - 1 <= mMax ? std::to_string(i - 1) + "xRF" : "");
        }
    }

    // Lines whose product the CLI printed (the solved block), through the
    // same level-to-height mapping the window uses.
    void expectSameLineHeights(const std::vector<CsvRow>& rows)
    {
        // Keyed by (n, m), so each product keeps the level of its last row.
        std::map<std::pair<int, int>, double> levels;
        for (const CsvRow& row : rows)
            if (row.level)
                levels[{row.n, row.m}] = *row.level;
        for (const ProductLine& line : productLines()) {
            const auto level = levels.find({line.n, line.m});
            // Lines whose product has no printed level are skipped; only what the CLI printed is
            // compared.
            if (level == levels.end())
                continue;
            // An exact comparison: the CLI's level passed through LevelToY must give the very
            // height the window drew.
            EXPECT_EQ(lineY1(line.name().c_str()), LevelToY(level->second)) << line.name();
            comparedLines.insert(line.name());
        }
    }

    // A fixed name in the system temporary folder, shared by every run of this test.
    std::filesystem::path setupFile = std::filesystem::temp_directory_path() / "orvex_cli_agreement_setup.json";
    std::set<std::string> comparedLines;
};

TEST_F(CliAgreementTest, EveryCellAndLineHeightOfRandomSetups)
{
    RandomSetups setups(Seed);
    // Each setup is typed into the window and solved, and the solve must leave the sweep button
    // enabled and show no numeric-check message. The CLI's CSV for the same setup must then match
    // the grid and line heights.
    for (int i = 0; i < SetupCount; ++i) {
        const AnalysisSetup setup = setups.next();
        SCOPED_TRACE("setup " + std::to_string(i) + ":\n" + writeSetup(setup));
        typeIntoWindow(setup);
        solve();
        ASSERT_TRUE(form().cmdSweep->isEnabled()) << "the window solved it";
        for (const Message& shown : sink.shown)
            ASSERT_NE(shown.text, numericCheckMessage().text);
        // Clearing the shown messages keeps one setup's messages from counting against the next.
        sink.shown.clear();

        const auto rows = parseCsv(cliCsv(setup));
        ASSERT_FALSE(rows.empty());
        expectSameGrid(rows);
        expectSameLineHeights(rows);
    }
    // Across all setups, every one of the ProductLineCount lines must have been compared at least
    // once.
    EXPECT_EQ(comparedLines.size(), static_cast<std::size_t>(ProductLineCount))
        << "every product line was within the solved block of some setup";
}

} // namespace
} // namespace orvex
