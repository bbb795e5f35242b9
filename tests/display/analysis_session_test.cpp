/*
 * Tests AnalysisSession against fake analyzer and grid surfaces. Each test solves or relevels the
 * session, or steps through its points, and then checks the stored analysis, the solved limits,
 * the matrix, and the order of notices that a Recorder collects. The fixture wires one
 * StepSequence to the drawing, the spur grid and a PointerHost, whose pointer text carries the
 * step position from one step() call to the next. The listener tests cover removal during a
 * notice, duplicate adds, lifetimes ending in either order, and a listener moving to another
 * session.
 */
#include "analysis_session.h"

#include "fake_analyzer_surface.h"
#include "fake_grid_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace orvex {
namespace {

// What a listener heard, in order.
class Recorder : public SessionListener {
public:
    // Each notice appends one word, so a test can check the whole order of notices with one vector
    // comparison; stepped also records the point.
    void solved() override { heard.push_back("solved"); }
    void relevelled() override { heard.push_back("relevelled"); }
    void stepped(int point) override { heard.push_back("stepped " + std::to_string(point)); }
    void levelSourceChanged() override { heard.push_back("source"); }

    std::vector<std::string> heard;
};

// The step's own controls: the hidden step pointer and two texts.
class PointerHost : public StepHost {
public:
    void setCrosshair() override {}
    std::string stepPointerText() const override { return pointer; }
    void setStepPointerText(const std::string& text) override { pointer = text; }
    void setRFDisplayText(const std::string& text) override { rfText = text; }
    void showWorkingText(const std::string&) override {}

    // Starts at "0". After a step the tests expect it to read one past the shown point: "1" after
    // point 0 and "11" after point 10. It is the only state carried between step() calls.
    std::string pointer = "0";
    std::string rfText;
};

class SessionTest : public ::testing::Test {
protected:
    // Registered before every test, so notices from setup calls are heard too; tests clear heard
    // when only later notices matter.
    void SetUp() override { session.addListener(recorder); }

    // Asks for two LO and two RF harmonics over 4 steps. With the default RF span of 12.5 to 16.5
    // this gives a step of 1.0 and five points, in a 2x2 block smaller than the default 6x5.
    static AnalysisSetup smallSetup()
    {
        AnalysisSetup setup;
        setup.loHarmonics = "2";
        setup.rfHarmonics = "2";
        setup.steps = "4";
        return setup;
    }

    // Marker and harmonic limits are fixed here, while the unit is read from the session at call
    // time; returns the point that the sequence chose.
    int step(StepDirection direction)
    {
        StepRequest request;
        request.direction = direction;
        request.marker1 = 37;
        request.marker2 = 40;
        request.nMax = 6;
        request.mMax = 5;
        request.unit = session.unit();
        return session.step(request, sequence);
    }

    // The RF readout's last caption on the analyzer.
    std::string rfReadout() const
    {
        // Overwritten on each match, so the result is the caption of the last RF readout call, or
        // empty if it was never written.
        std::string text;
        for (const auto& call : analyzer.calls)
            if (call.op == test::FakeAnalyzerSurface::Op::Readout && call.target == "lblRFANA")
                text = call.text;
        return text;
    }

