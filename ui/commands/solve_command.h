#pragma once

#include <QObject>

namespace orvex {

class AnalysisSession;
class CommandGate;
class FocusWatcher;
class LevelRule;
class MainForm;
class MessageSink;
class SpurGrid;
class SpurGridModel;

// "Solve  Matrix": re-levels the lines, solves the setup in the session and
// fills the grid from it, point by point, with progress in lblWorking2.
// Entering the button copies the display-range texts to the range labels.
class SolveCommand : public QObject {
    Q_OBJECT

public:
    SolveCommand(MainForm& form, AnalysisSession& session, SpurGrid& grid, SpurGridModel& cells, LevelRule& levels,
                 MessageSink& messages, FocusWatcher& focus, const CommandGate& gate, QObject* parent = nullptr);

    // cmdCalculate click.
    void run();
    // cmdCalculate entered: lblIfDispLo and lblDisIFHI take the range texts.
    void updateRangeLabels();

private:
    bool levelAndSettleFocus();
    void showSolve();
    void showProgress(int point);
    void enableStepping();

    MainForm& form_;
    AnalysisSession& session_;
    SpurGrid& grid_;
    SpurGridModel& cells_;
    LevelRule& levels_;
    MessageSink& messages_;
    FocusWatcher& focus_;
};

} // namespace orvex
