#include "focus_watcher.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QWidget>

namespace orvex {

namespace {

bool movesInsideWindow(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
    case Qt::OtherFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default: // activation, popup, menu bar, none
        return false;
    }
}

} // namespace

FocusWatcher::FocusWatcher(QObject* parent)
    : QObject(parent)
{
}

void FocusWatcher::watch(QWidget* control)
{
    watched_.insert(control);
    control->installEventFilter(this);
}

void FocusWatcher::guard(QWidget* list)
{
    guarded_.insert(list);
    list->installEventFilter(this);
}

// The click has already tried to leave the held field and been refused by
// the time it reaches the list.
bool FocusWatcher::blocksWhileHeld(QWidget* control, const QEvent* event) const
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return guarded_.contains(control) && isHoldingAgainst(control);
    default:
        return false;
    }
}

void FocusWatcher::sendBack(QWidget* field)
{
    held_ = field;
    moveQuietly(field);
}

// Asks the window rather than the application: after a message box the
// window may not have its activation back yet, but it knows its focus field.
bool FocusWatcher::isHolding() const
{
    return held_ && held_->window()->focusWidget() == held_;
}

bool FocusWatcher::isHoldingAgainst(const QWidget* target) const
{
    return isHolding() && held_ != target;
}

void FocusWatcher::moveQuietly(QWidget* target)
{
    const QScopedValueRollback guard(handling_, true);
    target->setFocus(Qt::OtherFocusReason);
}

// The control's rule runs; a held field is let go first, and takes the
// focus back if its rule refuses again.
void FocusWatcher::leave(QWidget* control)
{
    if (held_ == control)
        held_ = nullptr;
    const QScopedValueRollback guard(handling_, true);
    emit left(control);
}

bool FocusWatcher::leaveFor(QWidget* next)
{
    QWidget* current = next->window()->focusWidget();
    if (current && current != next && watched_.contains(current)) {
        leave(current);
        if (isHolding())
            return false;
    }
    moveQuietly(next);
    return true;
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return false;
    if (blocksWhileHeld(control, event))
        return true;
    if (event->type() == QEvent::FocusIn) {
        emit entered(control);
    } else if (event->type() == QEvent::FocusOut && !handling_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (movesInsideWindow(reason))
            leave(control);
    }
    return false;
}

} // namespace orvex
