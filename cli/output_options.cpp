/*
 * Registers --format and --output and turns the chosen format into text. format matches the
 * option's text against a fixed table, and render hands the analysis to the sweep export for that
 * format, with the table as the fallback.
 */
#include "output_options.h"

#include "sweep_export.h"
#include "sweep_table.h"

#include <array>
#include <string_view>

namespace orvex::cli {

namespace {

struct FormatName {
    std::string_view name;
    OutputFormat format;
};
constexpr std::array<FormatName, 3> FormatNames{{
    {"table", OutputFormat::Table},
    {"csv", OutputFormat::Csv},
    {"json", OutputFormat::Json},
}};

} // namespace

void OutputOptions::addTo(CLI::App& app)
{
    // The option pointers are kept so formatGiven and file can tell an option the user gave from
    // its default.
    formatOption_ = app.add_option("--format", format_,
                   "table (aligned, for reading), csv or json (the export formats: one row per RF point, "
                   "product and kind) (default table)")
        ->type_name("FORMAT");
    fileOption_ = app.add_option("--output", file_,
                                 "write to FILE, replacing it whole, instead of standard output; nothing is "
                                 "written when the input is bad")
                      ->type_name("FILE");
}

std::variant<OutputFormat, InputFault> OutputOptions::format() const
{
    // Matching is exact, so "CSV" is refused with the fault below.
    for (const FormatName& known : FormatNames)
        if (known.name == format_)
            return known.format;
    return InputFault{"--format: \"" + format_ + "\" is not one of table, csv, json"};
}

std::optional<std::string> OutputOptions::file() const
{
    // An --output given with empty text still counts as given, and its empty name is returned.
    if (fileOption_->count() == 0)
        return std::nullopt;
    return file_;
}

std::string OutputOptions::render(OutputFormat format, const Analysis& analysis, const AnalysisSetup& setup)
{
    switch (format) {
    // Only the JSON export takes the setup as well as the analysis.
    case OutputFormat::Csv: return sweepCsv(analysis);
    case OutputFormat::Json: return sweepJson(analysis, setup);
    case OutputFormat::Table: break;
    }
    return sweepTable(analysis);
}

} // namespace orvex::cli
