#include "analyzer_commands_fixture.h"
#include "paint_watch.h"

#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <string>

namespace orvex {
namespace {

using namespace std::chrono_literals;

using SweepTest = AnalyzerCommandsTest;

TEST_F(SweepTest, ThePassModeCaptionFollowsTheBox)
{
    EXPECT_EQ(form().chkSingle->text(), "1 Sweep");
    QTest::mouseClick(form().chkSingle, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(form().chkSingle->isChecked());
    EXPECT_EQ(form().chkSingle->text(), "10 Swps");
    form().chkSingle->setChecked(true);
    EXPECT_EQ(form().chkSingle->text(), "1 Sweep");
}

// Ten passes of 11 steps, each step and each pass followed by its wait; the
// box is left checked, the button enabled and the step pointer at 0.
TEST_F(SweepTest, TenPassesEndWithOneSweepChecked)
{
    useInstantClock();
    solve();
    form().chkSingle->setChecked(false);
    bool disabledMeanwhile = false;
    bool crosshairMeanwhile = false;
    sweepTime.onWait = [&](int wait) {
        if (wait == 1) {
            disabledMeanwhile = !form().cmdSweep->isEnabled();
            crosshairMeanwhile = crosshair();
        }
    };
    plus();
    plus();
    sweep();

    EXPECT_EQ(sweepTime.waits, 10 * (11 + 1));
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(crosshairMeanwhile);
    EXPECT_TRUE(form().chkSingle->isChecked());
    EXPECT_EQ(form().chkSingle->text(), "1 Sweep");
    EXPECT_TRUE(form().cmdSweep->isEnabled());
    EXPECT_TRUE(form().cmdSweep->hasFocus()) << "the click leaves the focus on the button";
    EXPECT_EQ(stepPointer(), "0");
    EXPECT_TRUE(crosshair());
    EXPECT_EQ(rfReadout(), "16.5 GHz") << "the last point of the last pass";
    EXPECT_EQ(form().lblIfDisFreq->text(), "7.50");
    EXPECT_EQ(form().lblIFSUM->text(), "40.50");
    EXPECT_EQ(line("Mrkr1").x1(), 1260.0f);
    EXPECT_EQ(line("Mrkr2").x1(), 1800.0f);
    // Point 1, from the second step: the sweep leaves the step's field alone.
    EXPECT_EQ(form().txtRFDisFreq->text(), "12.9 GHz");
    EXPECT_TRUE(sink.shown.empty());
}

// A pass takes 2,500,000,000 / S idle iterations spread over its steps
// (whole iterations per step), then a pause of 950,000; 400 ns each.
struct SpeedCase {
    const char* name; // cboSweepSpeed
    std::int64_t nanoseconds;
};

class SweepSpeedTest : public SweepTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SweepSpeedTest, TheSpeedListSetsTheLengthOfAPass)
{
    useInstantClock();
    solve();
    form().cboSweepSpeed->setCurrentText(GetParam().name);
    sweep();
    EXPECT_EQ(sweepTime.waits, 11 + 1) << "one pass";
    EXPECT_EQ(sweepTime.elapsed(), std::chrono::nanoseconds(GetParam().nanoseconds));
    EXPECT_EQ(window->session().pointOnScreen(), 10) << "the last point of the pass";
}

INSTANTIATE_TEST_SUITE_P(Sweep, SweepSpeedTest,
    ::testing::Values(SpeedCase{"25", 11 * 9'090'909 * 400LL + 950'000 * 400LL},
                      SpeedCase{"1000", 11 * 227'272 * 400LL + 950'000 * 400LL},
                      SpeedCase{"50000", 11 * 4'545 * 400LL + 950'000 * 400LL}),
    [](const auto& row) { return std::string("Speed") + row.param.name; });

TEST_F(SweepTest, AStepAfterASweepShowsTheFirstPoint)
{
    useInstantClock();
    solve();
    for (int i = 0; i < 4; ++i)
        plus();
    sweep();
    plus();
    EXPECT_EQ(form().txtRFDisFreq->text(), "12.5 GHz");
    EXPECT_EQ(stepPointer(), "1");
}

// Ten passes at the fastest speed, each sweep stopped after its first step by
// an event the made-up clock serves at its first wait, as the real one does.
class StoppedSweepTest : public SweepTest {
protected:
    void SetUp() override
    {
        SweepTest::SetUp();
        useInstantClock();
        solve();
        form().cboSweepSpeed->setCurrentText("50000");
        form().chkSingle->setChecked(false); // ten passes unless stopped
    }

    // The sweep stopped after the step on screen, point 0, and ended as
    // every sweep ends.
    void expectStoppedAfterTheFirstStep()
    {
        EXPECT_EQ(rfReadout(), "12.5 GHz");
        EXPECT_EQ(form().lblIfDisFreq->text(), "11.50");
        EXPECT_TRUE(form().cmdSweep->isEnabled());
        EXPECT_EQ(stepPointer(), "0");
        EXPECT_FALSE(form().chkSingle->isChecked()) << "ten passes were not reached";
        EXPECT_EQ(form().chkSingle->text(), "10 Swps");
    }
};

TEST_F(StoppedSweepTest, EscStopsTheSweepAfterTheStepOnScreen)
{
    QTimer::singleShot(0, window.get(), [this] { QTest::keyClick(window.get(), Qt::Key_Escape); });
    sweep();
    expectStoppedAfterTheFirstStep();
    EXPECT_TRUE(window->isVisible());
}

// The close is refused while the sweep runs, stops it, and happens once the
// click has returned.
TEST_F(StoppedSweepTest, ClosingTheWindowStopsTheSweepThenCloses)
{
    QTimer::singleShot(0, window.get(), [this] { window->close(); });
    sweep();
    expectStoppedAfterTheFirstStep();
    EXPECT_TRUE(window->isVisible());
    QApplication::sendPostedEvents();
    EXPECT_FALSE(window->isVisible());
}

// A control that asks to be repainted meanwhile is painted while the sweep
// runs; that paint stops the sweep.
TEST_F(StoppedSweepTest, TheWindowRepaintsDuringTheSweep)
{
    QWidget* target = window.get();
    QPushButton* sweepButton = form().cmdSweep;
    bool paintedMeanwhile = false;
    QApplication::processEvents();
    {
        PaintWatch watch(form().cmdCalculate, [&](const QPaintEvent&) {
            if (!sweepButton->isEnabled() && !paintedMeanwhile) {
                paintedMeanwhile = true;
                QTimer::singleShot(0, target, [target] { QTest::keyClick(target, Qt::Key_Escape); });
            }
        });
        QTimer::singleShot(0, form().cmdCalculate, [this] { form().cmdCalculate->update(); });
        sweep();
    }
    EXPECT_TRUE(paintedMeanwhile);
    EXPECT_TRUE(form().cmdSweep->isEnabled());
    EXPECT_FALSE(form().chkSingle->isChecked()) << "stopped before the tenth pass";
}

} // namespace
} // namespace orvex
