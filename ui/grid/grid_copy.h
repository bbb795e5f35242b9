#pragma once

#include <QModelIndexList>
#include <QString>

namespace orvex {

// Selected cells as a spreadsheet pastes them: the rectangle from the top-left
// to the bottom-right selected cell, one line per row (joined by "\n"), cells
// separated by tabs; a cell inside the rectangle that is not selected stays
// empty, so the others keep their places. Empty for no selection.
QString tabSeparatedCells(const QModelIndexList& selected);

} // namespace orvex
