/*
 * Checks the main window as built, before any solve. It covers the title, size and fonts, list
 * contents and selections, start texts and units, legend colours, and the placement of frames and
 * controls from twips to pixels. It also covers the menu bar, the empty grid and the session's
 * initial state. Most tests use the fixture's shown, active window. The font and title field tests
 * build a MainWindow of their own, one never shown, to see what holds before the window is on the
 * screen. The last test destroys the window in its body to check teardown.
 */
#include "main_window_fixture.h"

#include "fonts.h"
#include "mixer_access.h"
#include "mixer_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace orvex {
namespace {

using StartUpTest = MainWindowTest;

TEST_F(StartUpTest, TitleSizeAndFont)
{
    EXPECT_EQ(window->objectName(), "frmKelmar");
    EXPECT_EQ(window->windowTitle(), "Orvex - Spurious Analysis      Version 2.1");
    // 7755 / 15 = 517 and 5835 / 15 = 389, the fifteen twips per pixel used throughout.
    EXPECT_EQ(window->centralWidget()->size(), QSize(517, 389)) << "7755 x 5835 twips";
    EXPECT_EQ(QFontInfo(form().txtLOFreq->font()).family(), "Liberation Sans Narrow");
    const QFont gridFont = window->findChild<QWidget*>("gridSpurs")->font();
    EXPECT_EQ(QFontInfo(gridFont).family(), "Liberation Sans Narrow");
    EXPECT_EQ(gridFont.pointSizeF(), 8.25);
    // The title field, hidden at start, in its font once chkUSERAREA shows it.
    form().chkUSERAREA->click();
    ASSERT_TRUE(form().txtUSERAREA->isVisible());
    // Only the start of the reported family is compared.
    EXPECT_TRUE(QFontInfo(form().txtUSERAREA->font()).family().startsWith("URW Gothic"));
    EXPECT_TRUE(form().txtUSERAREA->font().bold());
    EXPECT_EQ(form().txtUSERAREA->font().pointSizeF(), 12);
}

// The designed families where installed, else their stand-ins named as the
// font database spells them (without a foundry); a family with no stand-in
// is asked for as it is.
TEST(FormFonts, NameAnInstalledFamily)
{
    // Asked of the running font database, so the expected name depends on what this machine has
    // installed.
    const auto installed = [](const QString& family) {
        return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
    };
    const struct {
        const char* designed;
        QString expected;
    } cases[] = {
        {"Arial Narrow", installed("Arial Narrow") ? "Arial Narrow" : "Liberation Sans Narrow"},
        {"Arial Rounded MT Bold", installed("Arial Rounded MT Bold") ? "Arial Rounded MT Bold" : "URW Gothic"},
        {"Liberation Sans Narrow", "Liberation Sans Narrow"},
        {"No Such Typeface", "No Such Typeface"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designed);
        const QFont font = formFont(c.designed, 8.25);
        EXPECT_EQ(font.family(), c.expected);
        // The size passes through whatever family is chosen.
        EXPECT_EQ(font.pointSizeF(), 8.25);
    }
}

// The window is built with the form's font as the application's, so that
// no control lays its text out in a font it never shows; afterwards the
// application's font is as it was, and the menus, windows of their own, show
// it rather than the form's.
TEST(ApplicationFont, TheWindowLeavesItAsItWasAndItsMenusShowIt)
{
    const QFont before = QApplication::font();
    test::ScriptedMessageSink sink;
    const MainWindow window(sink);
    // If the form's family matched the application's, the checks below could not tell them apart.
    ASSERT_NE(QFontInfo(before).family(), QFontInfo(window.font()).family());
    EXPECT_EQ(QApplication::font(), before) << QApplication::font().toString().toStdString();
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    ASSERT_FALSE(menus.empty());
    // Each menu is compared with the application's font as it was before the window was built.
    for (const QMenu* menu : menus)
        EXPECT_EQ(menu->font(), before) << menu->title().toStdString() << ": " << menu->font().toString().toStdString();
    // The fields, unlike the menus, carry the window's font.
    EXPECT_EQ(window.findChild<QLineEdit*>("txtLOFreq")->font(), window.font());
}

// The title field takes its font when chkUSERAREA makes it visible, also in
// a window not yet on the screen, so that a printout shows it in that font.
TEST(TitleField, TakesItsFontWhenMadeVisibleInAWindowNotShown)
{
    test::ScriptedMessageSink sink;
    MainWindow window(sink);
    auto* field = window.findChild<QLineEdit*>("txtUSERAREA");
    window.findChild<QCheckBox*>("chkUSERAREA")->click();
    // isVisibleTo, since the window was never shown and isVisible would be false.
    ASSERT_TRUE(field->isVisibleTo(&window));
    EXPECT_TRUE(QFontInfo(field->font()).family().startsWith("URW Gothic")) << QFontInfo(field->font()).family().toStdString();
}

TEST_F(StartUpTest, CentredOnTheScreen)
{
    const QRect screen = window->screen()->geometry();
    const QRect outer = window->frameGeometry();
    // The frame's margins are known only once the window is shown.
    EXPECT_NEAR(outer.center().x(), screen.center().x(), 3);
    EXPECT_NEAR(outer.center().y(), screen.center().y(), 3);
}

// Controls paint into the window's one backing store: a control made a
// window-system window of its own costs the start and the paint their time.
TEST_F(StartUpTest, NoControlIsAWindowOfItsOwn)
{
    // Returns the class names of the offending controls, so that a failure lists them; an empty
    // string means none.
    const auto nativeControls = [this] {
        QStringList native;
        // Real windows such as menus and the Mixer Parameters window are skipped; only controls
        // are expected to share the backing store.
        for (const QWidget* widget : window->findChildren<QWidget*>())
            if (!widget->isWindow() && widget->testAttribute(Qt::WA_NativeWindow))
                native << widget->metaObject()->className();
        return native.join(", ").toStdString();
    };
    EXPECT_EQ(nativeControls(), "") << "at start";
    // Shown, closed and shown again, so controls made while reopening are also covered.
    window->mixer().show();
    window->mixer().close();
    window->mixer().show();
    EXPECT_EQ(nativeControls(), "") << "after the Mixer Parameters were opened again";
}

TEST_F(StartUpTest, ListsAreFilledAndShowTheirStartSelection)
{
    struct Case {
        const char* name;
        int count;
        const char* first;
        const char* last;
        const char* selected;
    };
    const Case cases[] = {
        {"cboSteps", 10, "0", "100", "10"},
        {"cboSweepSpeed", 12, "25", "50000", "1000"},
        {"cboLOHar", 12, "1", "12", "6"},
        {"cboRFHar", 12, "1", "12", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* list = window->findChild<QComboBox*>(c.name);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isEditable()) << "a drop-down list takes no typing";
        EXPECT_EQ(list->count(), c.count);
        EXPECT_EQ(list->itemText(0), c.first);
        EXPECT_EQ(list->itemText(list->count() - 1), c.last);
        // The selected texts are the start-up inputs that the solve tests derive from: 10 steps,
        // harmonics 6 and 5.
        EXPECT_EQ(list->currentText(), c.selected);
    }
    EXPECT_EQ(form().cboSteps->itemText(5), "10") << "the steps jump from 4 to 10";
}

TEST_F(StartUpTest, OnlySolveMatrixCanBeUsedBeforeTheFirstSolve)
{
    // Only Solve Matrix works here; the solve tests show the other three enabled after a solve.
    EXPECT_FALSE(form().cmdSweep->isEnabled());
    EXPECT_FALSE(form().cmdSingleStep->isEnabled());
    EXPECT_FALSE(form().cmdSTEPBACK->isEnabled());
    EXPECT_TRUE(form().cmdCalculate->isEnabled());
    EXPECT_TRUE(form().chkSingle->isChecked());
    EXPECT_FALSE(form().chkSUMONLY->isChecked());
    EXPECT_FALSE(form().chkUSERAREA->isChecked());
    EXPECT_FALSE(form().lblWorking2->isVisible());
    EXPECT_TRUE(form().lblWorking2->font().bold());
    EXPECT_FALSE(form().lblStepPointer->isVisible());
    // The hidden labels still hold start texts.
    EXPECT_EQ(form().lblStepPointer->text(), "0");
    EXPECT_FALSE(form().lblMOUSEPOINTER->isVisible());
    EXPECT_EQ(form().lblMOUSEPOINTER->text(), "1");
}

TEST_F(StartUpTest, StartTextsAndUnits)
{
    struct Case {
        const char* name;
        const char* text;
    };
    // LO 24, RF 12.5 to 16.5 and range 30 to 50 give every expected number in the solve tests.
    const Case fields[] = {
        {"txtLOFreq", "24"}, {"txtLOPower", "8"},    {"txtRFStart", "12.5"}, {"txtRFStop", "16.5"},
        {"txtRFPower", "-5.0"}, {"txtIFStart", "30"}, {"txtMarker1", "37"},  {"txtMarker2", "40"},
        {"txtIFStop", "50"},  {"txtRFDisFreq", "FREQUENCY"}, {"txtUSERAREA", "TITLE:"},
    };
    for (const Case& c : fields) {
        const auto* field = window->findChild<QLineEdit*>(c.name);
        ASSERT_NE(field, nullptr) << c.name;
        EXPECT_EQ(field->text(), c.text) << c.name;
    }
    // lblIfDispLo and lblDisIFHI start with the range texts that entering Solve Matrix copies into
    // them again.
    const Case labels[] = {
        {"lblIfDispLo", "30"},  {"lblDisIFHI", "50"}, {"lblIfDisFreq", "Diff Spur"}, {"lblIFSUM", "Sum Spur"},
        {"lblSumLabel", " N+M or N-M Spurs "}, {"lblDiffLabel", "  N - M Spurs  "}, {"lblWorking", " "},
        {"Label2", "Frequency"}, {"Label1", "LO Power"}, {"Label3", "Harmonics"}, {"Label9", "Steps"},
        {"Label13", "RF Power"}, {"Label14", "RF Start"}, {"Label15", "RF Stop"}, {"Label20", "Swp Speed"},
        {"Label12", "0"}, {"Label19", "-80"},
    };
    for (const Case& c : labels) {
        const auto* label = window->findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr) << c.name;
        EXPECT_EQ(label->text(), c.text) << c.name;
    }
    // The seven unit labels all read GHz, matching the session's unit.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(form().lblFreq[i]->text(), "GHz") << i;
    EXPECT_EQ(window->session().unit(), FreqUnit::GHz);
    EXPECT_EQ(form().cmdCalculate->text(), "Solve  Matrix");
    EXPECT_EQ(form().cmdSweep->text(), "Sweep ");
}