    AnalysisSession session;
    Recorder recorder;
    test::FakeAnalyzerSurface analyzer;
    test::FakeGridSurface cells;
    // Members are built in declaration order: drawing and grid take the fakes, and sequence takes
    // all three, so these lines must stay below the members they use.
    AnalyzerDrawing drawing{analyzer};
    SpurGrid grid{cells};
    PointerHost host;
    StepSequence sequence{drawing, grid, host};
};

// Before any solve or relevel: no analysis, no point on screen (-1), no levels, a zeroed solved
// state and matrix, GHz as the unit, and no notices.
TEST_F(SessionTest, BeforeTheFirstSolve)
{
    EXPECT_EQ(session.analysis(), nullptr);
    EXPECT_EQ(session.pointOnScreen(), -1);
    EXPECT_FALSE(session.levels().at(1, 0).has_value()) << "no level until the first relevel";
    EXPECT_EQ(session.solvedState().numSteps, 0);
    EXPECT_EQ(session.solvedState().dispStop, 0.0f);
    EXPECT_EQ(session.unit(), FreqUnit::GHz);
    EXPECT_EQ(session.matrix().sumSpur[0][1][1], 0.0f);
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(SessionTest, ASolveKeepsItsAnalysisWithTheSolvedLimits)
{
    // The relevel comes first so that the following solve picks up the built-in levels and the MHz
    // unit set next.
    session.relevel(LevelInputs{});
    session.setUnit(FreqUnit::MHz);
    AnalysisSetup setup;
    setup.sumOnly = true;
    // solve returns an empty optional on success and a fault otherwise.
    ASSERT_FALSE(session.solve(setup));

    const Analysis* analysis = session.analysis();
    ASSERT_NE(analysis, nullptr);
    // The default setup has 10 steps, so 11 RF points from 12.5 to 16.5 in steps of 0.4.
    EXPECT_EQ(analysis->pointCount(), 11);
    EXPECT_EQ(analysis->nMax(), 6);
    EXPECT_EQ(analysis->mMax(), 5);
    EXPECT_EQ(analysis->unit(), FreqUnit::MHz) << "the session's unit";
    EXPECT_TRUE(analysis->sumOnly());
    EXPECT_EQ(analysis->level(2, 1), -35.0) << "the levels of the relevel before it";
    const Product diff = analysis->product(0, 2, 1, ProductKind::Difference);
    // At point 0 the value is |2 x 24 - 12.5| = 35.5, which lies inside the 30 to 50 display
    // range.
    EXPECT_EQ(diff.frequency, 35.5f);
    EXPECT_TRUE(diff.inDisplayRange);

    const SolvedState& solved = session.solvedState();
    EXPECT_EQ(solved.numSteps, 10);
    EXPECT_EQ(solved.rfStepSize, 0.4f);
    EXPECT_EQ(solved.loFreq, 24.0f);
    EXPECT_EQ(solved.dispStart, 30.0f);
    EXPECT_EQ(solved.dispStop, 50.0f);
    EXPECT_EQ(session.matrix().diffSpur[0][2][1], 35.5f);
    EXPECT_EQ(session.pointOnScreen(), -1);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"relevelled", "solved"}));
}

TEST_F(SessionTest, AnInputThatDoesNotReadChangesNothing)
{
    // A good solve and one step come first, so there is state on screen for a failing solve to
    // leave untouched.
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    step(StepDirection::Forward);
    const Analysis* before = session.analysis();
    // Snapshot of the matrix before the failing solve, compared against it below.
    const auto matrix = std::make_unique<SpurMatrix>(session.matrix());
    recorder.heard.clear();

    AnalysisSetup bad = smallSetup();
    // The trailing x makes the RF stop unreadable. The fault must name that field, and the session
    // must keep its analysis pointer, limits, matrix and screen point, and send no notice.
    bad.rfStop = "16.5x";
    const auto fault = session.solve(bad);

    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->field, SetupField::RFStop);
    EXPECT_EQ(session.analysis(), before);
    EXPECT_EQ(session.analysis()->nMax(), 6);
    EXPECT_EQ(session.solvedState().numSteps, 10);
    EXPECT_EQ(session.matrix().sumSpur, matrix->sumSpur);
    EXPECT_EQ(session.pointOnScreen(), 0) << "the step stays on screen";
    EXPECT_TRUE(recorder.heard.empty());
}

// The analysis answers the last solve's block alone; the window's matrix keeps
// what earlier solves left beyond it, as the analyzer has always shown it.
TEST_F(SessionTest, ASmallerSolveAnswersOnlyItsOwnBlock)
{
    // The full default solve fills the matrix first; the small solve then writes only its 5 points
    // and its 2x2 block.
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    ASSERT_FALSE(session.solve(smallSetup()));

    const Analysis& analysis = *session.analysis();
    EXPECT_EQ(analysis.pointCount(), 5);
    EXPECT_EQ(analysis.nMax(), 2);
    EXPECT_EQ(analysis.mMax(), 2);
    EXPECT_EQ(analysis.rf(4), 16.5f);
    EXPECT_EQ(analysis.product(4, 2, 2, ProductKind::Sum).frequency, 81.0f) << "48 + 2 x 16.5";
    EXPECT_FALSE(analysis.holds(0, 6, 5));
    // A product outside the last solve's block or points reads as NaN, not as a leftover matrix
    // value.
    EXPECT_TRUE(std::isnan(analysis.product(0, 6, 5, ProductKind::Sum).frequency));
    EXPECT_TRUE(std::isnan(analysis.product(8, 1, 1, ProductKind::Sum).frequency));
    EXPECT_TRUE(std::isnan(analysis.rf(8)));

    EXPECT_EQ(session.matrix().sumSpur[0][6][5], 206.5f) << "6 x 24 + 5 x 12.5, left by the first solve";
    // 12.5 + 8 x 0.4 = 15.7. Point 8 lies past the small solve's five points, so the first solve's
    // RF value survives in the matrix.
    EXPECT_EQ(session.matrix().rfFreq[8], 15.7f);
    EXPECT_EQ(session.solvedState().numSteps, 4);
    EXPECT_EQ(session.solvedState().rfStepSize, 1.0f);
}

