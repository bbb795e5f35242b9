// Saves pictures of the main window after start-up, after a solve, after a
// "+" step, in MHz and with its Tools menu open, of the analyzer screen after
// that step and after a full sweep, and of the Mixer Parameters, About,
// order-form and help windows, for looking at the layouts with real fonts.
// Usage: main_window_screenshots <folder>

#include "about_window.h"
#include "line_shape_object.h"
#include "spur_grid_model.h"
#include "spur_grid_view.h"
#include "twips.h"
#include "analyzer_widget.h"
#include "help.h"
#include "help_viewer.h"
#include "screenshot_saving.h"
#include "main_form.h"
#include "main_window.h"
#include "message_sink.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "order_window.h"
#include "single_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolTip>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

using orvex::screenshots::save;

bool saveWindow(QWidget* window, const QDir& folder, const char* name)
{
    return window && QTest::qWaitForWindowExposed(window) && save(*window, folder, QString::fromLatin1(name));
}

// The help file lies beside the program once built; this tool sits two
// folders below it.
QString helpFile()
{
    const QString beside = orvex::helpFilePath();
    if (QFileInfo(beside).isFile())
        return beside;
    return QDir(QCoreApplication::applicationDirPath()).filePath("../../app/Dirodur.ova");
}

// The screen around the main window, tool tips included (they are windows
// of their own).
bool saveScreen(QWidget& window, const QDir& folder, const char* name)
{
    QTest::qWait(300); // the tip is mapped and painted by the X server meanwhile
    const QRect area = window.frameGeometry().adjusted(-10, -10, 300, 120);
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A menu is a window of its own: the screen around the main window and the
// open menu.
bool saveWithMenu(QMainWindow& window, const char* menuName, const QDir& folder, const char* name)
{
    auto* menu = window.menuBar()->findChild<QMenu*>(QString::fromLatin1(menuName));
    if (!menu)
        return false;
    window.menuBar()->setActiveAction(menu->menuAction());
    if (!QTest::qWaitForWindowExposed(menu))
        return false;
    QApplication::processEvents();
    const QRect area = window.frameGeometry().united(menu->geometry());
    const QPixmap shot = window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    menu->close();
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!shot.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The pointer resting on the 1 x 1 sum line, then on the 2 x 1 cell of the grid.
bool saveHover(orvex::MainWindow& window, const QDir& folder)
{
    orvex::AnalyzerWidget& screen = window.analyzer();
    const auto* line = screen.line("Spurs1x1");
    const QPoint onLine(static_cast<int>(orvex::twipsToPx(line->x1())), 60);
    QHelpEvent overLine(QEvent::ToolTip, onLine, screen.mapToGlobal(onLine));
    QApplication::sendEvent(&screen, &overLine);
    bool ok = saveScreen(window, folder, "hover_line.png");
    screen.endHover();

    auto* grid = window.findChild<orvex::SpurGridView*>("gridSpurs");
    const QPoint cell = grid->visualRect(window.gridCells().index(2, 3)).center();
    QHelpEvent overCell(QEvent::ToolTip, cell, grid->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(grid->viewport(), &overCell);
    ok = saveScreen(window, folder, "hover_cell.png") && ok;
    QToolTip::hideText();
    return ok;
}

// KHz values of six and seven digits, solved and stepped.
bool saveKHz(orvex::MainWindow& window, const QDir& folder)
{
    orvex::MainForm& form = window.form();
    form.mnuKHz->trigger();
    form.txtLOFreq->setText("650000");
    form.txtRFStart->setText("1000");
    form.txtRFStop->setText("2000");
    form.txtIFStart->setText("450000");
    form.txtIFStop->setText("1350000");
    form.txtMarker1->setText("651000");
    form.txtMarker2->setText("652000");
    QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
    bool ok = save(window, folder, "main_khz_solved.png");
    QTest::mouseClick(form.cmdSingleStep, Qt::LeftButton);
    return save(window, folder, "main_khz_stepped.png") && ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens"));
    if (!QDir().mkpath(folder.path()))
        return 1;

    orvex::screenshots::PrintingSink messages;
    orvex::MainWindow window(messages);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    bool ok = save(window, folder, "main_startup.png");

    QTest::mouseClick(window.form().cmdCalculate, Qt::LeftButton);
    ok = save(window, folder, "main_solved.png") && ok;

    QTest::mouseClick(window.form().cmdSingleStep, Qt::LeftButton);
    ok = save(window, folder, "main_stepped.png") && ok;
    ok = save(window.analyzer(), folder, "analyzer_step.png") && ok;
    ok = saveHover(window, folder) && ok;

    // One pass at the fastest speed: under half a second.
    window.form().cboSweepSpeed->setCurrentText(QStringLiteral("50000"));
    QTest::mouseClick(window.form().cmdSweep, Qt::LeftButton);
    ok = save(window.analyzer(), folder, "analyzer_sweep.png") && ok;

    window.mixer().show();
    orvex::MixerWindow* mixer = window.mixer().current();
    // Shown with its focus frame, as the user sees it, on every run: the
    // activation arrives a moment after the window is exposed.
    (void)QTest::qWaitForWindowActive(mixer);
    ok = saveWindow(mixer, folder, "mixer.png") && ok;

    window.form().mnuMHz->trigger();
    QTest::mouseClick(window.form().cmdCalculate, Qt::LeftButton);
    ok = save(window, folder, "main_mhz.png") && ok;
    window.mixer().close(); // it would stand over the menu
    ok = saveWithMenu(window, "mnuTools", folder, "main_tools_menu.png") && ok;

    ok = saveKHz(window, folder) && ok;

    ok = saveWindow(&orvex::singleWindow<orvex::AboutWindow>().show(), folder, "about.png") && ok;
    ok = saveWindow(&orvex::singleWindow<orvex::OrderWindow>().show(), folder, "order_form.png") && ok;
    ok = saveWindow(orvex::openHelp(messages, helpFile()), folder, "help_viewer.png") && ok;
    window.close();
    return ok ? 0 : 1;
}
