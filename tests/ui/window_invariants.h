#pragma once

#include "random_events.h"

#include <QString>

#include <map>
#include <string>
#include <vector>

class QWidget;

namespace orvex {

class MainWindow;
struct Message;

namespace test {

// What must hold after every user event, whatever came before:
// - the program answers: no modal window is left open, the window is shown;
// - "Sweep ", "+" and "-" are disabled from an edit of a matrix input (the
//   five frequency fields, or leaving a changed steps list) until the next
//   solve;
// - no grid cell, readout, or field the program wrote shows "inf", "nan" or a
//   malformed number, and a field an auto-fill or a used plan wrote passes
//   its leave check
//   (an opened setup writes the texts it was saved with);
// - every line of the analyzer has finite coordinates near the screen;
// - no list cell or label of the Spur Chart or Spur Table window shows "inf"
//   or "nan", but for the levels grid's "inf" of a level past the double
//   range (a drive typed as 1e308 dBm);
// - the step pointer reads 0 to Ns + 1 after a step or a band click (0 to
//   102 always);
// - no message box is shown more than three times in one event.
class WindowInvariants {
public:
    explicit WindowInvariants(const MainWindow& window);

    // Notes what the event may change; call before performing it.
    void before();
    // What went wrong, one line each; nothing when all holds.
    std::vector<std::string> after(const UserEvent& event, const QWidget* typedInto,
                                   const std::vector<Message>& shown);

private:
    void checkAnswers(std::vector<std::string>& faults) const;
    void checkStaleness(const UserEvent& event, std::vector<std::string>& faults);
    void checkTexts(const QWidget* typedInto, bool opened, std::vector<std::string>& faults) const;
    void checkLines(std::vector<std::string>& faults) const;
    void checkToolWindows(std::vector<std::string>& faults) const;
    void checkStepPointer(const UserEvent& event, std::vector<std::string>& faults) const;
    static void checkBoxes(const std::vector<Message>& shown, std::vector<std::string>& faults);

    QString text(const char* name) const;
    bool steppingDisabled() const;

    const MainWindow& window_;
    std::map<std::string, QString> before_; // control texts before the event
    bool stale_ = true;                     // no solve since the last edit
    QString stepsAtSolve_;
};

} // namespace test
} // namespace orvex
