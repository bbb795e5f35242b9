/*
 * Prints a window's client area. windowImage renders it onto white at three device pixels per
 * logical pixel. paintOnPrinter scales that image from 96 logical pixels per inch to the printer's
 * resolution and places it with fitOnPage. printWindow reports any failure, including having no
 * printer, once through the sink.
 */
#include "window_printer.h"

#include "messages.h"
#include "pixel_ratio_watch.h"
#include "twips.h"

#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace orvex {

namespace {

// Logical pixels per inch: the twips mapping's 96.
constexpr qreal PixelsPerInch = 1440.0 / TwipsPerPixel;
// 288 dots per inch on paper: sharp text at a modest image size.
constexpr qreal PrintScale = 3.0;

bool paintOnPrinter(QPrinter& printer, const QImage& image, const QSizeF& logicalSize)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // At 1200 dpi this is 12.5, so a 495×514 form becomes 6187.5×6425 dots before fitting.
    const qreal dotsPerPixel = printer.resolution() / PixelsPerInch;
    const QRect page(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(fitOnPage(logicalSize * dotsPerPixel, page), image);
    // Success needs the painter to finish and the printer not to be in its error state.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

QWidget& clientArea(QWidget& window)
{
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->centralWidget())
        return *main->centralWidget();
    return window;
}

QImage windowImage(QWidget& window, qreal scale)
{
    QWidget& area = clientArea(window);
    QImage image((QSizeF(area.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    area.render(&image);
    QPainter painter(&image);
    PixelRatioWatch::paintPicturesFor(area, painter, scale);
    return image;
}

QRect fitOnPage(const QSizeF& natural, const QRect& page)
{
    // An empty picture or page gives an empty rectangle at the page's corner, with no division by
    // zero.
    if (natural.isEmpty() || page.isEmpty())
        return {page.topLeft(), QSize(0, 0)};
    // Capped at 1, so the picture is never enlarged. For example, 6187.5×6425 on a 4800×6600 page
    // gives shrink ≈ 0.776 and about 4800×4984.
    const qreal shrink = std::min({1.0, page.width() / natural.width(), page.height() / natural.height()});
    const QSize size = (natural * shrink).toSize().boundedTo(page.size());
    return {QPoint(page.left() + (page.width() - size.width()) / 2, page.top()), size};
}

bool printWindow(QWidget& window, MessageSink& sink, const PrinterSource& printers)
{
    // A null source counts as no printer.
    const std::unique_ptr<QPrinter> printer = printers ? printers() : nullptr;
    const QSizeF logicalSize = clientArea(window).size();
    if (!printer || !paintOnPrinter(*printer, windowImage(window, PrintScale), logicalSize)) {
        sink.show(cannotPrintMessage());
        return false;
    }
    return true;
}

} // namespace orvex
