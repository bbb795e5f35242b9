/*
 * Runs the Sweep button and keeps chkSingle's caption in step with its state. sweep reads the
 * marker fields, stores them in markers_, then hands itself as the SweepHost to runGuardedSweep,
 * which calls back into the host methods below to draw and pace the replay. sweepStarting records
 * whether cmdSweep had the focus in hadFocus_, and sweepFinished uses it to give the focus back. A
 * close asked for during the sweep is carried out only after the click returns.
 */
#include "sweep_command.h"

#include "action_inputs.h"
#include "analysis_session.h"
#include "analyzer_widget.h"
#include "command_gate.h"
#include "focus_watcher.h"
#include "main_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <utility>

namespace orvex {

SweepCommand::SweepCommand(QWidget& window, MainForm& form, AnalysisSession& session, AnalyzerWidget& analyzer,
                           MessageSink& messages, FocusWatcher& focus, const CommandGate& gate, QObject* parent)
    : QObject(parent), window_(window), form_(form), session_(session), analyzer_(analyzer), messages_(messages),
      focus_(focus), drawing_(analyzer), makeClock_(qtSweepClockFactory())
{
    gate.connect(form_.cmdSweep, this, [this] { sweep(); });
    // stateChanged passes the check state as an int; a partially checked state matches neither
    // branch of showPassMode and leaves the caption as it was.
    connect(form_.chkSingle, &QCheckBox::stateChanged, this, &SweepCommand::showPassMode);
}

void SweepCommand::sweep()
{
    // A bad marker text ends the click here, before the button is disabled or anything is drawn.
    const std::optional<MarkerFreqs> markers = readMarkerFields(form_, messages_, focus_);
    if (!markers)
        return;
    // Kept for placeMarkers, which the sweep calls after this method has read the fields.
    markers_ = *markers;
    // The solved state's numSteps gives the guarded sweep the range of stored RF points to replay.
    const GuardedSweepResult result = runGuardedSweep(window_, *this, session_.solvedState().numSteps, makeClock_);
    if (result.closeRequested)
        closeWindowLater();
}

void SweepCommand::showPassMode(int checkState)
{
    if (checkState == Qt::Checked)
        form_.chkSingle->setText(QStringLiteral("1 Sweep"));
    else if (checkState == Qt::Unchecked)
        form_.chkSingle->setText(QStringLiteral("10 Swps"));
}

void SweepCommand::setClockFactory(SweepClockFactory makeClock)
{
    makeClock_ = std::move(makeClock);
}

// The close the user asked for during the sweep, once this click has
// returned; dropped if the window is gone by then.
void SweepCommand::closeWindowLater()
{
    QWidget* window = &window_;
    // The queued call runs on a later pass of the event loop, not inside this click; window is the
    // context object for the call.
    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
}

void SweepCommand::sweepStarting()
{
    analyzer_.setCrosshairCursor(true);
    // Disabled with the focus, the button would pass it on to the speed list.
    hadFocus_ = window_.focusWidget() == form_.cmdSweep;
    if (hadFocus_)
        form_.cmdSweep->clearFocus();
    // Re-enabled in sweepFinished.
    form_.cmdSweep->setEnabled(false);
}

void SweepCommand::placeMarkers()
{
    session_.placeMarkers(drawing_, markers_);
}

void SweepCommand::showStep(int step)
{
    session_.showSweepStep(drawing_, step);
}

std::string SweepCommand::speedText()
{
    return form_.cboSweepSpeed->currentText().toStdString();
}

bool SweepCommand::singleChecked()
{
    return form_.chkSingle->isChecked();
}

void SweepCommand::setSingleChecked()
{
    form_.chkSingle->setChecked(true);
}

// Esc and the window's closing are the guard's to see.
bool SweepCommand::stopRequested()
{
    return false;
}

void SweepCommand::sweepFinished()
{
    form_.cmdSweep->setEnabled(true);
    if (hadFocus_)
        focus_.moveQuietly(form_.cmdSweep);
    // Whichever point the sweep ended on, the hidden step pointer is reset to "0".
    form_.lblStepPointer->setText(QStringLiteral("0"));
}

} // namespace orvex
