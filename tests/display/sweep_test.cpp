/*
 * Tests sweep pacing and the Sweep loop against a fake clock and host. stepWaitIterations splits a
 * pass of 2,500,000,000 idle iterations at the typed speed over numSteps + 1 steps, and sweepSpeed
 * turns the speed text into a number. Sweep.run draws each step, then waits until a deadline that
 * drawing time and late wake-ups do not shift. It pauses 950,000 iterations after each pass and
 * runs ten passes unless Single is checked or a stop is requested. The fake clock never sleeps: it
 * records each requested wait and jumps its time forward, so the tests compare exact durations.
 */
#include "sweep.h"
#include "sweep_pacing.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvex {
namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

TEST(SweepPacing, StepWaitSpreadsThePassOverItsSteps)
{
    const struct {
        double speed;
        int numSteps;
        std::int64_t iterations;
    } rows[] = {
        {1000, 10, 227'272},     // 2,500,000,000 / 1000 / 11 = 227,272.7
        {50000, 100, 495},       // 495.05
        {1000, 0, 2'500'000},    // one step takes the whole pass
        {25, 100, 990'099},
        {1000, -3, 2'500'000},   // no point solved: as if 0 steps
        {1e-300, 10, MaxIdleIterations},
        {1e300, 10, 0},
    };
    // A tiny speed is capped at MaxIdleIterations, and a huge one truncates to 0.
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.speed) + " / " + std::to_string(row.numSteps));
        EXPECT_EQ(stepWaitIterations(row.speed, row.numSteps), row.iterations);
    }
}

TEST(SweepPacing, SpeedTextFallsBackWhenZeroOrNotANumber)
{
    // Negative speeds pass through. "0", "-0", non-numeric text and text with trailing characters
    // all give FallbackSweepSpeed.
    EXPECT_EQ(sweepSpeed("50000"), 50000);
    EXPECT_EQ(sweepSpeed("2.5"), 2.5);
    EXPECT_EQ(sweepSpeed("-5"), -5);
    for (const char* text : {"0", "-0", "abc", "", "1000x"})
        EXPECT_EQ(sweepSpeed(text), FallbackSweepSpeed) << '"' << text << '"';
}

class FakeClock : public SweepClock {
public:
    TimePoint now() override { return now_; }
    void waitUntil(TimePoint deadline) override
    {
        // Records how long each wait was asked to last, measured from the fake's current time.
        waits.push_back(deadline - now_);
        if (onWait && onWait(int(waits.size()) - 1)) {
            now_ += (deadline - now_) / 2; // woken early by the stop request
            return;
        }
        // Otherwise time lands on the deadline plus lateBy.
        now_ = deadline + lateBy;
    }
    // Called by the host to stand for drawing time between waits.
    void advance(nanoseconds d) { now_ += d; }
    // The fake starts at the epoch, so this is the total simulated time.
    nanoseconds elapsed() const { return now_.time_since_epoch(); }

    std::vector<nanoseconds> waits;
    nanoseconds lateBy{0}; // how much later than asked every wait ends
    // Called with the index of each wait; returning true ends it early.
    std::function<bool(int)> onWait;

private:
    TimePoint now_{};
};

class FakeSweepHost : public SweepHost {
public:
    explicit FakeSweepHost(FakeClock& clock)
        : clock_(clock)
    {
    }
    void sweepStarting() override { events.push_back("start"); }
    void placeMarkers() override { events.push_back("markers"); }
    void showStep(int step) override
    {
        steps.push_back(step);
        // Drawing time passes on the fake clock, so the sweep's next wait must absorb it.
        clock_.advance(drawTime);
        // Stops once the count of drawn steps, across all passes, reaches stopAfterStep.
        if (stopAfterStep && int(steps.size()) == *stopAfterStep)
            stop = true;
    }
    std::string speedText() override { return speed; }
    bool singleChecked() override { return single; }
    void setSingleChecked() override
    {
        events.push_back("single checked");
        single = true;
    }
    bool stopRequested() override { return stop; }
    void sweepFinished() override { events.push_back("finished"); }

    // With speed 1000 and Single checked, 10 steps give one pass of 227,272-iteration waits.
    std::string speed = "1000";
    bool single = true;
    bool stop = false;
    nanoseconds drawTime{0};
    std::optional<int> stopAfterStep; // stop once this many steps are drawn
    std::vector<int> steps;
    std::vector<std::string> events;

private:
    FakeClock& clock_;
};

class SweepTest : public ::testing::Test {
protected:
    FakeClock clock;
    FakeSweepHost host{clock};
    Sweep sweep{host, clock};

    // Converts an idle-iteration count into the duration the fake clock sees.
    static nanoseconds iterations(std::int64_t n) { return n * IdleIteration; }
    static const nanoseconds pause;
};

