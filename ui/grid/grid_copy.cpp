/*
 * Works in two passes: the first finds the bounding rectangle and keeps each selected cell's
 * display text by row and column, and the second walks every position of that rectangle.
 */
#include "grid_copy.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace orvex {

QString tabSeparatedCells(const QModelIndexList& selected)
{
    if (selected.isEmpty())
        return {};
    int top = INT_MAX, left = INT_MAX, bottom = INT_MIN, right = INT_MIN;
    QHash<QPair<int, int>, QString> texts;
    for (const QModelIndex& index : selected) {
        top = std::min(top, index.row());
        bottom = std::max(bottom, index.row());
        left = std::min(left, index.column());
        right = std::max(right, index.column());
        texts.insert({index.row(), index.column()}, index.data(Qt::DisplayRole).toString());
    }
    QStringList rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList cells;
        for (int col = left; col <= right; ++col)
            cells << texts.value({row, col});
        rows << cells.join(QLatin1Char('\t'));
    }
    return rows.join(QLatin1Char('\n'));
}

} // namespace orvex
