#pragma once

#include "level_model.h"
#include "spur_table_window.h"
#include "table_file_chooser.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace orvex {

class LevelSource;
class MainForm;
class MessageSink;
class MixerAccess;

// Tools > Spur Table...: the window, and the choice of level source it
// offers. Loading a table or going back to the built-in model changes the
// source in force; the analyzer lines follow at the next recomputation.
class SpurTableCommand : public QObject {
    Q_OBJECT

public:
    // owner: the main window, which the Spur Table window belongs to.
    SpurTableCommand(QWidget& owner, MainForm& form, MixerAccess& mixer, LevelSource& source, MessageSink& messages,
                     QObject* parent = nullptr);

    // The file dialog; a test puts in its own. Must outlive this command.
    void setChooser(TableFileChooser& chooser) { chooser_ = &chooser; }

    // The window, shown and raised; created on first use.
    SpurTableWindow& show();
    // The window while it exists, else null.
    SpurTableWindow* window() const { return window_; }

    // Closes the window if there is one; the source in force stays.
    void close();

    // The levels have been recomputed: the window shows them afresh.
    void refresh();

private:
    void load();
    void useBuiltIn();
    void editReference(SpurTableWindow::Power power);
    std::optional<LevelInputs> appliedDrive() const;
    ImtReference referenceAtLoading() const;

    QWidget& owner_;
    MainForm& form_;
    MixerAccess& mixer_;
    LevelSource& source_;
    MessageSink& messages_;
    DialogTableFileChooser dialog_;
    TableFileChooser* chooser_ = &dialog_;
    QPointer<SpurTableWindow> window_;
};

} // namespace orvex
