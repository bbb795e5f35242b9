#include "imt_table.h"

#include "conversions.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace orvex {

std::optional<double> ImtTable::entry(int m, int n) const
{
    if (m < 0 || n < 0 || m >= rows || n >= columns)
        return std::nullopt;
    return entries[m][n];
}

std::optional<double> ImtTable::suppression(int m, int n) const
{
    const auto t = entry(m, n);
    if (!t || *t == ImtNotMeasured)
        return std::nullopt;
    return t;
}

namespace {

constexpr std::string_view CommentStarts = "%#!";
constexpr std::string_view Separators = " \t,";
constexpr std::size_t QuotedTextMax = 20; // a quoted token in a reason is cut here

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// The meaningful part of a line: no comment, no line-end '\r', no blanks
// around it.
std::string_view content(std::string_view line)
{
    line = line.substr(0, line.find_first_of(CommentStarts));
    while (!line.empty() && (isBlank(line.back()) || line.back() == '\r'))
        line.remove_suffix(1);
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    return line;
}

// A token as a reason quotes it: short, and printable ASCII only, whatever
// bytes the file holds.
std::string quoted(std::string_view token)
{
    std::string text = "'";
    for (char c : token.substr(0, QuotedTextMax)) {
        const auto u = static_cast<unsigned char>(c);
        text += (u < 0x20 || u >= 0x7F) ? '?' : c;
    }
    if (token.size() > QuotedTextMax)
        text += "...";
    return text + "'";
}

// The words of a line. Blanks and tabs run together; a comma separates two
// entries, so an empty one beside a comma is a fault. One word more than a
// row may hold is kept; `overflow` tells that there were more still.
// `decimalComma` holds "99,5" where a comma stands between two digits in a
// line whose entries are otherwise parted by blanks or tabs: what a
// spreadsheet writes in a locale with decimal commas, which would read as
// twice the columns.
struct Words {
    std::array<std::string_view, ImtMaxSize + 1> word{};
    int count = 0;
    bool overflow = false;
    bool emptyEntry = false;
    std::string_view decimalComma;
};

bool isDigitAt(std::string_view line, std::size_t i)
{
    return i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]));
}

Words splitWords(std::string_view line)
{
    Words words;
    bool entrySinceComma = false;
    bool afterComma = false;
    bool blanksOnlyBetween = false; // two entries parted by blanks or tabs alone
    std::string_view digitComma;    // the first "9,5"
    std::size_t wordStart = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (isBlank(line[i])) {
            ++i;
        } else if (line[i] == ',') {
            words.emptyEntry = words.emptyEntry || !entrySinceComma;
            if (digitComma.empty() && i > 0 && isDigitAt(line, i - 1) && isDigitAt(line, i + 1)) {
                const std::size_t end = std::min(line.find_first_of(Separators, i + 1), line.size());
                digitComma = line.substr(wordStart, end - wordStart);
            }
            entrySinceComma = false;
            afterComma = true;
            ++i;
        } else {
            const std::size_t end = std::min(line.find_first_of(Separators, i), line.size());
            blanksOnlyBetween = blanksOnlyBetween || (words.count > 0 && entrySinceComma);
            if (words.count == static_cast<int>(words.word.size()))
                words.overflow = true;
            else
                words.word[words.count++] = line.substr(i, end - i);
            entrySinceComma = true;
            afterComma = false;
            wordStart = i;
            i = end;
        }
    }
    words.emptyEntry = words.emptyEntry || afterComma;
    if (blanksOnlyBetween)
        words.decimalComma = digitComma;
    return words;
}

std::string_view firstWord(std::string_view line)
{
    return line.substr(0, line.find_first_of(Separators));
}

std::string_view secondWord(std::string_view line)
{
    const std::size_t end = line.find_first_of(Separators);
    if (end == std::string_view::npos)
        return {};
    line.remove_prefix(end);
    const std::size_t begin = line.find_first_not_of(Separators);
    if (begin == std::string_view::npos)
        return {};
    return firstWord(line.substr(begin));
}

