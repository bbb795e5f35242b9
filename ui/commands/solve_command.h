#pragma once

#include <QObject>

namespace orvex {

class FocusWatcher;
class LevelRule;
class MainForm;
class MessageSink;
class SpurGrid;
class SpurGridModel;
struct SolvePlan;
struct WindowState;

// "Solve  Matrix": re-levels the lines, computes the spur matrix for every RF
// point and fills the grid, point by point, with progress in lblWorking2.
// Entering the button copies the display-range texts to the range labels.
class SolveCommand : public QObject {
    Q_OBJECT

public:
    SolveCommand(MainForm& form, WindowState& state, SpurGrid& grid, SpurGridModel& cells, LevelRule& levels,
                 MessageSink& messages, FocusWatcher& focus, QObject* parent = nullptr);

    // cmdCalculate click.
    void run();
    // cmdCalculate entered: lblIfDispLo and lblDisIFHI take the range texts.
    void updateRangeLabels();

private:
    bool levelAndSettleFocus();
    void fill(const SolvePlan& plan);
    void showProgress(int point);
    void enableStepping();

    MainForm& form_;
    WindowState& state_;
    SpurGrid& grid_;
    SpurGridModel& cells_;
    LevelRule& levels_;
    MessageSink& messages_;
    FocusWatcher& focus_;
};

} // namespace orvex
