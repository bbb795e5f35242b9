#include "analyzer_commands_fixture.h"

namespace orvex {
namespace {

class PointerReadoutTest : public AnalyzerCommandsTest {
protected:
    // x in twips; the screen maps 15 twips to the pixel.
    void moveTo(int xTwips) { QTest::mouseMove(&window->analyzer(), QPoint(xTwips / 15, 50)); }
    void clickAt(int xTwips) { QTest::mouseClick(&window->analyzer(), Qt::LeftButton, {}, QPoint(xTwips / 15, 50)); }
    QString mode() const { return form().lblMOUSEPOINTER->text(); }
};

TEST_F(PointerReadoutTest, AbsoluteThenRelativeToTheClickThenAbsoluteAgain)
{
    moveTo(1260);
    EXPECT_EQ(rfReadout(), "37.00GHz");
    const double clicked = window->session().pointerFreq();
    EXPECT_NEAR(clicked, 37, 1e-6);

    clickAt(1260);
    EXPECT_EQ(mode(), "0");
    EXPECT_EQ(rfReadout(), "37.00GHz") << "the click itself changes no caption";
    EXPECT_FALSE(form().lblMOUSEPOINTER->isVisible());

    moveTo(1440);
    EXPECT_EQ(rfReadout(), "1.00<F>");
    moveTo(900);
    EXPECT_EQ(rfReadout(), "-2.00<F>");
    EXPECT_EQ(window->session().pointerFreq(), clicked) << "the reference stays put";

    clickAt(900);
    EXPECT_EQ(mode(), "1");
    moveTo(1800);
    EXPECT_EQ(rfReadout(), "40.00GHz");
    EXPECT_DOUBLE_EQ(window->session().pointerFreq(), 40) << "the reference follows the pointer again";
}

// A double-click comes as a press and a release, then a double-click event
// in place of the second press, and its release: the readout switches once,
// to the relative reading, as at the first click.
TEST_F(PointerReadoutTest, ADoubleClickSwitchesOnce)
{
    moveTo(1260);
    const QPoint at(1260 / 15, 50);
    QTest::mouseClick(&window->analyzer(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(&window->analyzer(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&window->analyzer(), Qt::LeftButton, {}, at);
    EXPECT_EQ(mode(), "0");
    moveTo(1440);
    EXPECT_EQ(rfReadout(), "1.00<F>");
}

// The range is read from the fields as they stand, not as last solved; a
// range that is not a number leaves the readout and the reference as they are.
TEST_F(PointerReadoutTest, ReadsTheRangeAsTypedNow)
{
    solve();
    struct Case {
        const char* name;
        const char* start;
        const char* stop;
        int xTwips;
        const char* readout;
    };
    const Case cases[] = {
        {"left edge", "30", "50", 0, "30.00GHz"},
        {"right end of the last division", "30", "50", 3600, "50.00GHz"},
        {"a stop typed since the solve", "30", "70", 1800, "50.00GHz"},
        {"start not a number: the last text stays", "3O", "70", 900, "50.00GHz"},
        {"stop empty: the last text stays", "30", "", 900, "50.00GHz"},
        {"a range of zero width", "42", "42", 2700, "42.00GHz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form().txtIFStart->setText(c.start);
        form().txtIFStop->setText(c.stop);
        moveTo(c.xTwips);
        EXPECT_EQ(rfReadout(), c.readout);
    }
    EXPECT_EQ(window->session().pointerFreq(), 42.0f);
    EXPECT_EQ(window->session().solvedState().dispStop, 50.0f) << "the readout stores no range";
}

} // namespace
} // namespace orvex
