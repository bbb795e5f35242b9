#pragma once

#include "message_sink.h"

#include <QImage>
#include <QPrinter>
#include <QRect>
#include <QSizeF>

#include <functional>
#include <memory>

class QWidget;

namespace orvex {

// Gives the printer to print on, or null when there is none. Tests give a
// PDF file, or nothing, in place of the system's printer.
using PrinterSource = std::function<std::unique_ptr<QPrinter>()>;

// The system's default printer, or null when the system has none.
std::unique_ptr<QPrinter> defaultPrinter();

// The part of a window that is printed: a main window's central widget (its
// menu bar is not part of the form), otherwise the window itself.
QWidget& clientArea(QWidget& window);

// The client area as it is on screen, drawn at `scale` device pixels per
// logical pixel so that the printout is sharper than the screen.
QImage windowImage(QWidget& window, qreal scale);

// Where a picture of the given natural size goes on a page: at its natural
// size, or shrunk to fit with its aspect ratio kept; centred across the page,
// at its top.
QRect fitOnPage(const QSizeF& natural, const QRect& page);

// Prints the window's client area as shown. No printer, or any failure, shows
// "The form can't be printed." once through the sink; the window is left as
// it was either way. True when the page was printed.
bool printWindow(QWidget& window, MessageSink& sink, const PrinterSource& printers = defaultPrinter);

} // namespace orvex
