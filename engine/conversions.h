#pragma once

#include "freq_unit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {

// Strict reading: the whole text must be one decimal number ('.' as the
// separator, optional sign, optional exponent; blanks and tabs around it are
// allowed). The empty text, blanks only, "inf", "nan", hex and trailing
// garbage are not numbers, and neither is a value beyond the target type's
// finite range. A value too small to represent is a number: it rounds to 0.
// The single-precision reading rounds the text once, straight to single.
std::optional<double> readStrict(std::string_view text);
std::optional<float> readStrictSingle(std::string_view text);

// Lenient reading: the longest leading part of the text that forms a finite
// number, after leading blanks; 0 when there is none.
double readLenient(std::string_view text);

// Rounds to a 16-bit signed integer, halves to the even neighbour; no value
// when the number lies outside the 16-bit range.
std::optional<std::int16_t> roundToInt16(double value);

// Strict reading followed by roundToInt16: the steps and harmonic lists.
std::optional<std::int16_t> readInt16(std::string_view text);

// Double to single precision as IEEE rounding does it, saturating to an
// infinity beyond the single range instead of invoking undefined behaviour.
float toSingle(double value);

// A single-precision value in its shortest form with at most 7 significant
// digits: 13.7, 1.333333, 2.4E+07, 1E-05; zero is "0" whatever its sign, and
// the non-finite values read "inf", "-inf" and "nan".
std::string singleToText(float value);

// `value` in at most `digits` significant digits, written as singleToText
// writes seven, rounded not to the nearest such number but to the nearest on
// one side of the value (or the value itself): a free band's start shown
// rounded up and its stop rounded down lie inside the band, not on a spur.
enum class RoundTo { Above, Below };
std::string generalTextRounded(double value, int digits, RoundTo side);

// A band's or zone's edge as the windows show it: a single whose seven digits
// read back to it (an RF band's end as typed: 12.3, not 12.30001) in those
// digits; any other value rounded into the band in seven digits, or fifteen
// past the single's range.
std::string edgeText(double value, RoundTo side);

// A double as plain decimal text with up to 15 significant digits, for values
// written back into fields: 36.5, 37, -1. A finite value always reads back:
// the few largest doubles, whose 15 digits would round past the double range,
// are written with 17.
std::string doubleToPlainText(double value);

// The "##0.00" pattern: at least one digit before the point, exactly two after
// it, rounded half away from zero on the decimal digits shown, no grouping:
// 4000.00, 0.50, -2.50. An empty text stays empty; a text that is not a
// number is returned unchanged.
std::string formatFixed2Text(std::string_view numberText);
// The same with `decimals` digits after the point (0.0 for one).
std::string formatFixedText(std::string_view numberText, int decimals);
std::string formatFixed2(float value);  // rounds singleToText(value)
std::string formatFixed2(double value); // rounds doubleToPlainText(value)

// "12.5 GHz": the number text, one blank, the unit text.
std::string freqWithUnit(float value, FreqUnit unit);

} // namespace orvex
