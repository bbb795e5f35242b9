#pragma once

#include "level_source.h"
#include "setup_file.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace orvex {

// The level source in a setup document, under "spur_table": null for the
// built-in model, or the loaded table with everything needed to use it
// again without its file:
//
//   "spur_table": { "source": "mixer.imt",
//                   "rf_power_reference": -10, "lo_power_reference": 7,
//                   "file_rf_power": -10, "file_lo_power": null,
//                   "entries": [[99, 24, 33], [31, 0, 36]] }
//
// entries are the rows of the table (RF multiples M from 0), each the LO
// multiples N from 0; file_rf_power and file_lo_power are the powers the
// table's file named (null when it named none, and the reference was given
// by the user).
inline constexpr std::string_view SetupSpurTableKey = "spur_table";

nlohmann::ordered_json spurTableToJson(const LevelSource& source);

// Reads the value under "spur_table" into source, or says what is wrong
// with it.
std::optional<SetupFileError> spurTableFromJson(const nlohmann::json& value, LevelSource& source);

} // namespace orvex
