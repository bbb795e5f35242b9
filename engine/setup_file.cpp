/*
 * Reads and writes the setup document. Reading runs text through parse(), which maps the parser's
 * exceptions to faults, then through setupFromJson. setupFromJson checks in a fixed order: the
 * object, the header, the unit, the text and flag tables, then the spur table from version 2 on.
 * The first fault found is returned, so a later field is never reported while an earlier one is
 * wrong. Writing walks the same SetupTextKeys and SetupFlagKeys tables through their member
 * pointers, so a key added to a table is both written and required when read.
 */
#include "setup_file.h"

#include "setup_json.h"
#include "setup_spur_table.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace orvex {

namespace {

using nlohmann::json;

SetupFileError error(SetupFileFault fault, std::string field, std::string message)
{
    return {fault, std::move(field), std::move(message)};
}

// Turns a view into a std::string so that messages can be joined with +.
std::string key(std::string_view k)
{
    return std::string(k);
}

// "a number", "a text", ... for messages.
std::string kindOf(const json& value)
{
    switch (value.type()) {
    case json::value_t::null: return "null";
    case json::value_t::object: return "an object";
    case json::value_t::array: return "a list";
    case json::value_t::string: return "a text";
    case json::value_t::boolean: return "true or false";
    case json::value_t::binary: return "binary data";
    case json::value_t::discarded: return "nothing";
    // All three nlohmann number kinds (signed, unsigned, float) end up here.
    default: return "a number";
    }
}

// wrongType("version", "a whole number", "2") gives "version: a whole number was expected, found a
// text".
SetupFileError wrongType(std::string_view k, const char* expected, const json& found)
{
    return error(SetupFileFault::WrongType, key(k),
                 key(k) + ": " + expected + " was expected, found " + kindOf(found));
}

SetupFileError missing(std::string_view k)
{
    return error(SetupFileFault::MissingField, key(k), key(k) + " is missing");
}

// nlohmann's parse message without its "[json.exception.parse_error.101] ".
std::string parseReason(const json::parse_error& e)
{
    const std::string what = e.what();
    // The first "] " closes the bracketed exception id; a message without one is kept whole.
    const auto end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

// True for an empty view as well, so "" and " \n" are both Empty; only these four characters count
// as blanks.
bool blank(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    });
}

std::variant<json, SetupFileError> parse(std::string_view text)
{
    // Checked before parsing so that a file of only blanks gets its own fault rather than one of
    // the parser's.
    if (blank(text))
        return error(SetupFileFault::Empty, "", "the file is empty");
    try {
        // Parses strictly: text after a complete value is a parse error too, and so it becomes
        // NotJson below.
        return json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser stops at the end of the input only when the document
        // was still open there: the file was cut short.
        if (e.byte > text.size())
            return error(SetupFileFault::Truncated, "", "truncated: the JSON ends before the setup does");
        // Every other parse error, whatever its position, is NotJson with the parser's reason
        // appended.
        return error(SetupFileFault::NotJson, "", "not JSON: " + parseReason(e));
    } catch (const json::exception&) {
        // A number beyond the double range ("2e308") is valid JSON that the
        // parser cannot hold; no setup field is a JSON number that large.
        return error(SetupFileFault::NotJson, "", "not JSON this program can read: a number beyond its range");
    }
}

// With oldest 1 and current 2 this gives "versions 1 to 2"; if the two were equal it would give
// "version 2".
std::string readableVersions()
{
    if (SetupFormatOldestVersion == SetupFormatVersion)
        return "version " + std::to_string(SetupFormatVersion);
    return "versions " + std::to_string(SetupFormatOldestVersion) + " to " + std::to_string(SetupFormatVersion);
}

// A missing, non-text or different "format" is NotASetup, not MissingField or WrongType, because
// without it the document is not treated as a setup at all.
std::optional<SetupFileError> checkHeader(const json& document)
{
    const auto format = document.find("format");
    if (format == document.end() || !format->is_string() || format->get_ref<const std::string&>() != SetupFormatName)
        return error(SetupFileFault::NotASetup, "format",
                     "not an Orvex setup (no \"format\": \"" + key(SetupFormatName) + "\")");
    const auto version = document.find("version");
    if (version == document.end())
        return missing("version");
    // 2.0 parses as a float and is refused here just as "2" is; only an integer literal passes.
    if (!version->is_number_integer())
        return wrongType("version", "a whole number", *version);
    // Version 3 gives "version 3 is not one this Orvex reads (it reads versions 1 to 2)".
    if (*version < SetupFormatOldestVersion || *version > SetupFormatVersion)
        return error(SetupFileFault::UnknownVersion, "version",
                     "version " + version->dump() + " is not one this Orvex reads (it reads " + readableVersions() +
                         ")");
    return std::nullopt;
}

