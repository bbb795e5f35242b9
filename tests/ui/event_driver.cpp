/*
 * Drives the real main window and its Tools windows through QTest with scripted user events. The
 * constructor swaps in a sweep clock that runs on made-up time and can press Esc after a chosen
 * wait, and it gives every file dialog to one RunFiles answerer. perform clears the results of the
 * last event and activates the main window unless the event belongs to another window. It then
 * dispatches by kind and flushes posted events and deferred deletes, so a closed window is gone
 * before the next event. Controls are found by object name in the main window, or in the chart,
 * table or mixer window, which is shown first when needed. typedInto and swept report what the
 * last event did.
 */
#include "event_driver.h"

#include "analyzer_widget.h"
#include "chart_widget.h"
#include "export_command.h"
#include "main_window.h"
#include "mixer_access.h"
#include "mixer_window.h"
#include "planner_tab.h"
#include "setup_file_commands.h"
#include "spur_chart_access.h"
#include "spur_chart_window.h"
#include "spur_table_command.h"
#include "spur_table_window.h"
#include "sweep_command.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

namespace orvex::test {

QString RunFiles::chooseToOpen(const FileRequest&)
{
    // Opening always reads setup.json in the private folder, so a setup saved there earlier is the
    // one that opens.
    return folder_.filePath("setup.json");
}

QString RunFiles::chooseToSave(const FileRequest& request)
{
    // A request whose default suffix is "json" saves to setup.json; any other suffix goes to
    // sweep.csv in the same folder.
    return folder_.filePath(request.defaultSuffix == "json" ? "setup.json" : "sweep.csv");
}

std::optional<QString> RunFiles::chooseTableFile(QWidget*)
{
    // tableAnswer is set by clickInTable from the event's value; any value other than 0, 1 or 2
    // cancels the dialog.
    switch (tableAnswer) {
    case 0: return QStringLiteral(ORVEX_EXAMPLES_DIR "/illustration-balanced-mixer.imt");
    case 1: return QStringLiteral(ORVEX_EXAMPLES_DIR "/illustration-data-file.dat");
    case 2: return folder_.filePath("missing.imt");
    default: return std::nullopt;
    }
}

EventDriver::EventDriver(MainWindow& window)
    : window_(window)
{
    // The sweep clock reports each wait by number; when that number equals the event's stop count,
    // Esc goes to the main window and ends the sweep part way.
    sweepTime_.onWait = [this](int wait) {
        if (wait == stopAfterWaits_)
            QTest::keyClick(&window_, Qt::Key_Escape);
    };
    // These replacements have to be in place before the first event, or a sweep would wait in real
    // time and dialogs would open.
    window_.findChild<SweepCommand*>()->setClockFactory(instantClockFactory(sweepTime_));
    window_.findChild<SetupFileCommands*>()->setChooser(files_);
    window_.findChild<ExportCommand*>()->setChooser(files_);
    window_.spurTable().setChooser(files_);
}

void EventDriver::perform(const UserEvent& event)
{
    // Both results are cleared so that typedInto and swept describe only this event.
    typedInto_ = nullptr;
    swept_ = false;
    const QString target = QString::fromStdString(event.target);
    // The events of the other windows activate their own window.
    static constexpr EventKind Elsewhere[] = {EventKind::MixerType, EventKind::MixerCaption, EventKind::Close,
                                              EventKind::ChartType, EventKind::ChartClick,   EventKind::ChartWheel,
                                              EventKind::TableType, EventKind::TableClick};
    if (std::find(std::begin(Elsewhere), std::end(Elsewhere), event.kind) == std::end(Elsewhere))
        activate(window_);
    switch (event.kind) {
    case EventKind::Type: type(event); break;
    case EventKind::Paste: paste(event); break;
    case EventKind::Erase: erase(); break;
    case EventKind::Tab:
        // A value of 1 means Shift+Tab; with nothing focused, the Tab is dropped.
        if (QWidget* focused = QApplication::focusWidget())
            QTest::keyClick(focused, event.value == 1 ? Qt::Key_Backtab : Qt::Key_Tab);
        break;
    case EventKind::Focus: focus(target); break;
    case EventKind::Click:
    case EventKind::Caption: click(target); break;
    case EventKind::Menu: menu(target); break;
    case EventKind::DoubleClick:
        // The first click gives the field focus; the press, double-click and release then follow
        // in the order a real double click produces.
        if (QWidget* field = control(target)) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::mousePress(field, Qt::LeftButton);
            QTest::mouseDClick(field, Qt::LeftButton);
            QTest::mouseRelease(field, Qt::LeftButton);
        }
        break;
    case EventKind::ListChoice: chooseFromList(event); break;
    case EventKind::Escape:
        // Esc goes to the focused widget, or to the main window when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window_, Qt::Key_Escape);
        break;
    // The mouse goes to x = event.value on a fixed row 50 of the analyzer.
    case EventKind::AnalyzerMove: QTest::mouseMove(&window_.analyzer(), QPoint(event.value, 50)); break;
    case EventKind::AnalyzerClick:
        QTest::mouseClick(&window_.analyzer(), Qt::LeftButton, {}, QPoint(event.value, 50));
        break;
    case EventKind::Sweep: sweep(event); break;
    case EventKind::MixerType:
    case EventKind::MixerCaption: onMixer(event); break;
    case EventKind::Close: close(target); break;
    case EventKind::ChartType: typeInChart(event); break;
    case EventKind::ChartClick: clickInChart(event); break;
    case EventKind::ChartWheel: wheelOverChart(event); break;
    case EventKind::TableType: typeInTable(event); break;
    case EventKind::TableClick: clickInTable(event); break;
    }
    // Signals and repaints queued by the event are run before the event counts as done.
    QApplication::processEvents();
    // A closed window goes as it would in the event loop, before the next event.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clicks into the field first; the text goes where the focus then is, which
// is a field that refused to be left if there was one.
void EventDriver::type(const UserEvent& event)
{
    focus(QString::fromStdString(event.target));
    QWidget* field = focusedField();
    if (!field)
        return;
    // A value of 1 selects everything first, so the text replaces the field; otherwise it is
    // inserted at the cursor.
    if (event.value == 1)
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QString::fromStdString(event.text));
    typedInto_ = field;
}