enum class Where { Outside, InTable, InOther };

struct Reader {
    bool blockMode = false; // the text holds a BEGIN IMTDATA block
    Where where = Where::Outside;
    int blockLine = 0;      // where the open block began
    int tableLine = 0;      // where the IMTDATA block began
    bool tableBlockSeen = false;
    ImtTable table;
    std::array<int, ImtMaxSize> rowLine{};
    int endLine = 0; // the first line after the rows that is no row
    std::optional<ImtError> error;

    void fail(int line, std::string reason)
    {
        if (!error)
            error = ImtError{line, std::move(reason)};
    }

    void readLine(int number, std::string_view line);
    void noteNoRow(int number);
    void readBegin(int number, std::string_view line);
    void readKey(int number, std::string_view key, std::string_view line, std::optional<double>& value);
    void readRow(int number, std::string_view line);
    void finish();
};

bool beginsTableBlock(std::string_view line)
{
    return sameWord(firstWord(line), "BEGIN") && sameWord(secondWord(line), "IMTDATA");
}

void Reader::readLine(int number, std::string_view line)
{
    const std::string_view word = firstWord(line);
    if (sameWord(word, "END")) {
        // A data file's own lines outside the blocks are not ours to judge.
        if (where == Where::Outside && !blockMode)
            fail(number, "END without a BEGIN");
        where = Where::Outside;
    } else if (sameWord(word, "BEGIN")) {
        readBegin(number, line);
    } else if (where == Where::InOther) {
        // another block's line
    } else if (sameWord(word, "RF_POWER")) {
        readKey(number, "RF_POWER", line, table.rfPower);
    } else if (sameWord(word, "LO_POWER")) {
        readKey(number, "LO_POWER", line, table.loPower);
    } else if (!blockMode || where == Where::InTable) {
        readRow(number, line);
        return;
    }
    // Anything else outside the blocks of a data file is that file's own.
    noteNoRow(number);
}

// A blank or key line ends the rows: rows after it would be a second table
// (another drive's, say) read on as more RF multiples.
void Reader::noteNoRow(int number)
{
    if (table.rows > 0 && endLine == 0)
        endLine = number;
}

void Reader::readBegin(int number, std::string_view line)
{
    if (where != Where::Outside) {
        fail(number, "BEGIN inside the block opened on line " + std::to_string(blockLine) + " (blocks do not nest)");
        return;
    }
    const std::string_view name = secondWord(line);
    if (name.empty()) {
        fail(number, "BEGIN without a block name");
        return;
    }
    blockLine = number;
    where = Where::InOther;
    if (sameWord(name, "IMTDATA")) {
        if (tableBlockSeen)
            fail(number, "a second BEGIN IMTDATA block");
        tableBlockSeen = true;
        tableLine = number;
        where = Where::InTable;
    }
}

void Reader::readKey(int number, std::string_view key, std::string_view line, std::optional<double>& value)
{
    const Words words = splitWords(line);
    const bool unitOnly = words.count == 3 && sameWord(words.word[2], "dBm");
    const std::optional<double> power =
        (words.count == 2 || unitOnly) && !words.emptyEntry ? readStrict(words.word[1]) : std::nullopt;
    if (!power) {
        fail(number, std::string(key) + " needs one number, the power in dBm");
        return;
    }
    if (value) {
        fail(number, std::string(key) + " is given twice");
        return;
    }
    value = power;
}

