#include "whole_text_fit.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace orvex {

namespace {

constexpr qreal kPointStep = 0.25;
constexpr int kClearPx = 1;

bool fits(const QFont& font, const QString& text, int width)
{
    return QFontMetricsF(font).horizontalAdvance(text) <= width;
}

} // namespace

QFont fittingFont(const QFont& font, const QString& text, int width)
{
    if (text.isEmpty() || fits(font, text, width) || font.pointSizeF() <= 0)
        return font;
    QFont smaller = font;
    // Text width is close to proportional to the size: start from the ratio
    // and step down until it fits.
    const qreal ratio = width / QFontMetricsF(font).horizontalAdvance(text);
    qreal points = std::floor(font.pointSizeF() * ratio / kPointStep) * kPointStep;
    for (;; points -= kPointStep) {
        smaller.setPointSizeF(std::max(points, MinFitPoints));
        if (points <= MinFitPoints || fits(smaller, text, width))
            return smaller;
    }
}

void WholeTextFit::install(QLabel& label)
{
    label.installEventFilter(new WholeTextFit(label));
}

WholeTextFit::WholeTextFit(QLabel& label) : QObject(&label) {}

// A text that fits is the label's own to paint; one that does not is drawn
// here, as the label would, in the smaller font.
bool WholeTextFit::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* label = static_cast<QLabel*>(watched);
    const QRect area = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const QString text = label->text();
    // A pixel kept clear at either side: a text touching an edge looks cut.
    const QFont font = fittingFont(label->font(), text, area.width() - 2 * kClearPx);
    if (font == label->font())
        return false;
    QPainter painter(label);
    painter.setFont(font);
    label->style()->drawItemText(&painter, area, static_cast<int>(label->alignment()), label->palette(),
                                 label->isEnabled(), text, label->foregroundRole());
    return true;
}

} // namespace orvex
