/*
 * Builds the AnalysisSetup the command line asks for: the setup file if --setup was given, then
 * each option the user gave written over its field. addTo registers one text option per row of
 * TextOptions and keeps the returned pointers in the same order, so textOptions_[i] and texts_[i]
 * belong to TextOptions[i]; resolve and sourceOf rely on that order. Values stay text here, and
 * the later check asks sourceOf where each field's text came from.
 */
#include "setup_options.h"

#include "setup_file.h"
#include "text_file.h"

#include <array>

namespace orvex::cli {

namespace {

// Appended to a frequency's help: the unit is whichever one --unit chooses.
constexpr const char* InUnit = "in the --unit unit";

// The pointer to member picks the AnalysisSetup text the option writes; unit is null for the
// counts, whose help then names no unit.
struct TextOption {
    const char* name;
    std::string AnalysisSetup::*member;
    const char* meaning;
    const char* unit;
};

// One row per input the window has a field for; the default shown is the
// window's start-up value.
constexpr std::array<TextOption, 15> TextOptions{{
    {"--lo", &AnalysisSetup::loFreq, "LO frequency", InUnit},
    {"--lo-power", &AnalysisSetup::loPower, "LO power", "dBm"},
    {"--lo-harmonics", &AnalysisSetup::loHarmonics, "highest LO harmonic N, 0 to 13", nullptr},
    {"--rf-start", &AnalysisSetup::rfStart, "start of the RF band", InUnit},
    {"--rf-stop", &AnalysisSetup::rfStop, "stop of the RF band", InUnit},
    {"--steps", &AnalysisSetup::steps, "RF steps, 0 to 101: the band has steps + 1 points", nullptr},
    {"--rf-power", &AnalysisSetup::rfPower, "RF power", "dBm"},
    {"--rf-harmonics", &AnalysisSetup::rfHarmonics, "highest RF harmonic M, 0 to 13", nullptr},
    {"--display-start", &AnalysisSetup::dispStart, "start of the display range (the output band)", InUnit},
    {"--display-stop", &AnalysisSetup::dispStop, "stop of the display range", InUnit},
    {"--marker1", &AnalysisSetup::marker1, "marker 1", InUnit},
    {"--marker2", &AnalysisSetup::marker2, "marker 2", InUnit},
    {"--conversion-loss", &AnalysisSetup::convLoss, "mixer conversion loss", "dB"},
    {"--rf-isolation", &AnalysisSetup::rfIsolation, "mixer RF-to-IF isolation", "dB"},
    {"--lo-isolation", &AnalysisSetup::loIsolation, "mixer LO-to-IF isolation", "dB"},
}};

// For --lo-power the help reads "LO power, dBm (default X)", X being that field of a
// default-constructed AnalysisSetup.
std::string helpFor(const TextOption& option)
{
    std::string help = option.meaning;
    if (option.unit)
        help += std::string(", ") + option.unit;
    return help + " (default " + AnalysisSetup{}.*option.member + ")";
}

// The setup-file key for a member, or an empty view when SetupTextKeys has none; sourceOf compares
// it with the field's key.
std::string_view memberKey(std::string AnalysisSetup::*member)
{
    for (const SetupTextKey& key : SetupTextKeys)
        if (key.member == member)
            return key.key;
    return {};
}

std::variant<AnalysisSetup, InputFault> readFile(const std::string& path)
{
    // The read is capped at SetupFileMaxBytes; a file that cannot be read is named with --setup, a
    // file whose contents are refused by its path alone.
    auto text = readTextFile(path, SetupFileMaxBytes);
    if (const auto* failed = std::get_if<FileError>(&text))
        return InputFault{"--setup " + path + ": cannot read the file: " + failed->reason};
    auto setup = readSetupText(std::get<std::string>(text));
    if (const auto* fault = std::get_if<SetupFileError>(&setup))
        return InputFault{path + ": " + fault->message};
    return std::get<AnalysisSetup>(setup);
}

} // namespace

void SetupOptions::addTo(CLI::App& app)
{
    setupOption_ = app.add_option("--setup", setupFile_,
                                  "setup file (JSON) to start from; the options below override its fields")
                       ->type_name("FILE");
    // texts_ is sized once before any option is bound to its elements, since add_option keeps a
    // reference to texts_[i] and a later reallocation would leave those references dangling.
    texts_.resize(TextOptions.size());
    for (std::size_t i = 0; i < TextOptions.size(); ++i)
        textOptions_.push_back(app.add_option(TextOptions[i].name, texts_[i], helpFor(TextOptions[i]))
                                   ->type_name("NUMBER"));
    sumOnlyOption_ = app.add_flag("--sum-only", sumOnly_,
                                  "sum products only, no difference rows (default off; --sum-only=false "
                                  "turns off a file's setting)");
    unitOption_ = app.add_option("--unit", unit_,
                                 "frequency unit GHz, MHz or KHz: a label for every frequency, never a "
                                 "conversion (default GHz)")
                      ->type_name("UNIT");
}

std::variant<AnalysisSetup, InputFault> SetupOptions::resolve() const
{
    // Without --setup the start is a default-constructed AnalysisSetup.
    AnalysisSetup setup;
    if (setupOption_->count() > 0) {
        auto fromFile = readFile(setupFile_);
        if (auto* fault = std::get_if<InputFault>(&fromFile))
            return *fault;
        setup = std::get<AnalysisSetup>(fromFile);
    }
    // Only options the user gave override; any other field keeps the file's text or the default.
    for (std::size_t i = 0; i < TextOptions.size(); ++i)
        if (textOptions_[i]->count() > 0)
            setup.*TextOptions[i].member = texts_[i];
    // Applied only when given, so --sum-only=false clears a file's setting while leaving the flag
    // out keeps it.
    if (sumOnlyOption_->count() > 0)
        setup.sumOnly = sumOnly_;
    if (unitOption_->count() > 0) {
        // The unit text is checked here, not left to the later field check.
        const auto unit = unitFromText(unit_);
        if (!unit)
            return InputFault{"--unit: \"" + unit_ + "\" is not one of GHz, MHz, KHz"};
        setup.unit = *unit;
    }
    return setup;
}

std::string SetupOptions::sourceOf(SetupField field) const
{
    const std::string_view key = setupKey(field);
    // The option's name when it was given; otherwise "FILE: key" when --setup was given, else the
    // bare key. The loop stops at the field's row either way.
    for (std::size_t i = 0; i < TextOptions.size(); ++i) {
        if (memberKey(TextOptions[i].member) != key)
            continue;
        if (textOptions_[i]->count() > 0)
            return TextOptions[i].name;
        break;
    }
    if (setupOption_->count() > 0)
        return setupFile_ + ": " + std::string(key);
    return std::string(key);
}

} // namespace orvex::cli
