#include "self_check.h"

#include "help.h"
#include "help_viewer.h"
#include "main_window.h"
#include "message_sink.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <string>

namespace orvex {

namespace {

using namespace std::chrono_literals;

// Long enough for a slow X server to map a window; an offscreen one is
// exposed as it is shown.
constexpr auto ExposeLimit = 10s;
constexpr auto ExposePoll = 5ms;

class StderrSink : public MessageSink {
public:
    MessageAnswer show(const Message& message) override
    {
        // A box breaks its lines with CR LF; a terminal wants LF alone.
        std::string text = message.text;
        std::erase(text, '\r');
        std::fprintf(stderr, "%s: %s\n", message.title.c_str(), text.c_str());
        return MessageAnswer::Ok;
    }
};

bool isExposed(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->isExposed();
}

// Runs the event loop until the window is on screen or the limit has passed.
bool waitUntilExposed(const QWidget& window)
{
    if (isExposed(window))
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (isExposed(window))
            loop.quit();
    });
    poll.start(ExposePoll);
    QTimer::singleShot(ExposeLimit, &loop, &QEventLoop::quit);
    loop.exec();
    return isExposed(window);
}

bool report(bool ok, const char* what)
{
    std::fprintf(ok ? stdout : stderr, "%s: %s\n", what, ok ? "shown" : "NOT shown");
    return ok;
}

} // namespace

int runSelfCheck()
{
    StderrSink messages;
    MainWindow window(messages);
    window.show();
    const bool mainShown = report(waitUntilExposed(window), "main window");

    HelpViewer* viewer = openHelp(messages);
    const bool helpShown = report(viewer && waitUntilExposed(*viewer), "help window");
    if (viewer)
        std::printf("help file: %s\n", qPrintable(viewer->shownFile()));
    std::fflush(stdout);

    window.close();
    return mainShown && helpShown ? 0 : 1;
}

} // namespace orvex
