#include "pointer_readout.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvex {
namespace {

// The readout as the window holds it: the caption, the mode label and
// PointerFreq, moved and clicked like the mouse would.
struct Readout {
    std::string start = "30";
    std::string stop = "50";
    std::string mode = "1";
    FreqUnit unit = FreqUnit::GHz;
    std::string caption = "RF Frequency";
    double pointerFreq = 0;

    void move(float x)
    {
        const PointerReading r = readPointer(x, start, stop, mode, unit, pointerFreq);
        if (r.caption)
            caption = *r.caption;
        pointerFreq = r.pointerFreq;
    }
    void click() { mode = toggledReadingMode(mode); }
};

TEST(PointerReadout, AbsoluteThenRelativeThenAbsoluteAgain)
{
    Readout r;
    const struct {
        const char* action;
        float x;
        const char* caption;
    } script[] = {
        {"move", 1260, "37.00GHz"}, {"click", 0, "37.00GHz"}, {"move", 1440, "1.00<F>"},
        {"move", 900, "-2.00<F>"},  {"click", 0, "-2.00<F>"}, {"move", 0, "30.00GHz"},
        {"move", 3600, "50.00GHz"}, {"move", 1800, "40.00GHz"},
    };
    for (const auto& s : script) {
        SCOPED_TRACE(std::string(s.action) + " " + std::to_string(s.x));
        if (std::string(s.action) == "click")
            r.click();
        else
            r.move(s.x);
        EXPECT_EQ(r.caption, s.caption);
    }
    EXPECT_DOUBLE_EQ(r.pointerFreq, 40);
}

TEST(PointerReadout, RelativeReadingKeepsTheReference)
{
    Readout r;
    r.move(1260);
    const double clicked = r.pointerFreq;
    EXPECT_NEAR(clicked, 37, 1e-6) << "x / 3600 in single precision";
    r.click();
    EXPECT_EQ(r.mode, "0");
    r.move(100);
    r.move(3000);
    EXPECT_EQ(r.pointerFreq, clicked);
    r.click();
    EXPECT_EQ(r.mode, "1");
}

// Where a single's steps are coarser than the hundredths shown (a 2.4 GHz
// band in KHz steps by 0.25), the clicked spot still reads 0.00 and the
// distances are those shown in absolute readings.
TEST(PointerReadout, RelativeReadingIsExactAtKilohertzMagnitudes)
{
    Readout r;
    r.start = "2400000";
    r.stop = "2400100";
    r.unit = FreqUnit::KHz;
    r.move(15);
    EXPECT_EQ(r.caption, "2400000.42KHz");
    r.click();
    r.move(15);
    EXPECT_EQ(r.caption, "0.00<F>");
    r.move(30);
    EXPECT_EQ(r.caption, "0.42<F>");
}

TEST(PointerReadout, UsesTheRangeAsTypedAndTheCurrentUnit)
{
    Readout r;
    r.stop = "70";
    r.unit = FreqUnit::MHz;
    r.move(1800);
    EXPECT_EQ(r.caption, "50.00MHz");
}

// Also while the range as typed puts a frequency beyond single precision
// under the pointer, which no field would accept on leaving.
TEST(PointerReadout, KeepsItsTextWhileARangeFieldIsNotANumber)
{
    for (const char* bad : {"", "3o", "-", "1E+39", "1.7976931348623157e308"}) {
        SCOPED_TRACE(bad);
        Readout r;
        r.move(1260);
        r.stop = bad;
        r.move(1800);
        EXPECT_EQ(r.caption, "37.00GHz");
        EXPECT_NEAR(r.pointerFreq, 37, 1e-6);
    }
}

TEST(PointerReadout, ScreenFractionIsTakenInSinglePrecision)
{
    // 1260 / 3600 in single precision lies just below 0.35; in double the
    // reading would be 350000.00.
    Readout r;
    r.start = "0";
    r.stop = "1000000";
    r.move(1260);
    EXPECT_EQ(r.caption, "349999.99GHz");
}

TEST(PointerReadout, ZeroWidthRangeReadsTheStartEverywhere)
{
    Readout r;
    r.stop = "30";
    r.move(2500);
    EXPECT_EQ(r.caption, "30.00GHz");
}

TEST(PointerReadout, OverflowingRangeLeavesTheReadoutAlone)
{
    Readout r;
    r.start = "-1e308";
    r.stop = "1.7e308";
    r.move(1800);
    EXPECT_EQ(r.caption, "RF Frequency");
    EXPECT_EQ(r.pointerFreq, 0);
}

} // namespace
} // namespace orvex
