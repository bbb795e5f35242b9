#include "sweep_input_guard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace orvex {

namespace {

// Everything a user can do to the program through the keyboard, the mouse, a
// tablet, a touch screen or a drop.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::ToolTip:
    case QEvent::WhatsThis:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::Gesture:
    case QEvent::GestureOverride:
    case QEvent::NativeGesture:
    case QEvent::ScrollPrepare:
    case QEvent::Scroll:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

SweepInputGuard::SweepInputGuard(QWidget* window)
    : window_(window)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

SweepInputGuard::~SweepInputGuard()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool SweepInputGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Compared, never used: the window may be part way through its
    // destruction.
    if (event->type() == QEvent::Close && window_ && watched == window_.data()) {
        refuseClose(event);
        return true;
    }
    if (isUserInput(event->type())) {
        swallowInput(event);
        return true;
    }
    return false;
}

// A close event left accepted would let the window close even though it never
// saw the event.
void SweepInputGuard::refuseClose(QEvent* event)
{
    event->ignore();
    closeRequested_ = true;
    stopRequested_ = true;
}

void SweepInputGuard::swallowInput(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        stopRequested_ = true;
    // Claimed as the widget's own key, so no shortcut fires for it: the key
    // then comes as a key press, swallowed above, and Esc is seen.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
}

} // namespace orvex
