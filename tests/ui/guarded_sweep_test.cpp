#include "guarded_sweep.h"

#include "instant_sweep_clock.h"

#include "sweep_pacing.h"
#include "sweep_test_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace orvex {
namespace {

class RecordingHost : public SweepHost {
public:
    void sweepStarting() override {}
    void placeMarkers() override {}
    void showStep(int step) override
    {
        steps.push_back(step);
        if (onStep)
            onStep(step);
    }
    // So fast that no step waits: only the pause after a pass does.
    std::string speedText() override { return "1e30"; }
    bool singleChecked() override { return true; }
    void setSingleChecked() override {}
    bool stopRequested() override { return stop; }
    void sweepFinished() override { finished = true; }

    std::function<void(int)> onStep;
    std::vector<int> steps;
    bool stop = false;
    bool finished = false;
};

// Sweeps in made-up time: every wait ends at once, after serving the events
// that are due.
class GuardedSweepTest : public SweepTestForm {
protected:
    GuardedSweepResult sweep(int numSteps) { return runGuardedSweep(window, host, numSteps, instantClockFactory(time)); }

    RecordingHost host;
    SweepTimeRecord time;
};

TEST_F(GuardedSweepTest, EscStopsAfterTheStepOnScreen)
{
    host.onStep = [&](int step) {
        if (step == 1)
            QTest::keyClick(field, Qt::Key_Escape);
    };
    const GuardedSweepResult r = sweep(5);
    EXPECT_EQ(host.steps, (std::vector<int>{0, 1}));
    EXPECT_TRUE(r.sweep.stopped);
    EXPECT_FALSE(r.closeRequested);
    EXPECT_TRUE(host.finished);
}

TEST_F(GuardedSweepTest, ClosingTheWindowStopsTheSweepAndIsReported)
{
    host.onStep = [&](int step) {
        if (step == 1)
            window.close();
    };
    const GuardedSweepResult r = sweep(5);
    EXPECT_EQ(host.steps, (std::vector<int>{0, 1}));
    EXPECT_TRUE(r.sweep.stopped);
    EXPECT_TRUE(r.closeRequested);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(host.finished);
}

TEST_F(GuardedSweepTest, InputMadeDuringTheSweepChangesNothing)
{
    const std::string before = state();
    host.onStep = [&](int step) {
        QTest::keyClicks(field, "9");
        QTest::mouseClick(single, Qt::LeftButton);
        if (step == 2)
            host.stop = true; // the host's own request still counts
    };
    const GuardedSweepResult r = sweep(5);
    EXPECT_EQ(host.steps, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(r.sweep.stopped);
    EXPECT_EQ(state(), before);
    QTest::keyClicks(field, "9");
    EXPECT_NE(state(), before);
}

// At this speed no step has a wait left, yet an Esc that arrives through the
// event queue is served after the step on screen, not at the pass's end.
TEST_F(GuardedSweepTest, QueuedEscStopsAfterTheStepOnScreen)
{
    host.onStep = [&](int step) {
        if (step == 0)
            QApplication::postEvent(field, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    const GuardedSweepResult r = sweep(3);
    EXPECT_EQ(host.steps, (std::vector<int>{0}));
    EXPECT_TRUE(r.sweep.stopped);
    EXPECT_EQ(r.sweep.passes, 0);
    EXPECT_LT(time.elapsed(), idleTime(PassPauseIterations)) << "the pause after the pass never began";
}

} // namespace
} // namespace orvex