const nanoseconds SweepTest::pause = SweepTest::iterations(950'000);

TEST_F(SweepTest, OnePassWaitsAfterEveryStepThenPauses)
{
    // Ten solved steps mean points 0 to 10: eleven step waits, then the pause.
    const SweepResult r = sweep.run(10);
    EXPECT_EQ(host.steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    std::vector<nanoseconds> expected(11, iterations(227'272));
    expected.push_back(pause);
    EXPECT_EQ(clock.waits, expected);
    EXPECT_EQ(r.passes, 1);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(host.events, (std::vector<std::string>{"start", "markers", "finished"}));
}

TEST_F(SweepTest, FastSpeedManySteps)
{
    host.speed = "50000";
    sweep.run(100);
    // 100 steps give 101 step waits plus one pause.
    ASSERT_EQ(clock.waits.size(), 102u);
    EXPECT_EQ(clock.waits.front(), iterations(495));
    EXPECT_EQ(clock.waits[100], iterations(495));
    EXPECT_EQ(clock.waits.back(), pause);
}

TEST_F(SweepTest, TenPassesWhenSingleIsUncheckedThenSingleIsChecked)
{
    host.single = false;
    const SweepResult r = sweep.run(2);
    EXPECT_EQ(r.passes, 10);
    EXPECT_EQ(host.steps.size(), 30u);
    // After the tenth pass Single is checked, which is recorded as an event between markers and
    // finished.
    EXPECT_TRUE(host.single);
    EXPECT_EQ(host.events, (std::vector<std::string>{"start", "markers", "single checked", "finished"}));
    // 2,500,000,000 / 1000 / (2 + 1) idle iterations after each step.
    EXPECT_EQ(clock.elapsed(), 10 * (3 * iterations(833'333) + pause));
}

TEST_F(SweepTest, UnreadableSpeedsPaceAsTheStartUpSpeed)
{
    for (const char* text : {"0", "fast", ""}) {
        SCOPED_TRACE(text);
        FakeClock c;
        FakeSweepHost h(c);
        h.speed = text;
        Sweep(h, c).run(10);
        ASSERT_FALSE(c.waits.empty());
        // Each unreadable text paces like "1000", so the first wait is 227,272 iterations.
        EXPECT_EQ(c.waits.front(), iterations(227'272));
    }
}

// A negative speed makes a negative loop bound: no wait after a step, only
// the pause after the pass.
TEST_F(SweepTest, ANegativeSpeedWaitsOnlyForThePause)
{
    host.speed = "-50";
    sweep.run(10);
    EXPECT_EQ(clock.elapsed(), pause);
}

TEST_F(SweepTest, DrawingTimeIsPartOfTheWait)
{
    host.drawTime = 30ms;
    sweep.run(10);
    // The first wait shrinks by the 30 ms drawing time, while the total stays eleven shares plus
    // the pause.
    EXPECT_EQ(clock.waits.front(), iterations(227'272) - 30ms);
    EXPECT_EQ(clock.elapsed(), 11 * iterations(227'272) + pause);
}

TEST_F(SweepTest, LateWakeUpsDoNotAddUp)
{
    clock.lateBy = 1ms;
    sweep.run(10);
    // Wait 0 ends 1 ms late, so wait 1 is asked to be 1 ms shorter to keep the schedule. Only the
    // final wait's lateness remains in the total.
    EXPECT_EQ(clock.waits[1], iterations(227'272) - 1ms);
    EXPECT_EQ(clock.elapsed(), 11 * iterations(227'272) + pause + 1ms);
}

TEST_F(SweepTest, OverrunningDrawingDoesNotWait)
{
    host.drawTime = 200ms; // longer than a step's share of 90.9 ms
    sweep.run(10);
    // Each late step only lets the clock serve events: a wait of nothing.
    std::vector<nanoseconds> expected(11, 0ns);
    expected.push_back(pause);
    EXPECT_EQ(clock.waits, expected);
    // The pause is still waited in full after an overrunning pass.
    EXPECT_EQ(clock.elapsed(), 11 * 200ms + pause);
}

TEST_F(SweepTest, StopAfterAStepEndsTheSweep)
{
    host.single = false;
    host.stopAfterStep = 15; // in the second pass
    const SweepResult r = sweep.run(10);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.stepsDrawn, 15);
    // passes counts completed passes only, so the stopped second pass is not counted.
    EXPECT_EQ(r.passes, 1);
    EXPECT_EQ(clock.waits.size(), 11u + 1 + 3); // no wait after the last step drawn
    // A stopped sweep leaves Single unchecked.
    EXPECT_FALSE(host.single);
    EXPECT_EQ(host.events.back(), "finished");
}

TEST_F(SweepTest, StopDuringAWaitEndsTheSweep)
{
    // The third wait, after step 2, requests a stop and ends early. The sweep then draws no more
    // steps and waits no more.
    clock.onWait = [&](int index) {
        if (index != 2)
            return false;
        host.stop = true;
        return true;
    };
    const SweepResult r = sweep.run(10);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(host.steps, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(clock.waits.size(), 3u);
    EXPECT_EQ(host.events.back(), "finished");
}

TEST_F(SweepTest, NoStepsSolvedOnlyPauses)
{
    // A negative step count draws nothing, but still pauses once and counts one pass.
    const SweepResult r = sweep.run(-1);
    EXPECT_TRUE(host.steps.empty());
    EXPECT_EQ(clock.waits, std::vector<nanoseconds>{pause});
    EXPECT_EQ(r.passes, 1);
}

} // namespace
} // namespace orvex
