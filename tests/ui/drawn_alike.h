#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

namespace orvex::test {

// Two drawings of the same picture: the same size, and on average less than
// a level of 255 apart. Qt's anti-aliased text varies a little with what its
// glyph caches already hold (a few pixels in a hundred, slightly); another
// font or a pixel more of size moves the average by five levels or more. A
// letter changed in one drawing only can pass: this compares drawings of
// the same texts.
inline bool drawnAlike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return false;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double apart = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            apart += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))});
        }
    return apart < double(x.width()) * x.height();
}

} // namespace orvex::test
