#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace orvex {

inline constexpr int ImtMaxSize = 15;          // rows and columns: multiples 0 to 14
inline constexpr double ImtNotMeasured = 99;   // "not measured / below the floor"

// A measured intermodulation table: the suppression of every product in dB
// below the wanted 1 x 1 output, as a data sheet gives it. Rows are RF
// multiples M from 0, columns LO multiples N from 0, so entry(m, n) is the
// usual T(M, N). The reference powers are those the file names, if any.
struct ImtTable {
    int rows = 0;
    int columns = 0;
    std::array<std::array<double, ImtMaxSize>, ImtMaxSize> entries{}; // [m][n]
    std::optional<double> rfPower; // RF_POWER, dBm
    std::optional<double> loPower; // LO_POWER, dBm

    // T(M, N) as written in the file; no value outside the table.
    std::optional<double> entry(int m, int n) const;
    // T(M, N) when it was measured: no value for 99 or outside the table.
    std::optional<double> suppression(int m, int n) const;

    bool operator==(const ImtTable&) const = default;
};

// Why a table file was refused. line is 1-based; 0 when the fault belongs to
// the whole file (empty, unreadable).
struct ImtError {
    int line = 0;
    std::string reason;

    bool operator==(const ImtError&) const = default;
};

// Reads a table from the text of a file. Numbers are separated by blanks,
// tabs or commas (a comma always separates two entries), one row per line.
// Blank lines are skipped, and so is everything from a '%', '#' or '!' to the
// end of its line. `RF_POWER <dBm>` and `LO_POWER <dBm>` lines (an optional
// "dBm" after the number) name the reference powers. Lines between
// `BEGIN <name>` and `END` form a block: when the text holds a
// `BEGIN IMTDATA` block the table is read from it alone, and other blocks are
// always skipped. Key words are read in any case.
//
// Refused, with the line and the reason: a row whose length differs from the
// first row's, an entry that is not a number or is negative, more than 15
// rows or columns, a table without a 1 x 1 entry of 0, no table at all, a
// key line without one number, a key given twice, and blocks that do not
// close or nest.
std::variant<ImtTable, ImtError> parseImt(std::string_view text);

// What is wrong with a table that did not come through parseImt (a setup
// file holds one as numbers): fewer than 2 or more than 15 rows or columns, an
// entry that is negative or not finite, a 1 x 1 entry other than 0. None for
// a sound table.
std::optional<std::string> imtTableFault(const ImtTable& table);

} // namespace orvex
