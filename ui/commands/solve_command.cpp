#include "solve_command.h"

#include "conversions.h"
#include "focus_watcher.h"
#include "level_rule.h"
#include "main_form.h"
#include "messages.h"
#include "solver.h"
#include "spur_grid.h"
#include "spur_grid_model.h"
#include "window_state.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <variant>

namespace orvex {

SolveCommand::SolveCommand(MainForm& form, WindowState& state, SpurGrid& grid, SpurGridModel& cells,
                           LevelRule& levels, MessageSink& messages, FocusWatcher& focus, QObject* parent)
    : QObject(parent), form_(form), state_(state), grid_(grid), cells_(cells), levels_(levels), messages_(messages),
      focus_(focus)
{
    connect(form_.cmdCalculate, &QPushButton::clicked, this, &SolveCommand::run);
    connect(&focus_, &FocusWatcher::entered, this, [this](QWidget* control) {
        if (control == form_.cmdCalculate)
            updateRangeLabels();
    });
}

void SolveCommand::run()
{
    if (!levelAndSettleFocus())
        return;
    const auto planned = planSolve(form_.setup());
    if (const auto* fault = std::get_if<SetupFault>(&planned)) {
        // Checked before the first cell is cleared: the grid and the state
        // stay as the last solve left them.
        messages_.show(numericCheckMessage());
        focus_.sendBack(form_.fieldFor(fault->field));
        return;
    }
    fill(std::get<SolvePlan>(planned));
}

void SolveCommand::updateRangeLabels()
{
    form_.lblIfDispLo->setText(form_.txtIFStart->text());
    form_.lblDisIFHI->setText(form_.txtIFStop->text());
}

// The focus ends on the button, as a click leaves it, and the RF power's
// leave rule and the range labels are brought up to date. False when a field
// refused to let the focus go or the levels lack a number: the solve stops.
bool SolveCommand::levelAndSettleFocus()
{
    // The click could not leave a field that refused to be left.
    if (focus_.isHolding())
        return false;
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

void SolveCommand::fill(const SolvePlan& plan)
{
    const GridBatch batch(cells_);
    grid_.ClearCells();
    form_.txtRFDisFreq->clear();
    applySolve(plan, *state_.matrix, state_.solved);
    state_.hasSolved = true;
    grid_.WriteHeaders(plan.nMax, plan.mMax);
    for (int point = 0; point <= state_.solved.numSteps; ++point) {
        const PointFill pointFill{state_.solved.dispStart, state_.solved.dispStop, plan.nMax, plan.mMax,
                                  form_.chkSUMONLY->isChecked()};
        grid_.ShowPoint(*state_.matrix, point, false, pointFill);
        showProgress(point);
    }
    form_.lblWorking2->hide();
    enableStepping();
}

// Once per RF point, never per cell.
void SolveCommand::showProgress(int point)
{
    const QString text = QString::fromStdString(freqWithUnit(state_.matrix->rfFreq[point], state_.currentUnit));
    form_.txtRFDisFreq->setText(text);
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
