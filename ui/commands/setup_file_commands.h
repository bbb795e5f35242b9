#pragma once

#include "analysis_setup.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>
#include <variant>

namespace orvex {

class FileChooser;
class MainWindow;
class MessageSink;
class StalenessRule;

// Tools, Open Setup / Save Setup / Save Setup As: the window's setup in a
// file. Opening enters the file's setup as if typed, puts its spur table (or
// the built-in level model) in force, and runs no solve; the
// stepping buttons stay disabled until the next "Solve  Matrix". A file that
// cannot be read, or holds no setup the window can show, changes nothing.
// Saving writes the whole file or none. The window remembers the file last
// opened or saved, which Save writes again.
class SetupFileCommands : public QObject {
    Q_OBJECT

public:
    SetupFileCommands(MainWindow& window, StalenessRule& staleness, MessageSink& messages,
                      QObject* parent = nullptr);
    ~SetupFileCommands() override;

    // The dialogs to ask with from now on; the chooser must outlive this.
    void setChooser(FileChooser& chooser);

    void open();   // mnuOpenSetup
    void save();   // mnuSaveSetup: the current file, or as Save As without one
    void saveAs(); // mnuSaveSetupAs

    // The file last opened or saved; empty before the first.
    const QString& currentFile() const { return currentFile_; }

private:
    // The setup of a file the window can show, or what is wrong with it.
    std::variant<AnalysisSetup, std::string> readShowable(const QString& file) const;
    void openFile(const QString& file);
    void saveTo(const QString& file);

    MainWindow& window_;
    StalenessRule& staleness_;
    MessageSink& messages_;
    std::unique_ptr<FileChooser> ownChooser_;
    FileChooser* chooser_;
    QString currentFile_;
};

} // namespace orvex
