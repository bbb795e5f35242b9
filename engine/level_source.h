#pragma once

#include "imt_levels.h"
#include "level_model.h"
#include "product_levels.h"

#include <optional>
#include <string>

namespace orvex {

// A loaded table with the drive it was measured at.
struct SpurTable {
    ImtTable table;
    ImtReference reference;
    std::string source; // the file it came from, as the user named it

    bool operator==(const SpurTable&) const = default;
};

// A table as loaded: the reference powers the file names, and for each one it
// does not name, the power applied at loading (so the table reads as measured
// at today's drive until the user says otherwise).
SpurTable loadedTable(const ImtTable& table, const ImtReference& applied, std::string source);

// Where the product levels come from: the built-in mixer model, the default,
// or a measured table.
class LevelSource {
public:
    LevelSource() = default;
    explicit LevelSource(SpurTable table) : table_(std::move(table)) {}

    bool builtIn() const { return !table_; }
    // The table in force, or null for the built-in model.
    const SpurTable* table() const { return table_ ? &*table_ : nullptr; }

    ProductLevels levels(const LevelInputs& drive) const;
    // A table driven where its extrapolation cannot be trusted; never for the
    // built-in model.
    bool outsideRange(double loPower, double rfPower) const;

    bool operator==(const LevelSource&) const = default;

private:
    std::optional<SpurTable> table_;
};

} // namespace orvex