TEST_F(SessionTest, RelevelFromTheModelOrFromAnotherSource)
{
    LevelInputs inputs;
    inputs.convLoss = 10;
    inputs.loIsolation = 20;
    // Relevelling from LevelInputs uses the built-in model and also stores the mixer figures,
    // convLoss and loIsolation.
    session.relevel(inputs);
    EXPECT_EQ(session.levels().at(1, 0), builtInLevels(inputs).at(1, 0));
    EXPECT_EQ(session.levels().at(6, 5), builtInLevels(inputs).at(6, 5));
    EXPECT_EQ(session.convLoss(), 10.0f);
    EXPECT_EQ(session.loIsolation(), 20.0f);
    ASSERT_FALSE(session.solve(AnalysisSetup{}));

    ProductLevels measured;
    measured.db[2][1] = -12.5;
    // Relevelling from a ProductLevels table replaces every level and leaves empty what the table
    // leaves empty. It also updates the existing analysis without a new solve and sends another
    // relevelled notice.
    session.relevel(measured);

    EXPECT_EQ(session.levels().at(2, 1), -12.5);
    EXPECT_FALSE(session.levels().at(3, 1).has_value()) << "nothing made up for what it does not hold";
    EXPECT_EQ(session.analysis()->level(2, 1), -12.5) << "the analysis follows";
    EXPECT_FALSE(session.analysis()->level(1, 0).has_value());
    EXPECT_EQ(session.convLoss(), 10.0f) << "the mixer figures stay";
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"relevelled", "solved", "relevelled"}));
}

// A new source waits for the next relevel, which then takes every entry of
// the table into the levels and the analysis; back to the built-in model,
// the levels are the model's exactly.
TEST_F(SessionTest, TheLevelSourceTakesEffectAtTheNextRelevel)
{
    LevelInputs inputs; // RF -5 dBm
    session.relevel(inputs);
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    const ProductLevels builtIn = session.levels();

    // std::get throws if parseImt did not return a table, which fails the test.
    const ImtTable table = std::get<ImtTable>(parseImt("RF_POWER -10\n99 20 30\n30 0 35\n60 55 50\n"));
    session.setLevelSource(LevelSource(loadedTable(table, ImtReference{}, "t.imt")));
    EXPECT_EQ(session.levels().db, builtIn.db) << "nothing moves yet";
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"relevelled", "solved", "source"}))
        << "told at once, so that a view of the source follows";

    session.relevel(inputs);
    // The 2x2 level now comes from the table instead of the built-in model. 3x0 has no table entry
    // and stays empty.
    EXPECT_EQ(session.levels().at(2, 2), -50 + 5.0);
    EXPECT_EQ(session.analysis()->level(2, 2), -50 + 5.0);
    EXPECT_FALSE(session.levels().at(3, 0)) << "beyond the table";

    // A default LevelSource is the built-in model again, so the next relevel restores exactly the
    // levels saved in builtIn.
    session.setLevelSource(LevelSource());
    session.relevel(inputs);
    EXPECT_EQ(session.levels().db, builtIn.db);
    EXPECT_TRUE(session.levelSource().builtIn());
}

TEST_F(SessionTest, AStepShowsItsPointAndTellsTheListeners)
{
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    recorder.heard.clear();

    // With the pointer at "0", a forward step shows point 0 at RF 12.5 GHz and stores the
    // request's markers, 37 and 40.
    EXPECT_EQ(step(StepDirection::Forward), 0);
    EXPECT_EQ(session.pointOnScreen(), 0);
    EXPECT_EQ(session.markers().marker1, 37.0f);
    EXPECT_EQ(session.markers().marker2, 40.0f);
    EXPECT_EQ(host.rfText, "12.5 GHz");
    EXPECT_EQ(host.pointer, "1");

    // Stepping back from point 0 wraps to the last of the 11 points.
    EXPECT_EQ(step(StepDirection::Back), 10) << "after point 0, the last point";
    EXPECT_EQ(session.pointOnScreen(), 10);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"stepped 0", "stepped 10"}));

    // A new solve resets pointOnScreen to -1, while the pointer text keeps the old position.
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    EXPECT_EQ(session.pointOnScreen(), -1) << "nothing of the new solve is on screen";
    EXPECT_EQ(host.pointer, "11") << "a solve leaves the step pointer alone";
}

