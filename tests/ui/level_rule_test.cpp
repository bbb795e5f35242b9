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
        focusOn(powerField(lo));
        tabOut();
    }
};

TEST_F(LevelRuleTest, StartValuesLevelTheLines)
{
    for (const bool lo : {true, false}) {
        SCOPED_TRACE(lo ? "leaving LO power" : "leaving RF power");
        SetUp();
        const float reference = lineY1("Spurs1x1");
        leavePower(lo);

        EXPECT_TRUE(sink.shown.empty());
        struct Case {
            const char* line;
            float y1;
        };
        const Case cases[] = {
            {"Spurs0x1", 444}, {"Spurs1x0", 288}, {"Spurs6x0", 708}, {"Spur3x1", 360},
            {"Spurs3x1", 360}, {"Spurs0x4", 1308}, {"Spurs6x5", 1284}, {"Spur6x5", 1284},
        };
        for (const Case& c : cases)
            EXPECT_FLOAT_EQ(lineY1(c.line), c.y1) << c.line;
        EXPECT_EQ(lineY1("Spurs1x1"), reference) << "the 0 dB reference never moves";
        EXPECT_EQ(lineY1("Spur1x1"), reference);
        TearDown();
    }
}

TEST_F(LevelRuleTest, WarningsInTheirOrderAndOnlyForTheirField)
{
    struct Case {
        const char* name;
        bool leaveLO;
        const char* loPower;
        const char* rfPower;
        std::vector<std::string> boxes;
    };
    const std::string within = rfWithin5dBMessage().text;
    const std::string below = loBelowZeroMessage().text;
    const Case cases[] = {
        {"LO -0.5 / RF -5, leaving LO", true, "-0.5", "-5", {within, below}},
        {"LO -0.5 / RF -5, leaving RF", false, "-0.5", "-5", {within}},
        {"LO 0 / RF -5: exactly 5 dB apart", true, "0", "-5", {}},
        {"RF above LO", false, "8", "10", {within}},
        {"LO -1 / RF -20: only below zero", true, "-1", "-20", {below}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        form().txtLOPower->setText(c.loPower);
        form().txtRFPower->setText(c.rfPower);
        const float before = lineY1("Spurs0x2");
        leavePower(c.leaveLO);
        EXPECT_EQ(shownTexts(), c.boxes);
        EXPECT_NE(lineY1("Spurs0x2"), before) << "advisory: the lines move all the same";
        TearDown();
    }
    EXPECT_EQ(rfWithin5dBMessage().title, "Warning Only");
}

// A number the levels need is missing: one "Numeric Check" box, no warning,
// no line moved, no state changed.
TEST_F(LevelRuleTest, AMissingNumberChangesNothing)
{
    struct Case {
        const char* name;
        bool leaveLO;
        const char* loPower;
        const char* rfPower;
        const char* convLoss;
        const char* focusedAfter; // "" where the Tab would have taken it
    };
    const Case cases[] = {
        {"LO letters, leaving LO", true, "abc", "-5.0", "8", "txtLOPower"},
        {"LO empty, leaving LO", true, "", "-5.0", "8", "txtLOPower"},
        {"RF letters, leaving RF", false, "8", "x", "8", "txtRFPower"},
        {"RF bad, leaving LO", true, "-0.5", "--5", "8", "txtRFPower"},
        {"LO bad, leaving RF", false, "8dB", "-5.0", "8", "txtLOPower"},
        {"conversion loss empty", true, "-0.5", "-5.0", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (*c.convLoss != '8')
            typeInto("txtConversionLoss", c.convLoss);
        form().txtLOPower->setText(c.loPower);
        form().txtRFPower->setText(c.rfPower);
        const auto tops = allLineTops();

        leavePower(c.leaveLO);

        EXPECT_EQ(sink.shown, std::vector<Message>{numericCheckMessage()});
        EXPECT_EQ(allLineTops(), tops);
        EXPECT_EQ(window->state().convLoss, 8.0f);
        EXPECT_EQ(window->state().loIsolation, 25.0f);
        const QString expected = *c.focusedAfter ? c.focusedAfter : (c.leaveLO ? "cboLOHar" : "cboRFHar");
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
        TearDown();
    }
}

// The box of one field and the focus sent back to it do not set off the rule
// of the field the click was going to.
TEST_F(LevelRuleTest, OneBoxWhenTheClickGoesToTheOtherBadField)
{
    form().txtLOPower->setText("abc");
    form().txtRFPower->setText("x");
    focusOn(form().txtLOPower);
    QTest::mouseClick(form().txtRFPower, Qt::LeftButton);
    EXPECT_EQ(sink.shown.size(), 1u);
    EXPECT_TRUE(form().txtLOPower->hasFocus());
}

TEST_F(LevelRuleTest, ConversionLossTakesEffectAtTheNextLeave)
{
    typeInto("txtConversionLoss", "10");
    EXPECT_FLOAT_EQ(lineY1("Spurs1x0"), 240) << "typing moves no line";

    leavePower(true);
    EXPECT_FLOAT_EQ(lineY1("Spurs1x0"), 264) << "1 x 0 rises 2 dB";
    EXPECT_FLOAT_EQ(lineY1("Spurs0x1"), 420) << "0 x 1 rises 2 dB";
    EXPECT_FLOAT_EQ(lineY1("Spurs0x2"), 996) << "M >= 2 does not depend on it";
    EXPECT_EQ(window->state().convLoss, 10.0f);
}

} // namespace
} // namespace orvex
