#pragma once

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

} // namespace orvex
