#include "command_line.h"
#include "font_config_warm_up.h"
#include "main_window.h"
#include "qt_message_sink.h"
#include "self_check.h"

#include <QApplication>

#include <string_view>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName("Orvex");
    QCoreApplication::setApplicationVersion(ORVEX_VERSION);
}

// Nowhere to show a window: no display named, and no platform chosen, in
// the environment or by Qt's own options.
bool noDisplay(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i)
        for (const std::string_view named : {"-platform", "--platform", "-display", "--display"})
            if (argv[i] == named)
                return false;
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QStringList argumentsOf(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// QApplication cannot start without a display, so there the command line is
// read without one: --help, --version and a wrong argument still answer.
// The help and the version answer so wherever they are asked, as a display
// named may have gone with the session that named it.
std::optional<int> answerWithoutDisplay(int argc, char* argv[])
{
    if (!noDisplay(argc, argv) && !orvex::asksOnlyForHelpOrVersion(argumentsOf(argc, argv)))
        return std::nullopt;
    const QCoreApplication core(argc, argv);
    nameTheProgram();
    return orvex::readCommandLine(QCoreApplication::arguments()).exitStatus;
}

} // namespace

int main(int argc, char* argv[])
{
    if (const std::optional<int> status = answerWithoutDisplay(argc, argv))
        return *status;
    orvex::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.finish();
    nameTheProgram();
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
