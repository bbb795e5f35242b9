#pragma once

#include "window_state.h"

#include <QMainWindow>

#include <memory>

namespace orvex {

class AnalyzerCommands;
class AnalyzerWidget;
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

// frmKelmar, the program's window. It owns the analysis state and the
// controls; each job the window does is a small object of its own (the level
// rule, the solve, ...) that connects itself to the controls it serves, so
// another job is another object built here.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // messages shows every box the window raises; it must outlive the window.
    explicit MainWindow(MessageSink& messages, QWidget* parent = nullptr);
    ~MainWindow() override;

    const WindowState& state() const { return state_; }
    MainForm& form() const { return *form_; }
    SpurGridModel& gridCells() const { return *cells_; }
    AnalyzerWidget& analyzer() const { return *analyzer_; }
    MixerAccess& mixer() const { return *mixer_; }
    FocusWatcher& focusWatcher() const { return *focus_; }
    SpurChartAccess& spurChart() const { return *spurChart_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildClientArea();
    void showTitleBand();
    void watchFocus();
    void offerHelp();
    void offerMixerHelp(MixerWindow* mixer);
    void startUp();
    void fillLists();
    void closeSecondaryWindows();

    MessageSink& messages_;
    WindowState state_;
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
};

} // namespace orvex
