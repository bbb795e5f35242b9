/*
 * Wires the Export Sweep menu item to a save dialog and the sweep exporter. The item's enabled
 * state mirrors the single step button through an event filter. The session's listener calls keep
 * a copy of the solved setup: solved replaces it whole, and relevelled updates only its level
 * inputs. run goes on only while the item is enabled, an analysis is present and a setup is kept.
 */
#include "export_command.h"

#include "atomic_save.h"
#include "file_messages.h"
#include "main_form.h"
#include "main_window.h"
#include "menu_item.h"
#include "message_sink.h"
#include "qt_file_chooser.h"
#include "sweep_export.h"

#include <QEvent>
#include <QFile>
#include <QPushButton>

#include <filesystem>

namespace orvex {

namespace {

const QString ExportFilters = QStringLiteral("CSV (*.csv);;JSON (*.json)");
constexpr const char* DefaultSuffix = "csv";

} // namespace

ExportCommand::ExportCommand(MainWindow& window, MessageSink& messages, QObject* parent)
    : QObject(parent), window_(window), messages_(messages), item_(menuItem(window, "mnuExportSweep")),
      ownChooser_(std::make_unique<QtFileChooser>(&window)), chooser_(ownChooser_.get())
{
    connect(&item_, &QAction::triggered, this, &ExportCommand::run);
    QPushButton& step = *window_.form().cmdSingleStep;
    // The state is copied now because the filter only sees later EnabledChange events.
    item_.setEnabled(step.isEnabled());
    step.installEventFilter(this);
    window_.session().addListener(*this);
}

ExportCommand::~ExportCommand() = default;

void ExportCommand::setChooser(FileChooser& chooser)
{
    chooser_ = &chooser;
}

void ExportCommand::run()
{
    // These checks also guard exportTo, which dereferences both the analysis and the kept setup.
    if (!item_.isEnabled() || !window_.session().analysis() || !solvedSetup_)
        return;
    const QString file =
        chooser_->chooseToSave({QStringLiteral("Export Sweep"), ExportFilters, QString(), QString::fromLatin1(DefaultSuffix)});
    // An empty name means the dialog was cancelled, so nothing is written.
    if (!file.isEmpty())
        exportTo(file);
}

void ExportCommand::exportTo(const QString& file)
{
    // The format is chosen by the path's extension. QFile::encodeName gives the name in the local
    // 8-bit form std::filesystem takes.
    const auto format = exportFormatFor(std::filesystem::path(QFile::encodeName(file).toStdString()));
    if (!format) {
        messages_.show(unknownExportFormatMessage(shownPath(file)));
        return;
    }
    const std::string content = sweepExport(*format, *window_.session().analysis(), *solvedSetup_);
    // A set result is the failure, and it is reported with the path as shown to the user.
    if (const auto failed = saveAtomically(file, content))
        messages_.show(cannotExportMessage(shownPath(file), *failed));
}

bool ExportCommand::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        item_.setEnabled(static_cast<QWidget*>(watched)->isEnabled());
    // The event is passed on unfiltered, so the button still handles it.
    return QObject::eventFilter(watched, event);
}

// The solve has just read the window: its inputs are the ones solved.
void ExportCommand::solved()
{
    solvedSetup_ = window_.setup();
}

// New levels come from the power fields, the Mixer Parameters and the level
// source as they are now; the setup kept beside the analysis follows, so that
// it still gives the levels the analysis holds.
void ExportCommand::relevelled()
{
    if (!solvedSetup_)
        return;
    const AnalysisSetup now = window_.setup();
    solvedSetup_->loPower = now.loPower;
    solvedSetup_->rfPower = now.rfPower;
    solvedSetup_->convLoss = now.convLoss;
    solvedSetup_->rfIsolation = now.rfIsolation;
    solvedSetup_->loIsolation = now.loIsolation;
    solvedSetup_->levelSource = now.levelSource;
}

} // namespace orvex
