#pragma once

#include "analysis_session.h"
#include "analysis_setup.h"

#include <QObject>

#include <memory>
#include <optional>

class QAction;

namespace orvex {

class FileChooser;
class MainWindow;
class MessageSink;

// Tools, Export Sweep: the whole analysis of the last solve as CSV or JSON,
// by the file's extension, written whole or not at all. It is offered while
// the stepping buttons are, by the same rule: not before the first solve, and
// not once an input of the matrix has changed since it. Beside the analysis
// it keeps the setup the analysis was made from, so that a field typed in
// since then never passes for the solved one.
class ExportCommand : public QObject, private SessionListener {
    Q_OBJECT

public:
    ExportCommand(MainWindow& window, MessageSink& messages, QObject* parent = nullptr);
    ~ExportCommand() override;

    // The dialog to ask with from now on; the chooser must outlive this.
    void setChooser(FileChooser& chooser);

    // mnuExportSweep.
    void run();

protected:
    // Follows "+": enabled exactly when it is.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void exportTo(const QString& file);

    // SessionListener
    void solved() override;
    void relevelled() override;

    MainWindow& window_;
    MessageSink& messages_;
    QAction& item_;
    std::unique_ptr<FileChooser> ownChooser_;
    FileChooser* chooser_;
    std::optional<AnalysisSetup> solvedSetup_;
};

} // namespace orvex
