/*
 * Tests the Tools menu's setup-file commands through the FilesTest fixture. The fixture gives a
 * scripted file chooser (an answer to return and a record of each request), a sink that records
 * message boxes, and a scratch folder with path, write, read and folderEntries. Opening, saving
 * and cancelling are driven from the menu or its shortcuts. Results are checked against
 * writeSetup, which serves as the one text form for comparing two setups field by field. The tests
 * cover opening a file without solving, refusing bad files with a reason, saving what was typed,
 * failed saves and cancelled dialogs.
 */
#include "case_name.h"
#include "files_fixture.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace orvex {
namespace {

// A setup in which every input differs from the start-up one.
AnalysisSetup otherSetup()
{
    // Every field differs from a default AnalysisSetup, so a field that opening fails to copy
    // shows up in the writeSetup comparison. With unit MHz, the loFreq of 2400 reaches the solve
    // as 2400.
    AnalysisSetup s;
    s.loFreq = "2400";
    s.loPower = "10";
    s.loHarmonics = "4";
    s.rfStart = "880";
    s.rfStop = "960";
    s.steps = "4";
    s.rfPower = "-10";
    s.rfHarmonics = "3";
    s.dispStart = "1400";
    s.dispStop = "1600";
    s.marker1 = "1450";
    s.marker2 = "1550";
    s.sumOnly = true;
    s.sweepSpeed = "250";
    s.singleSweep = false;
    s.convLoss = "7";
    s.rfIsolation = "30";
    s.loIsolation = "35";
    s.unit = FreqUnit::MHz;
    return s;
}

// `text` with its one `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    // EXPECT_NE fails the test and prints the pattern when `from` is absent. A table entry whose
    // fragment no longer matches the start-up text is then reported, instead of passing unchanged
    // text through as if it were a bad file.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The text of a default setup, built once. The bad-file cases cut or edit fragments of it such as
// "version": 2 and "marker2": "40",, so they rely on writeSetup producing exactly that spacing and
// those default values.
const std::string StartUpFile = writeSetup(AnalysisSetup{});

TEST_F(FilesTest, ToolsMenuOffersTheFileCommandsFirst)
{
    struct Expected {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    };
    // These must be the first four actions of mnuTools, in this order. The empty QKeySequence
    // means Export Sweep has no shortcut.
    const Expected expected[] = {
        {"mnuOpenSetup", "Open Setup...", QKeySequence("Ctrl+O")},
        {"mnuSaveSetup", "Save Setup", QKeySequence("Ctrl+S")},
        {"mnuSaveSetupAs", "Save Setup As...", QKeySequence("Ctrl+Shift+S")},
        {"mnuExportSweep", "Export Sweep...", QKeySequence()},
    };
    const auto* tools = window->menuBar()->findChild<QMenu*>("mnuTools");
    ASSERT_NE(tools, nullptr);
    const QList<QAction*> items = tools->actions();
    // Asserted before the loop so that a shorter menu stops the test instead of indexing past the
    // end of items.
    ASSERT_GE(items.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(items[static_cast<qsizetype>(i)]->objectName(), expected[i].name);
        EXPECT_EQ(items[static_cast<qsizetype>(i)]->text(), expected[i].caption);
        EXPECT_EQ(items[static_cast<qsizetype>(i)]->shortcut(), expected[i].shortcut) << expected[i].name;
    }
}

TEST_F(FilesTest, OpeningFillsEveryInputAndSolvesNothing)
{
    // Solved first so that there is a grid and a stored state to check for staying untouched after
    // the open.
    solve();
    const auto grid = gridSnapshot();
    const AnalysisSetup setup = otherSetup();
    const QString file = path("other.json");
    write(file, writeSetup(setup));

    // The chooser's answer must be set before the keystroke, because Ctrl+O asks for the file at
    // once.
    chooser.answer = file;
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);

    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].caption, "Open Setup");
    EXPECT_EQ(writeSetup(window->setup()), writeSetup(setup));
    for (const QLabel* label : form().lblFreq)
        EXPECT_EQ(label->text(), "MHz") << label->objectName().toStdString();
    EXPECT_EQ(form().chkSingle->text(), "10 Swps");
    EXPECT_EQ(steppingEnabled(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(item("mnuExportSweep").isEnabled());
    EXPECT_EQ(setupFiles().currentFile(), file);
    EXPECT_TRUE(sink.shown.empty());
    // Nothing was solved: the grid and the stored state are the last solve's.
    EXPECT_EQ(gridSnapshot(), grid);
    // These are still the start-up solve's LO of 24 and 10 steps, not the file's 2400 and 4.
    EXPECT_EQ(window->session().solvedState().loFreq, 24.0f);
    EXPECT_EQ(window->session().solvedState().numSteps, 10);

    // Only a solve takes in the opened figures: the stepping buttons come back, and the stored LO
    // becomes 2400 with 4 steps.
    solve();
    EXPECT_EQ(steppingEnabled(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(window->session().solvedState().loFreq, 2400.0f);
    EXPECT_EQ(window->session().solvedState().numSteps, 4);
}

// Changing a harmonic list or a Mixer figure by hand leaves the stepping
// buttons on; a whole setup from a file never steps through the old matrix.
TEST_F(FilesTest, OpeningDisablesSteppingWhateverTheFileChanges)
{
    struct Case {
        const char* name;
        // A pointer to a text member of AnalysisSetup, so one case can change any single field. A
        // null pointer writes the current setup back unchanged.
        std::string AnalysisSetup::*text;
        const char* value;
    };
    const Case cases[] = {
        {"only the LO harmonics", &AnalysisSetup::loHarmonics, "3"},
        {"only the conversion loss", &AnalysisSetup::convLoss, "9"},
        {"nothing at all", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Solved again on each pass, because the previous pass's open turned stepping off and the
        // assertion below needs it on.
        solve();
        ASSERT_EQ(steppingEnabled(), (std::vector<bool>{true, true, true}));
        AnalysisSetup setup = window->setup();
        if (c.text)
            setup.*c.text = c.value;
        const QString file = path("one_change.json");
        write(file, writeSetup(setup));

        choose("mnuOpenSetup", file);

        EXPECT_EQ(writeSetup(window->setup()), writeSetup(setup));
        EXPECT_EQ(steppingEnabled(), (std::vector<bool>{false, false, false}));
    }
}

// A bad-file case. The reason is a fragment that the error text must contain, not the whole
// message.
struct BadFile {
    const char* name;
    std::string content; // the file is not written when `missing`
    const char* reason;
    bool missing = false;

    // gtest prints a parameter through this function, so a failure shows the case's name instead
    // of the raw bytes of the struct.
    friend void PrintTo(const BadFile& c, std::ostream* out) { *out << c.name; }
};

class BadFileTest : public FilesTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsRefusedByNameAndChangesNothing)
{
    // Solved first, so that the stepping buttons are on and could go off.
    solve();
    const auto before = windowState();
    const auto grid = gridSnapshot();
    const QString file = path("bad.json");
    // A missing case writes nothing, so the open must fail on reading the file.
    if (!GetParam().missing)
        write(file, GetParam().content);

    choose("mnuOpenSetup", file);

    EXPECT_EQ(windowState(), before);
    EXPECT_EQ(gridSnapshot(), grid);
    ASSERT_EQ(sink.shown.size(), 1u);
    const Message& box = sink.shown[0];
    EXPECT_EQ(box.title, "Open Setup");
    EXPECT_EQ(box.icon, MessageIcon::Critical);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    // The message must name both the path and the reason, so a user can tell which file failed and
    // why.
    EXPECT_NE(box.text.find(file.toStdString()), std::string::npos) << box.text;
    EXPECT_NE(box.text.find(GetParam().reason), std::string::npos) << box.text;
}

// Each case breaks one rule of the setup format. "Far too large" is SetupFileMaxBytes + 1 spaces,
// one byte over the limit. "Truncated" keeps the first half of the start-up text. The last four
// cases put values into fields with fixed lists that those lists do not offer.
INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    ::testing::Values(
        BadFile{"no such file", "", "cannot read the file: No such file or directory", true},
        BadFile{"empty", "", "the file is empty"},
        BadFile{"far too large", std::string(SetupFileMaxBytes + 1, ' '), "larger than"},
        BadFile{"not JSON", "LO 24 GHz\n", "not JSON"},
        BadFile{"truncated", StartUpFile.substr(0, StartUpFile.size() / 2), "truncated"},
        BadFile{"other JSON", R"({"name": "a spreadsheet"})", "not an Orvex setup"},
        BadFile{"unknown version", replaced(StartUpFile, "\"version\": 2", "\"version\": 3"),
                "version 3 is not one this Orvex reads"},
        BadFile{"missing field", replaced(StartUpFile, "\"marker2\": \"40\",", ""), "marker2 is missing"},
        BadFile{"wrong type", replaced(StartUpFile, "\"lo_power\": \"8\"", "\"lo_power\": 8"),
                "lo_power: a text was expected, found a number"},
        BadFile{"unit not known", replaced(StartUpFile, "\"unit\": \"GHz\"", "\"unit\": \"THz\""),
                "unit: \"THz\" is not one of GHz, MHz, KHz"},
        BadFile{"steps the list lacks", replaced(StartUpFile, "\"steps\": \"10\"", "\"steps\": \"7\""),
                "steps: \"7\" is not one of the values its list offers"},
        BadFile{"LO harmonic beyond the list", replaced(StartUpFile, "\"lo_harmonics\": \"6\"", "\"lo_harmonics\": \"13\""),
                "lo_harmonics: \"13\""},
        BadFile{"RF harmonic not a number", replaced(StartUpFile, "\"rf_harmonics\": \"5\"", "\"rf_harmonics\": \"x\""),
                "rf_harmonics: \"x\""},
        BadFile{"speed the list lacks", replaced(StartUpFile, "\"sweep_speed\": \"1000\"", "\"sweep_speed\": \"300\""),
                "sweep_speed: \"300\""}),
    test::CaseNamed{});

TEST_F(FilesTest, SavedSetupOpensAsItWasTyped)
{
    form().txtLOFreq->setText("2.45");
    // A half-typed number must be saved and restored as the same text, not parsed and rewritten.
    form().txtRFStart->setText("1."); // half typed, kept as it is
    form().cboSteps->setCurrentText("20");
    form().cboRFHar->setCurrentText("7");
    form().chkSUMONLY->setChecked(true);
    form().mnuKHz->trigger();
    // The conversion loss is typed into the Mixer window's field, so the save must take in that
    // window's figures too.
    typeInto("txtConversionLoss", "6.5");
    const AnalysisSetup saved = window->setup();
    const QString file = path("typed.json");

    // Save without a current file asks for one, as Save As does.
    chooser.answer = file;
    // With no current file yet, Ctrl+S must ask for a name under the Save As caption.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(chooser.requests.size(), 1u);
    EXPECT_EQ(chooser.requests[0].caption, "Save Setup As");
    EXPECT_EQ(read(file), writeSetup(saved));
    EXPECT_EQ(setupFiles().currentFile(), file);

    form().txtLOFreq->setText("1");
    form().chkSUMONLY->setChecked(false);
    form().mnuGHz->trigger();
    typeInto("txtConversionLoss", "9");
    // Every input was changed after the save, so the open has to restore each of them from the
    // file.
    choose("mnuOpenSetup", file);
    EXPECT_EQ(writeSetup(window->setup()), writeSetup(saved));
    EXPECT_TRUE(sink.shown.empty());

    // Save again writes the current file without asking.
    form().txtMarker1->setText("38");
    item("mnuSaveSetup").trigger();
    // There is still no new request. The first request came from Ctrl+S and the second from the
    // open, so this Save wrote to the current file without asking.
    EXPECT_EQ(chooser.requests.size(), 2u);
    EXPECT_EQ(read(file), writeSetup(window->setup()));
    // Only the saved file is in the folder, so saving leaves no other file beside it.
    EXPECT_EQ(folderEntries(), QStringList{"typed.json"});
}

// Closing the Mixer Parameters window discards what was typed there; an
// opened file's figures stay, or the next Save would write the start
// figures over them.
TEST_F(FilesTest, ClosingTheMixerWindowKeepsTheOpenedFiguresForSave)
{
    const QString file = path("mixer.json");
    AnalysisSetup setup;
    setup.convLoss = "6";
    setup.rfIsolation = "31";
    setup.loIsolation = "32";
    write(file, writeSetup(setup));
    choose("mnuOpenSetup", file);
    ASSERT_TRUE(sink.shown.empty());

    window->mixer().show();
    typeInto("txtConversionLoss", "9");
    window->mixer().close();
    // Runs pending deleteLater calls, so the closed Mixer window is really destroyed before
    // setup() is read.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const AnalysisSetup now = window->setup();
    EXPECT_EQ(now.convLoss, "6") << "the typed 9 went with the window";
    EXPECT_EQ(now.rfIsolation, "31");
    EXPECT_EQ(now.loIsolation, "32");
    // This Save must write the opened figures, not the 9 that was typed and then discarded.
    item("mnuSaveSetup").trigger();
    EXPECT_EQ(read(file), writeSetup(setup));

    // A save's figures are kept alike: closing after it does not bring back
    // the opened ones.
    typeInto("txtConversionLoss", "9");
    item("mnuSaveSetup").trigger();
    window->mixer().close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The 9 was saved before the close, so it stays and the figures from the file do not come
    // back.
    EXPECT_EQ(window->setup().convLoss, "9");
}

// The folder the user chose cannot hold a file (a plain file stands in its
// place), which no permission can override.
TEST_F(FilesTest, FailedSaveLeavesNoFileAndSaysSo)
{
    write(path("blocker"), "not a folder\n");
    // The parent is the plain file "blocker", so no file can be created at this path.
    const QString file = path("blocker") + "/setup.json";

    choose("mnuSaveSetupAs", file);

    EXPECT_FALSE(QFileInfo::exists(file));
    // Only the blocker is in the folder, so the failed save left no partial file behind.
    EXPECT_EQ(folderEntries(), QStringList{"blocker"});
    EXPECT_EQ(read(path("blocker")), "not a folder\n");
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].title, "Save Setup");
    EXPECT_EQ(sink.shown[0].icon, MessageIcon::Critical);
    EXPECT_NE(sink.shown[0].text.find(file.toStdString()), std::string::npos) << sink.shown[0].text;
    EXPECT_TRUE(setupFiles().currentFile().isEmpty()) << "a file never written is not the current file";
}

TEST_F(FilesTest, CancelledDialogsDoNothing)
{
    solve();
    const auto before = windowState();
    for (const char* name : {"mnuOpenSetup", "mnuSaveSetup", "mnuSaveSetupAs", "mnuExportSweep"}) {
        SCOPED_TRACE(name);
        // An empty answer plays the part of a cancelled dialog.
        choose(name, QString());
        EXPECT_EQ(windowState(), before);
        EXPECT_TRUE(sink.shown.empty());
        EXPECT_TRUE(folderEntries().isEmpty());
    }
    // Each of the four commands asked exactly once. Save asks too, because no file is current.
    EXPECT_EQ(chooser.requests.size(), 4u);
}

} // namespace
} // namespace orvex
