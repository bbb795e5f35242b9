#pragma once

#include <QObject>

class QWidget;

namespace orvex {

class AnalysisSession;
class AnalyzerWidget;
class CommandGate;
class FocusWatcher;
class MainForm;
class MessageSink;
class PointerReadoutCommand;
class SpurGrid;
class SpurGridModel;
class StepCommand;
class SweepCommand;

// The jobs of the analyzer screen, each wired to its controls: single step
// and step back, the sweep, and the pointer readout.
class AnalyzerCommands : public QObject {
    Q_OBJECT

public:
    // window: the main window, which owns everything else passed here.
    AnalyzerCommands(QWidget& window, MainForm& form, AnalysisSession& session, AnalyzerWidget& analyzer,
                     SpurGrid& grid, SpurGridModel& cells, MessageSink& messages, FocusWatcher& focus,
                     const CommandGate& gate, QObject* parent = nullptr);

    StepCommand& step() const { return *step_; }
    SweepCommand& sweep() const { return *sweep_; }
    PointerReadoutCommand& pointerReadout() const { return *readout_; }

private:
    StepCommand* step_;
    SweepCommand* sweep_;
    PointerReadoutCommand* readout_;
};

} // namespace orvex
