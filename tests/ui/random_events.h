#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <string>

namespace orvex::test {

// What a user does to the program's windows, one step at a time. Targets are
// objectNames; the driver finds them when the event is performed, so that a
// list of events reads like what a user did and replays from its seed alone.
enum class EventKind {
    Type,          // click into target, select all (value 1) or not, type where the focus is
    Paste,         // click into target, paste a huge text where the focus is
    Erase,         // Backspace where the focus is
    Tab,           // Tab, or Backtab when value is 1
    Focus,         // click into a field, or focus a list as a click would
    Click,         // a button or check box of the main window
    Caption,       // a caption that explains its field
    Menu,          // a menu action (never Print, which reaches a printer); file dialogs
                   // answer with a file in a folder of the run's own
    DoubleClick,   // one of the auto-fill fields
    ListChoice,    // focus a list, then Up, Down, Home or End (value 0 to 3)
    Escape,        // Esc where the focus is
    AnalyzerMove,  // the pointer over the analyzer screen at x pixels (value)
    AnalyzerClick, // a click on the analyzer screen at x pixels (value)
    Sweep,         // "Sweep ", stopped by Esc after value waits
    MixerType,     // type text into a Mixer Parameters field, opening it
    MixerCaption,  // a Mixer Parameters caption, opening the window
    Close,         // close the Mixer Parameters, About, order-form, chart or table window
    ChartType,     // type text into a Spur Chart field, then Return, opening the chart
    ChartClick,    // a Spur Chart control; value picks a row, a tab or a key
    ChartWheel,    // the wheel over the chart at x pixels (value), up or down (text)
    TableType,     // type text into a Spur Table reference field, then Return
    TableClick,    // a Spur Table button; value picks the file "Load" is answered with
};

struct UserEvent {
    EventKind kind = EventKind::Tab;
    std::string target;
    std::string text;
    int value = 0;

    // One line a reader can follow: Type "3E+38" (select all).
    std::string describe() const;
};

// A seeded stream of events: the same seed gives the same events.
class EventSource {
public:
    explicit EventSource(std::uint64_t seed) : random_(seed) {}

    UserEvent next();

private:
    int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    template <typename Table>
    const char* pick(const Table& table)
    {
        return table[below(static_cast<int>(std::size(table)))];
    }
    std::string text();
    std::string randomNumber();
    std::string longText();

    std::mt19937_64 random_;
};

} // namespace orvex::test
