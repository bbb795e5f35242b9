#pragma once

#include "grid_surface.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orvex::test {

// The 15 x 15 grid in memory. Every write outside the grid fails the test.
class FakeGridSurface : public GridSurface {
public:
    static constexpr int Size = 15;

    struct Cell {
        std::string text;
        GridColor background = GridColor::White;
        std::optional<GridColor> foreground; // none: the window-text colour
    };

    void setCellText(int row, int col, const std::string& text) override
    {
        if (Cell* c = at(row, col)) {
            c->text = text;
            wrote();
        }
    }
    std::string cellText(int row, int col) const override
    {
        return inside(row, col) ? cells[row][col].text : std::string();
    }
    void setCellBackground(int row, int col, GridColor color) override
    {
        if (Cell* c = at(row, col)) {
            c->background = color;
            wrote();
        }
    }
    void setCellForeground(int row, int col, GridColor color) override
    {
        if (Cell* c = at(row, col)) {
            c->foreground = color;
            wrote();
        }
    }
    void setColumnWidth(int col, int twips) override
    {
        if (col < 0 || col >= Size) {
            ADD_FAILURE() << "column " << col << " is outside the grid";
            return;
        }
        columnWidths[col] = twips;
        wrote();
    }

    const Cell& cell(int row, int col) const { return cells[row][col]; }
    Cell& cell(int row, int col) { return cells[row][col]; }

    // Every cell's text set to `text`: shows what an operation leaves alone.
    void fillText(const std::string& text)
    {
        for (auto& row : cells)
            for (Cell& c : row)
                c.text = text;
    }

    std::array<std::array<Cell, Size>, Size> cells{};
    std::array<int, Size> columnWidths{};
    int writes = 0;
    // When set, every write also adds "grid" here, to check the order of
    // writes against other fakes.
    std::vector<std::string>* journal = nullptr;

private:
    void wrote()
    {
        ++writes;
        if (journal)
            journal->push_back("grid");
    }
    static bool inside(int row, int col)
    {
        const bool ok = row >= 0 && row < Size && col >= 0 && col < Size;
        if (!ok)
            ADD_FAILURE() << "cell (" << row << ", " << col << ") is outside the grid";
        return ok;
    }
    Cell* at(int row, int col) { return inside(row, col) ? &cells[row][col] : nullptr; }
};

} // namespace orvex::test
