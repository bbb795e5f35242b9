/*
 * Tests parsing of the text table format and reading it from disk. parseImt turns text into an
 * ImtTable or an ImtError, and readImtFile wraps it with file-level checks. Good files are
 * accepted with the given separators, comment styles, key lines and blocks. Each bad file must be
 * refused with its exact 1-based line number, or 0 for whole-file faults, and its exact reason
 * text. On-disk tests write their files in binary to the test temporary directory, or read the
 * example files from the examples directory.
 */
#include "imt_file.h"
#include "imt_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvex {
namespace {

// --- good files ---

struct GoodCase {
    const char* name;
    std::string text;
    int rows, columns;
    int m, n;       // one entry to look at
    double entry;
    std::optional<double> rfPower, loPower;
};

class ImtGoodFileTest : public testing::TestWithParam<GoodCase> {};

TEST_P(ImtGoodFileTest, Reads)
{
    const GoodCase& c = GetParam();
    const auto parsed = parseImt(c.text);
    // On failure, prints the parser's line and reason so the refused input can be found.
    ASSERT_TRUE(std::holds_alternative<ImtTable>(parsed))
        << "line " << std::get<ImtError>(parsed).line << ": " << std::get<ImtError>(parsed).reason;
    const ImtTable& t = std::get<ImtTable>(parsed);
    EXPECT_EQ(t.rows, c.rows);
    EXPECT_EQ(t.columns, c.columns);
    EXPECT_EQ(t.entry(c.m, c.n), c.entry);
    // Every accepted table must hold 0 at the 1 x 1 entry, whatever else the case checks.
    EXPECT_EQ(t.entry(1, 1), 0.0);
    EXPECT_EQ(t.rfPower, c.rfPower);
    EXPECT_EQ(t.loPower, c.loPower);
}

std::string squareTable(int size, const std::string& separator = " ")
{
    // Entry (m, n) is 10 m + n except for the 1 x 1 entry, which is 0. Size 15 gives 154 at (14,
    // 14) and 140 at (14, 0). The separator goes only between entries, never before the first.
    std::string text;
    for (int m = 0; m < size; ++m) {
        for (int n = 0; n < size; ++n)
            text += (n ? separator : "") + std::to_string(m == 1 && n == 1 ? 0 : 10 * m + n);
        text += '\n';
    }
    return text;
}

// To be accepted, this file must yield RF_POWER -10 and the 2 x 3 IMTDATA table. The INFO and
// NOISE block contents, the VERSION line and the loose header line are therefore read neither as
// rows nor as key lines.
const std::string DataFile = "VERSION 2\n"
                             "BEGIN INFO\n"
                             "  1 2 3\n"          // would be a ragged row if read
                             "  RF_POWER oops\n"  // and a bad key line
                             "END\n"
                             "RF_POWER -10\n"
                             "some header of the data file itself\n"
                             "BEGIN IMTDATA\n"
                             "  99, 20, 30\n"
                             "  25,  0, 45\n"
                             "END\n"
                             "BEGIN NOISE\n"
                             "  -3 abc\n"
                             "END\n";

// Commas, blanks and tabs all part entries, and CR LF endings are accepted. Lines or tails
// starting with %, # or ! are comments. Key lines match in any case and may carry a comma or a
// trailing dBm. A leading byte-order mark is skipped.
INSTANTIATE_TEST_SUITE_P(Files, ImtGoodFileTest, testing::Values(
    GoodCase{"Blanks", "99 20\n30 0\n", 2, 2, 0, 1, 20, {}, {}},
    GoodCase{"TabsAndCommasAndCrLf", "99,\t20 ,35\r\n30\t0\t45.5\r\n", 2, 3, 1, 2, 45.5, {}, {}},
    GoodCase{"CommentsBlankLinesAndTrailingComments",
             "% a\n# b\n  ! c\n\n99 20 ! LO row\n30 0 # the wanted row\n", 2, 2, 1, 0, 30, {}, {}},
    GoodCase{"KeyLinesInAnyCaseWithUnit", "rf_power -10\nLO_POWER 7 dBm\n99 20\n30 0\n", 2, 2, 0, 0, 99, -10, 7},
    GoodCase{"CommentLinesBetweenRows", "% M = 0\n99 20 30\n% M = 1\n30 0 40 # wanted\n", 2, 3, 1, 2, 40, {}, {}},
    GoodCase{"KeyLineAfterTheRows", "99 20\n30 0\nRF_POWER, -12.5\n", 2, 2, 0, 0, 99, -12.5, {}},
    GoodCase{"Rectangular", "99 20 30 40 50\n30 0 1 2 3\n70 60 50 40 30\n", 3, 5, 2, 4, 30, {}, {}},
    GoodCase{"LargestSquare", squareTable(15), 15, 15, 14, 14, 154, {}, {}},
    GoodCase{"LargestSquareCommas", squareTable(15, ","), 15, 15, 14, 0, 140, {}, {}},
    GoodCase{"ImtDataBlockAmongOtherBlocks", DataFile, 2, 3, 1, 2, 45, -10, {}},
    GoodCase{"OtherBlockSkippedInAPlainFile", "BEGIN NOTES\nx y z\nEND\n99 20\n30 0\n", 2, 2, 0, 1, 20, {}, {}},
    GoodCase{"NoFinalNewline", "99 20\n30 0", 2, 2, 1, 0, 30, {}, {}},
    GoodCase{"ByteOrderMark", "\xEF\xBB\xBF" "99,20\r\n30,0\r\n", 2, 2, 0, 0, 99, {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// --- bad files ---

struct BadCase {
    const char* name;
    std::string text;
    ImtError error;
};

class ImtBadFileTest : public testing::TestWithParam<BadCase> {};

TEST_P(ImtBadFileTest, RefusedWithLineAndReason)
{
    const BadCase& c = GetParam();
    const auto parsed = parseImt(c.text);
    ASSERT_TRUE(std::holds_alternative<ImtError>(parsed));
    // ImtError is compared whole, so both the line number and every character of the reason must
    // match.
    EXPECT_EQ(std::get<ImtError>(parsed), c.error);
}

INSTANTIATE_TEST_SUITE_P(Files, ImtBadFileTest, testing::Values(
    BadCase{"Empty", "", {0, "no table rows"}},
    BadCase{"CommentsOnly", "% nothing\n\n# here\n", {0, "no table rows"}},
    BadCase{"EmptyImtDataBlock", "BEGIN IMTDATA\n% none\nEND\n99 20\n30 0\n", {1, "no table rows"}},
    BadCase{"EmptyImtDataBlockBeforeAnother", "BEGIN IMTDATA\nEND\nBEGIN NOTES\nx\nEND\n", {1, "no table rows"}},
    BadCase{"RaggedRow", "99 20 30\n30 0\n", {2, "this row has 2 entries, the first row 3"}},
    BadCase{"NonNumber", "99 20\n30 O\n", {2, "'O' is not a number"}},
    BadCase{"NotANumberText", "99 nan\n30 0\n", {1, "'nan' is not a number"}},
    BadCase{"ControlBytesAreNotEchoed", "99 2\x01x\n30 0\n", {1, "'2?x' is not a number"}},
    BadCase{"LongTokenIsCut", "99 20\n30 0 abcdefghijklmnopqrstuvwxyz\n",
            {2, "'abcdefghijklmnopqrst...' is not a number"}},
    BadCase{"NegativeEntry", "99 20\n-30 0\n",
            {2, "negative entry '-30' (entries are dB below the 1 x 1 output)"}},
    BadCase{"SixteenColumns", squareTable(15).insert(0, "7 "),
            {1, "more than 15 entries in a row (LO multiples 0 to 14)"}},
    BadCase{"SixteenRows", squareTable(15) + squareTable(15).substr(0, squareTable(15).find('\n') + 1),
            {16, "more than 15 rows (RF multiples 0 to 14)"}},
    BadCase{"OneToOneNotZero", "99 20\n30 3\n",
            {2, "the 1 x 1 entry is 3, not 0 (the table is relative to the 1 x 1 output)"}},
    BadCase{"OneRowOnly", "\n99 0 20\n", {2, "no 1 x 1 entry: a table needs at least 2 rows and 2 columns"}},
    BadCase{"OneColumnOnly", "99\n0\n", {1, "no 1 x 1 entry: a table needs at least 2 rows and 2 columns"}},
    BadCase{"EmptyEntryBetweenCommas", "99,,20\n30,0\n", {1, "an empty entry beside a comma"}},
    BadCase{"TrailingComma", "99,20\n30,0,\n", {2, "an empty entry beside a comma"}},
    BadCase{"KeyWithoutNumber", "RF_POWER\n99 20\n30 0\n", {1, "RF_POWER needs one number, the power in dBm"}},
    BadCase{"KeyWithTwoNumbers", "LO_POWER 7 8\n99 20\n30 0\n", {1, "LO_POWER needs one number, the power in dBm"}},
    BadCase{"KeyTwice", "RF_POWER -10\n99 20\n30 0\nRF_POWER -5\n", {4, "RF_POWER is given twice"}},
    BadCase{"BlockWithoutEnd", "99 20\n30 0\nBEGIN NOTES\nx\n", {3, "the block begun here has no END"}},
    BadCase{"NestedBlock", "BEGIN IMTDATA\n99 20\nBEGIN X\nEND\n30 0\nEND\n",
            {3, "BEGIN inside the block opened on line 1 (blocks do not nest)"}},
    BadCase{"EndWithoutBegin", "99 20\n30 0\nEND\n", {3, "END without a BEGIN"}},
    BadCase{"BeginWithoutName", "BEGIN\n99 20\n30 0\nEND\n", {1, "BEGIN without a block name"}},
    BadCase{"SecondImtDataBlock", "BEGIN IMTDATA\n99 20\n30 0\nEND\nBEGIN IMTDATA\n99 1\n2 0\nEND\n",
            {5, "a second BEGIN IMTDATA block"}},
    BadCase{"BadRowInsideTheImtDataBlock", "BEGIN IMTDATA\n99 20\n30 x\nEND\n", {3, "'x' is not a number"}},
    // A spreadsheet's tab-separated export with decimal commas: every comma
    // would part an entry, and a 3 x 3 table read as 3 x 6 passes every check.
    BadCase{"DecimalCommas", "99,0\t24,0\t33,0\r\n31,0\t0,0\t36,0\r\n68,0\t63,0\t58,0\r\n",
            {1, "'99,0' has a decimal comma: entries are written with '.' (commas, blanks and tabs part them)"}},
    BadCase{"DecimalCommaInOneRow", "99 20 30\n31 0 36,5\n", {2, "'36,5' has a decimal comma: entries are written "
                                                                "with '.' (commas, blanks and tabs part them)"}},
    // Two tables (two LO drives, say) would read as one with twice the RF
    // multiples, the second's 1 x 1 row as M = 3.
    BadCase{"TwoTablesParted", "99 20\n30 0\n\n% LO +10 dBm\n99 18\n28 0\n",
            {5, "a row after the table ended on line 3: its rows follow one another, and a file holds one table"}},
    BadCase{"RowsAfterAPowerLine", "99 20\nRF_POWER -10\n30 0\n",
            {3, "a row after the table ended on line 2: its rows follow one another, and a file holds one table"}},
    BadCase{"Utf16Text", std::string("R\0F\0_\0P\0", 8) + "\n",
            {1, "a zero byte: this is no plain text file (UTF-16 text has them; save the table as UTF-8 or plain text)"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ImtTableTest, NinetyNineIsAnEntryButNoSuppression)
{
    // The third row's 99.0 must count as the no-suppression marker just as 99 does.
    const ImtTable t = std::get<ImtTable>(parseImt("99 20\n30 0\n99.0 99\n"));
    EXPECT_EQ(t.entry(0, 0), 99.0);
    EXPECT_FALSE(t.suppression(0, 0));
    EXPECT_FALSE(t.suppression(2, 0)) << "99.0 is 99";
    EXPECT_EQ(t.suppression(0, 1), 20.0);
    // entry returns no value for any index outside the parsed rows and columns, including negative
    // ones.
    EXPECT_FALSE(t.entry(3, 0)) << "beyond the rows";
    EXPECT_FALSE(t.entry(0, 2)) << "beyond the columns";
    EXPECT_FALSE(t.entry(-1, 0));
}

// --- files on disk ---

class ImtFileTest : public testing::Test {
protected:
    std::filesystem::path write(const std::string& name, const std::string& text)
    {
        const auto path = std::filesystem::path(testing::TempDir()) / name;
        // Written in binary so the bytes, CR and zero bytes included, reach the parser unchanged.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

TEST_F(ImtFileTest, ExamplesRead)
{
    // ORVEX_EXAMPLES_DIR is a string literal joined to the file name at compile time.
    const auto balanced = readImtFile(ORVEX_EXAMPLES_DIR "/illustration-balanced-mixer.imt");
    ASSERT_TRUE(std::holds_alternative<ImtTable>(balanced));
    const ImtTable& b = std::get<ImtTable>(balanced);
    EXPECT_EQ(b.rows, 7);
    EXPECT_EQ(b.columns, 7);
    EXPECT_EQ(b.rfPower, -10.0);
    EXPECT_EQ(b.loPower, 7.0);

    const auto dataFile = readImtFile(ORVEX_EXAMPLES_DIR "/illustration-data-file.dat");
    ASSERT_TRUE(std::holds_alternative<ImtTable>(dataFile));
    const ImtTable& d = std::get<ImtTable>(dataFile);
    EXPECT_EQ(d.rows, 5);
    EXPECT_EQ(d.columns, 5);
    EXPECT_FALSE(d.rfPower);
    EXPECT_FALSE(d.loPower);
}

TEST_F(ImtFileTest, UnreadableAndOversizedFilesAreRefused)
{
    EXPECT_EQ(std::get<ImtError>(readImtFile(std::filesystem::path(testing::TempDir()) / "no-such-folder" / "a.imt")), (ImtError{0, "the file cannot be opened"}));
    EXPECT_EQ(std::get<ImtError>(readImtFile(testing::TempDir())), (ImtError{0, "this is a folder, not a file"}));
    // The '%' lines are all comments and the table before them is valid, so the only possible
    // reason for refusal is the size, which exceeds ImtFileMaxBytes by the 11 table bytes.
    const std::string big = "99 20\n30 0\n" + std::string(ImtFileMaxBytes, '%');
    EXPECT_EQ(std::get<ImtError>(readImtFile(write("big.imt", big))),
              (ImtError{0, "the file is larger than 1 MB: not a table file"}));
    // A file well under the limit with a valid table is accepted, so the limit is not tripped by
    // small files.
    EXPECT_TRUE(std::holds_alternative<ImtTable>(readImtFile(write("small.imt", "99 20\n30 0\n"))));
}

} // namespace
} // namespace orvex
