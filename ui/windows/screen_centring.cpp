#include "screen_centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orvex {

QPoint centredTopLeft(const QRect& screen, const QSize& outerSize)
{
    return {screen.left() + (screen.width() - outerSize.width()) / 2,
            screen.top() + (screen.height() - outerSize.height()) / 2};
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The platform window, made now if need be, knows the frame that the
    // window system will put round the client area; move() places the
    // frame's corner. Not for a window with an owner: making it native
    // makes every child of the owner a window-system window of its own too,
    // which slows the owner's start and paint and changes nothing seen.
    if (!window.parentWidget())
        window.winId();
    window.move(centredTopLeft(screen->geometry(), window.frameGeometry().size()));
}

} // namespace orvex
