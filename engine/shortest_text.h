#pragma once

#include <string>

namespace orvex {

// The shortest decimal text that reads back to exactly the same value in the
// same precision: 12.9f gives "12.9", not "12.899999618530273". Written for
// files and programs, not for eyes: no rounding to a fixed number of digits,
// exponent form where it is shorter ("2.4e+07"), and "inf", "-inf", "nan"
// for the non-finite values.
std::string shortestText(float value);
std::string shortestText(double value);

// Appends the same text to out, without a temporary string.
void appendShortest(std::string& out, float value);
void appendShortest(std::string& out, double value);

// The double that the shortest text of a single-precision value reads as: a
// value a JSON writer prints in those same shortest digits.
double shortestAsDouble(float value);

} // namespace orvex
