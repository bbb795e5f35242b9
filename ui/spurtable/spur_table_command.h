#pragma once

#include "analysis_session.h"
#include "level_model.h"
#include "spur_table_window.h"
#include "table_file_chooser.h"

#include <QObject>
#include <QPointer>

#include <optional>

namespace orvex {

class MainForm;
class MessageSink;
class MixerAccess;

// Tools > Spur Table...: the window, and the choice of level source it
// offers. Loading a table or going back to the built-in model changes the
// session's source; the analyzer lines follow at the next recomputation,
// and the window follows every recomputation.
class SpurTableCommand : public QObject, private SessionListener {
    Q_OBJECT

public:
    // owner: the main window, which the Spur Table window belongs to.
    SpurTableCommand(QWidget& owner, MainForm& form, MixerAccess& mixer, AnalysisSession& session,
                     MessageSink& messages, QObject* parent = nullptr);

    // The file dialog; a test puts in its own. Must outlive this command.
    void setChooser(TableFileChooser& chooser) { chooser_ = &chooser; }

    // The window, shown and raised; created on first use.
    SpurTableWindow& show();
    // The window while it exists, else null.
    SpurTableWindow* window() const { return window_; }

    // Closes the window if there is one; the source in force stays.
    void close();

    // Shows the source in force at the drive the fields hold now.
    void refresh();

private:
    // SessionListener: the levels have been recomputed, or another source
    // is in force, whether from this window or an opened setup.
    void relevelled() override { refresh(); }
    void levelSourceChanged() override { refresh(); }

    void load();
    void useBuiltIn();
    void editReference(SpurTableWindow::Power power);
    std::optional<LevelInputs> appliedDrive() const;
    ImtReference referenceAtLoading() const;

    QWidget& owner_;
    MainForm& form_;
    MixerAccess& mixer_;
    AnalysisSession& session_;
    MessageSink& messages_;
    DialogTableFileChooser dialog_;
    TableFileChooser* chooser_ = &dialog_;
    QPointer<SpurTableWindow> window_;
};

} // namespace orvex
