/*
 * Runs one sweep with user input held off. The caller's host is wrapped so that a stop from the
 * SweepInputGuard also counts, and a clock is made from the factory with that combined stop test.
 * The result also records whether a close was tried.
 */
#include "guarded_sweep.h"

#include "qt_sweep_clock.h"
#include "sweep_input_guard.h"

#include <utility>

namespace orvex {

namespace {

// The window's host, with Esc and close attempts added to its stop request.
class GuardedHost final : public SweepHost {
public:
    GuardedHost(SweepHost& host, const SweepInputGuard& guard)
        : host_(host)
        , guard_(guard)
    {
    }

    void sweepStarting() override { host_.sweepStarting(); }
    void placeMarkers() override { host_.placeMarkers(); }
    void showStep(int step) override { host_.showStep(step); }
    std::string speedText() override { return host_.speedText(); }
    bool singleChecked() override { return host_.singleChecked(); }
    void setSingleChecked() override { host_.setSingleChecked(); }
    // The guard is checked first, so Esc or a close attempt stops the sweep even when the window's
    // host would go on.
    bool stopRequested() override { return guard_.stopRequested() || host_.stopRequested(); }
    void sweepFinished() override { host_.sweepFinished(); }

private:
    SweepHost& host_;
    const SweepInputGuard& guard_;
};

} // namespace

SweepClockFactory qtSweepClockFactory()
{
    return [](std::function<bool()> stopRequested) -> std::unique_ptr<SweepClock> {
        return std::make_unique<QtSweepClock>(std::move(stopRequested));
    };
}

GuardedSweepResult runGuardedSweep(QWidget& window, SweepHost& host, int numSteps)
{
    return runGuardedSweep(window, host, numSteps, qtSweepClockFactory());
}

GuardedSweepResult runGuardedSweep(QWidget& window, SweepHost& host, int numSteps,
                                   const SweepClockFactory& makeClock)
{
    SweepInputGuard guard(&window);
    GuardedHost guardedHost(host, guard);
    // The clock's stop test asks the wrapped host, so Esc ends a wait early too. The captured
    // reference stays valid because the clock is destroyed before guardedHost.
    const std::unique_ptr<SweepClock> clock = makeClock([&guardedHost] { return guardedHost.stopRequested(); });
    Sweep sweep(guardedHost, *clock);
    GuardedSweepResult result;
    result.sweep = sweep.run(numSteps);
    result.closeRequested = guard.closeRequested();
    return result;
}

} // namespace orvex
