/*
 * Builds the order form window: a fixed-size label showing the form bitmap, drawn for the screen's
 * pixel ratio, and a Print menu action that prints the central widget through printWindow.
 * Failures go to the given sink or, when none is given, to a message box sink the window owns.
 */
#include "order_window.h"

#include "help.h"
#include "order_form_bitmap.h"
#include "pixel_ratio_watch.h"
#include "qt_message_sink.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>

namespace orvex {

namespace {

// Null when a sink is given, so the window owns nothing and sink_ binds to the caller's sink.
std::unique_ptr<MessageSink> ownSinkUnless(MessageSink* given, QWidget* window)
{
    if (given)
        return nullptr;
    return std::make_unique<QtMessageSink>(window);
}

} // namespace

// ownSink_ is declared before sink_, so it is built first and sink_ can bind to it.
OrderWindow::OrderWindow(MessageSink* sink, PrinterSource printers, QWidget* parent)
    : QMainWindow(parent), ownSink_(ownSinkUnless(sink, this)), sink_(sink ? *sink : *ownSink_),
      printers_(std::move(printers))
{
    setObjectName("frmORDER");
    setWindowTitle("Order Form - Orvex Program");

    auto* picture = new QLabel(this);
    picture->setObjectName("Picture1");
    PixelRatioWatch::install(*picture, [](qreal ratio) { return orderFormBitmap(ratio); });
    picture->setFixedSize(OrderFormBitmapSize);
    setCentralWidget(picture);

    auto* printAction = menuBar()->addAction("&Print");
    printAction->setObjectName("mnuPrint");
    connect(printAction, &QAction::triggered, this, &OrderWindow::print);

    installHelpKey(*this, &sink_);
    // Fixed only once the picture and menu bar are in place, so the size hint covers both.
    setFixedSize(sizeHint());
}

OrderWindow::~OrderWindow() = default;

bool OrderWindow::print()
{
    return printWindow(*this, sink_, printers_);
}

} // namespace orvex
