#include "command_line.h"
#include "font_config_warm_up.h"
#include "main_window.h"
#include "qt_message_sink.h"
#include "self_check.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    orvex::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.finish();
    QApplication::setApplicationName("Orvex");
    QApplication::setApplicationVersion(ORVEX_VERSION);
    // The desktop entry's name: desktops match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(ORVEX_DESKTOP_ID);
    const orvex::CommandLine commandLine = orvex::readCommandLine(QApplication::arguments());
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    if (commandLine.selfCheck)
        return orvex::runSelfCheck();

    orvex::QtMessageSink messages;
    orvex::MainWindow window(messages);
    // Boxes open over the main window, not in the middle of the screen.
    messages.setParent(&window);
    window.show();
    return QApplication::exec();
}