void EventDriver::paste(const UserEvent& event)
{
    focus(QString::fromStdString(event.target));
    QWidget* field = focusedField();
    if (!field)
        return;
    // Select-all before Ctrl+V means a paste always replaces the whole field.
    QGuiApplication::clipboard()->setText(QString::fromStdString(event.text));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    typedInto_ = field;
}

void EventDriver::erase()
{
    // Erase has no target: it sends Backspace to whichever line edit holds the focus, or does
    // nothing.
    if (QWidget* field = focusedField()) {
        QTest::keyClick(field, Qt::Key_Backspace);
        typedInto_ = field;
    }
}

// A click into a field; a list takes the focus as a click would, without
// opening its popup.
void EventDriver::focus(const QString& name)
{
    QWidget* target = control(name);
    if (!target || !target->isVisible())
        return;
    // A hidden or missing control is skipped; other widgets get a plain click at their centre.
    if (qobject_cast<QComboBox*>(target))
        target->setFocus(Qt::MouseFocusReason);
    else
        QTest::mouseClick(target, Qt::LeftButton);
}

// The keys only reach the list when it took the focus.
void EventDriver::chooseFromList(const UserEvent& event)
{
    focus(QString::fromStdString(event.target));
    QWidget* list = control(QString::fromStdString(event.target));
    // If the list did not keep the focus, for example because a field refused to be left, no key
    // is sent.
    if (!list || QApplication::focusWidget() != list)
        return;
    static constexpr Qt::Key Keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    // The value picks the key modulo 4, e.g. 6 gives index 2, which is Home.
    QTest::keyClick(list, Keys[event.value % 4]);
}

void EventDriver::click(const QString& name)
{
    // The click lands 4 pixels in from the top-left corner rather than at the centre.
    if (QWidget* target = control(name); target && target->isVisible())
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
}

void EventDriver::sweep(const UserEvent& event)
{
    sweepTime_.waits = 0;
    stopAfterWaits_ = event.value;
    click(QString::fromStdString(event.target));
    // swept_ is true only if the clock waited at least once, i.e. the click actually started a
    // sweep.
    swept_ = sweepTime_.waits > 0;
}

void EventDriver::menu(const QString& name)
{
    // The action is looked up by object name anywhere under the main window; a disabled action
    // ignores trigger, as a greyed menu item would.
    if (auto* action = window_.findChild<QAction*>(name))
        action->trigger();
}

// Opens the Mixer Parameters window when it is not open, as its menu item
// does, then types into a field or clicks a caption of it.
void EventDriver::onMixer(const UserEvent& event)
{
    MixerWindow* mixer = window_.mixer().current();
    // current() can be null before the window is first opened, so it is read again after show().
    if (!mixer || !mixer->isVisible()) {
        window_.mixer().show();
        mixer = window_.mixer().current();
    }
    activate(*mixer);
    auto* target = mixer->findChild<QWidget*>(QString::fromStdString(event.target));
    if (!target)
        return;
    if (event.kind == EventKind::MixerCaption) {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
        return;
    }
    // A field is clicked, fully selected and typed over, with no Return pressed.
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(target, QString::fromStdString(event.text));
    typedInto_ = target;
}

void EventDriver::close(const QString& name)
{
    // Every visible top-level with that name is closed; perform then flushes the deferred deletes.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            top->close();
}

