// Fuzz target: the number conversions every field and readout goes through.
// The input is a field's text; its first bytes also serve as the bits of a
// single and of a double to be written out and read back.

#include "fuzz_check.h"

#include "conversions.h"
#include "freq_unit.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace orvex::fuzz {
namespace {

constexpr FreqUnit Units[] = {FreqUnit::GHz, FreqUnit::MHz, FreqUnit::KHz};

std::string show(double value)
{
    return doubleToPlainText(value);
}

bool adjacentOrEqual(float a, float b)
{
    return a == b || std::nextafter(a, b) == b;
}

// Strict reading accepts whole numbers only, and never a value a field
// could not hold; the other readings agree with it where it reads.
void checkReadings(std::string_view text)
{
    const std::optional<double> strict = readStrict(text);
    const std::optional<float> single = readStrictSingle(text);
    const double lenient = readLenient(text);
    const std::optional<std::int16_t> whole = readInt16(text);

    ORVEX_FUZZ_CHECK(std::isfinite(lenient), show(lenient));
    if (strict) {
        ORVEX_FUZZ_CHECK(std::isfinite(*strict), show(*strict));
        ORVEX_FUZZ_CHECK(text.find_first_of("0123456789") != std::string_view::npos, show(*strict));
        ORVEX_FUZZ_CHECK(text.find_first_not_of("0123456789+-.eE \t") == std::string_view::npos, show(*strict));
        ORVEX_FUZZ_CHECK(lenient == *strict, show(lenient) + " vs " + show(*strict));
    }
    if (single) {
        ORVEX_FUZZ_CHECK(strict.has_value(), singleToText(*single));
        ORVEX_FUZZ_CHECK(std::isfinite(*single), singleToText(*single));
        // Rounded once to single, or by way of double: at most one apart.
        if (strict)
            ORVEX_FUZZ_CHECK(adjacentOrEqual(*single, toSingle(*strict)), singleToText(*single));
    }
    if (whole) {
        ORVEX_FUZZ_CHECK(strict.has_value(), std::to_string(*whole));
        if (strict)
            ORVEX_FUZZ_CHECK(std::fabs(*whole - *strict) <= 0.5, std::to_string(*whole) + " from " + show(*strict));
    }
}

// "##0.00" of any text: two decimals within half a hundredth of the number,
// and a text that is not a number comes back as it was.
void checkFixed2Text(std::string_view text)
{
    const std::string fixed = formatFixed2Text(text);
    const std::optional<double> value = readStrict(text);
    if (!value) {
        ORVEX_FUZZ_CHECK(fixed == text, fixed);
        return;
    }
    ORVEX_FUZZ_CHECK(isFixed2Text(fixed), fixed);
    const std::optional<double> shown = readStrict(fixed);
    ORVEX_FUZZ_CHECK(shown.has_value(), fixed);
    if (shown) {
        const double tolerance = 0.005 + std::fabs(*value) * 1e-15;
        ORVEX_FUZZ_CHECK(std::fabs(*shown - *value) <= tolerance, fixed + " for " + show(*value));
    }
}

// Written again, a single's text stays as it was, with one exception:
// seven digits are one more than a single always keeps, so at a power of
// ten (1E+28, 1E-38) the nearest single can lie more than half a step of
// the seventh digit below it and write as 9.999999 of the decade below.
// That text then stays.
void checkSingleTextSettles(const std::string& text, float back)
{
    const std::string again = singleToText(back);
    if (again == text)
        return;
    const bool negative = text.starts_with('-');
    const std::string sign = negative ? "-" : "";
    ORVEX_FUZZ_CHECK(text.starts_with(sign + "1E"), again + " vs " + text);
    ORVEX_FUZZ_CHECK(again.starts_with(sign + "9.999999E"), again + " vs " + text);
    const std::optional<float> settled = readStrictSingle(again);
    ORVEX_FUZZ_CHECK(settled == back, again + " vs " + text);
}

// A single's text: at most seven significant digits, and the single it
// reads back to is as near and writes the same text again.
void checkSingleText(float value)
{
    if (std::isnan(value)) {
        ORVEX_FUZZ_CHECK(singleToText(value) == "nan", singleToText(value));
        return;
    }
    if (!std::isfinite(value))
        return;
    const std::string text = singleToText(value);
    ORVEX_FUZZ_CHECK(isNumberText(text), text);
    const std::string mantissa = text.substr(0, text.find('E'));
    const auto first = mantissa.find_first_of("123456789");
    const auto last = mantissa.find_last_of("123456789");
    if (first != std::string::npos) {
        const auto digits = mantissa.substr(first, last - first + 1);
        const auto significant = digits.size() - (digits.find('.') != std::string::npos ? 1 : 0);
        ORVEX_FUZZ_CHECK(significant <= 7, text);
    }
    const std::optional<float> back = readStrictSingle(text);
    ORVEX_FUZZ_CHECK(back.has_value(), text);
    if (back) {
        checkSingleTextSettles(text, *back);
        ORVEX_FUZZ_CHECK(std::fabs(double(*back) - double(value)) <= std::fabs(double(value)) * 1e-6, text);
    }
    for (const FreqUnit unit : Units)
        ORVEX_FUZZ_CHECK(freqWithUnit(value, unit) == text + " " + std::string(unitText(unit)), text);

    const std::string fixed = formatFixed2(value);
    ORVEX_FUZZ_CHECK(isFixed2Text(fixed), fixed + " for " + text);
    const std::optional<double> shown = readStrict(fixed);
    if (shown) {
        const double tolerance = 0.005 + std::fabs(double(value)) * 1e-6;
        ORVEX_FUZZ_CHECK(std::fabs(*shown - double(value)) <= tolerance, fixed + " for " + text);
    }
}

// A double written back into a field: fifteen digits that read back to a
// double writing the same text, and "##0.00" of it.
void checkDoubleText(double value)
{
    if (!std::isfinite(value))
        return;
    const std::string text = doubleToPlainText(value);
    ORVEX_FUZZ_CHECK(isNumberText(text), text);
    const std::optional<double> back = readStrict(text);
    ORVEX_FUZZ_CHECK(back.has_value(), text);
    if (back) {
        ORVEX_FUZZ_CHECK(doubleToPlainText(*back) == text, doubleToPlainText(*back) + " vs " + text);
        ORVEX_FUZZ_CHECK(std::fabs(*back - value) <= std::fabs(value) * 1e-14, text);
    }
    ORVEX_FUZZ_CHECK(isFixed2Text(formatFixed2(value)), formatFixed2(value) + " for " + text);
}

// Whole numbers for the lists and the step pointer; singles that saturate.
void checkRounding(double value)
{
    const std::optional<std::int16_t> whole = roundToInt16(value);
    const bool inRange = value >= -32768.5 && value < 32767.5;
    ORVEX_FUZZ_CHECK(whole.has_value() == inRange, show(value));
    if (whole) {
        const double off = *whole - value;
        ORVEX_FUZZ_CHECK(std::fabs(off) <= 0.5, show(value));
        if (std::fabs(off) == 0.5)
            ORVEX_FUZZ_CHECK(*whole % 2 == 0, show(value) + " rounds to " + std::to_string(*whole));
    }
    const float single = toSingle(value);
    ORVEX_FUZZ_CHECK(std::isnan(single) == std::isnan(value), show(value));
    if (std::fabs(value) <= double(std::numeric_limits<float>::max()))
        ORVEX_FUZZ_CHECK(std::isfinite(single), show(value));
}

template <typename T>
std::optional<T> bitsAt(std::string_view bytes)
{
    if (bytes.size() < sizeof(T))
        return std::nullopt;
    T value;
    std::memcpy(&value, bytes.data(), sizeof(T));
    return value;
}

} // namespace
} // namespace orvex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    using namespace orvex;
    using namespace orvex::fuzz;
    const std::string_view text = textOf(data, size);
    checkReadings(text);
    checkFixed2Text(text);
    if (const auto single = readStrictSingle(text))
        checkSingleText(*single);
    if (const auto value = readStrict(text)) {
        checkDoubleText(*value);
        checkRounding(*value);
    }
    if (const auto bits = bitsAt<float>(text))
        checkSingleText(*bits);
    if (const auto bits = bitsAt<double>(text)) {
        checkDoubleText(*bits);
        checkRounding(*bits);
    }
    return 0;
}
