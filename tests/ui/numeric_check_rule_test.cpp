/*
 * Tests the rule that runs when a frequency field is left. If the text is not a number, or is
 * beyond the single-precision range, the numeric-check box appears and the focus is held in the
 * field. A negative number shows the positive-values box and lets the focus go. Parameterised
 * tests cross every frequency field with every text case, and try moving by Tab and by click into
 * a field that is just as bad. Further tests cover lists beneath a refused field, seeding the
 * display stop from Marker 2, and a real modal box in place of the fixture's recording sink.
 */
#include "case_name.h"
#include "main_window_fixture.h"

#include "message_printer.h"
#include "messages.h"
#include "mixer_window.h"
#include "qt_message_sink.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWheelEvent>

#include <string>
#include <tuple>
#include <vector>

namespace orvex {
namespace {

// The fields the rule covers. OnlyMarker2Seeds walks the same list.
const char* const FrequencyFields[] = {"txtLOFreq",  "txtRFStart", "txtRFStop", "txtIFStart",
                                       "txtIFStop", "txtMarker1", "txtMarker2"};

class NumericCheckTest : public MainWindowTest {
protected:
    QLineEdit* field(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QWidget* focused() const { return window->focusWidget(); }
};

struct CheckCase {
    const char* name;
    const char* text;
    // The messages the sink must have recorded, in order; empty means no box at all.
    std::vector<Message> boxes;
    // True when the focus must still be in the field after the Tab.
    bool heldBack;
};

// The last two rows bracket the largest float, about 3.40282E+38: 3.4E+38 passes, while 1E+39 is
// refused like text. Negative rows warn but are never held back.
const CheckCase CheckCases[] = {
    {"a number", "12.5", {}, false},
    {"zero", "0", {}, false},
    {"blanks around a number", " 7 ", {}, false},
    {"an exponent", "1e3", {}, false},
    {"letters", "abc", {numericCheckMessage()}, true},
    {"a number with a unit", "12 GHz", {numericCheckMessage()}, true},
    {"empty", "", {numericCheckMessage()}, true},
    {"negative", "-3", {positiveValuesMessage()}, false},
    {"a negative fraction", "-0.001", {positiveValuesMessage()}, false},
    {"the largest single", "3.4E+38", {}, false},
    {"beyond the single range", "1E+39", {numericCheckMessage()}, true},
};

class LeavingAFieldTest : public NumericCheckTest,
                          public ::testing::WithParamInterface<std::tuple<const char*, CheckCase>> {};

TEST_P(LeavingAFieldTest, ChecksItsNumber)
{
    // name is the field taken from FrequencyFields, and c is the text case; Combine pairs every
    // field with every case.
    const auto& [name, c] = GetParam();
    QLineEdit* edit = field(name);
    focusOn(edit);
    edit->setText(QString::fromLatin1(c.text));

    tabOut();

    EXPECT_EQ(sink.shown, c.boxes);
    // The edit keeps the focus exactly when the case is held back.
    EXPECT_EQ(focused() == edit, c.heldBack);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << "the check never changes the text";
}

INSTANTIATE_TEST_SUITE_P(EveryFrequencyField, LeavingAFieldTest,
                         ::testing::Combine(::testing::ValuesIn(FrequencyFields), ::testing::ValuesIn(CheckCases)),
                         [](const auto& row) {
                             // Builds each test name from the field name, an underscore and the
                             // case name passed through caseName.
                             return std::string(std::get<0>(row.param)) + "_"
                                    + test::caseName(std::get<1>(row.param).name);
                         });

// The refusal and the focus sent back do not set off the check of the field
// the move was going to, even when that one is just as bad.
struct MoveCase {
    const char* name;
    bool byMouse;
};

class MoveToABadFieldTest : public NumericCheckTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveToABadFieldTest, ShowsOneBox)
{
    // RF Stop is made bad first, so that if its own check ran as the focus arrived, a second box
    // would appear.
    form().txtRFStop->setText("xyz");
    focusOn(form().txtRFStart);
    form().txtRFStart->setText("abc");

