/*
 * Drives the Solve Matrix button through the fixture and checks what a solve leaves behind: the
 * grid's cells and colours, the RF readout, the progress label, the button states and the
 * session's solved state and analysis. The expected numbers follow from the start-up inputs that
 * the start-up tests list: LO 24, RF 12.5 to 16.5 in 10 steps, range 30 to 50, harmonics 6 and 5.
 * The parameterised suites cover inputs that cannot be read, the RF power warning, and Mixer
 * Parameters figures that refuse the leave of a power field. In the refused cases the click must
 * change nothing a solve writes.
 */
#include "case_name.h"
#include "main_window_fixture.h"

#include "messages.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "paint_watch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace orvex {
namespace {

using SolveTest = MainWindowTest;

TEST_F(SolveTest, TheStartUpInputsFillTheGrid)
{
    solve();

    // Rows are the RF harmonic plus one and columns the LO harmonic plus one, as the header texts
    // below show. So 2x1 is at row 2, column 3, and its value is 2 * 24 - 16.5 = 31.50.
    struct Case {
        const char* product; // N x M
        int row;
        int col;
        const char* text;
        QColor colour;
    };
    const Case cases[] = {
        {"1x1, sum at the last point", 2, 2, "40.50", Navy},
        {"2x1, difference 48 - 16.5", 2, 3, "31.50", Green},
        {"1x2, sum last in range at the second point", 3, 2, "49.80", Navy},
        {"0x2, difference text in the sum's colour", 3, 1, "33.00", Navy},
        {"0x4, on the upper range limit", 5, 1, "50.00", Navy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(cellText(c.row, c.col), c.text);
        EXPECT_EQ(cellForeground(c.row, c.col), c.colour);
        // White marks a written cell; the 0x0 cell at (1,1) is checked below to keep the palette's
        // button colour instead.
        EXPECT_EQ(cellBackground(c.row, c.col), QColor(Qt::white));
    }
    EXPECT_EQ(cellText(1, 1), "");
    EXPECT_EQ(cellBackground(1, 1), QApplication::palette().color(QPalette::Button));
    // A single input's fundamental alone gets no text, though its second harmonic at (3,1) does.
    EXPECT_EQ(cellText(2, 1), "") << "0xLO/1xRF";
    EXPECT_EQ(cellText(1, 2), "") << "1xLO/0xRF";

    EXPECT_EQ(cellText(0, 0), " NxM");
    EXPECT_EQ(cellText(0, 1), "0xLO");
    // The headers stop at 6xLO and 5xRF, the start-up harmonic counts, which are also the nMax and
    // mMax checked below.
    EXPECT_EQ(cellText(0, 7), "6xLO");
    EXPECT_EQ(cellText(0, 8), "");
    EXPECT_EQ(cellText(1, 0), "0xRF");
    EXPECT_EQ(cellText(6, 0), "5xRF");
    EXPECT_EQ(cellText(7, 0), "");

    EXPECT_EQ(form().txtRFDisFreq->text(), "16.5 GHz");
    EXPECT_EQ(form().txtRFDisFreq->cursorPosition(), 0) << "a text too wide shows its start";
    EXPECT_FALSE(form().lblWorking2->isVisible());
    EXPECT_TRUE(form().cmdSweep->isEnabled());
    EXPECT_TRUE(form().cmdSingleStep->isEnabled());
    EXPECT_TRUE(form().cmdSTEPBACK->isEnabled());
    // The focus ends on the button, and the start-up inputs raised no box.
    EXPECT_TRUE(form().cmdCalculate->hasFocus());
    EXPECT_TRUE(sink.shown.empty());

    const SolvedState& solved = window->session().solvedState();
    EXPECT_EQ(solved.numSteps, 10);
    // (16.5 - 12.5) / 10 steps = 0.4.
    EXPECT_EQ(solved.rfStepSize, 0.4f);
    EXPECT_EQ(solved.loFreq, 24.0f);
    EXPECT_EQ(solved.dispStart, 30.0f);
    EXPECT_EQ(solved.dispStop, 50.0f);
    const Analysis* analysis = window->session().analysis();
    ASSERT_NE(analysis, nullptr);
    EXPECT_EQ(analysis->nMax(), 6);
    EXPECT_EQ(analysis->mMax(), 5);
    EXPECT_EQ(analysis->level(1, 0), -4.0) << "the levels of the solve's own relevel";
    EXPECT_EQ(window->session().pointOnScreen(), -1);
}

TEST_F(SolveTest, SumOnlyWritesNoDifference)
{
    solve();
    // The first solve wrote the 2x1 difference, so its absence after the second solve shows that
    // the checkbox clears that cell, not only that it skips writing it.
    form().chkSUMONLY->setChecked(true);
    solve();
    EXPECT_EQ(cellText(2, 3), "") << "the green 2x1 difference is gone";
    // 0x2 keeps its value and its navy with sums only.
    EXPECT_EQ(cellText(3, 1), "33.00");
    EXPECT_EQ(cellForeground(3, 1), Navy);
}

// The progress label shows each RF point once, as it is reached.
TEST_F(SolveTest, ProgressIsPaintedOncePerRFPoint)
{
    // Events still pending from showing the window are handled first, so only the solve's own
    // paints reach the log.
    QApplication::processEvents();
    QStringList painted;
    {
        // The block confines the watch to the solve; the texts are copied out before the log goes.
        PaintedTexts log(form().lblWorking2);
        solve();
        painted = log.painted;
    }

    // Eleven texts for ten steps: 12.5 plus 0.4 per step, both ends included.
    EXPECT_EQ(painted, QStringList({"12.5 GHz", "12.9 GHz", "13.3 GHz", "13.7 GHz", "14.1 GHz", "14.5 GHz",
                                        "14.9 GHz", "15.3 GHz", "15.7 GHz", "16.1 GHz", "16.5 GHz"}));
}

TEST_F(SolveTest, EnteringTheButtonCopiesTheRangeTexts)
{
    // Texts a number reader would rewrite, so the labels can only match by a verbatim copy.
    form().txtIFStart->setText("30.0");
    form().txtIFStop->setText("4e1");
    focusOn(form().txtMarker1);
    tabOut(); // to txtMarker2
    focusOn(form().cmdCalculate);
    EXPECT_EQ(form().lblIfDispLo->text(), "30.0");
    EXPECT_EQ(form().lblDisIFHI->text(), "4e1");
}

// A solve that cannot read its inputs reports the field and changes nothing:
// the grid, the state and the RF readout stay as the last solve left them.
struct UnreadableCase {
    const char* name;
    const char* field;
    const char* text;
    // Object name of the widget that must hold the focus within its own window after the refusal.
    const char* focusedAfter;
    // Null selects the shared numeric-check message.
    const char* box = nullptr; // the box's text when it names the field
};

class UnreadableInputTest : public SolveTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableInputTest, StopsTheSolveBeforeAnythingChanges)
{
    const UnreadableCase& c = GetParam();
    // A first solve from RF start 12, so "unchanged" is measured against that solve rather than
    // against the start-up state.
    form().txtRFStart->setText("12");
    solve();
    focusOn(form().cboLOHar); // the spoiled field is not left on the way to the button
    // A pending harmonic change: if the failed solve applied any input, nMax would no longer be 6.
    form().cboLOHar->setCurrentText("2");
    // Everything a solve writes is captured before the bad text is typed.
    const auto grid = gridSnapshot();
    const auto tops = allLineTops();
    const SolvedState before = window->session().solvedState();
    const auto rfPoint = window->session().matrix().rfFreq;
    const Analysis* analysis = window->session().analysis();

