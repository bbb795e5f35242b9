#include "guarded_sweep.h"

#include "sweep_pacing.h"
#include "sweep_test_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <chrono>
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

class GuardedSweepTest : public SweepTestForm {
protected:
    RecordingHost host;
};

TEST_F(GuardedSweepTest, EscStopsAfterTheStepOnScreen)
{
    host.onStep = [&](int step) {
        if (step == 1)
            QTest::keyClick(field, Qt::Key_Escape);
    };
    const GuardedSweepResult r = runGuardedSweep(window, host, 5);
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
    const GuardedSweepResult r = runGuardedSweep(window, host, 5);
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
    const GuardedSweepResult r = runGuardedSweep(window, host, 5);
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
    const auto start = std::chrono::steady_clock::now();
    const GuardedSweepResult r = runGuardedSweep(window, host, 3);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(host.steps, (std::vector<int>{0}));
    EXPECT_TRUE(r.sweep.stopped);
    EXPECT_EQ(r.sweep.passes, 0);
    EXPECT_LT(took, idleTime(PassPauseIterations));
}

} // namespace
} // namespace orvex
