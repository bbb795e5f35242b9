#include "auto_fill.h"

#include "conversions.h"
#include "field_text.h"
#include "focus_watcher.h"
#include "main_form.h"
#include "messages.h"
#include "numeric_check_rule.h"

#include <QEvent>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace orvex {

namespace {

double lenient(const QLineEdit* field)
{
    return readLenient(field->text().toStdString());
}

// The text a fill writes, or none when leaving the field would refuse it:
// a result beyond single precision (or beyond every range) is never written.
std::optional<QString> fillText(double value)
{
    QString text = QString::fromStdString(doubleToPlainText(value));
    if (!leaveCheckReading(text))
        return std::nullopt;
    return text;
}

// The floor of a result worked out from typed decimals, which binary
// numbers hold only nearly: 1.2 - (1.6 - 1.2) x 0.5 comes out a hair under
// 1. A result within a few units in the last place of the markers' size of
// a whole number is that number; only typed digits past double precision
// could mean a result that close and not whole.
double floorOfTyped(double value, double markerSize)
{
    const double nearest = std::round(value);
    const double slack = 8 * std::numeric_limits<double>::epsilon() * std::max(markerSize, 1.0);
    return std::fabs(value - nearest) <= slack ? nearest : std::floor(value);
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
    const std::optional<QString> first = fillText(combined(combine, from1));
    const std::optional<QString> second = fillText(combined(combine, from2));
    if (!first || !second) {
        refuse();
        return;
    }
    writeField(*to1, *first);
    writeField(*to2, *second);
}

// Results the fields would refuse, or markers that are not numbers: the box,
// and no field changes.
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
    const double markerSize = std::max(std::fabs(*marker1), std::fabs(*marker2));
    const double end = edge == form_.txtIFStart ? floorOfTyped(*marker1 - halfWidth, markerSize)
                                                : floorOfTyped(lenient(form_.txtMarker2) + halfWidth, markerSize);
    const std::optional<QString> text = fillText(end);
    if (!text) {
        refuse();
        return;
    }
    writeField(*edge, *text);
}

} // namespace orvex
