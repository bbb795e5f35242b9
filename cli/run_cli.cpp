#include "run_cli.h"

#include "chart_options.h"
#include "input_check.h"
#include "output_options.h"
#include "setup_options.h"
#include "table_options.h"
#include "text_file.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orvex::cli {

namespace {

constexpr const char* ProgramName = "orvex-cli";

// A message quotes what a file or an option held. Its control characters
// (a line break, a terminal's escape, the two-byte C1 controls of UTF-8)
// show as '?': the message stays one line and cannot steer the terminal.
std::string printable(std::string text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F)
            text.replace(i, 2, "?");
        else if (c < 0x20 || c == 0x7F)
            text[i] = '?';
    }
    return text;
}

int badInput(std::ostream& err, const std::string& message)
{
    err << ProgramName << ": " << printable(message) << '\n';
    return ExitBadInput;
}

// CLI11 takes the arguments last first.
std::vector<std::string> reversed(std::vector<std::string> args)
{
    std::reverse(args.begin(), args.end());
    return args;
}

// /dev/stdout, or the file the standard output is redirected to: a file
// written beside it and renamed over it would replace the file the shell
// has open, and with ">>" lose what it held.
bool isStandardOutput(const std::string& file)
{
    std::error_code ec;
    return std::filesystem::equivalent(file, "/proc/self/fd/1", ec) && !ec;
}

int emit(const std::optional<std::string>& file, const std::string& text, std::ostream& out, std::ostream& err)
{
    if (!file || isStandardOutput(*file)) {
        out << text;
        out.flush();
        // A full disk or a closed pipe: what was asked for did not all arrive.
        if (!out) {
            err << ProgramName << ": cannot write the standard output\n";
            return ExitWriteFailed;
        }
        return ExitOk;
    }
    if (auto failed = writeFileAtomically(*file, text)) {
        err << ProgramName << ": " << printable("--output " + *file + ": cannot write the file: " + failed->reason)
            << '\n';
        return ExitWriteFailed;
    }
    return ExitOk;
}

} // namespace

int runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CLI::App app("Orvex mixer spur analysis: solves one setup (a setup file and/or one option per input) and "
                 "prints every product of every RF point, with its level where the level model, or a measured "
                 "spur table, has one.",
                 ProgramName);
    SetupOptions setupOptions;
    setupOptions.addTo(app);
    TableOptions tableOptions;
    tableOptions.addTo(app);
    OutputOptions outputOptions;
    outputOptions.addTo(app);
    ChartOptions chartOptions;
    chartOptions.addTo(app);
    app.set_version_flag("--version", std::string(ProgramName) + " " + ORVEX_VERSION);

    try {
        app.parse(reversed(args));
    } catch (const CLI::CallForHelp&) {
        return emit(std::nullopt, app.help(), out, err);
    } catch (const CLI::CallForVersion& version) {
        return emit(std::nullopt, std::string(version.what()) + "\n", out, err);
    } catch (const CLI::ParseError& e) {
        return badInput(err, e.what());
    }

    const auto format = outputOptions.format();
    if (const auto* fault = std::get_if<InputFault>(&format))
        return badInput(err, fault->message);
    if (chartOptions.chosen() && outputOptions.formatGiven() && std::get<OutputFormat>(format) != OutputFormat::Csv)
        return badInput(err, "--format: --free-bands and --if-plan print CSV only");
    if (const auto fault = chartOptions.misplaced())
        return badInput(err, fault->message);
    auto setup = setupOptions.resolve();
    if (const auto* fault = std::get_if<InputFault>(&setup))
        return badInput(err, fault->message);
    if (const auto fault = tableOptions.apply(std::get<AnalysisSetup>(setup)))
        return badInput(err, fault->message);
    const auto analysis = analyseInputs(std::get<AnalysisSetup>(setup), setupOptions);
    if (const auto* fault = std::get_if<InputFault>(&analysis))
        return badInput(err, fault->message);

    for (const std::string& note : tableOptions.assumedReferences())
        err << ProgramName << ": note: " << printable(note) << '\n';
    if (const auto warning = TableOptions::rangeWarning(std::get<AnalysisSetup>(setup)))
        err << ProgramName << ": warning: " << *warning << '\n';

    if (chartOptions.chosen()) {
        const auto chart = chartOptions.render(std::get<Analysis>(analysis));
        if (const auto* fault = std::get_if<InputFault>(&chart))
            return badInput(err, fault->message);
        return emit(outputOptions.file(), std::get<std::string>(chart), out, err);
    }
    const std::string text = OutputOptions::render(std::get<OutputFormat>(format), std::get<Analysis>(analysis),
                                                   std::get<AnalysisSetup>(setup));
    return emit(outputOptions.file(), text, out, err);
}

} // namespace orvex::cli
