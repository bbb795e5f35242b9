#pragma once

// What every benchmark of real widgets shares: an application (offscreen
// unless the caller chose a platform) and a message sink that counts the boxes
// a run would have raised, so that a run which met one can say so.

#include "message_sink.h"

#include <benchmark/benchmark.h>

#include <QApplication>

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
