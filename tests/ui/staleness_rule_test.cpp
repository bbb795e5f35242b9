/*
 * Checks which edits after a solve disable the three stepping buttons (Sweep, "+" and "-") and
 * which leave them enabled. Each EditCase applies one edit to the window through the helpers
 * StalenessTest makes public, and the parameterized test expects the three buttons all off or all
 * still on. Every case starts from the enabled state that SetUp asserts after its solve. Two
 * further tests pin down the order in which the buttons are disabled and check that the next solve
 * enables them again.
 */
#include "case_name.h"
#include "main_window_fixture.h"

#include "mixer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace orvex {
namespace {

// Each case starts solved, so the stepping buttons are enabled.
class StalenessTest : public MainWindowTest {
public:
    // The edits of the table below act on the window through these.
    using MainWindowTest::focusOn;
    using MainWindowTest::form;
    using MainWindowTest::tabOut;

    // Types one more digit at the end of the field.
    static void typeDigit(QLineEdit* field)
    {
        // Moves the caret to the end without selecting, so the key click appends a digit instead
        // of replacing a selection.
        field->end(false);
        QTest::keyClick(field, Qt::Key_5);
    }

protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The solve enables stepping; the assertion stops the test here if it did not, so each
        // case really measures a change from the enabled state.
        solve();
        ASSERT_EQ(steppingEnabled(), (std::vector<bool>{true, true, true}));
    }

    std::vector<bool> steppingEnabled() const
    {
        // The order Sweep, "+", "-" is the order every expected vector in these tests uses.
        return {form().cmdSweep->isEnabled(), form().cmdSingleStep->isEnabled(), form().cmdSTEPBACK->isEnabled()};
    }
};

struct EditCase {
    const char* name;
    std::function<void(StalenessTest&)> edit;
    // True when the edit must turn all three stepping buttons off; false when all three must stay
    // on.
    bool disables;
};

// Gives the control the focus and tabs out, so its leave handling runs even though its value is
// unchanged.
void leave(StalenessTest& t, QWidget* control)
{
    t.focusOn(control);
    t.tabOut();
}

class EditTest : public StalenessTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditTest, DisablesSteppingOnlyForAnInputOfTheMatrix)
{
    GetParam().edit(*this);
    // The buttons never split: all three must match the case.
    const bool on = !GetParam().disables;
    EXPECT_EQ(steppingEnabled(), (std::vector<bool>{on, on, on}));
}

using T = StalenessTest;
// Leaving cboSteps disables stepping, but only choosing other steps without leaving does not;
// leaving cboLOHar or a marker disables nothing.
const EditCase EditCases[] = {
    {"typing in txtLOFreq", [](T& f) { T::typeDigit(f.form().txtLOFreq); }, true},
    {"typing in txtRFStart", [](T& f) { T::typeDigit(f.form().txtRFStart); }, true},
    {"the program writing txtRFStop", [](T& f) { f.form().txtRFStop->setText("17"); }, true},
    {"typing in txtIFStart", [](T& f) { T::typeDigit(f.form().txtIFStart); }, true},
    {"the program writing txtIFStop", [](T& f) { f.form().txtIFStop->setText("55"); }, true},
    {"emptying txtLOFreq", [](T& f) { f.form().txtLOFreq->clear(); }, true},
    {"leaving cboSteps unchanged", [](T& f) { leave(f, f.form().cboSteps); }, true},
    {"typing in txtMarker1", [](T& f) { T::typeDigit(f.form().txtMarker1); }, false},
    {"typing in txtMarker2", [](T& f) { T::typeDigit(f.form().txtMarker2); }, false},
    {"typing in txtLOPower", [](T& f) { T::typeDigit(f.form().txtLOPower); }, false},
    {"typing in txtRFPower", [](T& f) { T::typeDigit(f.form().txtRFPower); }, false},
    {"choosing another LO harmonic", [](T& f) { f.form().cboLOHar->setCurrentIndex(2); }, false},
    {"choosing another RF harmonic", [](T& f) { f.form().cboRFHar->setCurrentIndex(2); }, false},
    {"choosing another sweep speed", [](T& f) { f.form().cboSweepSpeed->setCurrentIndex(2); }, false},
    {"choosing other steps without leaving", [](T& f) { f.form().cboSteps->setCurrentIndex(2); }, false},
    {"leaving cboLOHar", [](T& f) { leave(f, f.form().cboLOHar); }, false},
    {"leaving a marker", [](T& f) { leave(f, f.form().txtMarker1); }, false},
    {"ticking 1 Sweep", [](T& f) { QTest::mouseClick(f.form().chkSingle, Qt::LeftButton); }, false},
    {"ticking SUM ONLY", [](T& f) { QTest::mouseClick(f.form().chkSUMONLY, Qt::LeftButton); }, false},
    {"ticking the title box", [](T& f) { QTest::mouseClick(f.form().chkUSERAREA, Qt::LeftButton); }, false},
};

INSTANTIATE_TEST_SUITE_P(Staleness, EditTest, ::testing::ValuesIn(EditCases), test::CaseNamed{});

TEST_F(StalenessTest, SweepThenPlusThenMinus)
{
    struct Order : QObject {
        std::vector<std::string> disabled;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // EnabledChange arrives after the state has changed, so isEnabled already reads the
            // new state and only a switch to disabled is recorded.
            if (event->type() == QEvent::EnabledChange && !static_cast<QWidget*>(watched)->isEnabled())
                disabled.push_back(watched->objectName().toStdString());
            // Returning false lets each event reach the button as usual; the filter only watches.
            return false;
        }
    } order;
    for (QWidget* button : {form().cmdSTEPBACK, form().cmdSingleStep, form().cmdSweep})
        button->installEventFilter(&order);

    // A text the program writes, not typing, is enough to disable the buttons.
    form().txtRFStart->setText("13");

    EXPECT_EQ(order.disabled, (std::vector<std::string>{"cmdSweep", "cmdSingleStep", "cmdSTEPBACK"}));
}

TEST_F(StalenessTest, TheNextSolveEnablesSteppingAgain)
{
    // Writing txtRFStop disables stepping; the solve that follows must enable all three again.
    form().txtRFStop->setText("17");
    solve();
    EXPECT_EQ(steppingEnabled(), (std::vector<bool>{true, true, true}));
}

} // namespace
} // namespace orvex
