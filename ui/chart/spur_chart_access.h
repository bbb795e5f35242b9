#pragma once

#include "analysis_session.h"
#include "chart_links.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace orvex {

class FileChooser;
class MainForm;
class MessageSink;
class SpurChartWindow;
class StepCommand;

// The main window's one Spur Chart window: Tools, "Spur Chart..." (Ctrl+K)
// shows it, modeless, created on first use and owned by the main window, which
// closes it when it goes. It follows the window's analysis session: each
// solve, new levels, and the RF point each step or sweep step shows, with the
// markers that step placed. The chart acts on the main window through here: a
// band click shows an RF point as "+" would, and "Use this plan" writes the LO
// and the display range into their fields as if typed.
class SpurChartAccess : public QObject, public RfPointTarget, public PlanTarget, private SessionListener {
    Q_OBJECT

public:
    // files: where exports ask for a file name; null for the system's dialog.
    SpurChartAccess(QWidget& owner, MainForm& form, AnalysisSession& session, StepCommand& step,
                    MessageSink& messages, FileChooser* files = nullptr, QObject* parent = nullptr);
    ~SpurChartAccess() override;

    // Shows the window, created if there is none, and raises it.
    SpurChartWindow& show();
    // The window while it exists, else null.
    SpurChartWindow* window() const;
    void close();
    // An input the solve depends on has changed: the chart still shows the
    // last solve, and says so until the next one.
    void inputsChanged();

    // RfPointTarget: the point becomes the step pointer and "+" shows it;
    // nothing happens while the stepping buttons are disabled (no solve, or
    // the inputs changed since).
    void showRfPoint(int point) override;
    // PlanTarget: LO, display start and stop, in the window's number form;
    // none of them when one lies beyond what its field's check accepts.
    bool usePlan(const PlanChoice& choice) override;

signals:
    // A new window was made: whoever feeds it the solve does so now.
    void created(SpurChartWindow* window);

private:
    // SessionListener
    void solved() override;
    void relevelled() override;
    void stepped(int point) override;

    void showMarkers();

    QWidget& owner_;
    MainForm& form_;
    AnalysisSession& session_;
    StepCommand& step_;
    MessageSink& messages_;
    FileChooser* files_;
    QPointer<SpurChartWindow> window_;
    bool markersPlaced_ = false; // by a step or a sweep since start-up
    bool stale_ = false;         // inputs changed since the last solve
};

} // namespace orvex