std::optional<SetupFileError> readUnit(const json& document, AnalysisSetup& setup)
{
    const auto found = document.find(SetupUnitKey);
    if (found == document.end())
        return missing(SetupUnitKey);
    if (!found->is_string())
        return wrongType(SetupUnitKey, "a text", *found);
    // dump() keeps the JSON quotes, so a bad unit reads as: unit: "THz" is not one of GHz, MHz,
    // KHz.
    const auto unit = unitFromText(found->get_ref<const std::string&>());
    if (!unit)
        return error(SetupFileFault::BadValue, key(SetupUnitKey),
                     key(SetupUnitKey) + ": " + found->dump() + " is not one of GHz, MHz, KHz");
    setup.unit = *unit;
    return std::nullopt;
}

// Checks all text keys in table order, then the flags, stopping at the first fault. Fields already
// stored stay in setup, but callers drop it on a fault. Texts are kept as typed; their numbers are
// judged elsewhere.
std::optional<SetupFileError> readFields(const json& document, AnalysisSetup& setup)
{
    for (const SetupTextKey& field : SetupTextKeys) {
        const auto found = document.find(field.key);
        if (found == document.end())
            return missing(field.key);
        if (!found->is_string())
            return wrongType(field.key, "a text", *found);
        setup.*field.member = found->get<std::string>();
    }
    for (const SetupFlagKey& flag : SetupFlagKeys) {
        const auto found = document.find(flag.key);
        if (found == document.end())
            return missing(flag.key);
        if (!found->is_boolean())
            return wrongType(flag.key, "true or false", *found);
        setup.*flag.member = found->get<bool>();
    }
    return std::nullopt;
}

// Required from version 2 on; a version 1 file means the built-in model.
std::optional<SetupFileError> readLevelSource(const json& document, AnalysisSetup& setup)
{
    // Safe only after checkHeader has passed: "version" is then present and an integer, so neither
    // at() nor get<int>() throws. A version 1 file leaves levelSource as AnalysisSetup constructs
    // it.
    if (document.at("version").get<int>() < 2)
        return std::nullopt;
    const auto found = document.find(SetupSpurTableKey);
    if (found == document.end())
        return missing(SetupSpurTableKey);
    // Only a missing key is a fault here; an explicit null is handed on and read as the built-in
    // model.
    return spurTableFromJson(*found, setup.levelSource);
}

} // namespace

// The texts match the keys in SetupTextKeys, so a SetupFault's field can be shown by the name the
// file uses.
std::string_view setupKey(SetupField field)
{
    switch (field) {
    case SetupField::LOFreq: return "lo_frequency";
    case SetupField::LOHarmonics: return "lo_harmonics";
    case SetupField::RFStart: return "rf_start";
    case SetupField::RFStop: return "rf_stop";
    case SetupField::Steps: return "steps";
    case SetupField::RFHarmonics: return "rf_harmonics";
    case SetupField::DispStart: return "display_start";
    case SetupField::DispStop: return "display_stop";
    case SetupField::LOPower: return "lo_power";
    case SetupField::RFPower: return "rf_power";
    case SetupField::Marker1: return "marker1";
    case SetupField::Marker2: return "marker2";
    case SetupField::ConvLoss: return "conversion_loss";
    case SetupField::RFIsolation: return "rf_isolation";
    case SetupField::LOIsolation: return "lo_isolation";
    }
    // Reached only for a value outside the enumerators.
    return "";
}

// ordered_json keeps insertion order, so the file lists format, version, unit, the texts, the
// flags, then spur_table. The current version is always written, and so is spur_table, which is
// null for the built-in model.
nlohmann::ordered_json setupToJson(const AnalysisSetup& setup)
{
    nlohmann::ordered_json document;
    document["format"] = SetupFormatName;
    document["version"] = SetupFormatVersion;
    document[key(SetupUnitKey)] = unitText(setup.unit);
    for (const SetupTextKey& field : SetupTextKeys)
        document[key(field.key)] = setup.*field.member;
    for (const SetupFlagKey& flag : SetupFlagKeys)
        document[key(flag.key)] = setup.*flag.member;
    document[key(SetupSpurTableKey)] = spurTableToJson(setup.levelSource);
    return document;
}

// The order of the checks below fixes which fault a document with several of them reports.
std::variant<AnalysisSetup, SetupFileError> setupFromJson(const json& document)
{
    if (!document.is_object())
        return error(SetupFileFault::NotASetup, "", "not an Orvex setup (the JSON is " + kindOf(document) +
                                                        ", not an object)");
    if (auto fault = checkHeader(document))
        return *fault;
    AnalysisSetup setup;
    if (auto fault = readUnit(document, setup))
        return *fault;
    if (auto fault = readFields(document, setup))
        return *fault;
    if (auto fault = readLevelSource(document, setup))
        return *fault;
    return setup;
}

std::string writeSetup(const AnalysisSetup& setup)
{
    // A text that is not valid UTF-8 (only a command line can hand one in)
    // is written with replacement characters rather than refused.
    return setupToJson(setup).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A parse fault is passed on unchanged; only a parsed value reaches setupFromJson.
std::variant<AnalysisSetup, SetupFileError> readSetupText(std::string_view text)
{
    auto parsed = parse(text);
    if (auto* fault = std::get_if<SetupFileError>(&parsed))
        return *fault;
    return setupFromJson(std::get<json>(parsed));
}

} // namespace orvex
