#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// What every fuzz target shares: a property check that stops the fuzzer with
// the property and its values, and the shapes of the program's number texts.
namespace orvex::fuzz {

// A failed property aborts, so that libFuzzer keeps the input as a crash.
// The replay test installs a handler that records the failure instead.
using FailureHandler = void (*)(const std::string& message);

inline FailureHandler& failureHandler()
{
    static FailureHandler handler = nullptr;
    return handler;
}

inline void fail(const char* property, const std::string& detail, const char* file, int line)
{
    const std::string message =
        std::string(file) + ":" + std::to_string(line) + ": property failed: " + property + " (" + detail + ")";
    if (failureHandler()) {
        failureHandler()(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

// detail is only built when the property fails.
#define ORVEX_FUZZ_CHECK(property, detail)                                                         \
    do {                                                                                           \
        if (!(property))                                                                           \
            ::orvex::fuzz::fail(#property, (detail), __FILE__, __LINE__);                          \
    } while (false)

inline std::string_view textOf(const unsigned char* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

namespace detail {

inline std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

inline std::size_t skipSign(std::string_view text, std::size_t i, bool plusToo)
{
    if (i < text.size() && (text[i] == '-' || (plusToo && text[i] == '+')))
        ++i;
    return i;
}

} // namespace detail

// "##0.00": an optional minus, at least one digit, the point, two digits.
// Zero is never negative.
inline bool isFixed2Text(std::string_view text)
{
    std::size_t i = detail::skipSign(text, 0, false);
    const std::size_t intBegin = i;
    i = detail::skipDigits(text, i);
    if (i == intBegin || i + 3 != text.size() || text[i] != '.')
        return false;
    if (detail::skipDigits(text, i + 1) != text.size())
        return false;
    return text.substr(0, 1) != "-" || text.find_first_of("123456789") != std::string_view::npos;
}

// A number as the program writes it: an optional minus, digits, an optional
// fraction and an optional exponent E+07 / E-05 (two or three digits); no
// blanks, no "inf" or "nan".
inline bool isNumberText(std::string_view text)
{
    std::size_t i = detail::skipSign(text, 0, false);
    const std::size_t intBegin = i;
    i = detail::skipDigits(text, i);
    if (i == intBegin)
        return false;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracBegin = ++i;
        i = detail::skipDigits(text, i);
        if (i == fracBegin)
            return false;
    }
    if (i < text.size() && text[i] == 'E') {
        if (++i >= text.size() || (text[i] != '+' && text[i] != '-'))
            return false;
        const std::size_t expBegin = ++i;
        i = detail::skipDigits(text, i);
        if (i - expBegin < 2 || i - expBegin > 3)
            return false;
    }
    return i == text.size();
}

} // namespace orvex::fuzz
