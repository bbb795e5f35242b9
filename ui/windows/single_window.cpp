#include "single_window.h"

#include "screen_centring.h"

#include <QCoreApplication>
#include <QShortcut>

namespace orvex {

SingleWindow::SingleWindow(Factory factory) : factory_(std::move(factory)) {}

SingleWindow::~SingleWindow()
{
    // Widgets outlive their application only when the program forgot to
    // close its windows; deleting one then would touch a dead application.
    if (QCoreApplication::instance())
        delete window_.data();
}

QWidget& SingleWindow::ensure()
{
    if (window_ && shown_ && window_->isHidden())
        close(); // closed by the user: discard it, as a closed window is gone
    if (!window_) {
        window_ = factory_();
        shown_ = false;
        centreOnScreen(*window_);
        closeOnEscape(*window_);
    }
    return *window_;
}

// Esc closes it, as the close box does.
void SingleWindow::closeOnEscape(QWidget& window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

QWidget& SingleWindow::show()
{
    QWidget& window = ensure();
    window.show();
    shown_ = true;
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
    return window;
}

QWidget* SingleWindow::openWindow() const
{
    return window_ && shown_ && !window_->isHidden() ? window_.data() : nullptr;
}

void SingleWindow::close()
{
    delete window_.data();
    window_.clear();
}

} // namespace orvex
