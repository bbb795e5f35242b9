#include "analyzer_commands.h"

#include "pointer_readout_command.h"
#include "step_command.h"
#include "sweep_command.h"

namespace orvex {

AnalyzerCommands::AnalyzerCommands(QWidget& window, MainForm& form, WindowState& state, AnalyzerWidget& analyzer,
                                   SpurGrid& grid, SpurGridModel& cells, MessageSink& messages,
                                   FocusWatcher& focus, QObject* parent)
    : QObject(parent),
      step_(new StepCommand(form, state, analyzer, grid, cells, messages, focus, this)),
      sweep_(new SweepCommand(window, form, state, analyzer, messages, focus, this)),
      readout_(new PointerReadoutCommand(form, state, analyzer, this))
{
}

} // namespace orvex
