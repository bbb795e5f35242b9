#include "spur_table_command.h"

#include "conversions.h"
#include "help.h"
#include "imt_file.h"
#include "level_source.h"
#include "main_form.h"
#include "messages.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "qt_file_chooser.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>

#include <filesystem>

namespace orvex {

namespace {

// Until a table is loaded the window shows the built-in model's own extent.
constexpr int BuiltInRows = LevelMaxM + 1;
constexpr int BuiltInColumns = LevelMaxN + 1;

std::optional<double> fieldPower(const QLineEdit& field)
{
    return readStrict(field.text().toStdString());
}

} // namespace

SpurTableCommand::SpurTableCommand(QWidget& owner, MainForm& form, MixerAccess& mixer, AnalysisSession& session,
                                   MessageSink& messages, QObject* parent)
    : QObject(parent), owner_(owner), form_(form), mixer_(mixer), session_(session), messages_(messages)
{
    session_.addListener(*this);
    connect(form_.mnuSpurTable, &QAction::triggered, this, [this] { show(); });
}

SpurTableWindow& SpurTableCommand::show()
{
    if (!window_) {
        window_ = new SpurTableWindow(&owner_);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        installHelpKey(*window_, &messages_);
        connect(window_, &SpurTableWindow::loadRequested, this, &SpurTableCommand::load);
        connect(window_, &SpurTableWindow::builtInRequested, this, &SpurTableCommand::useBuiltIn);
        connect(window_, &SpurTableWindow::referenceEdited, this, &SpurTableCommand::editReference);
        refresh();
    }
    window_->show();
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
    return *window_;
}

void SpurTableCommand::close()
{
    if (window_)
        window_->close();
}

// A bad file is reported and changes nothing: the source in force stays.
void SpurTableCommand::load()
{
    const std::optional<QString> file = chooser_->chooseTableFile(window_);
    if (!file)
        return;
    const auto read = readImtFile(std::filesystem::path(QFile::encodeName(*file).toStdString()));
    if (const auto* error = std::get_if<ImtError>(&read)) {
        messages_.show(tableFileMessage(shownPath(*file), error->line, error->reason));
        return;
    }
    session_.setLevelSource(
        LevelSource(loadedTable(std::get<ImtTable>(read), referenceAtLoading(), file->toStdString())));
}

void SpurTableCommand::useBuiltIn()
{
    session_.setLevelSource(LevelSource());
}

// Only a power the file left out can be given here; the file's own stand.
void SpurTableCommand::editReference(SpurTableWindow::Power power)
{
    const SpurTable* table = session_.levelSource().table();
    const bool rf = power == SpurTableWindow::Power::RF;
    if (!table || (rf ? table->table.rfPower : table->table.loPower))
        return;
    const auto value = readStrict(window_->referenceText(power).toStdString());
    if (!value) {
        messages_.show(numericCheckMessage());
        refresh();
        return;
    }
    SpurTable edited = *table;
    (rf ? edited.reference.rfPower : edited.reference.loPower) = *value;
    session_.setLevelSource(LevelSource(std::move(edited)));
}

void SpurTableCommand::refresh()
{
    if (!window_)
        return;
    SpurTableWindow& w = *window_;
    const LevelSource& source = session_.levelSource();
    const std::optional<LevelInputs> drive = appliedDrive();
    const ProductLevels levels = drive ? source.levels(*drive) : ProductLevels{};
    w.showApplied(drive ? std::optional(drive->loPower) : std::nullopt,
                  drive ? std::optional(drive->rfPower) : std::nullopt);
    if (const SpurTable* table = source.table()) {
        w.showTableSource(QString::fromStdString(table->source));
        w.showLevels(levels, table->table.rows, table->table.columns);
        w.showEntries(&table->table);
        w.showReference(table->reference, !table->table.rfPower, !table->table.loPower);
        w.showRange(drive && source.outsideRange(drive->loPower, drive->rfPower));
    } else {
        w.showBuiltInSource();
        w.showLevels(levels, BuiltInRows, BuiltInColumns);
        w.showEntries(nullptr);
        w.showReference(std::nullopt, false, false);
        w.showRange(false);
    }
}

// The drive the analyzer lines stand at: that of the last recomputation, not
// what has been typed since. Before the first, the drive as the main
// window's fields and the Mixer Parameters hold it; none when one of them is
// not a number.
std::optional<LevelInputs> SpurTableCommand::appliedDrive() const
{
    if (session_.drive())
        return session_.drive();
    const MixerWindow& mixer = mixer_.window();
    const auto loPower = fieldPower(*form_.txtLOPower);
    const auto rfPower = fieldPower(*form_.txtRFPower);
    const auto convLoss = readStrictSingle(mixer.conversionLoss());
    const auto rfIsolation = readStrict(mixer.rfIsolation());
    const auto loIsolation = readStrictSingle(mixer.loIsolation());
    if (!loPower || !rfPower || !convLoss || !rfIsolation || !loIsolation)
        return std::nullopt;
    return LevelInputs{*loPower, *rfPower, *convLoss, *rfIsolation, *loIsolation};
}

// What a file without reference powers is taken to stand for: the powers
// applied now, shown and editable in the window. A field without a number
// (before any recomputation) gives 0 dBm there, as plain to see.
ImtReference SpurTableCommand::referenceAtLoading() const
{
    if (const auto& drive = session_.drive())
        return {drive->rfPower, drive->loPower};
    return {fieldPower(*form_.txtRFPower).value_or(0), fieldPower(*form_.txtLOPower).value_or(0)};
}

} // namespace orvex
