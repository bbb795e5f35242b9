#include "main_window.h"
#include "qt_message_sink.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvex");
    orvex::QtMessageSink messages;
    orvex::MainWindow window(messages);
    // Boxes open over the main window, not in the middle of the screen.
    messages.setParent(&window);
    window.show();
    return QApplication::exec();
}
