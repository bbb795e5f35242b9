#pragma once

#include "analysis.h"
#include "input_fault.h"
#include "setup_options.h"

#include <variant>

namespace orvex::cli {

// Solves the setup, or names the first field that cannot be used, where its
// text came from and why. Besides what the window refuses, the command line
// refuses negative and fractional step and harmonic counts, which the
// window's lists never hold: it would otherwise round or silently compute
// nothing.
std::variant<Analysis, InputFault> analyseInputs(const AnalysisSetup& setup, const SetupOptions& sources);

} // namespace orvex::cli
