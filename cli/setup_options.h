#pragma once

#include "analysis_setup.h"
#include "input_fault.h"
#include "solver.h"

#include <CLI/CLI.hpp>

#include <string>
#include <variant>
#include <vector>

namespace orvex::cli {

// --setup FILE and one option per input, each overriding the file; what is
// given neither way keeps the window's start-up value.
class SetupOptions {
public:
    void addTo(CLI::App& app);

    // The setup after parsing: the file, then the options given. A file that
    // cannot be read or is not a setup is a fault.
    std::variant<AnalysisSetup, InputFault> resolve() const;

    // Where a field's text came from, for messages: "--lo", "FILE: lo_frequency".
    std::string sourceOf(SetupField field) const;

private:
    std::string setupFile_;
    CLI::Option* setupOption_ = nullptr;
    std::vector<std::string> texts_;           // one per text option, by table row
    std::vector<CLI::Option*> textOptions_;    // likewise
    bool sumOnly_ = false;
    CLI::Option* sumOnlyOption_ = nullptr;
    std::string unit_;
    CLI::Option* unitOption_ = nullptr;
};

} // namespace orvex::cli
