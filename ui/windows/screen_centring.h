#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace orvex {

// Top-left corner that centres a window of the given outer size on a screen.
QPoint centredTopLeft(const QRect& screen, const QSize& outerSize);

// Centres a top-level window on its own screen, frame included where the
// window system has told us the frame.
void centreOnScreen(QWidget& window);

// A resizable window's first size: the size it is designed at, made smaller
// where that would not fit in nine tenths of the screen's free area, as on a
// small screen at 200 % scaling, so that its title bar and edges stay in
// reach.
QSize startSizeWithin(const QRect& available, const QSize& designed);

// Resizes a top-level window to its designed size within its screen.
void resizeWithinScreen(QWidget& window, const QSize& designed);

} // namespace orvex
