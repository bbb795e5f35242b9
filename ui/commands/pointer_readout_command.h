#pragma once

#include <QObject>

namespace orvex {

class AnalysisSession;
class AnalyzerWidget;
class MainForm;

// The frequency under the mouse on the analyzer screen, in lblRFANA: absolute
// while lblMOUSEPOINTER reads "1", relative to where the screen was clicked
// while it reads "0"; a click on the screen switches between the two.
class PointerReadoutCommand : public QObject {
    Q_OBJECT

public:
    PointerReadoutCommand(MainForm& form, AnalysisSession& session, AnalyzerWidget& analyzer,
                          QObject* parent = nullptr);

    // Frame4 mouse move, x in twips from the screen's left edge.
    void pointerMoved(float x);
    // Frame4 click.
    void screenClicked();

private:
    MainForm& form_;
    AnalysisSession& session_;
    AnalyzerWidget& analyzer_;
};

} // namespace orvex
