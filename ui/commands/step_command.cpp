#include "step_command.h"

#include "action_inputs.h"
#include "analysis_session.h"
#include "analyzer_widget.h"
#include "command_gate.h"
#include "field_text.h"
#include "focus_watcher.h"
#include "main_form.h"
#include "messages.h"
#include "repaint_batch.h"
#include "solver.h"
#include "step_pointer.h"
#include "spur_grid_model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvex {

StepCommand::StepCommand(MainForm& form, AnalysisSession& session, AnalyzerWidget& analyzer, SpurGrid& grid,
                         SpurGridModel& cells, MessageSink& messages, FocusWatcher& focus, const CommandGate& gate,
                         QObject* parent)
    : QObject(parent), form_(form), session_(session), analyzer_(analyzer), cells_(cells), messages_(messages),
      focus_(focus), drawing_(analyzer), sequence_(drawing_, grid, *this)
{
    gate.connect(form_.cmdSingleStep, this, [this] { step(StepDirection::Forward); });
    gate.connect(form_.cmdSTEPBACK, this, [this] { step(StepDirection::Back); });
}

void StepCommand::step(StepDirection direction)
{
    if (const std::optional<StepRequest> request = readRequest(direction))
        run(*request);
}

// "+" shows the point the pointer holds, and moves the pointer on.
void StepCommand::showPoint(int point)
{
    // As a click on a disabled "+", nothing at all; leaving the field may
    // also make the solved matrix stale, and "+" disabled.
    QPushButton& plus = *form_.cmdSingleStep;
    if (!plus.isEnabled() || !focus_.leaveFor(&plus) || !plus.isEnabled())
        return;
    const std::optional<StepRequest> request = readRequest(StepDirection::Forward);
    if (!request)
        return;
    setStepPointerText(orvex::stepPointerText(point));
    run(*request);
}

void StepCommand::run(const StepRequest& request)
{
    analyzer_.endHover(); // the lines move away from under its tip
    // What the step changes reaches the screen in one flush, once the grid's
    // views have heard of the refill (once, not cell by cell).
    const RepaintBatch repaints(analyzer_);
    const GridBatch batch(cells_);
    session_.step(request, sequence_);
}

// Every text is read before anything is drawn: a bad one leaves the screen,
// the grid and the step pointer as they were.
std::optional<StepRequest> StepCommand::readRequest(StepDirection direction)
{
    const std::optional<MarkerFreqs> markers = readMarkerFields(form_, messages_, focus_);
    if (!markers)
        return std::nullopt;
    const std::optional<int> nMax = readHarmonicList(*form_.cboLOHar, messages_, focus_);
    if (!nMax)
        return std::nullopt;
    const std::optional<int> mMax = readHarmonicList(*form_.cboRFHar, messages_, focus_);
    if (!mMax)
        return std::nullopt;
    // Lists grown since the solve must not give products beyond single
    // precision: refused as a solve with them would be.
    const SolvedState& solved = session_.solvedState();
    if (const auto fault = stepLimitFault(session_.matrix(), solved.numSteps, solved.loFreq, *nMax, *mMax)) {
        messages_.show(numericCheckMessage());
        focus_.sendBack(form_.fieldFor(*fault));
        return std::nullopt;
    }
    return StepRequest{direction,     markers->marker1, markers->marker2, *nMax, *mMax,
                       form_.chkSUMONLY->isChecked(), session_.unit()};
}

void StepCommand::setCrosshair()
{
    analyzer_.setCrosshairCursor(true);
}

std::string StepCommand::stepPointerText() const
{
    return form_.lblStepPointer->text().toStdString();
}

void StepCommand::setStepPointerText(const std::string& text)
{
    form_.lblStepPointer->setText(QString::fromStdString(text));
}

void StepCommand::setRFDisplayText(const std::string& text)
{
    writeField(*form_.txtRFDisFreq, QString::fromStdString(text));
}

void StepCommand::showWorkingText(const std::string& text)
{
    QLabel& working = *form_.lblWorking2;
    working.show();
    working.clear();
    working.setText(QString::fromStdString(text));
    RepaintBatch::repaintNow(working);
}

} // namespace orvex
