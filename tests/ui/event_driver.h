#pragma once

#include "file_chooser.h"
#include "instant_sweep_clock.h"
#include "random_events.h"
#include "table_file_chooser.h"

#include <QTemporaryDir>

#include <optional>

class QWidget;

namespace orvex {

class MainWindow;

class SpurChartWindow;
class SpurTableWindow;

namespace test {

// Answers every file dialog at once with a file in a folder of its own: a
// setup, an export, or for a spur table one of the examples, a file that is
// not there, or a cancel.
class RunFiles : public FileChooser, public TableFileChooser {
public:
    QString chooseToOpen(const FileRequest& request) override;
    QString chooseToSave(const FileRequest& request) override;
    std::optional<QString> chooseTableFile(QWidget* parent) override;

    int tableAnswer = 0; // 0 and 1 the examples, 2 a missing file, 3 cancel

private:
    QTemporaryDir folder_;
};

// Performs user events on the real windows through QTest, as the mouse and
// the keyboard would: the focus moves by clicks and Tab, text goes where the
// focus is, lists change from the keyboard. Sweeps run on made-up time and
// are stopped by Esc after the event's number of waits.
class EventDriver {
public:
    explicit EventDriver(MainWindow& window);

    void perform(const UserEvent& event);

    // The line edit the last Type, Paste or Erase went into, or null.
    QWidget* typedInto() const { return typedInto_; }
    // The last event ran a sweep that drew.
    bool swept() const { return swept_; }

private:
    void type(const UserEvent& event);
    void paste(const UserEvent& event);
    void erase();
    void focus(const QString& name);
    void chooseFromList(const UserEvent& event);
    void click(const QString& name);
    void sweep(const UserEvent& event);
    void menu(const QString& name);
    void onMixer(const UserEvent& event);
    void close(const QString& name);
    template <class Access>
    auto& shownAndActive(Access& access);
    SpurChartWindow& chart();
    void typeInChart(const UserEvent& event);
    void clickInChart(const UserEvent& event);
    void wheelOverChart(const UserEvent& event);
    SpurTableWindow& table();
    void typeInTable(const UserEvent& event);
    void clickInTable(const UserEvent& event);

    QWidget* control(const QString& name) const;
    QWidget* focusedField() const;
    void activate(QWidget& window);

    MainWindow& window_;
    RunFiles files_;
    SweepTimeRecord sweepTime_;
    int stopAfterWaits_ = 0;
    QWidget* typedInto_ = nullptr;
    bool swept_ = false;
};

} // namespace test
} // namespace orvex
