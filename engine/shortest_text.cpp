/*
 * Formats floats and doubles in std::to_chars shortest round-trip form through a 32-character
 * stack buffer; shortestAsDouble reads that text back as a double.
 */
#include "shortest_text.h"

#include <array>
#include <charconv>

namespace orvex {

namespace {

// Enough for any float or double in its shortest form ("-2.2250738585072014e-308").
constexpr std::size_t ShortestTextMax = 32;

template <typename T>
void append(std::string& out, T value)
{
    std::array<char, ShortestTextMax> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // result.ptr marks the end of the written characters; no terminator is written or needed.
    out.append(buffer.data(), result.ptr);
}

} // namespace

std::string shortestText(float value)
{
    std::string text;
    append(text, value);
    return text;
}

std::string shortestText(double value)
{
    std::string text;
    append(text, value);
    return text;
}

void appendShortest(std::string& out, float value)
{
    append(out, value);
}

void appendShortest(std::string& out, double value)
{
    append(out, value);
}

double shortestAsDouble(float value)
{
    const std::string text = shortestText(value);
    double result = value;
    // If reading fails, result keeps the widened float it started with.
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace orvex
