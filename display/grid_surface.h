#pragma once

#include <string>

namespace orvex {

// Window and button face are the system's colours, so they are named here
// and resolved by the surface.
enum class GridColor { White, ButtonFace, Navy, Green };

// Where a data cell's value came from: the RF point it was written at and its
// two products there, each with whether it lay in the display range. A cell
// that was emptied has none (point -1).
struct CellProduct {
    int point = -1;
    float rf = 0;
    float sum = 0;
    float difference = 0;
    bool sumInRange = false;
    bool differenceInRange = false; // never with "Calculate SUM ONLY"

    bool shows() const { return point >= 0; }
    bool operator==(const CellProduct&) const = default;
};

// The cells of the 15 x 15 spur grid, addressed (row, column) with row 0 and
// column 0 the headers.
class GridSurface {
public:
    virtual ~GridSurface() = default;
    virtual void setCellText(int row, int col, const std::string& text) = 0;
    virtual std::string cellText(int row, int col) const = 0;
    virtual void setCellBackground(int row, int col, GridColor color) = 0;
    virtual void setCellForeground(int row, int col, GridColor color) = 0;
    virtual void setColumnWidth(int col, int twips) = 0;
    // What a data cell shows now; a surface that only draws may ignore it.
    virtual void setCellProduct(int /*row*/, int /*col*/, const CellProduct& /*product*/) {}
};

} // namespace orvex
