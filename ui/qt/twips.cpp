#include "twips.h"

#include <cmath>

namespace orvex {

int twipsToWholePx(int twips) { return static_cast<int>(std::lround(twipsToPx(twips))); }

QRect twipsRect(int left, int top, int width, int height)
{
    // Round both edges rather than the size, so neighbours stay flush.
    const int x = twipsToWholePx(left);
    const int y = twipsToWholePx(top);
    return QRect(x, y, twipsToWholePx(left + width) - x, twipsToWholePx(top + height) - y);
}

QRectF twipsRectF(double left, double top, double width, double height)
{
    return QRectF(twipsToPx(left), twipsToPx(top), twipsToPx(width), twipsToPx(height));
}

QPointF twipsPoint(double x, double y) { return QPointF(twipsToPx(x), twipsToPx(y)); }

} // namespace orvex