    // For the Mixer Parameters fields this opens that window and makes the main window active
    // again.
    typeInto(c.field, c.text);
    // The focus goes back to the combo box in the main window, so the click leaves no typed field
    // on its way to the button.
    focusOn(form().cboLOHar);
    solve();

    EXPECT_EQ(shownTexts(), std::vector<std::string>{c.box ? c.box : numericCheckMessage().text});
    // The field's own window has the focus in it.
    auto* field = window->findChild<QWidget*>(c.focusedAfter);
    ASSERT_NE(field, nullptr);
    // Compared within each window: a Mixer Parameters field holds that window's focus while the
    // main window stays active.
    EXPECT_EQ(field->window()->focusWidget(), field);
    EXPECT_EQ(gridSnapshot(), grid);
    EXPECT_EQ(allLineTops(), tops);
    const SolvedState& after = window->session().solvedState();
    EXPECT_EQ(after.numSteps, before.numSteps);
    EXPECT_EQ(after.loFreq, before.loFreq);
    EXPECT_EQ(after.rfStepSize, before.rfStepSize);
    EXPECT_EQ(after.dispStart, before.dispStart);
    EXPECT_EQ(after.dispStop, before.dispStop);
    EXPECT_EQ(window->session().matrix().rfFreq, rfPoint);
    // The same pointer: the failed solve built no new analysis.
    EXPECT_EQ(window->session().analysis(), analysis);
    EXPECT_EQ(window->session().analysis()->nMax(), 6) << "the last solve's analysis";
    EXPECT_EQ(form().txtRFDisFreq->text(), "16.5 GHz");
}

// Only the LO power and conversion loss cases expect box text naming the field; the others expect
// the shared numeric message.
INSTANTIATE_TEST_SUITE_P(Solve, UnreadableInputTest,
    ::testing::Values(UnreadableCase{"LO frequency letters", "txtLOFreq", "abc", "txtLOFreq"},
                      UnreadableCase{"RF start empty", "txtRFStart", "", "txtRFStart"},
                      UnreadableCase{"RF stop half a number", "txtRFStop", "16.5x", "txtRFStop"},
                      UnreadableCase{"range start letters", "txtIFStart", "lo", "txtIFStart"},
                      UnreadableCase{"range stop empty", "txtIFStop", "", "txtIFStop"},
                      UnreadableCase{"RF power letters", "txtRFPower", "-5dBm", "txtRFPower"},
                      UnreadableCase{"LO power empty", "txtLOPower", "", "txtLOPower",
                                     "LO Power in Local Oscillator Input is not a number."},
                      UnreadableCase{"conversion loss empty", "txtConversionLoss", "", "txtConversionLoss",
                                     "Conversion Loss (db) in Mixer Parameters is not a number."}),
    test::CaseNamed{});

// Every solve passes the RF power's rule: its warning shows whichever field
// the focus was in. Clicked from txtRFPower, leaving the field runs the rule
// once and the solve once more; a click from code runs it once.
struct RFRuleCase {
    const char* name;
    const char* focusedBefore;
    bool mouse;
    // How many copies of the RF power warning are expected.
    std::size_t warnings;
};

class RFPowerRuleTest : public SolveTest, public ::testing::WithParamInterface<RFRuleCase> {};

TEST_P(RFPowerRuleTest, RunsWithEverySolve)
{
    const RFRuleCase& c = GetParam();
    // A power that reads as a number but that the rule warns about, so the solve still runs.
    form().txtRFPower->setText("4");
    focusOn(window->findChild<QWidget*>(c.focusedBefore));
    if (c.mouse)
        solve();
    else
        form().cmdCalculate->click();
    EXPECT_EQ(shownTexts(), std::vector<std::string>(c.warnings, rfWithin5dBMessage().text));
    EXPECT_TRUE(form().cmdCalculate->hasFocus());
    EXPECT_EQ(form().txtRFDisFreq->text(), "16.5 GHz") << "the warning is advisory";
}

INSTANTIATE_TEST_SUITE_P(Solve, RFPowerRuleTest,
    ::testing::Values(RFRuleCase{"mouse, from the LO frequency", "txtLOFreq", true, 1},
                      RFRuleCase{"mouse, from the RF power", "txtRFPower", true, 2},
                      RFRuleCase{"from code, focus in the RF power", "txtRFPower", false, 1}),
    test::CaseNamed{});

// The click that tries to leave a refused field does not solve as well.
TEST_F(SolveTest, AClickThatCannotLeaveAFieldDoesNotSolve)
{
    form().txtLOPower->setText("abc");
    focusOn(form().txtLOPower);
    // The press tries to move the focus out of the refused field; that raises the box and cancels
    // the click.
    solve();
    EXPECT_EQ(shownTexts(), std::vector<std::string>{numericCheckMessage().text});
    EXPECT_TRUE(form().txtLOPower->hasFocus());
    EXPECT_EQ(cellText(0, 1), "") << "no solve ran";
    // Sweep stays disabled, as it is before any solve.
    EXPECT_FALSE(form().cmdSweep->isEnabled());

    // Once the value reads, the same click solves, so the first refusal left nothing blocking
    // behind it.
    form().txtLOPower->setText("8");
    solve();
    EXPECT_EQ(cellText(0, 1), "0xLO");
}

// A Mixer Parameters figure that does not read refuses the power field's
// leave as a bad power does: one box, the field keeps the main window's focus
// while the figure takes the Mixer Parameters window's, and the click that
// tried to leave the field runs nothing.
struct MixerFaultCase {
    const char* name;
    const char* leaving;
    const char* figure;
};

class MixerFaultClickTest : public SolveTest, public ::testing::WithParamInterface<MixerFaultCase> {};

TEST_P(MixerFaultClickTest, OneBoxAndTheClickRunsNothing)
{
    const MixerFaultCase& c = GetParam();
    // A solve first, so the grid and the step pointer hold values to compare.
    solve();
    const std::vector<QString> grid = gridSnapshot();
    const QString pointer = form().lblStepPointer->text();
    MixerWindow& mixer = window->mixer().window();
    // An empty figure is unreadable, and no field of the main window changes.
    mixer.findChild<QLineEdit*>(c.figure)->setText("");
    QWidget* leaving = window->findChild<QWidget*>(c.leaving);
    // Both buttons must be stopped alike. Each pass activates the main window again, since the box
    // or the Mixer Parameters window may have taken that, and focusOn empties the sink, so each
    // button's box is counted alone.
    for (QPushButton* button : {form().cmdCalculate, form().cmdSingleStep}) {
        SCOPED_TRACE(button->objectName().toStdString());
        activate();
        focusOn(leaving);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(shownTexts().size(), 1u);
        EXPECT_EQ(gridSnapshot(), grid) << "no solve";
        EXPECT_EQ(form().lblStepPointer->text(), pointer) << "no step";
        // The refused field keeps the main window's focus.
        EXPECT_EQ(window->focusWidget(), leaving);
        ASSERT_NE(mixer.focusWidget(), nullptr);
        EXPECT_EQ(mixer.focusWidget()->objectName(), c.figure);
    }
}

INSTANTIATE_TEST_SUITE_P(Solve, MixerFaultClickTest,
    ::testing::Values(MixerFaultCase{"conversion loss, leaving the LO power", "txtLOPower", "txtConversionLoss"},
                      MixerFaultCase{"RF isolation, leaving the RF power", "txtRFPower", "txtRFIsolation"}),
    test::CaseNamed{});

} // namespace
} // namespace orvex
