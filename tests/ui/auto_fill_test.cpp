/*
 * Checks the main window's double-click fill of its frequency fields. Each case sets all seven
 * texts, gives focus to one field, double-clicks it and compares every text afterwards, along with
 * any message boxes shown. FillCases hold the expected texts; RefusedCases expect the
 * numeric-check box and unchanged texts. The staleness cases solve first and check whether a fill
 * disables stepping. Two more tests cover a double-click while a refused field holds the focus,
 * and the scroll position of a long filled number.
 */
#include "case_name.h"
#include "main_window_fixture.h"

#include "message_printer.h"
#include "messages.h"
#include "mixer_window.h"

#include <QLineEdit>
#include <QPushButton>

#include <string>
#include <vector>

namespace orvex {
namespace {

// The six fields a double-click fills, and the LO they are combined with.
struct Fields {
    const char* lo;
    const char* rfStart;
    const char* rfStop;
    const char* marker1;
    const char* marker2;
    const char* ifStart;
    const char* ifStop;
};

class AutoFillTest : public MainWindowTest {
protected:
    void type(const Fields& in)
    {
        MainForm& f = form();
        // setText changes the texts directly, without key events or the checks run on leaving a
        // field.
        f.txtLOFreq->setText(in.lo);
        f.txtRFStart->setText(in.rfStart);
        f.txtRFStop->setText(in.rfStop);
        f.txtMarker1->setText(in.marker1);
        f.txtMarker2->setText(in.marker2);
        f.txtIFStart->setText(in.ifStart);
        f.txtIFStop->setText(in.ifStop);
    }

    std::vector<QString> texts() const
    {
        const MainForm& f = form();
        // Same order as the static overload, so the two vectors compare field by field.
        return {f.txtLOFreq->text(),  f.txtRFStart->text(), f.txtRFStop->text(), f.txtMarker1->text(),
                f.txtMarker2->text(), f.txtIFStart->text(), f.txtIFStop->text()};
    }
    static std::vector<QString> texts(const Fields& in)
    {
        return {in.lo, in.rfStart, in.rfStop, in.marker1, in.marker2, in.ifStart, in.ifStop};
    }

    QLineEdit* field(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }

    // A double-click as the mouse gives it: press, release, press with the
    // double-click, release.
    static void doubleClick(QWidget* target)
    {
        // Qt only reports a double-click after a first click, so the sequence repeats what a real
        // mouse sends.
        QTest::mouseClick(target, Qt::LeftButton);
        QTest::mousePress(target, Qt::LeftButton);
        QTest::mouseDClick(target, Qt::LeftButton);
        QTest::mouseRelease(target, Qt::LeftButton);
    }

