#pragma once

#include "analysis.h"
#include "input_fault.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <variant>

namespace orvex::cli {

// --free-bands and --if-plan: the spur chart's exact free RF bands and the IF
// planner's free IF centres, as CSV, worked out by the same functions as the
// Spur Chart window; --threshold and --known-levels-only say what counts as a
// spur for both.
class ChartOptions {
public:
    void addTo(CLI::App& app);

    // True when either was asked for: then this, not the sweep, is printed.
    bool chosen() const;

    // A fault naming --threshold or --known-levels-only given without either:
    // the sweep has no threshold, and a setting it ignores must not pass quietly.
    std::optional<InputFault> misplaced() const;

    // The CSV for the solved setup, or a fault naming the option.
    std::variant<std::string, InputFault> render(const Analysis& analysis) const;

private:
    std::variant<std::string, InputFault> planCsv(const Analysis& analysis, double threshold) const;

    bool freeBands_ = false;
    bool ifPlan_ = false;
    std::string threshold_ = "-100";
    bool knownLevelsOnly_ = false;
    CLI::Option* thresholdOption_ = nullptr;
    CLI::Option* knownLevelsOnlyOption_ = nullptr;
    std::string bandwidth_;
    std::string loSide_;
    std::string ifFrom_;
    std::string ifTo_;
};

} // namespace orvex::cli
