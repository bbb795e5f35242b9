#pragma once

#include "analysis.h"
#include "analysis_setup.h"
#include "input_fault.h"

#include <CLI/CLI.hpp>

#include <optional>
#include <string>
#include <variant>

namespace orvex::cli {

enum class OutputFormat { Table, Csv, Json };

// --format and --output: what to print and where.
class OutputOptions {
public:
    void addTo(CLI::App& app);

    // The chosen format, or a fault naming --format.
    std::variant<OutputFormat, InputFault> format() const;

    // Whether --format was given, not left at its default.
    bool formatGiven() const { return formatOption_->count() > 0; }

    // The file to write, or none for standard output.
    std::optional<std::string> file() const;

    static std::string render(OutputFormat format, const Analysis& analysis, const AnalysisSetup& setup);

private:
    std::string format_ = "table";
    std::string file_;
    CLI::Option* formatOption_ = nullptr;
    CLI::Option* fileOption_ = nullptr;
};

} // namespace orvex::cli
