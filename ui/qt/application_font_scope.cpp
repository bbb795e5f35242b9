#include "application_font_scope.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace orvex {

// QGuiApplication's setFont, not QApplication's: that one would also drop
// the fonts the desktop's theme gives to classes of widgets.
ApplicationFontScope::ApplicationFontScope(const QFont& font)
    : saved_(QGuiApplication::font())
{
    QGuiApplication::setFont(font);
}

// A window takes the application's font when it is made and again on this
// event, which Qt would only post to a window not yet shown; sent here, the
// menus show the application's font as soon as the window is built.
ApplicationFontScope::~ApplicationFontScope()
{
    QGuiApplication::setFont(saved_);
    QEvent changed(QEvent::ApplicationFontChange);
    for (QWidget* window : QApplication::topLevelWidgets())
        QCoreApplication::sendEvent(window, &changed);
}

} // namespace orvex
