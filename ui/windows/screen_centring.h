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

} // namespace orvex
