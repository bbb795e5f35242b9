#pragma once

#include "analysis_setup.h"
#include "input_fault.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <vector>

namespace orvex::cli {

// --imt FILE, a measured spur table in place of the built-in level model,
// and --imt-rf-power / --imt-lo-power, the powers it was measured at where
// the file names none (or to correct it). Without --imt they apply to the
// table a setup file holds.
class TableOptions {
public:
    void addTo(CLI::App& app);

    // Puts the table into the setup (read after the setup file and the
    // other options, whose powers stand in for a reference the file lacks).
    std::optional<InputFault> apply(AnalysisSetup& setup);

    // What apply took for a reference power the file leaves out and no
    // option gave: the window asks for it, the command line says it.
    const std::vector<std::string>& assumedReferences() const { return assumed_; }

    // The warning for a table driven outside its measured range, if it is.
    static std::optional<std::string> rangeWarning(const AnalysisSetup& setup);

private:
    std::optional<InputFault> readReference(CLI::Option* option, const std::string& text,
                                            std::optional<double>& value) const;

    std::string file_;
    CLI::Option* fileOption_ = nullptr;
    std::string rfPower_;
    CLI::Option* rfPowerOption_ = nullptr;
    std::string loPower_;
    CLI::Option* loPowerOption_ = nullptr;
    std::vector<std::string> assumed_;
};

} // namespace orvex::cli
