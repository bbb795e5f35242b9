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

namespace {

const QScreen* screenOf(const QWidget& window)
{
    const QScreen* screen = window.screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QSize startSizeWithin(const QRect& available, const QSize& designed)
{
    constexpr int TenthsOfTheScreen = 9;
    return designed.boundedTo(available.size() * TenthsOfTheScreen / 10);
}

void resizeWithinScreen(QWidget& window, const QSize& designed)
{
    const QScreen* screen = screenOf(window);
    window.resize(screen ? startSizeWithin(screen->availableGeometry(), designed) : designed);
}

void centreOnScreen(QWidget& window)
{
    const QScreen* screen = screenOf(window);
    if (!screen)
        return;
    // The platform window, made now if need be, knows the frame that the
    // window system will put round the client area; move() places the
    // frame's corner. Not for a window with an owner: making it native
    // makes every child of the owner a window-system window of its own too,
    // which slows the owner's start and paint; and on X11 the frame of a
    // window not yet shown is not known anyway.
    if (!window.parentWidget())
        window.winId();
    window.move(centredTopLeft(screen->geometry(), window.frameGeometry().size()));
}

} // namespace orvex