void Reader::readRow(int number, std::string_view line)
{
    if (endLine != 0) {
        fail(number, "a row after the table ended on line " + std::to_string(endLine) +
                         ": its rows follow one another, and a file holds one table");
        return;
    }
    if (table.rows == ImtMaxSize) {
        fail(number, "more than 15 rows (RF multiples 0 to 14)");
        return;
    }
    const Words words = splitWords(line);
    if (!words.decimalComma.empty()) {
        fail(number, quoted(words.decimalComma) +
                         " has a decimal comma: entries are written with '.' (commas, blanks and tabs part them)");
        return;
    }
    if (words.overflow || words.count > ImtMaxSize) {
        fail(number, "more than 15 entries in a row (LO multiples 0 to 14)");
        return;
    }
    if (words.emptyEntry) {
        fail(number, "an empty entry beside a comma");
        return;
    }
    const int m = table.rows;
    for (int n = 0; n < words.count; ++n) {
        const std::optional<double> value = readStrict(words.word[n]);
        if (!value) {
            fail(number, quoted(words.word[n]) + " is not a number");
            return;
        }
        if (*value < 0) {
            fail(number, "negative entry " + quoted(words.word[n]) + " (entries are dB below the 1 x 1 output)");
            return;
        }
        table.entries[m][n] = *value;
    }
    if (m == 0)
        table.columns = words.count;
    else if (words.count != table.columns) {
        fail(number, "this row has " + std::to_string(words.count) + " entries, the first row " +
                         std::to_string(table.columns));
        return;
    }
    rowLine[m] = number;
    ++table.rows;
}

void Reader::finish()
{
    if (where != Where::Outside)
        fail(blockLine, "the block begun here has no END");
    if (table.rows == 0) {
        fail(tableLine, "no table rows");
        return;
    }
    if (table.rows < 2 || table.columns < 2) {
        fail(rowLine[0], "no 1 x 1 entry: a table needs at least 2 rows and 2 columns");
        return;
    }
    if (table.entries[1][1] != 0)
        fail(rowLine[1], "the 1 x 1 entry is " + doubleToPlainText(table.entries[1][1]) +
                             ", not 0 (the table is relative to the 1 x 1 output)");
}

// Visits each line's meaningful part and whether the line is a comment line
// (which holds nothing else), as against a blank one.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit)
{
    int number = 0;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        const std::string_view line = text.substr(begin, end - begin);
        const bool comment = line.find_first_of(CommentStarts) != std::string_view::npos;
        if (!visit(++number, content(line), comment))
            return;
        begin = end + 1;
    }
}

} // namespace

std::optional<std::string> imtTableFault(const ImtTable& table)
{
    const auto sized = [](int count) { return count >= 2 && count <= ImtMaxSize; };
    if (!sized(table.rows) || !sized(table.columns))
        return "a table has 2 to 15 rows and 2 to 15 columns";
    for (int m = 0; m < table.rows; ++m)
        for (int n = 0; n < table.columns; ++n)
            if (!std::isfinite(table.entries[m][n]) || table.entries[m][n] < 0)
                return "entry " + std::to_string(m) + ", " + std::to_string(n) + " is not a number of 0 or more";
    if (table.entries[1][1] != 0)
        return "the 1 x 1 entry is not 0";
    return std::nullopt;
}

std::variant<ImtTable, ImtError> parseImt(std::string_view text)
{
    // Spreadsheets and Windows editors often begin a UTF-8 file with a
    // byte-order mark.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    // "Unicode text" from a spreadsheet is UTF-16: a zero byte in every
    // other place, which no reason below would name.
    if (const std::size_t zero = text.find('\0'); zero != std::string_view::npos) {
        const std::string_view before = text.substr(0, zero);
        return ImtError{static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1,
                        "a zero byte: this is no plain text file (UTF-16 text has them; save the table as UTF-8 "
                        "or plain text)"};
    }
    Reader reader;
    forEachLine(text, [&](int, std::string_view line, bool) {
        reader.blockMode = reader.blockMode || beginsTableBlock(line);
        return !reader.blockMode;
    });
    // A comment between rows ("% M = 1") annotates the table; a blank line
    // parts it from what follows.
    forEachLine(text, [&](int number, std::string_view line, bool comment) {
        if (!line.empty())
            reader.readLine(number, line);
        else if (!comment)
            reader.noteNoRow(number);
        return !reader.error;
    });
    if (!reader.error)
        reader.finish();
    if (reader.error)
        return *reader.error;
    return reader.table;
}

} // namespace orvex
