#pragma once

#include <QImage>
#include <QSizeF>

#include <cstddef>
#include <optional>
#include <span>

namespace orvex {

// One title band drawn at build time, as PNG bytes.
struct PrerenderedTitleBand {
    double width; // shown, in logical pixels
    double height;
    double ratio; // device pixels to the logical pixel
    const unsigned char* png;
    std::size_t size;
};

// Written by render_title_bands when the program is built.
std::span<const PrerenderedTitleBand> prerenderedTitleBands();

// The band exactly as titleBitmap() draws it, drawn when the program was
// built for the main window's title box at the common pixel ratios; nothing
// for any other size or ratio. Drawing it at start would load two faces
// that nothing else there shows.
std::optional<QImage> prerenderedTitleBand(QSizeF shown, qreal devicePixelRatio);

} // namespace orvex
