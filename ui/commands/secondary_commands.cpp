/*
 * Connects the print, About, Order and help menu items and the chkUSERAREA check box, each to a
 * small handler of its own.
 */
#include "secondary_commands.h"

#include "about_window.h"
#include "main_form.h"
#include "messages.h"
#include "order_window.h"
#include "single_window.h"
#include "window_printer.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

namespace orvex {

SecondaryCommands::SecondaryCommands(QWidget& window, MainForm& form, MessageSink& messages, QObject* parent)
    : QObject(parent), window_(window), form_(form), messages_(messages)
{
    connect(form_.mnuPrint, &QAction::triggered, this, &SecondaryCommands::print);
    // Each trigger shows the window that singleWindow returns for that type.
    connect(form_.mnuAboutOrvex, &QAction::triggered, this, [] { singleWindow<AboutWindow>().show(); });
    connect(form_.mnuOrder, &QAction::triggered, this, [] { singleWindow<OrderWindow>().show(); });
    connect(form_.mnuRarEzer, &QAction::triggered, this, &SecondaryCommands::showHelpInfo);
    // clicked fires on user clicks but not on setChecked from code, so only the user shows or
    // hides the box this way.
    connect(form_.chkUSERAREA, &QCheckBox::clicked, this, &SecondaryCommands::showTitleBox);
}

void SecondaryCommands::print()
{
    printWindow(window_, messages_);
}

void SecondaryCommands::showHelpInfo()
{
    messages_.show(helpInfoMessage());
}

// Hiding the box keeps its text for the next time it is shown.
void SecondaryCommands::showTitleBox()
{
    // Visibility follows the check box's state after the click.
    form_.txtUSERAREA->setVisible(form_.chkUSERAREA->isChecked());
}

} // namespace orvex
