/*
 * Checks the level rule that runs when the LO or RF power field is left by Tab: where the spur
 * lines stand afterwards, which advisory warnings are shown and in what order, and what happens
 * when a number it needs does not parse. Three parameterised suites, named per case by
 * `test::CaseNamed`, run each check for leaving either field. Every leave goes through
 * `leavePower`, so the rule always sees a Tab. Two more tests check that a click into a second bad
 * field gives only one box, and that a new conversion loss takes effect only at the next leave.
 */
#include "case_name.h"
#include "main_window_fixture.h"

#include "messages.h"
#include "mixer_access.h"
#include "mixer_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

namespace orvex {
namespace {

class LevelRuleTest : public MainWindowTest {
protected:
    QLineEdit* powerField(bool lo) const { return lo ? form().txtLOPower : form().txtRFPower; }

    // Leaves the LO or the RF power field by Tab.
    void leavePower(bool lo)
    {
        // Tab is a leaving move, so tabbing out triggers the rule, as a user's Tab would.
        focusOn(powerField(lo));
        tabOut();
    }
};

struct LeaveCase {
    const char* name;
    bool leaveLO;
};

class StartValuesTest : public LevelRuleTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(StartValuesTest, LevelTheLines)
{
    // Read before the leave, to show that releveling leaves the 0 dB reference where it was.
    const float reference = lineY1("Spurs1x1");
    leavePower(GetParam().leaveLO);

    EXPECT_TRUE(sink.shown.empty());
    struct Case {
        const char* line;
        float y1;
    };
    // Line tops after a leave with the start values; pairs such as Spurs3x1 and Spur3x1 share a
    // height.
    const Case cases[] = {
        {"Spurs0x1", 444}, {"Spurs1x0", 288}, {"Spurs6x0", 708}, {"Spur3x1", 360},
        {"Spurs3x1", 360}, {"Spurs0x4", 1308}, {"Spurs6x5", 1284}, {"Spur6x5", 1284},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lineY1(c.line), c.y1) << c.line;
    EXPECT_EQ(lineY1("Spurs1x1"), reference) << "the 0 dB reference never moves";
    EXPECT_EQ(lineY1("Spur1x1"), reference);
}

// Each start-value check runs once for leaving the LO field and once for the RF field.
INSTANTIATE_TEST_SUITE_P(LevelRule, StartValuesTest,
                         ::testing::Values(LeaveCase{"leaving LO power", true}, LeaveCase{"leaving RF power", false}),
                         test::CaseNamed{});

struct WarningCase {
    const char* name;
    bool leaveLO;
    const char* loPower;
    const char* rfPower;
    // Texts of the boxes expected, in the order they must be shown.
    std::vector<std::string> boxes;
};

class WarningsTest : public LevelRuleTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(WarningsTest, InTheirOrderAndOnlyForTheirField)
{
    const WarningCase& c = GetParam();
    form().txtLOPower->setText(c.loPower);
    form().txtRFPower->setText(c.rfPower);
    const float before = lineY1("Spurs0x2");
    leavePower(c.leaveLO);
    EXPECT_EQ(shownTexts(), c.boxes);
    // The warnings only advise, so the lines are releveled anyway.
    EXPECT_NE(lineY1("Spurs0x2"), before) << "advisory: the lines move all the same";
    EXPECT_EQ(rfWithin5dBMessage().title, "Warning Only");
}

// Read once at start-up so the case table below can list the expected texts.
const std::string Within = rfWithin5dBMessage().text;
const std::string Below = loBelowZeroMessage().text;

// The LO-below-zero warning comes only when the LO field is left, and after the within-5-dB one;
// LO 0 with RF -5 gives none, so exactly 5 dB apart is not within and 0 is not below zero.
INSTANTIATE_TEST_SUITE_P(LevelRule, WarningsTest,
    ::testing::Values(WarningCase{"LO -0.5 / RF -5, leaving LO", true, "-0.5", "-5", {Within, Below}},
                      WarningCase{"LO -0.5 / RF -5, leaving RF", false, "-0.5", "-5", {Within}},
                      WarningCase{"LO 0 / RF -5: exactly 5 dB apart", true, "0", "-5", {}},
                      WarningCase{"RF above LO", false, "8", "10", {Within}},
                      WarningCase{"LO -1 / RF -20: only below zero", true, "-1", "-20", {Below}}),
    test::CaseNamed{});

// A number the levels need is missing: one "Numeric Check" box, no warning,
// no line moved, no state changed.
struct MissingCase {
    const char* name;
    bool leaveLO;
    const char* loPower;
    const char* rfPower;
    const char* convLoss;
    const char* focusedAfter; // "" where the Tab would have taken it
};

class MissingNumberTest : public LevelRuleTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingNumberTest, ChangesNothing)
{
    const MissingCase& c = GetParam();
    // The field starts at 8, so it is typed only for other values; the empty text is typed too,
    // since its first character is not '8'.
    if (*c.convLoss != '8')
        typeInto("txtConversionLoss", c.convLoss);
    form().txtLOPower->setText(c.loPower);
    form().txtRFPower->setText(c.rfPower);
    // Snapshot of every line top, which must be unchanged after the failed leave.
    const auto tops = allLineTops();

