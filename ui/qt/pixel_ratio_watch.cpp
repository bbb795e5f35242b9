#include "pixel_ratio_watch.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <utility>

namespace orvex {

void PixelRatioWatch::install(QLabel& label, Draw draw)
{
    new PixelRatioWatch(label, std::move(draw));
}

PixelRatioWatch::PixelRatioWatch(QLabel& label, Draw draw)
    : QObject(&label), label_(label), draw_(std::move(draw)), ratio_(label.devicePixelRatioF())
{
    show();
    label.installEventFilter(this);
}

void PixelRatioWatch::show()
{
    label_.setPixmap(QPixmap::fromImage(draw_(ratio_)));
}

namespace {

// Painted when root is: nothing between them hidden on purpose (a window
// never shown leaves its controls hidden, but not on purpose).
bool paintedWith(const QWidget& widget, const QWidget& root)
{
    for (const QWidget* w = &widget; w && w != &root; w = w->parentWidget())
        if (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            return false;
    return true;
}

} // namespace

void PixelRatioWatch::paintPicturesFor(QWidget& root, QPainter& painter, qreal ratio)
{
    for (const PixelRatioWatch* watch : root.findChildren<PixelRatioWatch*>()) {
        const QLabel& label = watch->label_;
        if (!paintedWith(label, root))
            continue;
        const QImage picture = watch->draw_(ratio);
        // Where the label puts its picture: aligned in its contents.
        const QRect placed = QStyle::alignedRect(label.layoutDirection(), label.alignment(),
                                                 picture.deviceIndependentSize().toSize(), label.contentsRect());
        painter.drawImage(QRectF(placed.translated(label.mapTo(&root, QPoint(0, 0)))), picture);
        // What stands on the picture (the title field on the title band)
        // stays on it.
        for (QWidget* child : label.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (paintedWith(*child, root))
                child->render(&painter, child->mapTo(&root, QPoint(0, 0)));
    }
}

// A new screen reaches every widget of the window; Qt 6.6 and later also
// tell of a new ratio on the same screen.
bool PixelRatioWatch::eventFilter(QObject*, QEvent* event)
{
    bool ratioEvent = event->type() == QEvent::ScreenChangeInternal;
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    ratioEvent = ratioEvent || event->type() == QEvent::DevicePixelRatioChange;
#endif
    if (ratioEvent && label_.devicePixelRatioF() != ratio_) {
        ratio_ = label_.devicePixelRatioF();
        show();
    }
    return false;
}

} // namespace orvex
