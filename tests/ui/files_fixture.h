#pragma once

#include "export_command.h"
#include "file_chooser.h"
#include "main_window_fixture.h"
#include "mixer_window.h"
#include "setup_file.h"
#include "setup_file_commands.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace orvex {

// Answers every file dialog at once with `answer` and records the requests.
class FakeFileChooser : public FileChooser {
public:
    QString answer;
    std::vector<FileRequest> requests;

    QString chooseToOpen(const FileRequest& request) override { return record(request); }
    QString chooseToSave(const FileRequest& request) override { return record(request); }

private:
    QString record(const FileRequest& request)
    {
        requests.push_back(request);
        return answer;
    }
};

// A started main window whose file dialogs are answered by `chooser`, and a
// folder of its own for the files.
class FilesTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        setupFiles().setChooser(chooser);
        window->findChild<ExportCommand*>()->setChooser(chooser);
    }

    SetupFileCommands& setupFiles() const { return *window->findChild<SetupFileCommands*>(); }

    QAction& item(const char* name) const
    {
        auto* found = window->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Answers the next dialog with `file` and chooses the menu item.
    void choose(const char* name, const QString& file)
    {
        chooser.answer = file;
        item(name).trigger();
    }

    static void write(const QString& file, const std::string& text)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.data(), static_cast<qint64>(text.size()));
    }

    static std::string read(const QString& file)
    {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
        return in.readAll().toStdString();
    }

    // The names in the test's folder, to see that nothing was left behind.
    QStringList folderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    std::vector<bool> steppingEnabled() const
    {
        return {form().cmdSweep->isEnabled(), form().cmdSingleStep->isEnabled(), form().cmdSTEPBACK->isEnabled()};
    }

    // All a file command may change: every input, the unit captions, the
    // pass-mode caption, the stepping buttons, the export and the current file.
    std::vector<std::string> windowState()
    {
        std::vector<std::string> state{writeSetup(window->setup())};
        for (const QLabel* label : form().lblFreq)
            state.push_back(label->objectName().toStdString() + "=" + label->text().toStdString());
        state.push_back("chkSingle=" + form().chkSingle->text().toStdString());
        for (const bool on : steppingEnabled())
            state.push_back(on ? "stepping on" : "stepping off");
        state.push_back(item("mnuExportSweep").isEnabled() ? "export on" : "export off");
        state.push_back("file=" + setupFiles().currentFile().toStdString());
        return state;
    }

    QTemporaryDir folder;
    FakeFileChooser chooser;
};

} // namespace orvex
