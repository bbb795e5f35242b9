/*
 * Builds the step, sweep and pointer readout commands as Qt children of this object, so they are
 * deleted with it.
 */
#include "analyzer_commands.h"

#include "pointer_readout_command.h"
#include "step_command.h"
#include "sweep_command.h"

namespace orvex {

// Only the sweep takes the window. The readout needs neither the grid nor the message sink.
AnalyzerCommands::AnalyzerCommands(QWidget& window, MainForm& form, AnalysisSession& session,
                                   AnalyzerWidget& analyzer, SpurGrid& grid, SpurGridModel& cells,
                                   MessageSink& messages, FocusWatcher& focus, const CommandGate& gate,
                                   QObject* parent)
    : QObject(parent),
      step_(new StepCommand(form, session, analyzer, grid, cells, messages, focus, gate, this)),
      sweep_(new SweepCommand(window, form, session, analyzer, messages, focus, gate, this)),
      readout_(new PointerReadoutCommand(form, session, analyzer, this))
{
}

} // namespace orvex
