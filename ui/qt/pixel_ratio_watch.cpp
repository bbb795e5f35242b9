#include "pixel_ratio_watch.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace orvex {

void PixelRatioWatch::install(QWidget& widget, std::function<void()> redraw)
{
    new PixelRatioWatch(widget, std::move(redraw));
}

PixelRatioWatch::PixelRatioWatch(QWidget& widget, std::function<void()> redraw)
    : QObject(&widget), widget_(widget), redraw_(std::move(redraw)), ratio_(widget.devicePixelRatioF())
{
    redraw_();
    widget.installEventFilter(this);
}

// A new screen reaches every widget of the window; Qt 6.6 and later also
// tell of a new ratio on the same screen.
bool PixelRatioWatch::eventFilter(QObject*, QEvent* event)
{
    bool ratioEvent = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    ratioEvent = ratioEvent || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (ratioEvent && widget_.devicePixelRatioF() != ratio_) {
        ratio_ = widget_.devicePixelRatioF();
        redraw_();
    }
    return false;
}

} // namespace orvex
