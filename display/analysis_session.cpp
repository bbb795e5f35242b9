/*
 * Holds one window's analysis state and tells listeners after each change. solve, relevel,
 * setLevelSource, step and showSweepStep each update the stored state first and only then notify,
 * so a listener that reads the session sees the new values. Listener links are kept on both sides,
 * in the session's list and in each listener's session_ pointer, and addListener, removeListener
 * and both destructors keep the two consistent.
 */
#include "analysis_session.h"

#include <algorithm>

namespace orvex {

SessionListener::~SessionListener()
{
    if (session_)
        session_->removeListener(*this);
}

AnalysisSession::AnalysisSession()
    : matrix_(std::make_unique<SpurMatrix>())
{
}

AnalysisSession::~AnalysisSession()
{
    // Clears each listener's back pointer so that its destructor does not call into a session that
    // is gone.
    for (SessionListener* listener : listeners_)
        listener->session_ = nullptr;
}

// Over a copy, asking before each call whether the listener still follows:
// a call may add or remove listeners, itself included.
template <class Call>
void AnalysisSession::notify(Call call)
{
    const std::vector<SessionListener*> current = listeners_;
    for (SessionListener* listener : current)
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            call(*listener);
}

std::optional<SetupFault> AnalysisSession::solve(const AnalysisSetup& setup)
{
    const auto planned = planSolve(setup);
    // A fault returns before anything is written, so the matrix, the solved state and the analysis
    // keep their previous values.
    if (const auto* fault = std::get_if<SetupFault>(&planned))
        return *fault;
    const SolvePlan& plan = std::get<SolvePlan>(planned);
    applySolve(plan, *matrix_, solved_);
    analysis_.emplace(plan, levels_, setup.sumOnly, unit_);
    pointOnScreen_ = -1;
    notify([](SessionListener& listener) { listener.solved(); });
    return std::nullopt;
}

void AnalysisSession::relevel(const LevelInputs& inputs)
{
    keepMixerFigures(inputs.convLoss, inputs.loIsolation);
    drive_ = inputs;
    // The mixer figures and the drive are stored before the levels, so listeners of relevelled
    // already see them updated.
    relevel(levelSource_.levels(inputs));
}

void AnalysisSession::relevel(const ProductLevels& levels)
{
    levels_ = levels;
    // Before any solve only the stored levels change; the next solve builds its analysis with
    // them.
    if (analysis_)
        analysis_->relevel(levels_);
    notify([](SessionListener& listener) { listener.relevelled(); });
}

void AnalysisSession::setLevelSource(LevelSource source)
{
    levelSource_ = std::move(source);
    notify([](SessionListener& listener) { listener.levelSourceChanged(); });
}

int AnalysisSession::step(const StepRequest& request, StepSequence& sequence)
{
    const int point = sequence.run(request, StepState{*matrix_, solved_, markers_});
    pointOnScreen_ = point;
    notify([point](SessionListener& listener) { listener.stepped(point); });
    return point;
}

void AnalysisSession::placeMarkers(AnalyzerDrawing& drawing, MarkerFreqs markers)
{
    drawing.PlaceMarkers(markers.marker1, markers.marker2, markers_, solved_);
}

void AnalysisSession::showSweepStep(AnalyzerDrawing& drawing, int point)
{
    drawing.ShowStep(*matrix_, point, solved_, unit_);
    pointOnScreen_ = point;
    notify([point](SessionListener& listener) { listener.stepped(point); });
}

void AnalysisSession::keepMixerFigures(float convLoss, float loIsolation)
{
    convLoss_ = convLoss;
    loIsolation_ = loIsolation;
}

void AnalysisSession::seedDisplayStop(float stop)
{
    if (solved_.dispStop == 0)
        solved_.dispStop = stop;
}

void AnalysisSession::addListener(SessionListener& listener)
{
    if (listener.session_ == this)
        return;
    if (listener.session_)
        listener.session_->removeListener(listener);
    listeners_.push_back(&listener);
    listener.session_ = this;
}

void AnalysisSession::removeListener(SessionListener& listener)
{
    if (listener.session_ != this)
        return;
    // session_ == this means the listener is in the list, so find does not return end here.
    listeners_.erase(std::find(listeners_.begin(), listeners_.end(), &listener));
    listener.session_ = nullptr;
}

} // namespace orvex
