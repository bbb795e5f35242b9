/*
 * Builds a SpurTable whose unnamed reference powers come from the applied drive, then serves
 * levels and range checks either from that table or, with none loaded, from the built-in model.
 */
#include "level_source.h"

namespace orvex {

SpurTable loadedTable(const ImtTable& table, const ImtReference& applied, std::string source)
{
    const ImtReference reference{table.rfPower.value_or(applied.rfPower), table.loPower.value_or(applied.loPower)};
    return SpurTable{table, reference, std::move(source)};
}

ProductLevels LevelSource::levels(const LevelInputs& drive) const
{
    if (!table_)
        return builtInLevels(drive);
    // Only the RF power shifts table levels; the LO drive matters solely to outsideRange.
    return tableLevels(table_->table, table_->reference.rfPower, drive.rfPower);
}

bool LevelSource::outsideRange(double loPower, double rfPower) const
{
    return table_ && outsideTableRange(table_->reference, loPower, rfPower);
}

} // namespace orvex
