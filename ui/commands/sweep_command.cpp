#include "sweep_command.h"

#include "action_inputs.h"
#include "analyzer_widget.h"
#include "focus_watcher.h"
#include "main_form.h"
#include "repaint_batch.h"
#include "window_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

#include <optional>
#include <utility>

namespace orvex {

SweepCommand::SweepCommand(QWidget& window, MainForm& form, WindowState& state, AnalyzerWidget& analyzer,
                           MessageSink& messages, FocusWatcher& focus, QObject* parent)
    : QObject(parent), window_(window), form_(form), state_(state), analyzer_(analyzer), messages_(messages),
      focus_(focus), drawing_(analyzer), makeClock_(qtSweepClockFactory())
{
    connect(form_.cmdSweep, &QPushButton::clicked, this, &SweepCommand::sweep);
    connect(form_.chkSingle, &QCheckBox::stateChanged, this, &SweepCommand::showPassMode);
}

void SweepCommand::sweep()
{
    // The click could not leave a field that refused to be left.
    if (focus_.isHolding())
        return;
    const std::optional<MarkerFreqs> markers = readMarkerFields(form_, messages_, focus_);
    if (!markers)
        return;
    markers_ = *markers;
    const GuardedSweepResult result = runGuardedSweep(window_, *this, state_.solved.numSteps, makeClock_);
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
    QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
}

void SweepCommand::sweepStarting()
{
    analyzer_.setCrosshairCursor(true);
    analyzer_.endHover(); // the lines move away from under its tip
    // Disabled with the focus, the button would pass it on to the speed list.
    hadFocus_ = window_.focusWidget() == form_.cmdSweep;
    if (hadFocus_)
        form_.cmdSweep->clearFocus();
    form_.cmdSweep->setEnabled(false);
}

void SweepCommand::placeMarkers()
{
    MarkerFreqs stored{state_.marker1Freq, state_.marker2Freq};
    const RepaintBatch repaints(window_);
    drawing_.PlaceMarkers(markers_.marker1, markers_.marker2, stored, state_.solved);
    state_.marker1Freq = stored.marker1;
    state_.marker2Freq = stored.marker2;
}

// The whole step is on screen, in one flush, before the sweep waits.
void SweepCommand::showStep(int step)
{
    const RepaintBatch repaints(window_);
    drawing_.ShowStep(*state_.matrix, step, state_.solved, state_.currentUnit);
    state_.pointOnScreen = step;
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
    form_.lblStepPointer->setText(QStringLiteral("0"));
}

} // namespace orvex
