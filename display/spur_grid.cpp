#include "spur_grid.h"

#include "conversions.h"

#include <algorithm>
#include <string>

namespace orvex {

namespace {

// Highest row and column index; data row and column i hold harmonic i - 1.
constexpr int kLastIndex = SpurGrid::RowCount - 1;
static_assert(SpurGrid::RowCount == SpurGrid::ColumnCount && kLastIndex == MaxGridHarmonic + 1);

int clipHarmonic(int maximum)
{
    return std::min(maximum, MaxGridHarmonic);
}

bool inRange(float value, float start, float stop)
{
    return start <= value && value <= stop;
}

} // namespace

SpurGrid::SpurGrid(GridSurface& surface)
    : surface_(surface)
{
}

void SpurGrid::LayOut()
{
    surface_.setColumnWidth(0, HeaderColumnTwips);
    surface_.setCellText(0, 0, CornerText);
    surface_.setCellBackground(1, 1, GridColor::ButtonFace);
    for (int r = 1; r <= kLastIndex; ++r) {
        for (int c = 1; c <= kLastIndex; ++c) {
            surface_.setCellText(r, c, "");
            surface_.setColumnWidth(c, DataColumnTwips);
        }
    }
}

void SpurGrid::ClearCells()
{
    for (int r = 1; r <= kLastIndex; ++r) {
        for (int c = 1; c <= kLastIndex; ++c) {
            surface_.setCellText(r, c, "");
            surface_.setCellProduct(r, c, {});
            surface_.setCellBackground(r, c, GridColor::White);
        }
    }
    // The 0 x 0 product is always 0: its cell looks like a header.
    surface_.setCellBackground(1, 1, GridColor::ButtonFace);
}

void SpurGrid::WriteHeaders(int nMax, int mMax)
{
    for (int c = 1; c <= kLastIndex; ++c)
        surface_.setCellText(0, c, "");
    for (int r = 1; r <= kLastIndex; ++r)
        surface_.setCellText(r, 0, "");
    for (int n = 0; n <= clipHarmonic(nMax); ++n)
        surface_.setCellText(0, n + 1, std::to_string(n) + "xLO");
    for (int m = 0; m <= clipHarmonic(mMax); ++m)
        surface_.setCellText(m + 1, 0, std::to_string(m) + "xRF");
}

void SpurGrid::ShowPoint(const SpurMatrix& matrix, int k, bool clearFirst, const PointFill& fill)
{
    if (k < 0 || k > MaxSteps)
        return;
    const int nMax = clipHarmonic(fill.nMax);
    const int mMax = clipHarmonic(fill.mMax);
    for (int n = 0; n <= nMax; ++n) {
        for (int m = 0; m <= mMax; ++m) {
            const int row = m + 1;
            const int col = n + 1;
            const float sum = matrix.sumSpur[k][n][m];
            const float diff = matrix.diffSpur[k][n][m];
            const bool sumIn = inRange(sum, fill.dispStart, fill.dispStop);
            const bool diffIn = !fill.sumOnly && inRange(diff, fill.dispStart, fill.dispStop);

            if (clearFirst) {
                surface_.setCellText(row, col, "");
                surface_.setCellProduct(row, col, {});
            }
            if (sumIn || diffIn)
                surface_.setCellProduct(row, col, {k, matrix.rfFreq[k], sum, diff, sumIn, diffIn});
            if (sumIn)
                surface_.setCellText(row, col, singleToText(sum));
            // The difference overwrites the sum's text, but the sum's navy
            // is set last: when both are in range the cell shows the
            // difference value in navy.
            if (diffIn) {
                surface_.setCellText(row, col, singleToText(diff));
                surface_.setCellForeground(row, col, GridColor::Green);
            }
            if (sumIn)
                surface_.setCellForeground(row, col, GridColor::Navy);
            // Cells keep a value from an earlier point when nothing is
            // written now, so whatever the cell holds is reformatted.
            surface_.setCellText(row, col, formatFixed2Text(surface_.cellText(row, col)));
        }
    }
}

} // namespace orvex
