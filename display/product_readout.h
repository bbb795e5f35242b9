#pragma once

#include "analysis.h"
#include "freq_unit.h"

#include <optional>
#include <string>
#include <vector>

namespace orvex {

// One product as the hover readouts name it.
struct ProductReading {
    int n = 0; // LO harmonic
    int m = 0; // RF harmonic
    ProductKind kind = ProductKind::Sum;
    float frequency = 0;
    std::optional<double> levelDb; // relative to the wanted 1 x 1 output
};

// "3 x 2 difference: 37.40 GHz, -68.0 dB": the frequency as the grid and the
// readouts write it ("##0.00") with the unit, the level to a tenth of a dB.
std::string productReadingText(const ProductReading& reading, FreqUnit unit);

// A level in dB to a tenth, as every window writes one: -68.0, and 0.0 for a
// level just below 0 (never "-0.0").
std::string levelTenths(double value);

// "At RF 12.5 GHz:", the heading over the products of one RF point.
std::string rfPointHeading(float rf, FreqUnit unit);

// What a solved display range whose stop is not above its start does to the
// grid and the screen; nothing for an ordinary range.
std::optional<std::string> displayRangeNote(float dispStart, float dispStop);

// A hover tool tip: the note on the display range (if any), the heading of the
// RF point and one line per product, each part on lines of its own; empty
// when there is nothing to say.
std::string hoverText(const std::optional<std::string>& rangeNote, const std::optional<std::string>& heading,
                      const std::vector<ProductReading>& products, FreqUnit unit);

} // namespace orvex
