// The yardstick for Orvex's start-up: a Qt Widgets program that shows one
// empty window, reporting its first paint as orvex_window does.

#include "first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(517, 411);
    new orvex::bench::FirstPaintReport(window);
    window.show();
    return QApplication::exec();
}
