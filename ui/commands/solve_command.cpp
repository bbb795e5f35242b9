#include "solve_command.h"

#include "analysis_session.h"
#include "command_gate.h"
#include "conversions.h"
#include "field_text.h"
#include "focus_watcher.h"
#include "level_rule.h"
#include "main_form.h"
#include "messages.h"
#include "spur_grid.h"
#include "spur_grid_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvex {

SolveCommand::SolveCommand(MainForm& form, AnalysisSession& session, SpurGrid& grid, SpurGridModel& cells,
                           LevelRule& levels, MessageSink& messages, FocusWatcher& focus, const CommandGate& gate,
                           QObject* parent)
    : QObject(parent), form_(form), session_(session), grid_(grid), cells_(cells), levels_(levels),
      messages_(messages), focus_(focus)
{
    gate.connect(form_.cmdCalculate, this, [this] { run(); });
    connect(&focus_, &FocusWatcher::entered, this, [this](QWidget* control) {
        if (control == form_.cmdCalculate)
            updateRangeLabels();
    });
}

void SolveCommand::run()
{
    if (!levelAndSettleFocus())
        return;
    if (const auto fault = session_.solve(form_.setup())) {
        // Checked before the first cell is cleared: the grid and the state
        // stay as the last solve left them.
        messages_.show(numericCheckMessage());
        focus_.sendBack(form_.fieldFor(fault->field));
        return;
    }
    showSolve();
}

void SolveCommand::updateRangeLabels()
{
    form_.lblIfDispLo->setText(form_.txtIFStart->text());
    form_.lblDisIFHI->setText(form_.txtIFStop->text());
}

// The focus ends on the button, as a click leaves it, and the RF power's
// leave rule and the range labels are brought up to date. False when the
// field the focus was in refused to let it go, or the levels lack a number:
// the solve stops.
bool SolveCommand::levelAndSettleFocus()
{
    // Leaving txtRFPower would run its rule by itself; it runs once, below.
    if (form_.txtRFPower->hasFocus())
        focus_.moveQuietly(form_.cmdCalculate);
    else
        form_.cmdCalculate->setFocus(Qt::OtherFocusReason);
    if (focus_.isHolding())
        return false;
    updateRangeLabels();
    return levels_.leave(LevelRule::PowerField::RF);
}

// The grid from the session: cleared, headed for the solved limits, then
// filled point by point without clearing in between.
void SolveCommand::showSolve()
{
    const Analysis& analysis = *session_.analysis();
    const SolvedState& solved = session_.solvedState();
    const PointFill fill{solved.dispStart, solved.dispStop, analysis.plan().nMax, analysis.plan().mMax,
                         analysis.sumOnly()};
    const GridBatch batch(cells_);
    grid_.ClearCells();
    form_.txtRFDisFreq->clear();
    grid_.WriteHeaders(fill.nMax, fill.mMax);
    for (int point = 0; point <= solved.numSteps; ++point) {
        grid_.ShowPoint(session_.matrix(), point, false, fill);
        showProgress(point);
    }
    form_.lblWorking2->hide();
    enableStepping();
}

// Once per RF point, never per cell.
void SolveCommand::showProgress(int point)
{
    const QString text = QString::fromStdString(freqWithUnit(session_.matrix().rfFreq[point], session_.unit()));
    writeField(*form_.txtRFDisFreq, text);
    form_.lblWorking2->show();
    form_.lblWorking2->setText(QString());
    form_.lblWorking2->setText(text);
    form_.lblWorking2->repaint();
}

void SolveCommand::enableStepping()
{
    form_.cmdSweep->setEnabled(true);
    form_.cmdSingleStep->setEnabled(true);
    form_.cmdSTEPBACK->setEnabled(true);
}

} // namespace orvex
