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
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        solve();
        ASSERT_EQ(steppingEnabled(), (std::vector<bool>{true, true, true}));
    }

    std::vector<bool> steppingEnabled() const
    {
        return {form().cmdSweep->isEnabled(), form().cmdSingleStep->isEnabled(), form().cmdSTEPBACK->isEnabled()};
    }

    // Types one more digit at the end of the field.
    static void typeDigit(QLineEdit* field)
    {
        field->end(false);
        QTest::keyClick(field, Qt::Key_5);
    }
};

TEST_F(StalenessTest, OnlyTheInputsOfTheMatrixDisableStepping)
{
    struct Case {
        const char* name;
        std::function<void(MainForm&)> edit;
        bool disables;
    };
    const Case cases[] = {
        {"typing in txtLOFreq", [](MainForm& f) { typeDigit(f.txtLOFreq); }, true},
        {"typing in txtRFStart", [](MainForm& f) { typeDigit(f.txtRFStart); }, true},
        {"the program writing txtRFStop", [](MainForm& f) { f.txtRFStop->setText("17"); }, true},
        {"typing in txtIFStart", [](MainForm& f) { typeDigit(f.txtIFStart); }, true},
        {"the program writing txtIFStop", [](MainForm& f) { f.txtIFStop->setText("55"); }, true},
        {"emptying txtLOFreq", [](MainForm& f) { f.txtLOFreq->clear(); }, true},
        {"leaving cboSteps unchanged",
         [this](MainForm& f) {
             focusOn(f.cboSteps);
             tabOut();
         },
         true},
        {"typing in txtMarker1", [](MainForm& f) { typeDigit(f.txtMarker1); }, false},
        {"typing in txtMarker2", [](MainForm& f) { typeDigit(f.txtMarker2); }, false},
        {"typing in txtLOPower", [](MainForm& f) { typeDigit(f.txtLOPower); }, false},
        {"typing in txtRFPower", [](MainForm& f) { typeDigit(f.txtRFPower); }, false},
        {"choosing another LO harmonic", [](MainForm& f) { f.cboLOHar->setCurrentIndex(2); }, false},
        {"choosing another RF harmonic", [](MainForm& f) { f.cboRFHar->setCurrentIndex(2); }, false},
        {"choosing another sweep speed", [](MainForm& f) { f.cboSweepSpeed->setCurrentIndex(2); }, false},
        {"choosing other steps without leaving", [](MainForm& f) { f.cboSteps->setCurrentIndex(2); }, false},
        {"leaving cboLOHar",
         [this](MainForm& f) {
             focusOn(f.cboLOHar);
             tabOut();
         },
         false},
        {"leaving a marker",
         [this](MainForm& f) {
             focusOn(f.txtMarker1);
             tabOut();
         },
         false},
        {"ticking 1 Sweep", [](MainForm& f) { QTest::mouseClick(f.chkSingle, Qt::LeftButton); }, false},
        {"ticking SUM ONLY", [](MainForm& f) { QTest::mouseClick(f.chkSUMONLY, Qt::LeftButton); }, false},
        {"ticking the title box", [](MainForm& f) { QTest::mouseClick(f.chkUSERAREA, Qt::LeftButton); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.edit(form());
        const bool on = !c.disables;
        EXPECT_EQ(steppingEnabled(), (std::vector<bool>{on, on, on}));
        TearDown();
    }
}

TEST_F(StalenessTest, SweepThenPlusThenMinus)
{
    struct Order : QObject {
        std::vector<std::string> disabled;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::EnabledChange && !static_cast<QWidget*>(watched)->isEnabled())
                disabled.push_back(watched->objectName().toStdString());
            return false;
        }
    } order;
    for (QWidget* button : {form().cmdSTEPBACK, form().cmdSingleStep, form().cmdSweep})
        button->installEventFilter(&order);

    form().txtRFStart->setText("13");

    EXPECT_EQ(order.disabled, (std::vector<std::string>{"cmdSweep", "cmdSingleStep", "cmdSTEPBACK"}));
}

TEST_F(StalenessTest, TheNextSolveEnablesSteppingAgain)
{
    form().txtRFStop->setText("17");
    solve();
    EXPECT_EQ(steppingEnabled(), (std::vector<bool>{true, true, true}));
}

} // namespace
} // namespace orvex
