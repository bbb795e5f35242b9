/*
 * Converts a LevelSource to and from the value stored under "spur_table". Writing gives null when
 * no table is loaded, else an object holding the source name, the two reference powers, the file's
 * powers (null when absent) and the rows of entries. Reading turns null into a default
 * LevelSource. Otherwise it reads source, the references, the file powers and the entries in that
 * order, and returns the first fault under a "spur_table.<member>" key. source is assigned only
 * after everything has read, so a fault leaves it as it was.
 */
#include "setup_spur_table.h"

#include <cmath>
#include <string>

namespace orvex {

namespace {

using nlohmann::json;

constexpr const char* Source = "source";
constexpr const char* RfReference = "rf_power_reference";
constexpr const char* LoReference = "lo_power_reference";
constexpr const char* FileRfPower = "file_rf_power";
constexpr const char* FileLoPower = "file_lo_power";
constexpr const char* Entries = "entries";

// keyOf(Entries) gives "spur_table.entries".
std::string keyOf(const char* key)
{
    return std::string(SetupSpurTableKey) + "." + key;
}

// The message starts with the field, so what begins with ": " or " is": "spur_table.source is
// missing".
SetupFileError fault(SetupFileFault kind, const std::string& field, const std::string& what)
{
    return {kind, field, field + what};
}

// An absent power is written as JSON null, which readNumber with nullable set reads back as empty.
nlohmann::ordered_json power(const std::optional<double>& value)
{
    return value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json(nullptr);
}

// Integer and float literals both pass and are read as doubles; texts, booleans and null do not.
bool isFiniteNumber(const json& value)
{
    return value.is_number() && std::isfinite(value.get<double>());
}

// A member that must be there; null when it is not.
const json* member(const json& object, const char* key, std::optional<SetupFileError>& error)
{
    // Sets error only when the key is absent; the caller returns it as soon as it sees null.
    const auto found = object.find(key);
    if (found != object.end())
        return &*found;
    error = fault(SetupFileFault::MissingField, keyOf(key), " is missing");
    return nullptr;
}

// With nullable set, null empties value; without it, null is WrongType "a number was expected".
// The fault cases leave value untouched.
std::optional<SetupFileError> readNumber(const json& object, const char* key, bool nullable,
                                         std::optional<double>& value)
{
    std::optional<SetupFileError> error;
    const json* found = member(object, key, error);
    if (!found)
        return error;
    if (nullable && found->is_null()) {
        value.reset();
        return std::nullopt;
    }
    if (!isFiniteNumber(*found))
        return fault(SetupFileFault::WrongType, keyOf(key), nullable ? ": a number or null was expected"
                                                                     : ": a number was expected");
    value = found->get<double>();
    return std::nullopt;
}

std::optional<SetupFileError> readEntries(const json& object, ImtTable& table)
{
    std::optional<SetupFileError> error;
    const json* rows = member(object, Entries, error);
    if (!rows)
        return error;
    const auto wrong = fault(SetupFileFault::WrongType, keyOf(Entries),
                             ": a list of 2 to 15 rows of 2 to 15 numbers each was expected");
    // Row count must lie between 2 and ImtMaxSize before anything is stored.
    if (!rows->is_array() || rows->size() < 2 || rows->size() > ImtMaxSize)
        return wrong;
    table.rows = static_cast<int>(rows->size());
    // The width comes from the first row; a first row that is not a list gives 0 columns, and that
    // row then fails the check below.
    table.columns = static_cast<int>((*rows)[0].is_array() ? (*rows)[0].size() : 0);
    for (int m = 0; m < table.rows; ++m) {
        const json& row = (*rows)[m];
        // A ragged row, or a first row wider than ImtMaxSize, is refused before any of its entries
        // is stored.
        if (!row.is_array() || static_cast<int>(row.size()) != table.columns || table.columns > ImtMaxSize)
            return wrong;
        for (int n = 0; n < table.columns; ++n) {
            if (!isFiniteNumber(row[n]))
                return wrong;
            table.entries[m][n] = row[n].get<double>();
        }
    }
    // imtTableFault judges the table as a whole; its reason becomes a BadValue message such as
    // "spur_table.entries: <reason>".
    if (const auto reason = imtTableFault(table))
        return fault(SetupFileFault::BadValue, keyOf(Entries), ": " + *reason);
    return std::nullopt;
}

} // namespace

nlohmann::ordered_json spurTableToJson(const LevelSource& source)
{
    // No loaded table means the built-in model, written as null.
    const SpurTable* loaded = source.table();
    if (!loaded)
        return nullptr;
    const ImtTable& table = loaded->table;
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (int m = 0; m < table.rows; ++m) {
        nlohmann::ordered_json row = nlohmann::ordered_json::array();
        for (int n = 0; n < table.columns; ++n)
            row.push_back(table.entries[m][n]);
        entries.push_back(std::move(row));
    }
    nlohmann::ordered_json document;
    document[Source] = loaded->source;
    document[RfReference] = loaded->reference.rfPower;
    document[LoReference] = loaded->reference.loPower;
    document[FileRfPower] = power(table.rfPower);
    document[FileLoPower] = power(table.loPower);
    document[Entries] = std::move(entries);
    return document;
}

std::optional<SetupFileError> spurTableFromJson(const json& value, LevelSource& source)
{
    if (value.is_null()) {
        // Null resets source to a default LevelSource, the built-in model.
        source = LevelSource();
        return std::nullopt;
    }
    const std::string key(SetupSpurTableKey);
    if (!value.is_object())
        return fault(SetupFileFault::WrongType, key, ": null or a table was expected");
    SpurTable loaded;
    std::optional<SetupFileError> error;
    const json* name = member(value, Source, error);
    if (!name)
        return error;
    if (!name->is_string())
        return fault(SetupFileFault::WrongType, keyOf(Source), ": a text was expected");
    loaded.source = name->get<std::string>();
    std::optional<double> rf;
    std::optional<double> lo;
    if (auto e = readNumber(value, RfReference, false, rf))
        return e;
    if (auto e = readNumber(value, LoReference, false, lo))
        return e;
    // Both readNumber calls above were non-nullable and succeeded, so rf and lo hold values here.
    loaded.reference = {*rf, *lo};
    if (auto e = readNumber(value, FileRfPower, true, loaded.table.rfPower))
        return e;
    if (auto e = readNumber(value, FileLoPower, true, loaded.table.loPower))
        return e;
    if (auto e = readEntries(value, loaded.table))
        return e;
    // Reached only when every member has read.
    source = LevelSource(std::move(loaded));
    return std::nullopt;
}

} // namespace orvex
