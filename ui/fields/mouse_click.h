#pragma once

class QMouseEvent;
class QWidget;

namespace orvex {

// Whether a mouse release ends a click on the widget, as a button's would:
// the left button, let go over the widget.
bool endsClickOn(const QWidget& widget, const QMouseEvent& release);

} // namespace orvex
