#pragma once

// What every benchmark of real widgets shares: an application (offscreen
// unless the caller chose a platform) and a message sink that counts the boxes
// a run would have raised, so that a run which met one can say so.

#include "main_form.h"
#include "message_sink.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace orvex::bench {

class CountingSink : public MessageSink {
public:
    MessageAnswer show(const Message&) override
    {
        ++shown;
        return MessageAnswer::Ok;
    }
    int shown = 0;
};

// Shows the window and waits until it is active, as a user's window is; a run
// whose window never becomes active is skipped with the reason.
inline bool showActive(QWidget& window, benchmark::State& state)
{
    window.show();
    window.activateWindow();
    if (QTest::qWaitForWindowActive(&window))
        return true;
    state.SkipWithError("window not active");
    return false;
}

// The largest lists, with a display range that puts every product in range,
// so that every cell of the 12 x 12 block is written.
inline void useLargestLists(MainForm& form)
{
    form.cboSteps->setCurrentText("100");
    form.cboLOHar->setCurrentText("12");
    form.cboRFHar->setCurrentText("12");
    form.txtIFStart->setText("0");
    form.txtIFStop->setText("1000");
}

inline int runQtBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace orvex::bench
