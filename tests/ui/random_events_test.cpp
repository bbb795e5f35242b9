#include "event_driver.h"
#include "main_window_fixture.h"
#include "mixer_window.h"
#include "random_events.h"
#include "window_invariants.h"

#include <QLabel>
#include <QPushButton>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace orvex {
namespace {

// ORVEX_EVENTS events (3000 unless set) from the seed ORVEX_EVENT_SEED (a
// fixed one unless set): scripts/events.sh runs more, from any seed.
constexpr std::uint64_t DefaultSeed = 1;
constexpr long DefaultEvents = 3000;
// A failure lists this many events before it; the seed replays them all.
constexpr std::size_t ShownEvents = 200;

std::uint64_t numberFromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// What the events reached, so that a run shows it did more than type.
struct Reach {
    long solves = 0;      // clicks on "Solve  Matrix" that enabled the stepping buttons
    long steps = 0;       // "+" and "-" clicks that moved the step pointer
    long sweeps = 0;      // sweeps that drew
    long boxes = 0;       // message boxes answered
    long bandSteps = 0;   // free-band clicks in the Spur Chart that moved the step pointer
    long plansUsed = 0;   // "Use this plan" clicks that wrote the LO
    long tablesUsed = 0;  // spur table loads that put a table in force

    struct Before {
        QString pointer;
        QString lo;
        bool builtIn = true;
    };

    static Before note(const MainWindow& window)
    {
        return {window.form().lblStepPointer->text(), window.form().txtLOFreq->text(),
                window.session().levelSource().builtIn()};
    }

    void note(const test::UserEvent& event, const MainWindow& window, const Before& before, int boxesShown,
              bool swept)
    {
        const MainForm& form = window.form();
        const bool stepping = form.cmdSingleStep->isEnabled();
        const bool pointerMoved = form.lblStepPointer->text() != before.pointer;
        const auto is = [&event](test::EventKind kind, const char* target) {
            return event.kind == kind && event.target == target;
        };
        solves += is(test::EventKind::Click, "cmdCalculate") && stepping;
        steps += event.kind == test::EventKind::Click && pointerMoved;
        sweeps += swept;
        boxes += boxesShown;
        bandSteps += is(test::EventKind::ChartClick, "lstFreeBands") && pointerMoved;
        plansUsed += is(test::EventKind::ChartClick, "cmdUsePlan") && form.txtLOFreq->text() != before.lo;
        tablesUsed += is(test::EventKind::TableClick, "cmdLoadTable") && before.builtIn &&
                      !window.session().levelSource().builtIn();
    }
};

// Offscreen windows cannot be raised, and Qt says so each time the Mixer
// Parameters window is shown; everything else is passed on.
QtMessageHandler otherMessages = nullptr;

void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("does not support raise()")))
        return;
    if (otherMessages)
        otherMessages(type, context, message);
    else
        std::cerr << qFormatLogMessage(type, context, message).toStdString() << std::endl;
}

std::string replayReport(std::uint64_t seed, const std::vector<test::UserEvent>& events,
                         const std::vector<std::string>& faults)
{
    std::ostringstream out;
    out << "after event " << events.size() << " of seed " << seed << " (replay: scripts/events.sh "
        << events.size() << " " << seed << "):\n";
    for (const std::string& fault : faults)
        out << "  " << fault << "\n";
    const std::size_t first = events.size() > ShownEvents ? events.size() - ShownEvents : 0;
    out << "events" << (first > 0 ? " (the last " + std::to_string(ShownEvents) + ")" : "") << ":\n";
    for (std::size_t i = first; i < events.size(); ++i)
        out << "  " << i + 1 << ". " << events[i].describe() << "\n";
    return out.str();
}

// The real main window and Mixer Parameters window, driven by random user
// events through QTest; every box is answered OK by the recorder. After each
// event the window must keep the invariants of WindowInvariants.
TEST_F(MainWindowTest, RandomEventsKeepTheWindowsInvariants)
{
    const std::uint64_t seed = numberFromEnvironment("ORVEX_EVENT_SEED", DefaultSeed);
    const auto count = static_cast<long>(numberFromEnvironment("ORVEX_EVENTS", DefaultEvents));
    RecordProperty("seed", std::to_string(seed));

    otherMessages = qInstallMessageHandler(dropRaiseWarnings);
    // A line edit takes a click soon after a double-click as a triple-click,
    // timed on the wall clock; without that window the events replay alike
    // in every build and on any machine.
    const int doubleClickInterval = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(0);
    test::EventSource source(seed);
    test::EventDriver driver(*window);
    test::WindowInvariants invariants(*window);
    std::vector<test::UserEvent> events;
    Reach reach;
    for (long i = 0; i < count; ++i) {
        events.push_back(source.next());
        sink.shown.clear();
        invariants.before();
        const Reach::Before reachedBefore = Reach::note(*window);
        driver.perform(events.back());
        const auto faults = invariants.after(events.back(), driver.typedInto(), sink.shown);
        if (!faults.empty()) {
            ADD_FAILURE() << replayReport(seed, events, faults);
            break;
        }
        reach.note(events.back(), *window, reachedBefore, static_cast<int>(sink.shown.size()), driver.swept());
    }
    QApplication::setDoubleClickInterval(doubleClickInterval);
    qInstallMessageHandler(otherMessages);
    std::cout << events.size() << " events of seed " << seed << ": " << reach.solves << " solves, " << reach.steps
              << " steps, " << reach.sweeps << " sweeps, " << reach.boxes << " boxes answered, " << reach.bandSteps
              << " band clicks that stepped, " << reach.plansUsed << " plans used, " << reach.tablesUsed
              << " tables put in force\n";
    // A run as long as CI's must have got past the typing: invariants that
    // nothing exercised would pass for nothing.
    if (count >= DefaultEvents) {
        EXPECT_GT(reach.solves, 0);
        EXPECT_GT(reach.steps, 0);
        EXPECT_GT(reach.sweeps, 0);
        EXPECT_GT(reach.boxes, 0);
        EXPECT_GT(reach.bandSteps, 0);
        EXPECT_GT(reach.plansUsed, 0);
        EXPECT_GT(reach.tablesUsed, 0);
    }
}

} // namespace
} // namespace orvex