TEST_F(StartUpTest, LegendsInTheLineColoursOnLightYellow)
{
    const auto* sum = window->findChild<QLabel*>("lblSumLabel");
    const auto* diff = window->findChild<QLabel*>("lblDiffLabel");
    // The same navy and green that the solve tests expect on sum and difference cells.
    EXPECT_EQ(sum->palette().color(QPalette::WindowText), Navy);
    EXPECT_EQ(diff->palette().color(QPalette::WindowText), Green);
    EXPECT_EQ(sum->palette().color(QPalette::Window), QColor(255, 255, 192));
    // A QLabel paints its Window colour only with auto fill on, so without it the yellow would not
    // show.
    EXPECT_TRUE(diff->autoFillBackground());
}

// Placement through the twips mapping, frames holding their own rows.
TEST_F(StartUpTest, GroupsStandWhereTheLayoutPutsThem)
{
    struct Case {
        const char* name;
        QRect pixels; // twips / 15
    };
    const Case cases[] = {
        {"Frame1", {8, 8, 145, 97}},
        {"Frame3", {8, 264, 145, 121}},
        {"Frame4", {192, 8, 241, 97}},
        {"Frame5", {440, 8, 57, 41}},
        {"gridSpurs", {168, 168, 337, 145}},
        {"cmdCalculate", {168, 312, 177, 33}},
        {"txtRFPower", {64, 88, 45, 19}}, // inside Frame2
    };
    for (const Case& c : cases) {
        const auto* control = window->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.pixels) << c.name;
    }
    // Child geometry is relative to the parent, so txtRFPower's rectangle is measured inside
    // Frame2.
    EXPECT_EQ(form().txtRFPower->parentWidget()->objectName(), "Frame2");
    // Line20 to Line26, seven lines, all found below the central widget and visible.
    for (int i = 20; i <= 26; ++i) {
        const auto* line = window->centralWidget()->findChild<LineShapeObject*>(QStringLiteral("Line%1").arg(i));
        ASSERT_NE(line, nullptr) << i;
        EXPECT_TRUE(line->isVisible()) << i;
    }
}