    bool steppingEnabled() const
    {
        // All three step buttons are checked, because a stale matrix should disable them together.
        return form().cmdSweep->isEnabled() && form().cmdSingleStep->isEnabled() && form().cmdSTEPBACK->isEnabled();
    }
};

// Expected fills in the cases: Marker1 gives LO + RF start and LO + RF stop (24 + 12.5 = 36.5, 24
// + 16.5 = 40.5); Marker2 gives LO − RF (11.5, 7.5); RFStart gives LO + each marker (61, 64);
// RFStop gives each marker's distance from the LO (|20 − 24| = 4, |3 − 24| = 21).
struct FillCase {
    const char* name;
    Fields before;
    const char* clicked;
    Fields after;
};

// Display ends in the cases are floor(m1 − (m2 − m1)/2) and floor(m2 + (m2 − m1)/2): markers 37
// and 40 give 35 and 41, swapped markers give 41 and 35, and markers 36.74 and 7.58 give a stop of
// exactly −7.
class FillTest : public AutoFillTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillsThePairOfTheField)
{
    const FillCase& c = GetParam();
    // Focusing the clicked field first means the double-click does not try to leave another field,
    // which would run that field's check.
    focusOn(field(c.clicked));
    // For these fills a text is read by its leading number: "24 GHz" as 24, "12.5abc" as 12.5, an
    // empty text or "x" as 0, so marker 2 becomes 24 + 0 = 24.
    type(c.before);
    doubleClick(field(c.clicked));
    EXPECT_EQ(texts(), texts(c.after));
    EXPECT_TRUE(sink.shown.empty());
}

// clang-format off
const FillCase FillCases[] = {
    {"markers from the RF band, sum",
     {"24", "12.5", "16.5", "37", "40", "30", "50"}, "txtMarker1",
     {"24", "12.5", "16.5", "36.5", "40.5", "30", "50"}},
    {"markers from the RF band, difference",
     {"24", "12.5", "16.5", "37", "40", "30", "50"}, "txtMarker2",
     {"24", "12.5", "16.5", "11.5", "7.5", "30", "50"}},
    {"RF band from the markers, sum",
     {"24", "12.5", "16.5", "37", "40", "30", "50"}, "txtRFStart",
     {"24", "61", "64", "37", "40", "30", "50"}},
    {"RF band from the markers, difference",
     {"24", "12.5", "16.5", "36.5", "40.5", "30", "50"}, "txtRFStop",
     {"24", "12.5", "16.5", "36.5", "40.5", "30", "50"}},
    {"difference below the LO is its size",
     {"24", "12.5", "16.5", "20", "3", "30", "50"}, "txtRFStop",
     {"24", "4", "21", "20", "3", "30", "50"}},
    {"lenient readings: a unit after a number, an empty field as 0",
     {"24 GHz", "12.5abc", "", "37", "40", "30", "50"}, "txtMarker1",
     {"24 GHz", "12.5abc", "", "36.5", "24", "30", "50"}},
    {"lenient readings: a marker with no number reads 0",
     {"24", "12.5", "16.5", "x", "40", "30", "50"}, "txtRFStart",
     {"24", "24", "64", "x", "40", "30", "50"}},
    {"sums in double precision",
     {"1000000.1", "0.2", "0.1", "37", "40", "30", "50"}, "txtMarker1",
     {"1000000.1", "0.2", "0.1", "1000000.3", "1000000.2", "30", "50"}},
    {"display start: floor of 35.5",
     {"24", "12.5", "16.5", "37", "40", "30", "50"}, "txtIFStart",
     {"24", "12.5", "16.5", "37", "40", "35", "50"}},
    {"display stop: floor of 41.5",
     {"24", "12.5", "16.5", "37", "40", "30", "50"}, "txtIFStop",
     {"24", "12.5", "16.5", "37", "40", "30", "41"}},
    {"display start with the markers the other way round",
     {"24", "12.5", "16.5", "40", "37", "30", "50"}, "txtIFStart",
     {"24", "12.5", "16.5", "40", "37", "41", "50"}},
    {"display stop with the markers the other way round",
     {"24", "12.5", "16.5", "40", "37", "30", "50"}, "txtIFStop",
     {"24", "12.5", "16.5", "40", "37", "30", "35"}},
    {"display start: floor of 2.5",
     {"24", "12.5", "16.5", "3", "4", "30", "50"}, "txtIFStart",
     {"24", "12.5", "16.5", "3", "4", "2", "50"}},
    {"display start: floor of -0.5",
     {"24", "12.5", "16.5", "1", "4", "30", "50"}, "txtIFStart",
     {"24", "12.5", "16.5", "1", "4", "-1", "50"}},
    {"display start: the floor is taken in double precision",
     {"24", "12.5", "16.5", "3", "5.0000001", "30", "50"}, "txtIFStart",
     {"24", "12.5", "16.5", "3", "5.0000001", "1", "50"}},
    {"display start: a whole number worked out from decimals is whole",
     {"24", "12.5", "16.5", "1.2", "1.6", "30", "50"}, "txtIFStart",
     {"24", "12.5", "16.5", "1.2", "1.6", "1", "50"}},
    {"display start: 0 worked out from decimals is 0",
     {"24", "12.5", "16.5", "0.3", "0.9", "30", "50"}, "txtIFStart",
     {"24", "12.5", "16.5", "0.3", "0.9", "0", "50"}},
    {"display stop: -7 worked out from decimals is -7",
     {"24", "12.5", "16.5", "36.74", "7.58", "30", "50"}, "txtIFStop",
     {"24", "12.5", "16.5", "36.74", "7.58", "30", "-7"}},
    {"display stop: blanks around the markers are allowed",
     {"24", "12.5", "16.5", " 37", "40 ", "30", "50"}, "txtIFStop",
     {"24", "12.5", "16.5", " 37", "40 ", "30", "41"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(AutoFill, FillTest, ::testing::ValuesIn(FillCases), test::CaseNamed{});

// A display-range end needs two numeric markers; no fill writes a result
// that leaving the field would refuse, one beyond single precision.
struct RefusedCase {
    const char* name;
    Fields before;
    const char* clicked;
};

class NothingComputedTest : public AutoFillTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(NothingComputedTest, ShowsABoxAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    focusOn(field(c.clicked));
    type(c.before);
    doubleClick(field(c.clicked));
    // Exactly one box, and it must be the numeric check.
    EXPECT_EQ(sink.shown, std::vector<Message>{numericCheckMessage()});
    EXPECT_EQ(texts(), texts(c.before));
}

// −1e308 to 1e308 spans 2e308, past double; 1e308 + 1e308 overflows too; 3E+38 + 3E+38 = 6E+38 is
// past single's roughly 3.4E+38; the last case's stop is 3.4E+38 + 0.2E+38 = 3.6E+38; "4O" ends in
// a letter.
const RefusedCase RefusedCases[] = {
    {"marker 1 letters, display start", {"24", "12.5", "16.5", "abc", "40", "30", "50"}, "txtIFStart"},
    {"marker 2 letters, display start", {"24", "12.5", "16.5", "37", "4O", "30", "50"}, "txtIFStart"},
    {"marker 1 empty, display stop", {"24", "12.5", "16.5", "", "40", "30", "50"}, "txtIFStop"},
    {"marker 2 with a unit, display stop", {"24", "12.5", "16.5", "37", "40 GHz", "30", "50"}, "txtIFStop"},
    {"markers too far apart", {"24", "12.5", "16.5", "-1e308", "1e308", "30", "50"}, "txtIFStop"},
    {"a sum beyond every range", {"1e308", "1", "1e308", "37", "40", "30", "50"}, "txtMarker1"},
    {"a difference beyond every range", {"1e308", "12.5", "16.5", "37", "-1e308", "30", "50"}, "txtRFStop"},
    {"markers beyond single", {"3E+38", "3E+38", "3E+38", "37", "40", "30", "50"}, "txtMarker1"},
    {"the second RF end beyond single", {"3E+38", "12.5", "16.5", "37", "-3E+38", "30", "50"}, "txtRFStop"},
    {"a display stop beyond single", {"24", "12.5", "16.5", "3E+38", "3.4E+38", "30", "50"}, "txtIFStop"},
};

INSTANTIATE_TEST_SUITE_P(AutoFill, NothingComputedTest, ::testing::ValuesIn(RefusedCases), test::CaseNamed{});

// The RF band and the display range are inputs of the matrix; the markers
// are not.
struct StaleCase {
    const char* name; // the field double-clicked
    bool stale;
};

class FillStalenessTest : public AutoFillTest, public ::testing::WithParamInterface<StaleCase> {};

TEST_P(FillStalenessTest, OnlyFillingAnInputOfTheMatrixMakesItStale)
{
    // After a solve the step buttons are enabled, so a fill that makes the matrix stale shows up
    // as their disabling.
    solve();
    ASSERT_TRUE(steppingEnabled());
    doubleClick(field(GetParam().name));
    EXPECT_EQ(steppingEnabled(), !GetParam().stale);
}

INSTANTIATE_TEST_SUITE_P(AutoFill, FillStalenessTest,
    ::testing::Values(StaleCase{"txtMarker1", false}, StaleCase{"txtMarker2", false}, StaleCase{"txtRFStart", true},
                      StaleCase{"txtRFStop", true}, StaleCase{"txtIFStart", true}, StaleCase{"txtIFStop", true}),
    test::CaseNamed{});

// A double-click that tries to leave a refused field is refused with it and
// fills nothing; in the refused field itself it fills.
TEST_F(AutoFillTest, NothingIsFilledFromARefusedField)
{
    // txtRFStart holds the focus with letters, so a click elsewhere tries to leave a field that
    // refuses.
    focusOn(form().txtRFStart);
    form().txtRFStart->setText("abc");
    const auto before = texts();

    QTest::mouseDClick(form().txtMarker1, Qt::LeftButton);

    EXPECT_EQ(sink.shown, std::vector<Message>{numericCheckMessage()});
    EXPECT_TRUE(form().txtRFStart->hasFocus());
    EXPECT_EQ(texts(), before);

    // In the refused field itself the double-click overwrites its text from the markers instead of
    // reading it.
    QTest::mouseDClick(form().txtRFStart, Qt::LeftButton);
    EXPECT_EQ(form().txtRFStart->text(), "61") << "24 + 37";
    EXPECT_EQ(form().txtRFStop->text(), "64") << "24 + 40";
}

// A number wider than its field shows its start, its leading digits, not
// only its tail. (The field double-clicked selects the word clicked, as a
// double-click does.)
TEST_F(AutoFillTest, AFilledNumberWiderThanItsFieldShowsItsStart)
{
    // Double-clicking txtRFStart writes LO + marker, so txtRFStop gets 24 + 12345679.9 =
    // 12345703.9, too wide for the field.
    type({"24", "12.5", "16.5", "12345678.9", "12345679.9", "30", "50"});
    doubleClick(form().txtRFStart);
    const QLineEdit* filled = form().txtRFStop;
    ASSERT_GT(filled->fontMetrics().horizontalAdvance(filled->text()), filled->width()) << "wider than its field";
    EXPECT_EQ(filled->cursorPosition(), 0) << "the view follows the caret";
}

} // namespace
} // namespace orvex