    if (GetParam().byMouse)
        QTest::mouseClick(form().txtRFStop, Qt::LeftButton);
    else
        tabOut();

    EXPECT_EQ(sink.shown, std::vector<Message>{numericCheckMessage()});
    EXPECT_EQ(focused(), form().txtRFStart);
    // focusWidget only gives the window's remembered focus child; hasFocus also requires real
    // keyboard focus, so both are checked.
    EXPECT_TRUE(form().txtRFStart->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(NumericCheck, MoveToABadFieldTest,
                         ::testing::Values(MoveCase{"Tab into RF Stop", false}, MoveCase{"click on RF Stop", true}),
                         test::CaseNamed{});

TEST_F(NumericCheckTest, ANegativeMarkerIsWarnedAboutAndKept)
{
    focusOn(form().txtMarker1);
    form().txtMarker1->setText("-3");
    tabOut();
    EXPECT_EQ(sink.shown, std::vector<Message>{positiveValuesMessage()});
    // Unlike a refused text, a negative value lets the Tab carry on to the next field.
    EXPECT_EQ(focused(), form().txtMarker2) << "the focus moves on";
    EXPECT_EQ(form().txtMarker1->text(), "-3");
}

// Once the field holds a number, it can be left.
TEST_F(NumericCheckTest, ARefusedFieldCanBeLeftOnceMended)
{
    focusOn(form().txtIFStop);
    form().txtIFStop->clear();
    // The first click is refused and shows the one box, and the focus stays in IF Stop.
    QTest::mouseClick(form().txtMarker1, Qt::LeftButton);
    ASSERT_EQ(focused(), form().txtIFStop);

    form().txtIFStop->setText("55");
    // The second click, after mending, passes with no further box, which is why exactly one
    // message is expected.
    QTest::mouseClick(form().txtMarker1, Qt::LeftButton);

    EXPECT_EQ(sink.shown, std::vector<Message>{numericCheckMessage()});
    EXPECT_EQ(focused(), form().txtMarker1);
}

// A wheel turn or a click on a list under a refused field does nothing but
// try to leave the field: the list neither turns nor opens (whose opening
// would try once more, a second box), so a new step count cannot slip past
// the rule that leaving the list runs.
TEST_F(NumericCheckTest, AListUnderARefusedFieldNeitherOpensNorTurns)
{
    // Solving first sets up the state that the later check on the single-step button is compared
    // against.
    solve();
    focusOn(form().txtMarker1);
    form().txtMarker1->setText("abc");
    tabOut();
    ASSERT_EQ(focused(), form().txtMarker1);

    const QPointF inside = QRectF(form().cboSteps->rect()).center();
    // One notch of the wheel (angle delta -120), delivered straight to the combo at its centre, as
    // if the pointer were over it.
    QWheelEvent turn(inside, form().cboSteps->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form().cboSteps, &turn);
    QTest::mouseClick(form().cboSteps, Qt::LeftButton);

    // The wheel adds no box of its own: the Tab and the click each add one.
    EXPECT_EQ(sink.shown, std::vector<Message>(2, numericCheckMessage())) << "one box for the Tab, one for the click";
    EXPECT_FALSE(form().cboSteps->view()->isVisible()) << "no list opened";
    // 10 is the step count before the wheel, unchanged because the turn was swallowed.
    EXPECT_EQ(form().cboSteps->currentText(), "10");
    EXPECT_EQ(focused(), form().txtMarker1);
    EXPECT_TRUE(form().cmdSingleStep->isEnabled()) << "nothing the matrix depends on changed";

    form().txtMarker1->setText("37"); // mended: the list works again
    QTest::mouseClick(form().cboSteps, Qt::LeftButton);
    EXPECT_TRUE(form().cboSteps->view()->isVisible());
    // Closes the popup so that it does not stay open past the test.
    form().cboSteps->hidePopup();
}

class DisplayRangeSeedTest : public NumericCheckTest {
protected:
    void leaveMarker2(const char* text)
    {
        focusOn(form().txtMarker2);
        form().txtMarker2->setText(QString::fromLatin1(text));
        tabOut();
    }
    float dispStop() const { return window->session().solvedState().dispStop; }
};

struct SeedCase {
    const char* name;
    bool solvedFirst;
    const char* ifStop;
    const char* marker2;
    float dispStop;
};

class SeedTest : public DisplayRangeSeedTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(SeedTest, LeavingMarker2SeedsAnUnsolvedStop)
{
    const SeedCase& c = GetParam();
    if (c.solvedFirst)
        solve();
    form().txtIFStop->setText(QString::fromLatin1(c.ifStop));
    // Setting the IF Stop text alone does not move dispStop: it is 50 after a solve and 0 before
    // one.
    ASSERT_EQ(dispStop(), c.solvedFirst ? 50.0f : 0.0f);

    leaveMarker2(c.marker2);

    EXPECT_EQ(dispStop(), c.dispStop);
}

// The rows show IF Stop read leniently ("45.5 GHz" gives 45.5, "GHz" gives 0). A refused marker
// seeds nothing, and a negative one still seeds. After a solve, the stored 50 is kept over the
// typed 60.
INSTANTIATE_TEST_SUITE_P(DisplayRangeSeed, SeedTest,
    ::testing::Values(SeedCase{"before any solve", false, "50", "40", 50.0f},
                      SeedCase{"the stop read leniently", false, "45.5 GHz", "40", 45.5f},
                      SeedCase{"a stop with no number reads 0", false, "GHz", "40", 0.0f},
                      SeedCase{"a negative marker is still a number", false, "50", "-3", 50.0f},
                      SeedCase{"a marker that is not a number", false, "50", "abc", 0.0f},
                      SeedCase{"after a solve the stored stop stays", true, "60", "40", 50.0f}),
    test::CaseNamed{});

TEST_F(DisplayRangeSeedTest, OnlyMarker2Seeds)
{
    // Leaving every other field with its current text must leave dispStop at 0.
    for (const char* name : FrequencyFields) {
        if (std::string(name) == "txtMarker2")
            continue;
        SCOPED_TRACE(name);
        focusOn(field(name));
        tabOut();
        EXPECT_EQ(dispStop(), 0.0f);
    }
}

// A real box takes the activation from the window while it is open and does
// not give it back under the offscreen platform; neither may count as
// leaving a field.
class RealBoxSink : public MessageSink {
public:
    // Records the message, builds a box with no parent, and queues a zero-delay Ok click that runs
    // inside exec's event loop. It then reads the answer from the closed box.
    MessageAnswer show(const Message& message) override
    {
        shown.push_back(message);
        const auto box = buildMessageBox(message, nullptr);
        // box is captured by reference; the click runs during exec, while box is still alive.
        QTimer::singleShot(0, box.get(), [&box] { box->button(QMessageBox::Ok)->click(); });
        box->exec();
        return answerOf(*box);
    }
    std::vector<Message> shown;
};

TEST(NumericCheckRealBox, OneBoxAndTheFocusBack)
{
    RealBoxSink boxes;
    // The window is built around this sink directly rather than through the fixture, so a real box
    // is shown.
    MainWindow window(boxes);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    MainForm& form = window.form();
    form.txtRFStop->setText("xyz");
    form.txtRFStart->setFocus(Qt::OtherFocusReason);
    form.txtRFStart->setText("abc");

    QTest::keyClick(form.txtRFStart, Qt::Key_Tab);
    // Activation is restored by hand because hasFocus below needs the window active again.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Exactly one box appears, even though the box took the activation and RF Stop, where the Tab
    // was heading, is bad too.
    EXPECT_EQ(boxes.shown, std::vector<Message>{numericCheckMessage()});
    EXPECT_TRUE(form.txtRFStart->hasFocus());
}

} // namespace
} // namespace orvex
