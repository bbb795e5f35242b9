#include "setup_file_commands.h"

#include "atomic_save.h"
#include "file_messages.h"
#include "main_form.h"
#include "main_window.h"
#include "menu_item.h"
#include "message_sink.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "qt_file_chooser.h"
#include "setup_entry.h"
#include "setup_file.h"
#include "staleness_rule.h"
#include "text_file.h"

#include <QFile>

#include <filesystem>

namespace orvex {

namespace {

const QString SetupFilters = QStringLiteral("Orvex setups (*.json);;All files (*)");
constexpr const char* SetupSuffix = "json";

} // namespace

SetupFileCommands::SetupFileCommands(MainWindow& window, StalenessRule& staleness, MessageSink& messages,
                                     QObject* parent)
    : QObject(parent), window_(window), staleness_(staleness), messages_(messages),
      ownChooser_(std::make_unique<QtFileChooser>(&window)), chooser_(ownChooser_.get())
{
    QAction& openItem = menuItem(window_, "mnuOpenSetup");
    QAction& saveItem = menuItem(window_, "mnuSaveSetup");
    QAction& saveAsItem = menuItem(window_, "mnuSaveSetupAs");
    openItem.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveItem.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsItem.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    connect(&openItem, &QAction::triggered, this, &SetupFileCommands::open);
    connect(&saveItem, &QAction::triggered, this, &SetupFileCommands::save);
    connect(&saveAsItem, &QAction::triggered, this, &SetupFileCommands::saveAs);
}

SetupFileCommands::~SetupFileCommands() = default;

void SetupFileCommands::setChooser(FileChooser& chooser)
{
    chooser_ = &chooser;
}

void SetupFileCommands::open()
{
    const QString file =
        chooser_->chooseToOpen({QStringLiteral("Open Setup"), SetupFilters, currentFile_, QString::fromLatin1(SetupSuffix)});
    if (!file.isEmpty())
        openFile(file);
}

void SetupFileCommands::save()
{
    if (currentFile_.isEmpty())
        saveAs();
    else
        saveTo(currentFile_);
}

void SetupFileCommands::saveAs()
{
    const QString file = chooser_->chooseToSave(
        {QStringLiteral("Save Setup As"), SetupFilters, currentFile_, QString::fromLatin1(SetupSuffix)});
    if (!file.isEmpty())
        saveTo(file);
}

// Everything is checked before the first control is written: a refused file
// leaves the window exactly as it was.
void SetupFileCommands::openFile(const QString& file)
{
    auto read = readShowable(file);
    if (const auto* reason = std::get_if<std::string>(&read)) {
        messages_.show(cannotOpenSetupMessage(shownPath(file), *reason));
        return;
    }
    const AnalysisSetup& setup = std::get<AnalysisSetup>(read);
    enterSetup(window_.form(), window_.mixer(), setup);
    // The file's table, or the built-in model, is in force from now; like a
    // table loaded by hand it changes no level until the next recomputation.
    window_.session().setLevelSource(setup.levelSource);
    // Whatever the file changed, the matrix on screen is not its matrix.
    staleness_.markStale();
    currentFile_ = file;
}

std::variant<AnalysisSetup, std::string> SetupFileCommands::readShowable(const QString& file) const
{
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    auto text = readTextFile(path, SetupFileMaxBytes);
    if (const auto* failed = std::get_if<FileError>(&text))
        return "cannot read the file: " + failed->reason;
    auto setup = readSetupText(std::get<std::string>(text));
    if (const auto* fault = std::get_if<SetupFileError>(&setup))
        return fault->message;
    if (auto unoffered = unofferedListValue(window_.form(), std::get<AnalysisSetup>(setup)))
        return *unoffered;
    return std::get<AnalysisSetup>(setup);
}

void SetupFileCommands::saveTo(const QString& file)
{
    const AnalysisSetup setup = window_.setup();
    if (const auto failed = saveAtomically(file, writeSetup(setup))) {
        messages_.show(cannotSaveSetupMessage(shownPath(file), *failed));
        return;
    }
    // The file's figures are the ones a closed Mixer Parameters window
    // comes back with, as after opening it.
    window_.mixer().keepAsStart({setup.convLoss, setup.rfIsolation, setup.loIsolation});
    currentFile_ = file;
}

} // namespace orvex
