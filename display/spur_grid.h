#pragma once

#include "grid_surface.h"
#include "spur_matrix.h"

namespace orvex {

// What ShowPoint reads besides the matrix: the display range stored by the
// last solve, the harmonic limits and "Calculate SUM ONLY" as they stand when
// it is called.
struct PointFill {
    float dispStart = 0;
    float dispStop = 0;
    int nMax = 0;
    int mMax = 0;
    bool sumOnly = false;
};

// The spur grid: one column per LO harmonic N (column N + 1), one row per RF
// harmonic M (row M + 1), headers in row 0 and column 0.
//
// Harmonic maxima above MaxGridHarmonic are clipped to it and negative ones
// address no cell, so no input reaches outside the 15 x 15 cells.
class SpurGrid {
public:
    static constexpr int RowCount = 15;
    static constexpr int ColumnCount = 15;
    static constexpr int HeaderColumnTwips = 525; // column 0
    static constexpr int DataColumnTwips = 650;   // columns 1 to 14
    static constexpr const char* CornerText = " NxM";

    explicit SpurGrid(GridSurface& surface);

    // Start-up: column widths, the corner text, the grey 0 x 0 cell and empty
    // data cells; no headers until the first solve.
    void LayOut();
    // Empties every data cell on white (the 0 x 0 cell grey); text colours
    // are left as they are.
    void ClearCells();
    // Empties the header row and column, then writes 0xLO..nMax xLO and
    // 0xRF..mMax xRF.
    void WriteHeaders(int nMax, int mMax);
    // Fills the nMax x mMax block from RF point k: a product in range shows
    // its value formatted "##0.00", the difference winning the text and the
    // sum the colour. Without clearFirst a cell with nothing in range keeps
    // what it showed. A k outside 0 to MaxSteps does nothing. The caller
    // shows lblWorking2.
    void ShowPoint(const SpurMatrix& matrix, int k, bool clearFirst, const PointFill& fill);

private:
    GridSurface& surface_;
};

} // namespace orvex
