#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QWidget;

namespace orvex {

// Tells the window when the user or the program moves the focus out of or
// into a watched control.
//
// A focus-out counts as leaving the control only when the focus moves inside
// the window (Tab, Backtab, a click, a shortcut, or the program setting it);
// the window losing activation, a popup, a menu or a message box does not
// leave the control.
//
// While a leave is being handled, further focus-outs are not leaves: a handler
// that shows a box and sends the focus back into its field must not set off
// the rule of the control the focus was on its way to.
class FocusWatcher : public QObject {
    Q_OBJECT

public:
    explicit FocusWatcher(QObject* parent = nullptr);

    void watch(QWidget* control);
    // A list that takes no click or wheel while a refused field holds the
    // focus: it would open or turn without ever having had the focus, and
    // its new value would skip the rules that leaving it runs.
    void guard(QWidget* list);

    // Puts the focus back into a field whose leave was refused. The field
    // holds the focus until it is next left.
    void sendBack(QWidget* field);

    // True while a refused field still holds the focus: an action started
    // meanwhile (a button reached by the click that tried to leave the field)
    // should not run.
    bool isHolding() const;
    // The same for an action on `target`, which may be the refused field
    // itself: a double-click in the field that holds the focus is no attempt
    // to leave it.
    bool isHoldingAgainst(const QWidget* target) const;

    // Moves the focus as the program's own step, without it counting as a
    // leave of the control that had it.
    void moveQuietly(QWidget* target);

    // An action from another window (a click in the Spur Chart) leaves the
    // control that has this window's focus as a click on `next` would: its
    // rule runs, and unless it refuses, the focus moves on to `next` quietly,
    // so that its rule does not run again at the next real leave. (Setting
    // the focus in an inactive window sends no focus events.) False when a
    // refused field holds the focus afterwards.
    bool leaveFor(QWidget* next);

signals:
    void left(QWidget* control);
    void entered(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool blocksWhileHeld(QWidget* control, const QEvent* event) const;
    void leave(QWidget* control);

    bool handling_ = false;
    QPointer<QWidget> held_;
    QSet<const QWidget*> guarded_;
    QSet<const QWidget*> watched_;
};

} // namespace orvex
