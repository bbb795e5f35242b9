#include "numeric_check_rule.h"

#include "analysis_session.h"
#include "conversions.h"
#include "focus_watcher.h"
#include "main_form.h"
#include "messages.h"

#include <QLineEdit>

#include <string>

namespace orvex {

NumericCheckRule::NumericCheckRule(MainForm& form, AnalysisSession& session, MessageSink& messages,
                                   FocusWatcher& focus, QObject* parent)
    : QObject(parent), form_(form), session_(session), messages_(messages), focus_(focus)
{
    connect(&focus_, &FocusWatcher::left, this, &NumericCheckRule::onLeft);
}

// Every frequency is used in single precision, so a value beyond that range
// is refused here rather than first by a solve, step or sweep.
std::optional<double> NumericCheckRule::read(const QLineEdit* field) const
{
    return readStrictSingle(field->text().toStdString());
}

bool NumericCheckRule::leave(QLineEdit* field)
{
    const auto value = read(field);
    if (!value) {
        messages_.show(numericCheckMessage());
        focus_.sendBack(field);
        return false;
    }
    // Written so that anything not at least 0 is warned about.
    if (!(*value >= 0))
        messages_.show(positiveValuesMessage());
    if (field == form_.txtMarker2)
        seedDisplayRange();
    return true;
}

void NumericCheckRule::onLeft(QWidget* control)
{
    for (QLineEdit* field : {form_.txtLOFreq, form_.txtRFStart, form_.txtRFStop, form_.txtIFStart, form_.txtIFStop,
                             form_.txtMarker1, form_.txtMarker2}) {
        if (control == field) {
            leave(field);
            return;
        }
    }
}

// The session seeds only a stop that no solve has stored yet.
void NumericCheckRule::seedDisplayRange()
{
    session_.seedDisplayStop(toSingle(readLenient(form_.txtIFStop->text().toStdString())));
}

} // namespace orvex
