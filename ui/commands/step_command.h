#pragma once

#include "analyzer_drawing.h"
#include "step_host.h"
#include "step_sequence.h"

#include <QObject>

#include <optional>
#include <string>

namespace orvex {

class AnalysisSession;
class AnalyzerWidget;
class CommandGate;
class FocusWatcher;
class MainForm;
class MessageSink;
class SpurGrid;
class SpurGridModel;

// "+" and "-": show one stored RF point on the analyzer screen, refill the
// grid with its products alone and write its RF frequency under the grid;
// the step pointer lives in the hidden lblStepPointer.
class StepCommand : public QObject, private StepHost {
    Q_OBJECT

public:
    StepCommand(MainForm& form, AnalysisSession& session, AnalyzerWidget& analyzer, SpurGrid& grid,
                SpurGridModel& cells, MessageSink& messages, FocusWatcher& focus, const CommandGate& gate,
                QObject* parent = nullptr);

    // cmdSingleStep click (Forward) and cmdSTEPBACK click (Back).
    void step(StepDirection direction);
    // Shows stored RF point `point` as a click on "+" would (a click on a
    // free band in the Spur Chart): the control with the focus is left
    // first, and a field that refuses, or a bad text, leaves the step pointer
    // as it was.
    void showPoint(int point);

private:
    std::optional<StepRequest> readRequest(StepDirection direction);
    void run(const StepRequest& request);

    // StepHost
    void setCrosshair() override;
    std::string stepPointerText() const override;
    void setStepPointerText(const std::string& text) override;
    void setRFDisplayText(const std::string& text) override;
    void showWorkingText(const std::string& text) override;

    MainForm& form_;
    AnalysisSession& session_;
    AnalyzerWidget& analyzer_;
    SpurGridModel& cells_;
    MessageSink& messages_;
    FocusWatcher& focus_;
    AnalyzerDrawing drawing_;
    StepSequence sequence_;
};

} // namespace orvex
