// Opens the program's single windows and ends as Qt's X11 connection ends a
// program whose display has gone: exit(1) with the application alive. Exits
// with 3 if a window is destroyed on the way out.
#include "about_window.h"
#include "help_viewer.h"
#include "order_window.h"
#include "single_window.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    using namespace orvex;
    QWidget* windows[] = {&singleWindow<AboutWindow>().show(), &singleWindow<OrderWindow>().show(),
                          &singleWindow<HelpViewer>().ensure()};
    for (QWidget* window : windows)
        QObject::connect(window, &QObject::destroyed, [] { std::_Exit(3); });
    std::exit(1);
}
