/*
 * Renders the sweep export's rows as a column-aligned plain-text table. sweepTable collects every
 * row through forEachSweepRow into text cells and remembers each row's RF point. It then sizes
 * each column to its widest cell or header and writes the header followed by the rows, with a
 * blank line wherever the point changes. Cells use the export's shortest digits, except levels,
 * which are shown at single precision.
 */
#include "sweep_table.h"

#include "conversions.h"
#include "shortest_text.h"
#include "sweep_export.h"
#include "sweep_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace orvex::cli {

namespace {

constexpr std::size_t ColumnCount = 7;
using Cells = std::array<std::string, ColumnCount>;

// Text columns are aligned left, numbers right.
constexpr std::array<bool, ColumnCount> AlignLeft{false, false, false, true, false, true, false};
constexpr const char* ColumnGap = "  ";

Cells header(FreqUnit unit)
{
    const std::string u(unitText(unit));
    return {"RF (" + u + ")", "N", "M", "kind", "frequency (" + u + ")", "in range", "level (dB)"};
}

// A level as the window shows it, its single's seven digits: -16.3, held as
// -16.3000002, not the export's exact -16.300000190734863. One past the
// single range keeps its own. (Frequencies are singles already, written in
// their shortest exact digits.)
std::string levelText(double level)
{
    const float shown = toSingle(level);
    return std::isfinite(shown) ? singleToText(shown) : shortestText(level);
}

Cells cellsOf(const SweepRow& row)
{
    return {shortestText(row.rf),
            std::to_string(row.n),
            std::to_string(row.m),
            std::string(kindText(row.kind)),
            shortestText(row.product.frequency),
            row.product.inDisplayRange ? "yes" : "no",
            row.level ? levelText(*row.level) : ""};
}

void appendLine(std::string& out, const Cells& cells, const std::array<std::size_t, ColumnCount>& widths)
{
    std::string line;
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        // Widths come from the widest cell of each column, so every cell fits and the padding is
        // zero or more spaces.
        const std::string padding(widths[c] - cells[c].size(), ' ');
        if (c > 0)
            line += ColumnGap;
        line += AlignLeft[c] ? cells[c] + padding : padding + cells[c];
    }
    // Drops trailing spaces, such as a left-aligned column's padding before an empty level cell;
    // an all-space line becomes empty, since npos + 1 wraps to 0.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
}

} // namespace

std::string sweepTable(const Analysis& analysis)
{
    std::vector<Cells> rows;
    std::vector<int> points;
    forEachSweepRow(analysis, [&](const SweepRow& row) {
        rows.push_back(cellsOf(row));
        points.push_back(row.point);
    });

    const Cells head = header(analysis.unit());
    // Each column is as wide as its header or its widest cell, e.g. "in range" (8 characters)
    // outlasts "yes" and "no".
    std::array<std::size_t, ColumnCount> widths{};
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        widths[c] = head[c].size();
        for (const Cells& row : rows)
            widths[c] = std::max(widths[c], row[c].size());
    }

    std::string out;
    appendLine(out, head, widths);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A blank line goes between consecutive rows of different RF points; the header and the
        // first row never get one, since i starts at 0.
        if (i > 0 && points[i] != points[i - 1])
            out += '\n';
        appendLine(out, rows[i], widths);
    }
    return out;
}

} // namespace orvex::cli
