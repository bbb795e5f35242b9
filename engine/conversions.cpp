#include "conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace orvex {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view trimLeft(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    return text;
}

std::string_view trim(std::string_view text)
{
    text = trimLeft(text);
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Exponents this large already put any value far beyond every range; capping
// keeps the arithmetic below from overflowing on absurd texts.
constexpr std::int64_t ExponentCap = 1'000'000'000;

// A decimal number text as written: sign, digits before and after the point,
// exponent.
struct DecimalParts {
    bool negative = false;
    std::string_view digitsBeforePoint;
    std::string_view digitsAfterPoint;
    std::int64_t exponent = 0;
};

// Splits an already-validated number text (sign, digits, point, digits,
// optional exponent) into its parts.
DecimalParts splitNumber(std::string_view text)
{
    DecimalParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    const std::size_t intBegin = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    parts.digitsBeforePoint = text.substr(intBegin, i - intBegin);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracBegin = ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        parts.digitsAfterPoint = text.substr(fracBegin, i - fracBegin);
    }
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (text[j] == '+' || text[j] == '-') {
            negativeExponent = text[j] == '-';
            ++j;
        }
        std::int64_t exponent = 0;
        while (j < text.size() && isDigit(text[j])) {
            exponent = std::min(exponent * 10 + (text[j] - '0'), ExponentCap);
            ++j;
        }
        parts.exponent = negativeExponent ? -exponent : exponent;
    }
    return parts;
}

// The significant digits and where the point stands before the first one:
// value = 0.digits x 10^pointPos. Zero has no digits.
struct Significand {
    std::string digits;
    std::int64_t pointPos = 0;
};

Significand significand(const DecimalParts& parts)
{
    Significand s;
    s.digits.reserve(parts.digitsBeforePoint.size() + parts.digitsAfterPoint.size());
    s.digits.append(parts.digitsBeforePoint);
    s.digits.append(parts.digitsAfterPoint);
    s.pointPos = static_cast<std::int64_t>(parts.digitsBeforePoint.size()) + parts.exponent;
    const auto firstSignificant = s.digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        s.digits.clear();
        s.pointPos = 0;
        return s;
    }
    s.digits.erase(0, firstSignificant);
    s.pointPos -= static_cast<std::int64_t>(firstSignificant);
    return s;
}

// from_chars reports both overflow and underflow as out of range; a value
// that is merely too small to be represented is a number (it rounds to 0).
bool isBeyondRange(std::string_view matched)
{
    const Significand s = significand(splitNumber(matched));
    return !s.digits.empty() && s.pointPos > 0;
}

struct Parsed {
    std::size_t length = 0; // characters that form the number, 0 for none
    double value = 0;
    bool beyondRange = false;
};

// The longest number at the start of the text. Only texts starting with a
// digit or a point (after an optional sign) count, so that "inf", "nan" and a
// second sign are not numbers.
template <typename T>
Parsed parseLeading(std::string_view text)
{
    Parsed result;
    std::size_t signLength = 0;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        signLength = 1;
    }
    const std::string_view body = text.substr(signLength);
    if (body.empty() || !(isDigit(body.front()) || body.front() == '.')) {
        return result;
    }
    T value = 0;
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::invalid_argument) {
        return result;
    }
    result.length = signLength + static_cast<std::size_t>(ptr - body.data());
    if (ec == std::errc::result_out_of_range) {
        result.beyondRange = isBeyondRange(text.substr(0, result.length));
        value = 0;
    }
    const bool negative = signLength == 1 && text.front() == '-';
    result.value = negative ? -static_cast<double>(value) : static_cast<double>(value);
    return result;
}

template <typename T>
std::optional<double> readStrictAs(std::string_view text)
{
    const std::string_view number = trim(text);
    const Parsed parsed = parseLeading<T>(number);
    if (parsed.length == 0 || parsed.length != number.size() || parsed.beyondRange) {
        return std::nullopt;
    }
    return parsed.value;
}

// std::to_chars in general format with the given precision is printf's %g;
// the program writes exponents as E+07 / E-05 and zero without a sign.
template <typename T>
std::string generalText(T value, int precision)
{
    if (value == 0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "nan"; // x86 makes its NaNs negative; the sign means nothing
    }
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::general, precision);
    if (ec != std::errc{}) {
        return {};
    }
    std::string text(buffer, ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

void incrementDecimal(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The number of `digits` significant digits next to the value's nearest
// one, one step in the last place further from zero (outward) or nearer.
std::optional<double> neighbourDecimal(double value, int digits, bool outward)
{
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, digits - 1);
    if (ec != std::errc{}) {
        return std::nullopt;
    }
    // d.ddde+XX: the digits as one whole number, scaled by the exponent.
    const std::string_view text(buffer, end);
    const std::size_t e = text.find('e');
    std::string mantissaText(text.substr(0, e));
    mantissaText.erase(std::remove(mantissaText.begin(), mantissaText.end(), '.'), mantissaText.end());
    std::int64_t mantissa = 0;
    std::from_chars(mantissaText.data(), mantissaText.data() + mantissaText.size(), mantissa);
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::int64_t lowest = 1; // the decade's first mantissa, 10^(digits-1)
    for (int i = 1; i < digits; ++i) {
        lowest *= 10;
    }
    mantissa += outward ? 1 : -1;
    if (mantissa == 10 * lowest) {
        mantissa = lowest;
        ++exponent;
    } else if (mantissa < lowest) {
        mantissa = 10 * lowest - 1;
        --exponent;
    }
    std::string neighbour = value < 0 ? "-" : "";
    neighbour += std::to_string(mantissa);
    neighbour += 'e';
    neighbour += std::to_string(exponent - (digits - 1));
    return readStrict(neighbour);
}

} // namespace