TEST_F(StartUpTest, MenusInMenuBarOrder)
{
    QStringList bar;
    // "objectName=text" pairs check order, names and & mnemonics in one comparison.
    for (const QAction* action : window->menuBar()->actions())
        bar << action->objectName() + "=" + action->text();
    EXPECT_EQ(bar, QStringList({"mnuPrint=&Print", "mnuOptions=&Options", "mnuTools=&Tools", "mnuAboutOrvex=&About", "mnuRarEzer=&Help"}));

    QStringList options;
    for (const QAction* action : window->findChild<QMenu*>("mnuOptions")->actions())
        options << action->objectName() + "=" + action->text();
    EXPECT_EQ(options, QStringList({"mnuFreqUnits=&Frequency Units", "mnuMixer=&Mixer Parameters", "mnuOrder=Order Form"}));

    QStringList tools;
    for (const QAction* action : window->findChild<QMenu*>("mnuTools")->actions())
        tools << action->objectName() + "=" + action->text();
    EXPECT_EQ(tools, QStringList({"mnuOpenSetup=Open Setup...", "mnuSaveSetup=Save Setup", "mnuSaveSetupAs=Save Setup As...",
                                 "mnuExportSweep=Export Sweep...", "mnuSpurChart=Spur &Chart...",
                                 "mnuSpurTable=&Spur Table..."}));

    QStringList units;
    for (const QAction* action : window->findChild<QMenu*>("mnuFreqUnits")->actions())
        units << action->objectName() + "=" + action->text();
    EXPECT_EQ(units, QStringList({"mnuGHz=&GHz", "mnuMHz=&MHz", "mnuKHz=&KHz"}));
}

