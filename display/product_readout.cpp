/*
 * Builds the hover readout texts: one line per product with its frequency and level, a heading for
 * the RF point, and a note when the solved display range is empty or reversed. hoverText joins the
 * parts that are present with newlines.
 */
#include "product_readout.h"

#include "conversions.h"

#include <cmath>

namespace orvex {

std::string levelTenths(double value)
{
    // Rounded from the level as it is shown elsewhere, its single's seven
    // digits: a level held as -16.1499996 is shown as -16.15, so -16.2.
    if (const float shown = toSingle(value); std::isfinite(shown))
        return formatFixedText(singleToText(shown), 1);
    // Beyond the single's range (a reference typed as 1e300), tenths mean
    // nothing: the level as the exports write it, not "inf".
    return doubleToPlainText(value);
}

namespace {

std::string withUnit(const std::string& number, FreqUnit unit)
{
    return number + " " + std::string(unitText(unit));
}

} // namespace

std::string productReadingText(const ProductReading& reading, FreqUnit unit)
{
    std::string text = std::to_string(reading.n) + " x " + std::to_string(reading.m)
        + (reading.kind == ProductKind::Sum ? " sum: " : " difference: ")
        + withUnit(formatFixed2(reading.frequency), unit);
    // A product without a level ends in ", no level" instead of a dB figure.
    text += reading.levelDb ? ", " + levelTenths(*reading.levelDb) + " dB" : ", no level";
    return text;
}

std::string rfPointHeading(float rf, FreqUnit unit)
{
    return "At RF " + freqWithUnit(rf, unit) + ":";
}

std::optional<std::string> displayRangeNote(float dispStart, float dispStop)
{
    const std::string start = singleToText(dispStart);
    const std::string stop = singleToText(dispStop);
    // Equality is tested before order, so start == stop gets the empty-range note and not the
    // reversed one. Both values are written as their singles print.
    if (dispStop == dispStart)
        return "The display range is empty (start and stop both " + start
            + "): the grid shows only products at exactly " + start
            + ", and the screen cannot place its lines, which stay where they last stood.";
    if (dispStop < dispStart)
        return "The display range is reversed (stop " + stop + " below start " + start
            + "): no product is in range, so the grid stays empty, and the screen draws the products"
              " between them mirrored, higher frequencies to the left.";
    return std::nullopt;
}

std::string hoverText(const std::optional<std::string>& rangeNote, const std::optional<std::string>& heading,
                      const std::vector<ProductReading>& products, FreqUnit unit)
{
    // The text starts from the note, if there is one, and add puts a newline only between parts,
    // so the text never begins or ends with one.
    std::string text = rangeNote.value_or("");
    const auto add = [&text](const std::string& line) {
        if (!text.empty())
            text += '\n';
        text += line;
    };
    // The heading is written only when there are products under it, so with no note and no
    // products the result is empty.
    if (heading && !products.empty())
        add(*heading);
    for (const ProductReading& product : products)
        add(productReadingText(product, unit));
    return text;
}

} // namespace orvex
