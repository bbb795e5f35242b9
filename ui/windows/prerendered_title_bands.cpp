/*
 * Finds a band drawn at build time whose shown size and pixel ratio match exactly, and decodes its
 * PNG bytes. No match, or bytes that do not decode, gives nothing, and the caller draws the band
 * itself.
 */
#include "prerendered_title_bands.h"

namespace orvex {

std::optional<QImage> prerenderedTitleBand(QSizeF shown, qreal devicePixelRatio)
{
    for (const PrerenderedTitleBand& band : prerenderedTitleBands()) {
        if (band.width != shown.width() || band.height != shown.height() || band.ratio != devicePixelRatio)
            continue;
        QImage image = QImage::fromData(band.png, static_cast<int>(band.size), "PNG")
                           .convertToFormat(QImage::Format_RGB32);
        if (image.isNull())
            return std::nullopt;
        image.setDevicePixelRatio(devicePixelRatio);
        return image;
    }
    return std::nullopt;
}

} // namespace orvex
