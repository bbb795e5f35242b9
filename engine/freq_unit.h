#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace orvex {

// The unit is a label only: choosing another one never converts a value.
enum class FreqUnit { GHz, MHz, KHz };

constexpr std::string_view unitText(FreqUnit unit)
{
    switch (unit) {
    case FreqUnit::GHz: return "GHz";
    case FreqUnit::MHz: return "MHz";
    case FreqUnit::KHz: return "KHz";
    }
    return "GHz";
}

inline constexpr std::array<FreqUnit, 3> AllUnits{FreqUnit::GHz, FreqUnit::MHz, FreqUnit::KHz};

// The unit whose text is exactly this one ("GHz", "MHz", "KHz"), or none.
constexpr std::optional<FreqUnit> unitFromText(std::string_view text)
{
    for (const FreqUnit unit : AllUnits)
        if (unitText(unit) == text)
            return unit;
    return std::nullopt;
}

} // namespace orvex
