#pragma once

#include "analysis_setup.h"
#include "setup_file.h"

#include <nlohmann/json.hpp>

#include <variant>

namespace orvex {

// The setup document as a JSON value, for writers that hold a setup inside a
// larger document (the sweep export).
nlohmann::ordered_json setupToJson(const AnalysisSetup& setup);

// Reads a parsed setup document; never throws.
std::variant<AnalysisSetup, SetupFileError> setupFromJson(const nlohmann::json& document);

} // namespace orvex
