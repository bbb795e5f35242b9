/*
 * Registers the spur-table options and applies them to a parsed setup. apply first reads any
 * --imt-rf-power and --imt-lo-power text strictly as numbers. When --imt is given, it then loads
 * the file as the setup's level source, with the setup's own RF and LO powers standing in for
 * references the file lacks, and records each such assumption. Last, any reference power given on
 * the command line overrides the reference of whatever spur table the setup now holds.
 * rangeWarning stands apart and checks the setup's powers against the level source's measured
 * range.
 */
#include "table_options.h"

#include "conversions.h"
#include "imt_file.h"
#include "imt_levels.h"

namespace orvex::cli {

void TableOptions::addTo(CLI::App& app)
{
    fileOption_ = app.add_option("--imt", file_,
                                 "measured spur table (intermodulation table) to take the levels from instead of "
                                 "the built-in mixer model")
                      ->type_name("FILE");
    rfPowerOption_ = app.add_option("--imt-rf-power", rfPower_,
                                    "RF power the spur table was measured at, dBm (default the file's RF_POWER, "
                                    "else the RF power of the setup)")
                         ->type_name("NUMBER");
    loPowerOption_ = app.add_option("--imt-lo-power", loPower_,
                                    "LO power the spur table was measured at, dBm (default the file's LO_POWER, "
                                    "else the LO power of the setup)")
                         ->type_name("NUMBER");
}

// An option not given leaves value empty and is no fault; one given but not a strict number yields
// a fault naming the option and the text.
std::optional<InputFault> TableOptions::readReference(CLI::Option* option, const std::string& text,
                                                      std::optional<double>& value) const
{
    if (option->count() == 0)
        return std::nullopt;
    value = readStrict(text);
    if (!value)
        return InputFault{option->get_name() + ": \"" + text + "\" is not a number"};
    return std::nullopt;
}

std::optional<InputFault> TableOptions::apply(AnalysisSetup& setup)
{
    std::optional<double> rf;
    std::optional<double> lo;
    if (auto fault = readReference(rfPowerOption_, rfPower_, rf))
        return fault;
    if (auto fault = readReference(loPowerOption_, loPower_, lo))
        return fault;

    if (fileOption_->count() > 0) {
        const auto read = readImtFile(file_);
        if (const auto* error = std::get_if<ImtError>(&read)) {
            // A line of 0 or less means the error is not tied to a line, so no "line N: " prefix
            // is added.
            const std::string line = error->line > 0 ? "line " + std::to_string(error->line) + ": " : "";
            return InputFault{"--imt " + file_ + ": " + line + error->reason};
        }
        // A power the setup does not hold as a number is reported with the
        // setup's own fields; the table is not solved with it.
        const ImtReference applied{readStrict(setup.rfPower).value_or(0), readStrict(setup.loPower).value_or(0)};
        const ImtTable& table = std::get<ImtTable>(read);
        setup.levelSource = LevelSource(loadedTable(table, applied, file_));
        const auto assume = [&](const char* key, const char* option, const char* power, double value) {
            assumed_.push_back("--imt " + file_ + " names no " + key + ": its levels are taken as measured at the " +
                               power + " power in use, " + doubleToPlainText(value) + " dBm (" + option +
                               " gives the power it was measured at)");
        };
        // Only a power named neither by the file nor by its option is recorded as assumed; a power
        // given by option replaces the reference below anyway.
        if (!table.rfPower && !rf)
            assume("RF_POWER", "--imt-rf-power", "RF", applied.rfPower);
        if (!table.loPower && !lo)
            assume("LO_POWER", "--imt-lo-power", "LO", applied.loPower);
    }
    if (!rf && !lo)
        return std::nullopt;
    const SpurTable* table = setup.levelSource.table();
    if (!table)
        return InputFault{std::string(rf ? "--imt-rf-power" : "--imt-lo-power") +
                          ": there is no spur table (give --imt FILE, or a setup file that holds one)"};
    SpurTable changed = *table;
    // Each override replaces only its own power, e.g. --imt-rf-power 5 alone keeps the table's LO
    // reference.
    changed.reference = {rf.value_or(changed.reference.rfPower), lo.value_or(changed.reference.loPower)};
    setup.levelSource = LevelSource(std::move(changed));
    return std::nullopt;
}

std::optional<std::string> TableOptions::rangeWarning(const AnalysisSetup& setup)
{
    // A power the setup holds as non-numeric text gives no warning at all.
    const auto lo = readStrict(setup.loPower);
    const auto rf = readStrict(setup.rfPower);
    if (lo && rf && setup.levelSource.outsideRange(*lo, *rf))
        return std::string(ImtRangeWarningText);
    return std::nullopt;
}

} // namespace orvex::cli
