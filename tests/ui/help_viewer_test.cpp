/*
 * Checks the help viewer and the caption help built on it, with a ScriptedMessageSink standing in
 * for message boxes and recording what they would show. `openHelp` either returns the single
 * viewer, reached through `singleWindow<HelpViewer>()`, or reports the file as missing and returns
 * null; TearDown closes that viewer so each test starts with none open. Further tests check where
 * the help file is looked for, that every contents link has its anchor, that clicks on captions
 * show the help message for that caption, and that a Help answer or F1 opens the viewer.
 */
#include "caption_help.h"
#include "help.h"
#include "help_texts.h"
#include "help_viewer.h"
#include "offscreen_app.h"
#include "scripted_message_sink.h"
#include "single_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace orvex {
namespace {

// The copy the build places beside the program, and the one it places beside
// this test so that the default look-up finds it.
const QString BuiltHelpFile = QStringLiteral(ORVEX_BUILT_HELP_FILE);
// The file as kept in the sources; the first test compares the built copy against it byte for
// byte.
const QString SourceHelpFile = QStringLiteral(ORVEX_SOURCE_HELP_FILE);

// An unopenable path gives an empty array, so callers cannot tell a missing file from an empty
// one.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int helpViewersOnScreen()
{
    int count = 0;
    // The bool adds 0 or 1, so this counts visible top-level windows named "frmHelp".
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == "frmHelp" && widget->isVisible();
    return count;
}

class HelpTest : public test::QtTest {
protected:
    void TearDown() override { singleWindow<HelpViewer>().close(); }

    // Records each message shown in `shown` and gives the answers a test scripts in `answers`.
    test::ScriptedMessageSink sink;
};

TEST_F(HelpTest, BuildPlacesTheHelpFileBesideTheProgram)
{
    const QByteArray source = contentsOf(SourceHelpFile);
    // Without this guard two unreadable files would both read as empty and pass as equal.
    ASSERT_FALSE(source.isEmpty());
    EXPECT_EQ(contentsOf(BuiltHelpFile), source);
}

TEST_F(HelpTest, ViewerShowsTheHelpFile)
{
    HelpViewer* viewer = openHelp(sink, BuiltHelpFile);
    ASSERT_NE(viewer, nullptr);
    // A successful open shows no message.
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->objectName(), "frmHelp");
    EXPECT_EQ(viewer->windowTitle(), "Orvex Help");
    EXPECT_EQ(viewer->shownFile(), BuiltHelpFile);

    const auto* browser = viewer->findChild<QTextBrowser*>("txtHelp");
    ASSERT_NE(browser, nullptr);
    const QString text = browser->toPlainText();
    // Phrases from several sections, plus the Tools menu items and their keys.
    for (const char* expected : {"How the spur levels are estimated", "Double-click auto-fills",
                                 "Marker 1 = LO + RF Start", "Stops a running sweep", "2500", "7500",
                                 // every item of the Tools menu, and its keys
                                 "Open Setup...", "Save Setup As...", "Export Sweep...", "Spur Chart...",
                                 "IF Planner", "Spur Table...", "Ctrl+K", "Ctrl+Shift+S"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(text.contains(QLatin1String(expected)));
    }
}

TEST_F(HelpTest, OpeningAgainRaisesTheSameViewer)
{
    HelpViewer* first = openHelp(sink, BuiltHelpFile);
    HelpViewer* second = openHelp(sink, BuiltHelpFile);
    // The second open returns the viewer already open instead of a new one.
    EXPECT_EQ(first, second);
    EXPECT_EQ(helpViewersOnScreen(), 1);
    EXPECT_EQ(singleWindow<HelpViewer>().openWindow(), first);
}

TEST_F(HelpTest, UnreadableHelpFileIsReportedOnceAndOpensNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A path that does not exist and a path that is a directory must both fail the same way.
    const QString cases[] = {dir.filePath("Dirodur.ova"), dir.path()}; // missing, a directory
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        // Cleared per case so that exactly one message is counted for each path.
        sink.shown.clear();
        EXPECT_EQ(openHelp(sink, path), nullptr);
        ASSERT_EQ(sink.shown.size(), 1u);
        EXPECT_EQ(sink.shown.front(), helpFileMissingMessage(path.toStdString()));
        // A failed open leaves no viewer registered.
        EXPECT_EQ(singleWindow<HelpViewer>().openWindow(), nullptr);
    }
}

TEST_F(HelpTest, HelpFileIsLookedForBesideTheProgramThenInShare)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    // Two places, in search order: beside the program, then the share directory one level up.
    const QStringList candidates = helpFileCandidates();
    ASSERT_EQ(candidates.size(), 2);
    EXPECT_EQ(candidates[0], QDir::cleanPath(programDir.filePath("Dirodur.ova")));
    EXPECT_EQ(candidates[1], QDir::cleanPath(programDir.filePath("../share/orvex/Dirodur.ova")));
    // The copy the build places beside this test makes the first candidate the one found.
    EXPECT_EQ(helpFilePath(), candidates[0]);

    // Missing from one of its places, it is reported with both.
    EXPECT_EQ(openHelp(sink, candidates[1]), nullptr);
    // Opening the second candidate, which is missing, gives one message that lists both places.
    ASSERT_EQ(sink.shown.size(), 1u);
    const std::string& text = sink.shown.front().text;
    // The two paths must appear in search order, joined by a CRLF line break.
    EXPECT_NE(text.find(candidates[0].toStdString() + "\r\n" + candidates[1].toStdString()), std::string::npos) << text;
}

