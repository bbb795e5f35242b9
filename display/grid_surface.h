#pragma once

#include <string>

namespace orvex {

// Window and button face are the system's colours, so they are named here
// and resolved by the surface.
enum class GridColor { White, ButtonFace, Navy, Green };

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
};

} // namespace orvex
