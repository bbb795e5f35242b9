#include "auto_fill.h"

#include "conversions.h"
#include "focus_watcher.h"
#include "main_form.h"
#include "messages.h"

#include <QEvent>
#include <QLineEdit>

#include <cmath>
#include <string>

namespace orvex {

namespace {

double lenient(const QLineEdit* field)
{
    return readLenient(field->text().toStdString());
}

void write(QLineEdit* field, double value)
{
    field->setText(QString::fromStdString(doubleToPlainText(value)));
}

} // namespace

AutoFill::AutoFill(MainForm& form, MessageSink& messages, FocusWatcher& focus, QObject* parent)
    : QObject(parent), form_(form), messages_(messages), focus_(focus)
{
    for (QLineEdit* field : {form_.txtIFStart, form_.txtIFStop, form_.txtMarker1, form_.txtMarker2, form_.txtRFStart,
                             form_.txtRFStop})
        field->installEventFilter(this);
}

bool AutoFill::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            fill(field);
    }
    return QObject::eventFilter(watched, event);
}

void AutoFill::fill(QLineEdit* clicked)
{
    // A double-click that could not leave a refused field does nothing, as
    // a click on "Solve  Matrix" does not solve then.
    if (focus_.isHoldingAgainst(clicked))
        return;
    MainForm& f = form_;
    if (clicked == f.txtMarker1)
        fillPair(Combine::Sum, f.txtRFStart, f.txtRFStop, f.txtMarker1, f.txtMarker2);
    else if (clicked == f.txtMarker2)
        fillPair(Combine::Difference, f.txtRFStart, f.txtRFStop, f.txtMarker1, f.txtMarker2);
    else if (clicked == f.txtRFStart)
        fillPair(Combine::Sum, f.txtMarker1, f.txtMarker2, f.txtRFStart, f.txtRFStop);
    else if (clicked == f.txtRFStop)
        fillPair(Combine::Difference, f.txtMarker1, f.txtMarker2, f.txtRFStart, f.txtRFStop);
    else if (clicked == f.txtIFStart || clicked == f.txtIFStop)
        fillRangeEdge(clicked);
}

void AutoFill::fillPair(Combine combine, QLineEdit* from1, QLineEdit* from2, QLineEdit* to1, QLineEdit* to2)
{
    const double first = combined(combine, from1);
    const double second = combined(combine, from2);
    if (!std::isfinite(first) || !std::isfinite(second)) {
        refuse();
        return;
    }
    write(to1, first);
    write(to2, second);
}

// Numbers so large that the result is beyond every range, or markers that
// are not numbers: the box, and no field changes.
void AutoFill::refuse()
{
    messages_.show(numericCheckMessage());
}

double AutoFill::combined(Combine combine, const QLineEdit* source) const
{
    const double lo = lenient(form_.txtLOFreq);
    const double value = lenient(source);
    return combine == Combine::Sum ? lo + value : std::fabs(lo - value);
}

// The markers are not sorted: with marker 1 above marker 2 the start comes
// out above the stop.
void AutoFill::fillRangeEdge(QLineEdit* edge)
{
    const auto marker1 = readStrict(form_.txtMarker1->text().toStdString());
    const auto marker2 = readStrict(form_.txtMarker2->text().toStdString());
    if (!marker1 || !marker2) {
        refuse();
        return;
    }
    const double halfWidth = (*marker2 - *marker1) * 0.5;
    const double end = edge == form_.txtIFStart ? std::floor(*marker1 - halfWidth)
                                                : std::floor(lenient(form_.txtMarker2) + halfWidth);
    if (!std::isfinite(end)) {
        refuse();
        return;
    }
    write(edge, end);
}

} // namespace orvex