TEST_F(HelpTest, EveryContentsLinkHasItsSection)
{
    const QString html = QString::fromLatin1(contentsOf(SourceHelpFile));
    // Captures anchors made only of lowercase letters, e.g. `href="#sweep"` gives "sweep".
    const QRegularExpression link(R"re(href="#([a-z]+)")re");
    int links = 0;
    for (const auto& match : link.globalMatch(html)) {
        ++links;
        const QString anchor = match.captured(1);
        SCOPED_TRACE(anchor.toStdString());
        // Each link needs a matching `<a name="...">` target somewhere in the same file.
        EXPECT_TRUE(html.contains(QString(R"(<a name="%1">)").arg(anchor)));
    }
    // A lower bound on links, so a file whose contents list failed to match cannot pass with no
    // checks run.
    EXPECT_GE(links, 10);
}

class CaptionHelpTest : public HelpTest {
protected:
    QLabel* caption(const char* name)
    {
        auto* label = new QLabel(name, &window);
        label->setObjectName(name);
        // The new label is already a child when counted, so with no other children the first label
        // sits at y 30, the second at 60 and the third at 90, and none overlap.
        label->move(0, 30 * window.children().size());
        return label;
    }
    QWidget window;
};

TEST_F(CaptionHelpTest, HelpAnswerOpensTheHelpFile)
{
    sink.answers = {MessageAnswer::Help};
    // True because the caption has a help entry and a message was shown.
    EXPECT_TRUE(showCaptionHelp(HelpWindow::Main, "Label1", sink));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown.front(), *captionHelpMessage(HelpWindow::Main, "Label1"));
    ASSERT_NE(singleWindow<HelpViewer>().openWindow(), nullptr);
    // A Help answer opens the viewer on the file that `helpFilePath()` finds.
    EXPECT_EQ(singleWindow<HelpViewer>().openWindow()->shownFile(), helpFilePath());
}

TEST_F(CaptionHelpTest, OkAnswerOpensNothing)
{
    EXPECT_TRUE(showCaptionHelp(HelpWindow::Mixer, "Label3", sink));
    EXPECT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(singleWindow<HelpViewer>().openWindow(), nullptr);
}

TEST_F(CaptionHelpTest, ControlWithoutEntryShowsNothing)
{
    // A control with no help entry gives false and shows nothing.
    EXPECT_FALSE(showCaptionHelp(HelpWindow::Main, "txtLOFreq", sink));
    EXPECT_TRUE(sink.shown.empty());
}

TEST_F(CaptionHelpTest, ClickingACaptionShowsItsOwnHelp)
{
    QLabel* speed = caption("Label20");
    QLabel* readout = caption("lblIFSUM");
    QLabel* plain = caption("Label99");
    auto* frame = new QGroupBox("SingleStep", &window);
    frame->setObjectName("Frame5");
    // Placed at x 200, to the side of the labels, so a click on it hits only the frame.
    frame->setGeometry(200, 0, 80, 40);
    const CaptionHelpClicks clicks(window, HelpWindow::Main, sink);
    // Three of the four children are watched; Label99 has no entry, and its click below shows
    // nothing.
    EXPECT_EQ(clicks.watchedCount(), 3);
    window.show();

    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_TRUE(sink.shown.empty());
    QTest::mouseClick(speed, Qt::RightButton);
    // Only a left click asks for help.
    EXPECT_TRUE(sink.shown.empty());

    QTest::mouseClick(speed, Qt::LeftButton);
    QTest::mouseClick(readout, Qt::LeftButton);
    QTest::mouseClick(frame, Qt::LeftButton);
    ASSERT_EQ(sink.shown.size(), 3u);
    EXPECT_EQ(sink.shown[0], *captionHelpMessage(HelpWindow::Main, "Label20"));
    // The readout lblIFSUM shows the message of caption Label6, not one of its own.
    EXPECT_EQ(sink.shown[1], *captionHelpMessage(HelpWindow::Main, "Label6"));
    EXPECT_EQ(sink.shown[2], *captionHelpMessage(HelpWindow::Main, "Frame5"));
}

TEST_F(CaptionHelpTest, MixerWindowCaptionsGiveTheMixerTexts)
{
    QLabel* loss = caption("Label1");
    const CaptionHelpClicks clicks(window, HelpWindow::Mixer, sink);
    window.show();
    QTest::mouseClick(loss, Qt::LeftButton);
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown.front(), *captionHelpMessage(HelpWindow::Mixer, "Label1"));
}

TEST_F(CaptionHelpTest, F1OpensTheHelpFromTheWindow)
{
    installHelpKey(window, &sink);
    window.show();
    window.activateWindow();
    // Key events reach the window only once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    // F1 opens the viewer directly, with no message box first.
    EXPECT_TRUE(sink.shown.empty());
    ASSERT_NE(singleWindow<HelpViewer>().openWindow(), nullptr);
    EXPECT_EQ(helpViewersOnScreen(), 1);
}

} // namespace
} // namespace orvex