TEST_F(SessionTest, ASweepsStepsAreOnScreenToo)
{
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    session.setUnit(FreqUnit::MHz);
    recorder.heard.clear();

    // The markers and a sweep step go to the session with the drawing directly, without the
    // StepSequence, and still update markers, pointOnScreen and the listeners.
    session.placeMarkers(drawing, MarkerFreqs{38, 41});
    session.showSweepStep(drawing, 3);

    EXPECT_EQ(session.markers().marker1, 38.0f);
    EXPECT_EQ(session.markers().marker2, 41.0f);
    // (38 - 30) / (50 - 30) x 3600 = 1440.
    EXPECT_EQ(analyzer.markerState(0).x1, 1440.0f);
    // Point 3 is 12.5 + 3 x 0.4 = 13.7. It is captioned in MHz because setUnit was called after
    // the solve, so the caption follows the session's current unit.
    EXPECT_EQ(rfReadout(), "13.7 MHz");
    EXPECT_EQ(session.pointOnScreen(), 3);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"stepped 3"}));
}

TEST_F(SessionTest, TheDisplayStopIsSeededOnlyWhileNoneIsStored)
{
    // A seed only takes effect while dispStop is 0. The second seed is ignored, and once a solve
    // stores 50 a later seed changes nothing.
    session.seedDisplayStop(45.5f);
    EXPECT_EQ(session.solvedState().dispStop, 45.5f);
    session.seedDisplayStop(60);
    EXPECT_EQ(session.solvedState().dispStop, 45.5f);
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    session.seedDisplayStop(60);
    EXPECT_EQ(session.solvedState().dispStop, 50.0f);
}

// A listener that leaves, and takes another one with it, while it is told.
class Leaver : public Recorder {
public:
    // Removes itself, then the other listener, from inside the notice, so the session must cope
    // with its list changing while it walks that list.
    void solved() override
    {
        Recorder::solved();
        session->removeListener(*this);
        if (other)
            session->removeListener(*other);
    }

    AnalysisSession* session = nullptr;
    SessionListener* other = nullptr;
};

TEST_F(SessionTest, ListenersMayLeaveWhileTheyAreTold)
{
    Leaver leaver;
    leaver.session = &session;
    leaver.other = &recorder;
    // recorder is re-added after leaver, so it comes later in the order and is removed before its
    // turn. The second add of leaver must not register it twice.
    session.removeListener(recorder);
    session.addListener(leaver);
    session.addListener(leaver); // once only
    session.addListener(recorder);

    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    // The second solve finds both listeners removed, so leaver hears exactly one solved.
    ASSERT_FALSE(session.solve(AnalysisSetup{}));

    EXPECT_EQ(leaver.heard, std::vector<std::string>{"solved"});
    EXPECT_TRUE(recorder.heard.empty()) << "removed before its turn came";
}

TEST_F(SessionTest, EitherSideMayGoFirst)
{
    {
        // Destroyed before the solve, so the solve below must not call it.
        Recorder shortLived;
        session.addListener(shortLived);
    }
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"solved"});

    Recorder outlives;
    {
        // Here the session is destroyed first while outlives is still registered; destroying
        // outlives afterwards must not touch the session that is gone.
        AnalysisSession other;
        other.addListener(outlives);
        ASSERT_FALSE(other.solve(AnalysisSetup{}));
    }
    EXPECT_EQ(outlives.heard, std::vector<std::string>{"solved"});
}

TEST_F(SessionTest, AListenerFollowsOneSessionAtATime)
{
    AnalysisSession other;
    // Adding the recorder to another session detaches it from the fixture's session, so solves
    // there are no longer heard.
    other.addListener(recorder);
    ASSERT_FALSE(session.solve(AnalysisSetup{}));
    EXPECT_TRUE(recorder.heard.empty());
    other.relevel(ProductLevels{});
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"relevelled"});
    session.removeListener(recorder); // not this one's: nothing happens
    other.relevel(ProductLevels{});
    // The recorder still follows other, so the second relevel makes two notices.
    EXPECT_EQ(recorder.heard.size(), 2u);
}

} // namespace
} // namespace orvex
