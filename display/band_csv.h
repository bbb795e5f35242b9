#pragma once

#include "free_bands.h"
#include "if_planner.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex {

// "2x1 difference"; empty for none (an end of the band or the range).
std::string productText(const std::optional<ProductId>& id);

// The free RF bands as CSV, one band a line after the header
// "start,stop,width,closed_below_by,closed_above_by"; numbers with up to 15
// significant digits, lines ended by "\n".
std::string freeBandsCsv(const std::vector<FreeBand>& bands);

// The planner's free IF centres as CSV after the header
// "if_centre_from,if_centre_to,lo_from,lo_to,closed_below_by,closed_above_by".
std::string planZonesCsv(const IfPlan& plan);

} // namespace orvex
