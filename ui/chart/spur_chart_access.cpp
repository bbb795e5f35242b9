#include "spur_chart_access.h"

#include "conversions.h"
#include "field_text.h"
#include "main_form.h"
#include "numeric_check_rule.h"
#include "screen_centring.h"
#include "spur_chart_window.h"
#include "step_command.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvex {

namespace {

QString fieldText(double value)
{
    return QString::fromStdString(singleToText(toSingle(value)));
}

} // namespace

SpurChartAccess::SpurChartAccess(QWidget& owner, MainForm& form, AnalysisSession& session, StepCommand& step,
                                 MessageSink& messages, FileChooser* files, QObject* parent)
    : QObject(parent), owner_(owner), form_(form), session_(session), step_(step), messages_(messages),
      files_(files)
{
    session_.addListener(*this);
    form_.mnuSpurChart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    form_.mnuSpurChart->setShortcutContext(Qt::ApplicationShortcut);
    connect(form_.mnuSpurChart, &QAction::triggered, this, [this] { show(); });
}

SpurChartAccess::~SpurChartAccess()
{
    close();
}

SpurChartWindow& SpurChartAccess::show()
{
    if (!window_) {
        window_ = new SpurChartWindow(messages_, files_, &owner_);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        window_->setTargets(this, this);
        resizeWithinScreen(*window_, {1100, 640});
        window_->setAnalysis(session_.analysis());
        window_->setStale(stale_);
        window_->setPointOnScreen(session_.pointOnScreen());
        showMarkers();
        emit created(window_);
    }
    window_->show();
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
    return *window_;
}

SpurChartWindow* SpurChartAccess::window() const
{
    return window_;
}

void SpurChartAccess::close()
{
    delete window_.data();
}

void SpurChartAccess::inputsChanged()
{
    stale_ = true;
    if (window_)
        window_->setStale(true);
}

// Nothing of a new solve is on screen yet: the point a step showed before
// belongs to the old one.
void SpurChartAccess::solved()
{
    stale_ = false;
    if (!window_)
        return;
    window_->setPointOnScreen(session_.pointOnScreen());
    window_->setAnalysis(session_.analysis());
    window_->setStale(false);
}

void SpurChartAccess::relevelled()
{
    if (window_ && session_.analysis())
        window_->setLevels(session_.levels());
}

void SpurChartAccess::stepped(int point)
{
    markersPlaced_ = true;
    if (!window_)
        return;
    window_->setPointOnScreen(point);
    showMarkers();
}

// The markers stand where the last step or sweep placed them; before the
// first there are none.
void SpurChartAccess::showMarkers()
{
    if (!markersPlaced_) {
        window_->setMarkers(std::nullopt, std::nullopt);
        return;
    }
    window_->setMarkers(session_.markers().marker1, session_.markers().marker2);
}

void SpurChartAccess::showRfPoint(int point)
{
    step_.showPoint(point);
}

// Written as a user's typing writes them: each change makes the solved matrix
// stale, as an edit does, until the next solve. A plan searched up to a
// double's range can imply an LO past a single's, which would read "inf".
bool SpurChartAccess::usePlan(const PlanChoice& choice)
{
    const QString lo = fieldText(choice.lo);
    const QString start = fieldText(choice.dispStart);
    const QString stop = fieldText(choice.dispStop);
    for (const QString& text : {lo, start, stop})
        if (!leaveCheckReading(text))
            return false;
    writeField(*form_.txtLOFreq, lo);
    writeField(*form_.txtIFStart, start);
    writeField(*form_.txtIFStop, stop);
    return true;
}

} // namespace orvex
