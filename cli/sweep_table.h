#pragma once

#include "analysis.h"

#include <string>

namespace orvex::cli {

// The rows of the sweep export as an aligned table for reading: the same
// rows and the same shortest numbers, a header naming the unit, and a blank
// line between RF points.
std::string sweepTable(const Analysis& analysis);

} // namespace orvex::cli
