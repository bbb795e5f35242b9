// How closely the real clock keeps a sweep's pace: one pass of 101 steps
// (NumSteps 100) run by the real Sweep, timed against what the speed asks
// for. The host draws nothing, or spends a fixed time per step as a drawing
// would; the waits take that time in.
#include "qt_bench.h"
#include "qt_sweep_clock.h"
#include "sweep.h"
#include "sweep_host.h"
#include "sweep_pacing.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace orvex;
using std::chrono::duration;
using std::chrono::nanoseconds;
using std::chrono::steady_clock;

constexpr int BenchSteps = 100;

class WorkingHost : public SweepHost {
public:
    WorkingHost(std::string speed, nanoseconds work)
        : speed_(std::move(speed))
        , work_(work)
    {
    }
    void sweepStarting() override {}
    void placeMarkers() override {}
    void showStep(int) override
    {
        const auto until = steady_clock::now() + work_;
        while (steady_clock::now() < until) {
        }
    }
    std::string speedText() override { return speed_; }
    bool singleChecked() override { return true; }
    void setSingleChecked() override {}
    bool stopRequested() override { return false; }
    void sweepFinished() override {}

private:
    std::string speed_;
    nanoseconds work_;
};

// The real clock, noting when the sweep started, when the last wait (the
// pause after the pass) began, and how late each wait ended.
class NotingClock : public SweepClock {
public:
    explicit NotingClock(SweepClock& real)
        : real_(real)
    {
    }
    TimePoint now() override
    {
        const TimePoint t = real_.now();
        if (start == TimePoint{})
            start = t;
        return t;
    }
    void waitUntil(TimePoint deadline) override
    {
        lastWaitFrom = real_.now();
        real_.waitUntil(deadline);
        lateness.push_back(real_.now() - deadline);
    }

    TimePoint start{};
    TimePoint lastWaitFrom{};
    std::vector<nanoseconds> lateness;

private:
    SweepClock& real_;
};

void BM_SweepPassPacing(benchmark::State& state)
{
    const double speed = double(state.range(0));
    const nanoseconds work = std::chrono::microseconds(state.range(1));
    const nanoseconds nominalPass = (BenchSteps + 1) * idleTime(stepWaitIterations(speed, BenchSteps));
    const nanoseconds pause = idleTime(PassPauseIterations);
    WorkingHost host(std::to_string(state.range(0)), work);
    QtSweepClock real([] { return false; });
    double passRatio = 0;
    double totalRatio = 0;
    std::vector<nanoseconds> lateness;
    for (auto _ : state) {
        NotingClock clock(real);
        Sweep(host, clock).run(BenchSteps);
        const auto end = real.now();
        const duration<double> pass = clock.lastWaitFrom - clock.start;
        state.SetIterationTime(pass.count());
        passRatio += pass / nominalPass;
        totalRatio += duration<double>(end - clock.start) / (nominalPass + pause);
        lateness.insert(lateness.end(), clock.lateness.begin(), clock.lateness.end());
    }
    const double runs = double(state.iterations());
    state.counters["pass_ratio"] = passRatio / runs;
    state.counters["total_ratio"] = totalRatio / runs;
    // The typical wait against the worst: the worst is the machine's, a
    // thread of a busy machine being set aside for milliseconds now and then.
    std::sort(lateness.begin(), lateness.end());
    if (!lateness.empty()) {
        state.counters["median_late_us"] = duration<double, std::micro>(lateness[lateness.size() / 2]).count();
        state.counters["worst_late_us"] = duration<double, std::micro>(lateness.back()).count();
    }
    state.counters["nominal_pass_ms"] = duration<double, std::milli>(nominalPass).count();
}
// Speeds 1000, 10000, 50000 (a pass of 1 s, 0.1 s, 0.02 s); no drawing, then
// 100 us of drawing per step.
BENCHMARK(BM_SweepPassPacing)
    ->ArgNames({"speed", "draw_us"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 100}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return orvex::bench::runQtBenchmarks(argc, argv); }
