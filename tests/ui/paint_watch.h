#pragma once

#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

namespace orvex {

// Calls back for every paint event a widget receives while the watch lives;
// the paint itself goes ahead as usual.
class PaintWatch : public QObject {
public:
    using OnPaint = std::function<void(const QPaintEvent&)>;

    PaintWatch(QWidget* widget, OnPaint onPaint) : widget_(widget), onPaint_(std::move(onPaint))
    {
        widget_->installEventFilter(this);
    }
    ~PaintWatch() override
    {
        if (widget_)
            widget_->removeEventFilter(this);
    }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            onPaint_(*static_cast<QPaintEvent*>(event));
        return false;
    }

private:
    QPointer<QWidget> widget_;
    OnPaint onPaint_;
};

// The text a label showed each time it was painted.
class PaintedTexts {
public:
    explicit PaintedTexts(QLabel* label) : watch_(label, [this, label](const QPaintEvent&) { painted << label->text(); })
    {
    }

    QStringList painted;

private:
    PaintWatch watch_;
};

} // namespace orvex
