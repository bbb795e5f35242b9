#include "analyzer_commands_fixture.h"

#include "button_keys.h"
#include "help_viewer.h"
#include "mixer_window.h"
#include "single_window.h"
#include "messages.h"

#include <QKeySequence>

#include <functional>

namespace orvex {
namespace {

class ButtonKeysTest : public AnalyzerCommandsTest {
protected:
    // What an action leaves behind, to compare a key with a click.
    struct Outcome {
        std::vector<std::string> boxes;
        std::vector<QString> grid;
        QString stepPointer;
        QString rfReadout;
        QString focused;
        float spur2x1 = 0;
        bool sweepEnabled = false;

        bool operator==(const Outcome&) const = default;
    };

    Outcome outcome() const
    {
        QWidget* focus = QApplication::focusWidget();
        return {shownTexts(),       gridSnapshot(),  stepPointer(), rfReadout(), focus ? focus->objectName() : "",
                line("Spur2x1").x1(), form().cmdSweep->isEnabled()};
    }

    void pressKey(const QKeySequence& key)
    {
        const QKeyCombination combination = key[0];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    }
};

struct KeyCase {
    const char* name;
    QPushButton* MainForm::*button;
    QKeySequence key;
    bool solveFirst;
    const char* badField; // a field left holding letters, or null
    const char* focusIn;  // where the focus is when the key is pressed
};

// Each key against a click of its button, from a fresh window each time: the
// same boxes, grid, step, screen, focus and button states.
TEST_F(ButtonKeysTest, EachKeyActsAsAClickOfItsButton)
{
    const KeyCase cases[] = {
        {"F5 solves", &MainForm::cmdCalculate, QKeySequence(Qt::Key_F5), false, nullptr, "txtLOFreq"},
        {"Ctrl+Right steps on, from a text field", &MainForm::cmdSingleStep,
         QKeySequence(Qt::ControlModifier | Qt::Key_Right), true, nullptr, "txtMarker1"},
        {"Ctrl+Left steps back, from a list", &MainForm::cmdSTEPBACK, QKeySequence(Qt::ControlModifier | Qt::Key_Left),
         true, nullptr, "cboSteps"},
        {"F6 sweeps", &MainForm::cmdSweep, QKeySequence(Qt::Key_F6), true, nullptr, "txtLOPower"},
        {"a disabled button's key does nothing", &MainForm::cmdSingleStep,
         QKeySequence(Qt::ControlModifier | Qt::Key_Right), false, nullptr, "txtMarker1"},
        {"F5 leaving a field that refuses", &MainForm::cmdCalculate, QKeySequence(Qt::Key_F5), false, "txtRFStart",
         "txtRFStart"},
        {"Ctrl+Right leaving a field that refuses", &MainForm::cmdSingleStep,
         QKeySequence(Qt::ControlModifier | Qt::Key_Right), true, "txtMarker2", "txtMarker2"},
        {"F6 leaving a power field that refuses", &MainForm::cmdSweep, QKeySequence(Qt::Key_F6), true, "txtRFPower",
         "txtRFPower"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome results[2];
        for (const bool byKey : {false, true}) {
            SetUp();
            useInstantClock();
            if (c.solveFirst)
                solve();
            if (c.badField)
                window->findChild<QLineEdit*>(c.badField)->setText("abc");
            focusOn(window->findChild<QWidget*>(c.focusIn));
            if (byKey)
                pressKey(c.key);
            else
                QTest::mouseClick(form().*c.button, Qt::LeftButton);
            QApplication::processEvents();
            results[byKey] = outcome();
            EXPECT_EQ(window->keys().keyOf(form().*c.button), c.key);
            TearDown();
        }
        EXPECT_EQ(results[1], results[0]);
        if (c.badField) {
            EXPECT_EQ(results[1].boxes, std::vector<std::string>{numericCheckMessage().text});
            EXPECT_EQ(results[1].focused, c.badField);
        }
    }
}

TEST_F(ButtonKeysTest, ToolTipsNameTheKeys)
{
    EXPECT_TRUE(form().cmdCalculate->toolTip().contains("(F5)"));
    EXPECT_TRUE(form().cmdSingleStep->toolTip().contains("(Ctrl+Right)"));
    EXPECT_TRUE(form().cmdSTEPBACK->toolTip().contains("(Ctrl+Left)"));
    EXPECT_TRUE(form().cmdSweep->toolTip().contains("(F6)"));
    EXPECT_TRUE(form().cmdSweep->toolTip().contains("Esc"));
}

// A field keeps its word moves while stepping is disabled.
TEST_F(ButtonKeysTest, FieldsMoveByWordsWhileSteppingIsDisabled)
{
    form().txtMarker1->setText("37 GHz");
    focusOn(form().txtMarker1);
    form().txtMarker1->setCursorPosition(0);
    QTest::keyClick(form().txtMarker1, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(form().txtMarker1->cursorPosition(), 0);
    EXPECT_TRUE(form().txtMarker1->hasFocus());
}

// A field that refused to be left holds the focus to be mended: there the
// keys move by words, and its box does not come back at each press.
TEST_F(ButtonKeysTest, ARefusedFieldKeepsCtrlArrowsForWords)
{
    struct Case {
        const char* field;
        Qt::Key key;
        int from;
        int to;
    };
    const Case cases[] = {{"txtMarker1", Qt::Key_Left, 7, 4},
                          {"txtMarker1", Qt::Key_Right, 0, 4},
                          {"txtRFPower", Qt::Key_Left, 7, 4},
                          {"txtRFPower", Qt::Key_Right, 0, 4}};
    solve();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + (c.key == Qt::Key_Left ? " Ctrl+Left" : " Ctrl+Right"));
        auto* field = window->findChild<QLineEdit*>(c.field);
        const QString before = field->text();
        field->setText("abc def");
        focusOn(field);
        tabOut();
        ASSERT_EQ(shownTexts(), std::vector<std::string>{numericCheckMessage().text});
        ASSERT_TRUE(field->hasFocus());
        sink.shown.clear();
        field->setCursorPosition(c.from);
        QTest::keyClick(field, c.key, Qt::ControlModifier);
        EXPECT_TRUE(shownTexts().empty());
        EXPECT_EQ(field->cursorPosition(), c.to);
        EXPECT_EQ(stepPointer(), "0") << "no step";
        field->setText(before);
        tabOut();
    }
}

// The title box keeps the keys for moving by words.
TEST_F(ButtonKeysTest, TheTitleBoxKeepsCtrlArrowsForWords)
{
    solve();
    form().chkUSERAREA->click();
    form().txtUSERAREA->setText("TITLE: one two");
    focusOn(form().txtUSERAREA);
    form().txtUSERAREA->setCursorPosition(0);
    QTest::keyClick(form().txtUSERAREA, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_GT(form().txtUSERAREA->cursorPosition(), 0);
    EXPECT_EQ(stepPointer(), "0") << "no step";
}

// The Mixer Parameters window is the main window's tool window, where Qt
// keeps the main window's shortcuts live. F1 opens the help there as
// anywhere; the button keys do nothing, since from there they could not leave
// the main window's field and run its rule.
TEST_F(ButtonKeysTest, FromTheMixerWindowF1HelpsAndTheButtonKeysWait)
{
    singleWindow<HelpViewer>().close();
    useInstantClock();
    solve();
    focusOn(form().txtLOPower);
    form().txtLOPower->setText("-1");
    window->mixer().show();
    MixerWindow& mixer = window->mixer().window();
    mixer.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &mixer; }));
    QWidget* field = mixer.findChild<QLineEdit*>("txtConversionLoss");
    field->setFocus(Qt::OtherFocusReason);
    const Outcome before = outcome();

    for (const Qt::Key key : {Qt::Key_F5, Qt::Key_F6}) {
        QTest::keyClick(field, key);
        EXPECT_EQ(outcome(), before) << "no solve, no sweep, no box";
    }
    EXPECT_EQ(window->focusWidget(), form().txtLOPower) << "the field was not left";

    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_NE(singleWindow<HelpViewer>().openWindow(), nullptr);
    EXPECT_TRUE(sink.shown.empty());
    singleWindow<HelpViewer>().close();
}

} // namespace
} // namespace orvex
