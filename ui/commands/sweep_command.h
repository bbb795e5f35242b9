#pragma once

#include "analyzer_drawing.h"
#include "guarded_sweep.h"
#include "sweep_host.h"

#include <QObject>

#include <string>

class QWidget;

namespace orvex {

class AnalysisSession;
class AnalyzerWidget;
class CommandGate;
class FocusWatcher;
class MainForm;
class MessageSink;

// "Sweep ": replays every stored RF point on the analyzer screen, one pass or
// ten as chkSingle says, at the speed in cboSweepSpeed, inside its click.
// Also keeps chkSingle's caption in step with its check state.
class SweepCommand : public QObject, private SweepHost {
    Q_OBJECT

public:
    // window: the main window, whose closing stops a sweep.
    SweepCommand(QWidget& window, MainForm& form, AnalysisSession& session, AnalyzerWidget& analyzer,
                 MessageSink& messages, FocusWatcher& focus, const CommandGate& gate, QObject* parent = nullptr);

    // cmdSweep click.
    void sweep();
    // chkSingle click, by the user or by the sweep: "1 Sweep" when checked,
    // "10 Swps" when unchecked.
    void showPassMode(int checkState);

    // The clock the sweeps are paced by; the real one unless replaced.
    void setClockFactory(SweepClockFactory makeClock);

private:
    void closeWindowLater();

    // SweepHost
    void sweepStarting() override;
    void placeMarkers() override;
    void showStep(int step) override;
    std::string speedText() override;
    bool singleChecked() override;
    void setSingleChecked() override;
    bool stopRequested() override;
    void sweepFinished() override;

    QWidget& window_;
    MainForm& form_;
    AnalysisSession& session_;
    AnalyzerWidget& analyzer_;
    MessageSink& messages_;
    FocusWatcher& focus_;
    AnalyzerDrawing drawing_;
    SweepClockFactory makeClock_;
    MarkerFreqs markers_;       // as read when the button was clicked
    bool hadFocus_ = false;     // cmdSweep had the focus when it was disabled
};

} // namespace orvex
