#pragma once

#include "message_sink.h"
#include "window_printer.h"

#include <QMainWindow>

#include <memory>

namespace orvex {

// `frmORDER`, "Order Form - Orvex Program": the printed order form in the
// picture box `Picture1`, and `mnuPrint` to print it. One window at most,
// shown through singleWindow<OrderWindow>().
class OrderWindow : public QMainWindow {
    Q_OBJECT

public:
    // Without a sink, failures are shown in a real message box over the
    // window; a given sink must outlive it.
    explicit OrderWindow(MessageSink* sink = nullptr, PrinterSource printers = defaultPrinter,
                         QWidget* parent = nullptr);
    ~OrderWindow() override;

    // mnuPrint_Click: prints the form; true when it was printed.
    bool print();

private:
    std::unique_ptr<MessageSink> ownSink_;
    MessageSink& sink_;
    PrinterSource printers_;
};

} // namespace orvex
