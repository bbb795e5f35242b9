#pragma once

#include "analysis.h"
#include "analyzer_drawing.h"
#include "freq_unit.h"
#include "level_source.h"
#include "product_levels.h"
#include "solver.h"
#include "spur_matrix.h"
#include "step_sequence.h"

#include <memory>
#include <optional>
#include <vector>

namespace orvex {

class AnalysisSession;

// Something that follows a session: a window that shows the same analysis in
// its own way. Every call comes after the session has changed, on the thread
// that changed it. A listener follows one session at most; whichever of the
// two goes first, the other is not touched afterwards.
class SessionListener {
public:
    SessionListener() = default;
    SessionListener(const SessionListener&) = delete;
    SessionListener& operator=(const SessionListener&) = delete;
    virtual ~SessionListener();

    // A solve has stored a new analysis; nothing is on screen from it yet.
    virtual void solved() {}
    // The levels have changed: levels() and the analysis's levels.
    virtual void relevelled() {}
    // A step or a sweep has drawn RF point `point`.
    virtual void stepped(int point) { (void)point; }
    // Another level source is in force; no level has changed yet.
    virtual void levelSourceChanged() {}

private:
    friend class AnalysisSession;
    AnalysisSession* session_ = nullptr;
};

// The analysis state of one window, without the window: what the last solve
// stored, the unit, the mixer figures the levels were last made with, the
// markers, the pointer readout's reference, the levels, the analysis of the
// last solve and the RF point on screen. The window reads its controls, calls
// the session, and writes its controls from it; other views follow it as
// listeners.
//
// The window's spur matrix is kept as the window has always kept it: a solve
// writes only its own block and a step recomputes its point with the harmonic
// limits of the moment, so entries beyond the last solve's block stay from
// earlier ones, and the analyzer shows them as it always did. analysis()
// holds the last solve's block alone.
class AnalysisSession {
public:
    AnalysisSession();
    ~AnalysisSession();
    AnalysisSession(const AnalysisSession&) = delete;
    AnalysisSession& operator=(const AnalysisSession&) = delete;

    // "Solve  Matrix": reads the solve's own inputs of the setup (planSolve),
    // stores LOFreq, NumSteps, RFStepSize, DispStart and DispStop, writes the
    // solved block of the window's matrix and keeps the new analysis with the
    // session's levels and unit and the setup's "Calculate SUM ONLY". Nothing
    // is on screen from it yet (pointOnScreen() is -1). On the first input
    // that does not read, nothing changes and the field is returned.
    std::optional<SetupFault> solve(const AnalysisSetup& setup);

    // New levels from the session's level source at this drive (the built-in
    // mixer model unless a spur table is in force); the conversion loss and
    // the LO-to-IF isolation are kept in single precision.
    void relevel(const LevelInputs& inputs);
    // New levels from any source, such as a measured spur table; the kept
    // mixer figures stay as they are.
    void relevel(const ProductLevels& levels);

    // One "+" or "-": the step sequence on the window's matrix, markers and
    // solved state; returns the point shown.
    int step(const StepRequest& request, StepSequence& sequence);
    // A sweep's markers (read when its button was clicked) and one of its
    // steps, on the analyzer alone.
    void placeMarkers(AnalyzerDrawing& drawing, MarkerFreqs markers);
    void showSweepStep(AnalyzerDrawing& drawing, int point);

    // The analysis of the last solve; null before the first.
    const Analysis* analysis() const { return analysis_ ? &*analysis_ : nullptr; }
    // The RF point the last step or sweep step showed; -1 when none has since
    // the last solve (or there has been no solve).
    int pointOnScreen() const { return pointOnScreen_; }
    // Where relevel(inputs) takes the levels from: the built-in mixer model
    // (the default) or a measured spur table. A new source changes no level
    // until the next relevel, as a new drive does not either.
    const LevelSource& levelSource() const { return levelSource_; }
    void setLevelSource(LevelSource source);

    // The levels of the last relevel; no level at all before the first, when
    // the analyzer lines still stand at the heights they are laid out with.
    const ProductLevels& levels() const { return levels_; }
    // The drive of the last relevel at a drive, which the lines stand at; none
    // before the first. What has been typed since is not applied yet.
    const std::optional<LevelInputs>& drive() const { return drive_; }

    // LOFreq, NumSteps, RFStepSize, DispStart, DispStop; all 0 before a solve.
    const SolvedState& solvedState() const { return solved_; }
    // The window's spur matrix, stale entries included (see above).
    const SpurMatrix& matrix() const { return *matrix_; }
    // Marker1Freq and Marker2Freq as the last step or sweep read them.
    const MarkerFreqs& markers() const { return markers_; }

    // CurrentUnit: a label, never a conversion.
    FreqUnit unit() const { return unit_; }
    void setUnit(FreqUnit unit) { unit_ = unit; }

    // ConvLoss and LOIsolation, dB: 0 until the window reads them from the
    // Mixer Parameters at start-up, then as each built-in relevel used them.
    float convLoss() const { return convLoss_; }
    float loIsolation() const { return loIsolation_; }
    void keepMixerFigures(float convLoss, float loIsolation);

    // PointerFreq, the reference of the relative pointer readout.
    double pointerFreq() const { return pointerFreq_; }
    void setPointerFreq(double frequency) { pointerFreq_ = frequency; }

    // Leaving Marker 2 seeds the stored display-range stop while no solve has
    // stored one (it is exactly 0); otherwise nothing happens.
    void seedDisplayStop(float stop);

    // A listener added while it follows another session leaves that one.
    // Adding a listener twice, or removing one that does not follow this
    // session, does nothing. Listeners may add and remove listeners, and
    // themselves, from their calls.
    void addListener(SessionListener& listener);
    void removeListener(SessionListener& listener);

private:
    template <class Call>
    void notify(Call call);

    SolvedState solved_;
    std::unique_ptr<SpurMatrix> matrix_;
    std::optional<Analysis> analysis_;
    ProductLevels levels_;
    std::optional<LevelInputs> drive_;
    LevelSource levelSource_;
    int pointOnScreen_ = -1;
    FreqUnit unit_ = start_values::Unit;
    float convLoss_ = 0;
    float loIsolation_ = 0;
    MarkerFreqs markers_;
    double pointerFreq_ = 0;
    std::vector<SessionListener*> listeners_;
};

} // namespace orvex