TEST_F(StartUpTest, TheGridShowsOnlyItsCorner)
{
    EXPECT_EQ(cellText(0, 0), " NxM");
    EXPECT_EQ(cellBackground(1, 1), QApplication::palette().color(QPalette::Button));
    // Every cell but (0,0); ASSERT stops at the first filled one.
    for (int r = 0; r < SpurGridModel::Size; ++r) {
        for (int c = 0; c < SpurGridModel::Size; ++c) {
            if (r + c > 0) {
                ASSERT_TRUE(cellText(r, c).isEmpty()) << r << "," << c;
            }
        }
    }
}

TEST_F(StartUpTest, StateBeforeTheFirstSolve)
{
    const AnalysisSession& session = window->session();
    // 8 and 25 agree with the Mixer Parameters texts checked at the end of this test.
    EXPECT_EQ(session.convLoss(), 8.0f);
    EXPECT_EQ(session.loIsolation(), 25.0f);
    // Zero steps, where a solve from the start-up inputs gives 10.
    EXPECT_EQ(session.solvedState().numSteps, 0);
    EXPECT_EQ(session.solvedState().loFreq, 0.0f);
    EXPECT_EQ(session.solvedState().dispStart, 0.0f);
    EXPECT_EQ(session.solvedState().dispStop, 0.0f);
    EXPECT_EQ(session.analysis(), nullptr);
    // All sum-spur values across planes and rows add to zero before any solve.
    double sum = 0;
    for (const auto& plane : session.matrix().sumSpur)
        for (const auto& row : plane)
            for (float f : row)
                sum += f;
    EXPECT_EQ(sum, 0.0);

    // The start-up read created the Mixer Parameters window, hidden.
    MixerWindow* mixer = window->mixer().current();
    ASSERT_NE(mixer, nullptr);
    EXPECT_FALSE(mixer->isVisible());
    EXPECT_EQ(mixer->conversionLoss(), "8");
    EXPECT_EQ(mixer->loIsolation(), "25");
}

} // namespace
} // namespace orvex

namespace orvex {
namespace {

// Tearing the window down takes the focus from its field; that is no leave
// of the field, and no box is shown for it.
TEST_F(StartUpTest, ClosingWithTheFocusInAPowerFieldRunsNoRule)
{
    // An unreadable power in the field that has the focus, which a real leave would refuse with a
    // box.
    form().txtLOPower->setText("abc");
    focusOn(form().txtLOPower);
    // Destroyed in the test body so the sink can be checked afterwards; the reset in TearDown then
    // has nothing left to delete.
    window.reset();
    EXPECT_TRUE(sink.shown.empty());
}

} // namespace
} // namespace orvex
