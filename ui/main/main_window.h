#pragma once

#include "analysis_session.h"
#include "analysis_setup.h"

#include <QImage>
#include <QMainWindow>

#include <memory>

namespace orvex {

class AnalyzerCommands;
class AnalyzerWidget;
class ButtonKeys;
class FieldRules;
class FocusWatcher;
class FormSurface;
class LevelRule;
class MainForm;
class MessageSink;
class MixerAccess;
class MixerWindow;
class SecondaryCommands;
class SolveCommand;
class SpurChartAccess;
class SpurGrid;
class SpurGridModel;
class SpurGridView;
class SpurTableCommand;

// frmKelmar, the program's window. It owns the analysis session and the
// controls; each job the window does is a small object of its own (the level
// rule, the solve, ...) that connects itself to the controls it serves, so
// another job is another object built here. Other windows follow the session
// as its listeners.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // messages shows every box the window raises; it must outlive the window.
    explicit MainWindow(MessageSink& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    AnalysisSession& session() { return session_; }
    const AnalysisSession& session() const { return session_; }
    // Every input as the window holds it now: the fields and lists, the Mixer
    // Parameters texts (reading them creates that window, hidden, if there is
    // none) and the unit.
    AnalysisSetup setup();
    MainForm& form() const { return *form_; }
    SpurGridModel& gridCells() const { return *cells_; }
    AnalyzerWidget& analyzer() const { return *analyzer_; }
    MixerAccess& mixer() const { return *mixer_; }
    FocusWatcher& focusWatcher() const { return *focus_; }
    SpurChartAccess& spurChart() const { return *spurChart_; }
    ButtonKeys& keys() const { return *keys_; }
    SpurTableCommand& spurTable() const { return *spurTable_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildClientArea();
    QImage titleBand(qreal ratio) const;
    void keepNumbersWhole();
    void watchFocus();
    void offerHelp();
    void offerMixerHelp(MixerWindow* mixer);
    void startUp();
    void fillLists();
    void closeSecondaryWindows();

    MessageSink& messages_;
    AnalysisSession session_;
    FormSurface* client_ = nullptr;
    std::unique_ptr<MainForm> form_;
    SpurGridModel* cells_ = nullptr;
    SpurGridView* gridView_ = nullptr;
    std::unique_ptr<SpurGrid> grid_;
    AnalyzerWidget* analyzer_ = nullptr;
    FocusWatcher* focus_ = nullptr;
    MixerAccess* mixer_ = nullptr;
    AnalyzerCommands* analyzerCommands_ = nullptr;
    LevelRule* levels_ = nullptr;
    SolveCommand* solve_ = nullptr;
    SecondaryCommands* secondary_ = nullptr;
    FieldRules* fieldRules_ = nullptr;
    SpurChartAccess* spurChart_ = nullptr;
    ButtonKeys* keys_ = nullptr;
    SpurTableCommand* spurTable_ = nullptr;
};

} // namespace orvex