    leavePower(c.leaveLO);

    EXPECT_EQ(sink.shown, std::vector<Message>{numericCheckMessage()});
    EXPECT_EQ(allLineTops(), tops);
    // Session values keep their start values, even when the conversion loss field was emptied.
    EXPECT_EQ(window->session().convLoss(), 8.0f);
    EXPECT_EQ(window->session().loIsolation(), 25.0f);
    EXPECT_FALSE(window->session().levels().at(1, 0).has_value()) << "no relevel";
    // The focus goes back to the field that failed to parse, which need not be the one left; with
    // both power fields good it stays where the Tab took it.
    const QString expected = *c.focusedAfter ? c.focusedAfter : (c.leaveLO ? "cboLOHar" : "cboRFHar");
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
}

INSTANTIATE_TEST_SUITE_P(LevelRule, MissingNumberTest,
    ::testing::Values(MissingCase{"LO letters, leaving LO", true, "abc", "-5.0", "8", "txtLOPower"},
                      MissingCase{"LO empty, leaving LO", true, "", "-5.0", "8", "txtLOPower"},
                      MissingCase{"RF letters, leaving RF", false, "8", "x", "8", "txtRFPower"},
                      MissingCase{"RF bad, leaving LO", true, "-0.5", "--5", "8", "txtRFPower"},
                      MissingCase{"LO bad, leaving RF", false, "8dB", "-5.0", "8", "txtLOPower"},
                      MissingCase{"conversion loss empty", true, "-0.5", "-5.0", "", ""}),
    test::CaseNamed{});

// The box of one field and the focus sent back to it do not set off the rule
// of the field the click was going to.
TEST_F(LevelRuleTest, OneBoxWhenTheClickGoesToTheOtherBadField)
{
    form().txtLOPower->setText("abc");
    form().txtRFPower->setText("x");
    focusOn(form().txtLOPower);
    QTest::mouseClick(form().txtRFPower, Qt::LeftButton);
    // Only the box for the field being left is shown; the focus sent back to it is not a leave of
    // txtRFPower.
    EXPECT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(form().txtLOPower->hasFocus());
}

TEST_F(LevelRuleTest, ConversionLossTakesEffectAtTheNextLeave)
{
    typeInto("txtConversionLoss", "10");
    // Conversion loss is read only when a power field is left.
    EXPECT_FLOAT_EQ(lineY1("Spurs1x0"), 240) << "typing moves no line";

    leavePower(true);
    // Against the start-value suite, loss 8 to 10 moves 1 x 0 from 288 to 264 and 0 x 1 from 444
    // to 420: 24 for 2 dB each.
    EXPECT_FLOAT_EQ(lineY1("Spurs1x0"), 264) << "1 x 0 rises 2 dB";
    EXPECT_FLOAT_EQ(lineY1("Spurs0x1"), 420) << "0 x 1 rises 2 dB";
    EXPECT_FLOAT_EQ(lineY1("Spurs0x2"), 996) << "M >= 2 does not depend on it";
    EXPECT_EQ(window->session().convLoss(), 10.0f);
}

} // namespace
} // namespace orvex
