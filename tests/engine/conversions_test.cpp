/*
 * Checks the number conversions the engine reads and shows: strict and lenient reading of decimal
 * text into double, single and 16-bit integer, double-to-single rounding, and number texts as
 * shortest seven- or fifteen-digit forms, edges rounded to one side, two fixed decimals and a
 * frequency with its unit. Table tests loop over cases and trace each input, and most texts pass
 * through ExactText, so AddressSanitizer catches any read past the view's end.
 */
#include "conversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvex {
namespace {

using std::nullopt;
using namespace std::string_literals;

constexpr float FloatMax = std::numeric_limits<float>::max();
constexpr float FloatInf = std::numeric_limits<float>::infinity();

// The text in a heap buffer of exactly its size, without a terminating zero,
// so that AddressSanitizer catches any read past its end.
class ExactText {
public:
    // make_unique allocates exactly size bytes, so an empty text gets a zero-length buffer and an
    // empty view.
    explicit ExactText(std::string_view text)
        : data_(std::make_unique<char[]>(text.size())), size_(text.size())
    {
        std::copy(text.begin(), text.end(), data_.get());
    }
    // The view borrows the buffer; a temporary ExactText, as in the loops below, lives to the end
    // of the full expression, which is long enough for the call it feeds.
    std::string_view view() const { return {data_.get(), size_}; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_;
};

// ---- strict reading -------------------------------------------------------

struct StrictCase {
    std::string text;
    // nullopt means the text must be rejected.
    std::optional<double> expected;
};

TEST(ReadStrict, WholeTextMustBeOneDecimalNumber)
{
    // Blanks around the number, and a lone sign or dot beside digits, still read. Underflow reads
    // as 0, but overflow is rejected, including 400 nines near 1e400. So are inf, nan, hex, commas
    // and trailing text. The s literal keeps the zero byte after the 1, so the view is two bytes
    // long and that zero cannot end the number.
    const StrictCase cases[] = {
        {"12.5", 12.5},
        {"  12.5  ", 12.5},
        {"\t7\t", 7},
        {"+3", 3},
        {"-2.5", -2.5},
        {".5", 0.5},
        {"5.", 5},
        {"-0", 0},
        {"1e5", 100000},
        {"1E+38", 1e38},
        {"-1E+38", -1e38},
        {"2.4E-07", 2.4e-07},
        {"1.7976931348623157e308", std::numeric_limits<double>::max()},
        {"1e-400", 0}, // too small to represent: rounds to zero, still a number
        {"0e99999999999999999999", 0},
        {"0." + std::string(500, '0') + "1", 0},
        {"1e309", nullopt}, // beyond the double range
        {"-1e309", nullopt},
        {"1e99999999999999999999", nullopt},
        {std::string(400, '9'), nullopt},
        {"", nullopt},
        {"   ", nullopt},
        {"inf", nullopt},
        {"-inf", nullopt},
        {"infinity", nullopt},
        {"nan", nullopt},
        {"0x1A", nullopt},
        {"1,5", nullopt},
        {"12abc", nullopt},
        {"1 2", nullopt},
        {"1e", nullopt},
        {"1e+", nullopt},
        {".", nullopt},
        {"-", nullopt},
        {"+", nullopt},
        {"+-1", nullopt},
        {"--1", nullopt},
        {"1..2", nullopt},
        {"- 1", nullopt},
        {"1\0"s, nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(readStrict(ExactText(c.text).view()), c.expected);
    }
}

TEST(ReadStrict, ReadsOnlyTheGivenView)
{
    const std::string field = "12abc";
    // Two bytes, "12", read as 12, but three, "12a", fail: reading stops at the view's end, not at
    // the string's terminator.
    EXPECT_EQ(readStrict(std::string_view(field).substr(0, 2)), 12.0);
    EXPECT_EQ(readStrict(std::string_view(field).substr(0, 3)), nullopt);
}

struct StrictSingleCase {
    std::string text;
    std::optional<float> expected;
};

TEST(ReadStrictSingle, RejectsValuesBeyondTheSingleRange)
{
    // 3.4028235e38 reads as the largest float. 3.4028236e38 rounds to infinity and 1e300 fits only
    // a double, so both are rejected. 1e-50 underflows to 0 and is kept.
    const StrictSingleCase cases[] = {
        {"24", 24.0f},
        {"13.7", 13.7f},
        {"1E+38", 1e38f},
        {"-1E+38", -1e38f},
        {"3.4028235e38", FloatMax},
        {"3.4028236e38", nullopt}, // rounds to infinity
        {"1E+39", nullopt},
        {"-1E+39", nullopt},
        {"1e300", nullopt}, // a double, but no single
        {"1e-50", 0.0f},
        {"abc", nullopt},
        {"", nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(readStrictSingle(ExactText(c.text).view()), c.expected);
    }
}

TEST(ReadStrictSingle, RoundsTheTextOnceToSinglePrecision)
{
    // Halfway between 1 and the next float, nudged up past the tie only in
    // the 20th digit: rounding to double first would land on the tie and go
    // down to 1.
    const auto value = readStrictSingle("1.00000005960464477539062500001");
    ASSERT_TRUE(value.has_value());
    // nextafter(1, 2) is 1 + 2^-23, the float just above 1, which only a single rounding from the
    // text reaches.
    EXPECT_EQ(*value, std::nextafter(1.0f, 2.0f));
}

// ---- lenient reading ------------------------------------------------------

struct LenientCase {
    std::string text;
    double expected;
};

TEST(ReadLenient, TakesTheLongestLeadingNumber)
{
    // The longest readable prefix counts, and no prefix gives 0. "1e" and "1e+" keep the 1 and
    // drop the unfinished exponent, "1,5" stops at the comma, and an overflowing "1e999" gives 0
    // even with text after it.
    const LenientCase cases[] = {
        {"12abc", 12},
        {"  37.5 GHz", 37.5},
        {"1e5x", 100000},
        {"1e", 1},
        {"1e+", 1},
        {"-", 0},
        {".5x", 0.5},
        {"-.5", -0.5},
        {"+4", 4},
        {"abc", 0},
        {"", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x1A", 0},
        {"1,5", 1},
        {"1 2", 1},
        {"1e999", 0}, // beyond the double range: no number
        {"1e999abc", 0},
        {"1e-999", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(readLenient(ExactText(c.text).view()), c.expected);
    }
}

// ---- 16-bit integers ------------------------------------------------------

struct Int16Case {
    double value;
    std::optional<std::int16_t> expected;
};

TEST(RoundToInt16, HalvesGoToTheEvenNeighbour)
{
    // Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4. A result outside -32768
    // to 32767 is empty: 32767.5 fails because it would become 32768, while -32768.5 becomes
    // -32768 and stays. NaN and infinities are empty.
    const Int16Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {2.5001, 3},
        {-0.4, 0},
        {100.5, 100},
        {101.5, 102},
        {32767, 32767},
        {32767.4, 32767},
        {32767.5, nullopt}, // would round to 32768
        {-32768, -32768},
        {-32768.5, -32768}, // the even neighbour is still inside
        {-32768.6, nullopt},
        {40000, nullopt},
        {1e300, nullopt},
        {std::numeric_limits<double>::infinity(), nullopt},
        {-std::numeric_limits<double>::infinity(), nullopt},
        {std::numeric_limits<double>::quiet_NaN(), nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("value " + std::to_string(c.value));
        EXPECT_EQ(roundToInt16(c.value), c.expected);
    }
}

TEST(ReadInt16, ReadsStrictlyThenRounds)
{
    EXPECT_EQ(readInt16("10"), 10);
    // Strict reading comes first, so "10x" and empty text fail; the same rounding follows, so "
    // 2.5 " gives 2.
    EXPECT_EQ(readInt16(" 2.5 "), 2);
    EXPECT_EQ(readInt16("-3"), -3);
    EXPECT_EQ(readInt16("10x"), nullopt);
    EXPECT_EQ(readInt16(""), nullopt);
    EXPECT_EQ(readInt16("40000"), nullopt);
}

// ---- double to single -----------------------------------------------------

TEST(ToSingle, RoundsToNearestAndSaturatesToInfinity)
{
    // 0x1.fffffep127 is the largest float and 0x1p128 the next step up. The first value lies just
    // below their midpoint and rounds down; the second is the midpoint itself and, with ties to
    // even, goes to infinity.
    const double justAboveMax = 0x1.fffffefffffffp127; // rounds down to the largest float
    const double tieToInfinity = 0x1.ffffffp127;
    // double(0.4f) is about 0.4000000060, so the sum is about 12.9000000060, which rounds to
    // 12.9f.
    EXPECT_EQ(toSingle(12.5 + static_cast<double>(0.4f)), 12.9f);
    // 1 + 2^-24 lies halfway between 1 and 1 + 2^-23 and goes to 1, whose last bit is even.
    EXPECT_EQ(toSingle(1.0 + 0x1p-24), 1.0f); // tie to even
    EXPECT_EQ(toSingle(justAboveMax), FloatMax);
    EXPECT_EQ(toSingle(-justAboveMax), -FloatMax);
    EXPECT_EQ(toSingle(tieToInfinity), FloatInf);
    EXPECT_EQ(toSingle(1e39), FloatInf);
    EXPECT_EQ(toSingle(-1e39), -FloatInf);
    EXPECT_EQ(toSingle(std::numeric_limits<double>::max()), FloatInf);
    EXPECT_EQ(toSingle(std::numeric_limits<double>::infinity()), FloatInf);
    EXPECT_TRUE(std::isnan(toSingle(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(toSingle(1e-50), 0.0f);
}

// ---- number texts ---------------------------------------------------------

struct SingleTextCase {
    float value;
    std::string expected;
};

TEST(SingleToText, ShortestFormWithSevenDigits)
{
    // Seven significant digits with trailing zeros dropped. Exponent form, with E, a sign and two
    // digits, takes over from 1E+07 up and below 0.0001, and -0 shows as 0. 1 + 2^-23 is
    // 1.00000012, so at seven digits it shows as 1.
    const SingleTextCase cases[] = {
        {13.7f, "13.7"},
        {12.5f, "12.5"},
        {16.5f, "16.5"},
        {0.1f, "0.1"},
        {4.0f / 3, "1.333333"},
        {-4.0f / 3, "-1.333333"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {9999999.0f, "9999999"},
        {10000000.0f, "1E+07"},
        {24000000.0f, "2.4E+07"},
        {123456789.0f, "1.234568E+08"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-0.00001f, "-1E-05"},
        {1e38f, "1E+38"},
        {FloatMax, "3.402823E+38"},
        {1.0f + 0x1p-23f, "1"}, // eighth digit dropped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("expected " + c.expected);
        EXPECT_EQ(singleToText(c.value), c.expected);
    }
}

TEST(SingleToText, InfinityAndNanGiveText)
{
    EXPECT_EQ(singleToText(FloatInf), "inf");
    EXPECT_EQ(singleToText(-FloatInf), "-inf");
    EXPECT_EQ(singleToText(std::numeric_limits<float>::quiet_NaN()), "nan");
    // NaN shows as nan whatever its sign bit.
    EXPECT_EQ(singleToText(std::copysign(std::numeric_limits<float>::quiet_NaN(), -1.0f)), "nan");
    EXPECT_EQ(doubleToPlainText(-std::numeric_limits<double>::infinity()), "-inf");
}

struct PlainTextCase {
    double value;
    std::string expected;
};

TEST(DoubleToPlainText, FifteenSignificantDigits)
{
    // Fifteen digits hide double noise, so 0.1 + 0.2 shows as 0.3, and they round
    // 123456789012345.6 up. Exponent form starts at 1E+15 and below 0.0001. The largest double
    // keeps seventeen digits, since its fifteen-digit round-up lies past the double range.
    const PlainTextCase cases[] = {
        {36.5, "36.5"},
        {37, "37"},
        {-1, "-1"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {0, "0"},
        {-0.0, "0"},
        {123456789012345.6, "123456789012346"},
        {1e15, "1E+15"},
        {1e-5, "1E-05"},
        {1.797693134862314e308, "1.79769313486231E+308"},
        // Fifteen digits, 1.79769313486232E+308, would not read back.
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {-std::numeric_limits<double>::max(), "-1.7976931348623157E+308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("expected " + c.expected);
        EXPECT_EQ(doubleToPlainText(c.value), c.expected);
    }
}

// An edge shown rounded to its side never lies past the value: 13.33333 for
// 40/3 as a band's start would put the start on the spur that closes it.
TEST(GeneralTextRounded, NearestDigitsOnTheAskedSide)
{
    struct Case {
        double value;
        int digits;
        RoundTo side;
        std::string expected;
    };
    // For -40/3 = -13.3333..., Above moves toward zero, giving -13.33333, and Below moves away,
    // giving -13.33334. 9.99999999 Below gives 9.999999, because the nearest seven digits, 10, lie
    // above it.
    const Case cases[] = {
        {40.0 / 3, 7, RoundTo::Above, "13.33334"},
        {40.0 / 3, 7, RoundTo::Below, "13.33333"},
        {-40.0 / 3, 7, RoundTo::Above, "-13.33333"},
        {-40.0 / 3, 7, RoundTo::Below, "-13.33334"},
        {12.5, 7, RoundTo::Above, "12.5"}, // exact: no step
        {12.5, 7, RoundTo::Below, "12.5"},
        {9.99999999, 7, RoundTo::Below, "9.999999"}, // nearest is 10, a decade up
        {10.0000001, 7, RoundTo::Below, "10"},
        {0.99999999, 7, RoundTo::Above, "1"},
        {1.00000001, 7, RoundTo::Above, "1.000001"},
        {1.0000000001, 7, RoundTo::Below, "1"},
        {0.99999999, 7, RoundTo::Below, "0.9999999"},
        {9.9999999, 7, RoundTo::Above, "10"},
        {40e6 / 3, 7, RoundTo::Above, "1.333334E+07"},
        {2.0 / 3 * 1e-5, 7, RoundTo::Below, "6.666666E-06"},
        {1e300 / 3, 15, RoundTo::Above, "3.33333333333334E+299"},
        {0, 7, RoundTo::Above, "0"},
        // No text of these digits above the largest double reads back: its
        // seventeen digits, the value itself.
        {std::numeric_limits<double>::max(), 7, RoundTo::Above, "1.7976931348623157E+308"},
        {std::numeric_limits<double>::max(), 15, RoundTo::Above, "1.7976931348623157E+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const std::string text = generalTextRounded(c.value, c.digits, c.side);
        EXPECT_EQ(text, c.expected);
        // Each text must read back strictly and lie on the asked side of the value.
        const double shown = *readStrict(text);
        EXPECT_TRUE(c.side == RoundTo::Above ? shown >= c.value : shown <= c.value);
    }
}

// An RF band's end as typed is a single whose digits read back to it: shown
// as typed, not stepped into the band (12.3f is 12.3000001907).
TEST(EdgeText, TypedSinglesAsTypedOthersIntoTheBand)
{
    struct Case {
        double value;
        RoundTo side;
        std::string expected;
    };
    // 12.3f is 12.3000001907, so "12.3" lies below it, yet it is kept for Above because it reads
    // back to the same single. 40/3 as a double, or a single whose text reads back to another
    // single, is rounded to the side, and 1e300/3, past the single range, gets fifteen digits.
    const Case cases[] = {
        {double(12.3f), RoundTo::Above, "12.3"},
        {double(14.7f), RoundTo::Below, "14.7"},
        {40.0 / 3, RoundTo::Above, "13.33334"},
        // A single whose seven digits read back to another single.
        {double(40.0f / 3), RoundTo::Above, "13.33334"},
        {double(40.0f / 3), RoundTo::Below, "13.33333"},
        {1e300 / 3, RoundTo::Above, "3.33333333333334E+299"}, // past a single's range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(edgeText(c.value, c.side), c.expected);
    }
}

// ---- "##0.00" -------------------------------------------------------------

struct Fixed2Case {
    std::string text;
    std::string expected;
};

TEST(FormatFixed2Text, RoundsTheDecimalDigitsHalfAwayFromZero)
{
    // Rounding works on the decimal digits, half away from zero, so 36.505 gives 36.51 even though
    // its double lies below. Exponents are written out, and a zero result never shows a minus.
    // Text that does not read strictly, even empty, inf or 1e999, comes back unchanged.
    const Fixed2Case cases[] = {
        {"36.5", "36.50"},
        {"4000", "4000.00"},
        {"0.5", "0.50"},
        {"-2.5", "-2.50"},
        {"40.5", "40.50"},
        {"36.505", "36.51"}, // 36.505 has no exact binary form: decimal rounding
        {"-36.505", "-36.51"},
        {"36.50499999999", "36.50"},
        {"0.005", "0.01"},
        {"0.004", "0.00"},
        {"-0.004", "0.00"}, // never "-0.00"
        {"-0.005", "-0.01"},
        {"9.995", "10.00"},
        {"999.999", "1000.00"},
        {"0", "0.00"},
        {"-0", "0.00"},
        {"+7", "7.00"},
        {".5", "0.50"},
        {"007.1", "7.10"},
        {"  3.14159  ", "3.14"},
        {"2.4E+07", "24000000.00"},
        {"1.234568E+08", "123456800.00"},
        {"1E-05", "0.00"},
        {"5E-03", "0.01"},
        {"-4.9E-03", "0.00"},
        {"12.345e1", "123.45"},
        {"1e-400", "0.00"},
        {"", ""},
        {"abc", "abc"},
        {"1,5", "1,5"},
        {"inf", "inf"},
        {"1e999", "1e999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        EXPECT_EQ(formatFixed2Text(ExactText(c.text).view()), c.expected);
    }
}

TEST(FormatFixed2Text, LargestDoubleKeepsEveryDigit)
{
    const std::string text = formatFixed2Text("1e308");
    // 1e308 is written out in full, a one and 308 zeros, with no exponent form and no digit lost.
    EXPECT_EQ(text, "1" + std::string(308, '0') + ".00");
}

TEST(FormatFixed2, RoundsTheShownNumberText)
{
    EXPECT_EQ(formatFixed2(36.5f), "36.50");
    // A single is shown first as its seven-digit text, and that text is rounded: 24 + 2 x 12.9f
    // shows as 49.8, so the result is 49.80.
    EXPECT_EQ(formatFixed2(24.0f + 2.0f * 12.9f), "49.80");
    // 1.005f is 1.00499999523...: its text "1.005" is what gets rounded.
    EXPECT_EQ(formatFixed2(1.005f), "1.01");
    EXPECT_EQ(formatFixed2(24000000.0f), "24000000.00");
    EXPECT_EQ(formatFixed2(-0.001f), "0.00");
    // A double rounds its own text the same way, 36.505 to 36.51, and infinity passes through as
    // inf.
    EXPECT_EQ(formatFixed2(36.505), "36.51");
    EXPECT_EQ(formatFixed2(-2.5), "-2.50");
    EXPECT_EQ(formatFixed2(FloatInf), "inf");
}

TEST(FreqWithUnit, NumberBlankUnit)
{
    // The shown number, a blank, then the unit name; 24000000 keeps its exponent form.
    EXPECT_EQ(freqWithUnit(12.5f, FreqUnit::GHz), "12.5 GHz");
    EXPECT_EQ(freqWithUnit(16.5f, FreqUnit::MHz), "16.5 MHz");
    EXPECT_EQ(freqWithUnit(4.0f / 3, FreqUnit::KHz), "1.333333 KHz");
    EXPECT_EQ(freqWithUnit(24000000.0f, FreqUnit::GHz), "2.4E+07 GHz");
}

} // namespace
} // namespace orvex
