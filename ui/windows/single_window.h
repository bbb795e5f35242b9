#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace orvex {

// A secondary window that exists at most once. It is created on first use and
// centred then; opening it again while it is open raises the same window.
// Once the user has closed it (its close box, or Esc), the next use makes a
// fresh one, centred again, as closing a window discards it.
class SingleWindow {
public:
    using Factory = std::function<QWidget*()>;

    explicit SingleWindow(Factory factory);
    ~SingleWindow();
    SingleWindow(const SingleWindow&) = delete;
    SingleWindow& operator=(const SingleWindow&) = delete;

    // The open window, created (not yet shown) if there is none.
    QWidget& ensure();
    // ensure(), then show it, raise it and give it the focus; not modal.
    QWidget& show();
    // The window while it is shown and has not been closed, else null.
    QWidget* openWindow() const;
    // Closes and destroys the window, if there is one.
    void close();

private:
    static void closeOnEscape(QWidget& window);

    Factory factory_;
    QPointer<QWidget> window_;
    bool shown_ = false; // hidden after being shown means closed by the user
};

// The program's one window of type W (About, the order form, the help
// viewer), made by W's default constructor: every such window is shown,
// raised and closed the same way, through singleWindow<W>().
template <class W>
class SingleWindowOf {
public:
    SingleWindowOf() : slot_([] { return new W; }) {}

    W& ensure() { return static_cast<W&>(slot_.ensure()); }
    // Shows, raises and activates it, made first if there is none; not modal.
    W& show() { return static_cast<W&>(slot_.show()); }
    // The window while it is open, else null.
    W* openWindow() const { return static_cast<W*>(slot_.openWindow()); }
    void close() { slot_.close(); }

private:
    SingleWindow slot_;
};

// Never destroyed: a static's destructor runs inside exit(), which Qt's X11
// connection calls itself when the display goes away, and deleting a window
// there crashes. The main window closes these windows when it closes.
template <class W>
SingleWindowOf<W>& singleWindow()
{
    static SingleWindowOf<W>& one = *new SingleWindowOf<W>;
    return one;
}

} // namespace orvex