std::optional<double> readStrict(std::string_view text)
{
    return readStrictAs<double>(text);
}

std::optional<float> readStrictSingle(std::string_view text)
{
    // Parsed straight to single precision so that the text is rounded once.
    const auto value = readStrictAs<float>(text);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<float>(*value); // exact: the value is a float already
}

double readLenient(std::string_view text)
{
    const Parsed parsed = parseLeading<double>(trimLeft(text));
    return parsed.beyondRange ? 0 : parsed.value;
}

std::optional<std::int16_t> roundToInt16(double value)
{
    // -32768.5 rounds to the even -32768; 32767.5 rounds to 32768, outside.
    if (!(value >= -32768.5 && value < 32767.5)) {
        return std::nullopt;
    }
    double whole = std::floor(value);
    const double fraction = value - whole; // exact for values this small
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0)) {
        whole += 1;
    }
    return static_cast<std::int16_t>(whole);
}

std::optional<std::int16_t> readInt16(std::string_view text)
{
    const auto value = readStrict(text);
    if (!value) {
        return std::nullopt;
    }
    return roundToInt16(*value);
}

float toSingle(double value)
{
    constexpr double floatMax = std::numeric_limits<float>::max();
    // Halfway between the largest float and 2^128: from here on, rounding to
    // nearest gives infinity.
    constexpr double overflowThreshold = 0x1.ffffffp127;
    if (std::isnan(value)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const double magnitude = std::fabs(value);
    if (magnitude >= overflowThreshold) {
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    if (magnitude > floatMax) {
        return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
    }
    return static_cast<float>(value);
}

std::string singleToText(float value)
{
    return generalText(value, 7);
}

std::string doubleToPlainText(double value)
{
    std::string text = generalText(value, 15);
    // Fifteen digits of the very largest doubles round beyond the double
    // range; seventeen always read back.
    if (std::isfinite(value) && !readStrict(text)) {
        text = generalText(value, 17);
    }
    return text;
}

std::string generalTextRounded(double value, int digits, RoundTo side)
{
    if (!std::isfinite(value)) {
        return generalText(value, digits);
    }
    // Where no such text on that side reads back (past the largest double),
    // the value's seventeen digits, which read back to the value itself.
    const std::string nearest = generalText(value, digits);
    const std::optional<double> shown = readStrict(nearest);
    if (shown && (side == RoundTo::Above ? *shown >= value : *shown <= value)) {
        return nearest;
    }
    // Above a positive value is further from zero, above a negative nearer.
    const std::optional<double> neighbour =
        shown ? neighbourDecimal(value, digits, (side == RoundTo::Above) == (value > 0)) : std::nullopt;
    return generalText(neighbour ? *neighbour : value, neighbour ? digits : 17);
}

std::string edgeText(double value, RoundTo side)
{
    const float single = toSingle(value);
    if (std::isinf(single)) {
        return generalTextRounded(value, 15, side);
    }
    const std::string text = singleToText(single);
    if (static_cast<double>(single) == value && readStrictSingle(text) == single) {
        return text;
    }
    return generalTextRounded(value, 7, side);
}

std::string formatFixed2Text(std::string_view numberText)
{
    return formatFixedText(numberText, 2);
}

std::string formatFixedText(std::string_view numberText, int decimals)
{
    if (!readStrict(numberText)) {
        return std::string(numberText);
    }
    const DecimalParts parts = splitNumber(trim(numberText));
    const Significand s = significand(parts);

    // Keep the digits down to the last decimal, then round on the next one,
    // half away from zero since the digits are the magnitude.
    const auto places = static_cast<std::size_t>(decimals);
    const std::int64_t keep = s.pointPos + decimals;
    std::string kept;
    if (!s.digits.empty() && keep >= 0) {
        // A validated number has at most 309 digits before the point.
        if (keep > 400) {
            return std::string(numberText);
        }
        const auto count = static_cast<std::size_t>(keep);
        kept = s.digits.substr(0, count);
        kept.resize(count, '0');
        if (count < s.digits.size() && s.digits[count] >= '5') {
            incrementDecimal(kept);
        }
    }
    const bool isZero = kept.find_first_not_of('0') == std::string::npos;
    if (kept.size() < places + 1) {
        kept.insert(0, places + 1 - kept.size(), '0');
    }
    std::string result = (parts.negative && !isZero) ? "-" : "";
    result.append(kept, 0, kept.size() - places);
    if (decimals > 0) {
        result += '.';
        result.append(kept, kept.size() - places, places);
    }
    return result;
}

std::string formatFixed2(float value)
{
    return formatFixed2Text(singleToText(value));
}

std::string formatFixed2(double value)
{
    return formatFixed2Text(doubleToPlainText(value));
}

std::string freqWithUnit(float value, FreqUnit unit)
{
    std::string text = singleToText(value);
    text += ' ';
    text += unitText(unit);
    return text;
}

} // namespace orvex
