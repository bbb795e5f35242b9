// Orvex's start as app/main.cpp makes it, reporting the main window's first
// paint for the start-up benchmark.

#include "first_paint.h"
#include "font_config_warm_up.h"
#include "main_window.h"
#include "qt_message_sink.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    orvex::FontConfigWarmUp fonts;
    QApplication app(argc, argv);
    fonts.finish();
    QApplication::setApplicationName("Orvex");
    orvex::QtMessageSink messages;
    orvex::MainWindow window(messages);
    messages.setParent(&window);
    new orvex::bench::FirstPaintReport(window);
    window.show();
    return QApplication::exec();
}