// A Tools window as its menu item shows it, made active.
template <class Access>
auto& EventDriver::shownAndActive(Access& access)
{
    // A window that is missing or hidden is shown through its access object, then made active.
    auto* window = access.window();
    if (!window || !window->isVisible())
        window = &access.show();
    activate(*window);
    return *window;
}

SpurChartWindow& EventDriver::chart()
{
    return shownAndActive(window_.spurChart());
}

namespace {

// A click on the tab that holds the control, when it is on one.
void showTabOf(SpurChartWindow& chart, QWidget& control)
{
    for (int i = 0; i < chart.tabViews->count(); ++i) {
        // Only a page that is not current and contains the control gets its tab clicked.
        if (chart.tabViews->currentIndex() != i && chart.tabViews->widget(i)->isAncestorOf(&control)) {
            QTabBar* tabs = chart.tabViews->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
        }
    }
}

void typeAndReturn(QWidget& field, const std::string& text)
{
    QTest::mouseClick(&field, Qt::LeftButton);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&field, QString::fromStdString(text));
    // Return commits the typed text, as a user would to apply it.
    QTest::keyClick(&field, Qt::Key_Return);
}

// A click on a row of a list, or Return on it after the click (value 7).
void clickRow(QTableWidget& list, int value)
{
    if (list.rowCount() == 0)
        return;
    // The row is value modulo the row count, e.g. value 7 with 3 rows clicks row 1 and then
    // presses Return.
    const QModelIndex row = list.model()->index(value % list.rowCount(), 0);
    list.scrollTo(row);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(row).center());
    if (value == 7)
        QTest::keyClick(&list, Qt::Key_Return);
}

} // namespace

void EventDriver::typeInChart(const UserEvent& event)
{
    SpurChartWindow& chart = this->chart();
    auto* field = chart.findChild<QWidget*>(QString::fromStdString(event.target));
    if (!field)
        return;
    showTabOf(chart, *field);
    typeAndReturn(*field, event.text);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        typedInto_ = edit;
}

void EventDriver::clickInChart(const UserEvent& event)
{
    SpurChartWindow& chart = this->chart();
    const QString name = QString::fromStdString(event.target);
    if (name == "tabViews") {
        QTabBar* tabs = chart.tabViews->tabBar();
        // The tab is picked as value modulo the tab count.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(event.value % tabs->count()).center());
        return;
    }
    auto* target = chart.findChild<QWidget*>(name);
    if (!target)
        return;
    showTabOf(chart, *target);
    if (auto* list = qobject_cast<QTableWidget*>(target)) {
        clickRow(*list, event.value);
    } else if (qobject_cast<QAbstractButton*>(target)) {
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, 4));
    } else {
        // A list, a spin box or the slider, from the keyboard.
        static constexpr Qt::Key Keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                           Qt::Key_Home, Qt::Key_End};
        target->setFocus(Qt::MouseFocusReason);
        // The key is picked modulo 6, e.g. 8 gives index 2, which is PageUp.
        QTest::keyClick(target, Keys[event.value % 6]);
    }
}

void EventDriver::wheelOverChart(const UserEvent& event)
{
    SpurChartWindow& chart = this->chart();
    showTabOf(chart, *chart.chartView);
    // The wheel sits at x = event.value halfway down the chart; the text "in" gives one notch of
    // +120, and any other text gives -120.
    const QPointF at(event.value, chart.chartView->height() / 2.0);
    QWheelEvent wheel(at, chart.chartView->mapToGlobal(at), QPoint(), QPoint(0, event.text == "in" ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart.chartView, &wheel);
}

SpurTableWindow& EventDriver::table()
{
    return shownAndActive(window_.spurTable());
}

void EventDriver::typeInTable(const UserEvent& event)
{
    if (auto* field = table().findChild<QLineEdit*>(QString::fromStdString(event.target))) {
        typeAndReturn(*field, event.text);
        typedInto_ = field;
    }
}

void EventDriver::clickInTable(const UserEvent& event)
{
    // The answer has to be set before the click, because the button may open the table file dialog
    // at once.
    files_.tableAnswer = event.value;
    if (auto* button = table().findChild<QPushButton*>(QString::fromStdString(event.target)))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, 4));
}

QWidget* EventDriver::control(const QString& name) const
{
    return window_.findChild<QWidget*>(name);
}

// The line edit with the focus, in whichever window has it.
QWidget* EventDriver::focusedField() const
{
    // Null when the focus is on anything but a line edit, such as a combo box, so Type, Paste and
    // Erase then do nothing.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// As a click on a window that is not active makes it so. The application's
// active window is asked: a window counts as active in Qt's own view while a
// window it owns (the Mixer Parameters) has the activation.
void EventDriver::activate(QWidget& window)
{
    if (QApplication::activeWindow() == &window)
        return;
    window.activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != &window)
        (void)QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

} // namespace orvex::test
