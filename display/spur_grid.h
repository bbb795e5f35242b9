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
class SpurGrid {
public:
    explicit SpurGrid(GridSurface& surface);

    void LayOut();
    void ClearCells();
    void WriteHeaders(int nMax, int mMax);
    void ShowPoint(const SpurMatrix& matrix, int k, bool clearFirst, const PointFill& fill);

private:
    GridSurface& surface_;
};

} // namespace orvex
