/*
 * Switches the frequency unit: each of the three unit menu items sets the session's unit and
 * writes that unit's text into every label in form_.lblFreq.
 */
#include "units_command.h"

#include "analysis_session.h"
#include "main_form.h"

#include <QAction>
#include <QLabel>

namespace orvex {

UnitsCommand::UnitsCommand(MainForm& form, AnalysisSession& session, QObject* parent)
    : QObject(parent), form_(form), session_(session)
{
    connect(form_.mnuGHz, &QAction::triggered, this, [this] { choose(FreqUnit::GHz); });
    connect(form_.mnuMHz, &QAction::triggered, this, [this] { choose(FreqUnit::MHz); });
    connect(form_.mnuKHz, &QAction::triggered, this, [this] { choose(FreqUnit::KHz); });
}

void UnitsCommand::choose(FreqUnit unit)
{
    session_.setUnit(unit);
    const std::string_view text = unitText(unit);
    // unitText gives a view with a known length, so the caption is built from data and size and
    // does not depend on a terminating null.
    const QString caption = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    for (QLabel* label : form_.lblFreq) // indexes 0 to 6 in order
        label->setText(caption);
}

} // namespace orvex
