#pragma once

#include "analysis.h"

#include <optional>

namespace orvex {

// One product of one RF point in one kind: a row of every sweep export.
struct SweepRow {
    int point;
    float rf;
    int n;
    int m;
    ProductKind kind;
    Product product;
    std::optional<double> level; // none where the level model has none
};

// Visits every row of the analysis: RF point by point, N 0 to nMax, within
// it M 0 to mMax, the sum and then the difference. A sum-only analysis has no
// difference rows: the window shows no difference then, and an export should
// not hold values the analysis was asked to leave out.
template <typename Visit>
void forEachSweepRow(const Analysis& analysis, Visit&& visit)
{
    const int nMax = analysis.nMax();
    const int mMax = analysis.mMax();
    for (int point = 0; point < analysis.pointCount(); ++point) {
        const float rf = analysis.rf(point);
        for (int n = 0; n <= nMax; ++n) {
            for (int m = 0; m <= mMax; ++m) {
                const std::optional<double> level = analysis.level(n, m);
                visit(SweepRow{point, rf, n, m, ProductKind::Sum, analysis.product(point, n, m, ProductKind::Sum),
                               level});
                if (!analysis.sumOnly())
                    visit(SweepRow{point, rf, n, m, ProductKind::Difference,
                                   analysis.product(point, n, m, ProductKind::Difference), level});
            }
        }
    }
}

} // namespace orvex
