/*
 * Tests the release's button, and its position in the widget's own coordinates against the
 * widget's rectangle.
 */
#include "mouse_click.h"

#include <QMouseEvent>
#include <QWidget>

namespace orvex {

bool endsClickOn(const QWidget& widget, const QMouseEvent& release)
{
    return release.button() == Qt::LeftButton && widget.rect().contains(release.position().toPoint());
}

} // namespace orvex
