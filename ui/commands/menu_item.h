#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace orvex {

// The menu item of the main window's menu table with this objectName. The
// table and the commands name the same items; a name missing from the table
// is a fault in the program itself.
inline QAction& menuItem(QMainWindow& window, const char* name)
{
    auto* item = window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    if (!item)
        qFatal("frmKelmar has no menu item %s", name);
    return *item;
}

} // namespace orvex
