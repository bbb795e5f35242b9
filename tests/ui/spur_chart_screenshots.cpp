// Saves pictures of the Spur Chart window, on its chart and its planner tab,
// at the start-up setup and at 12 x 12 harmonics, for looking at them with
// real fonts.
// Usage: spur_chart_screenshots <folder>

#include "analysis.h"
#include "chart_files.h"
#include "message_sink.h"
#include "planner_tab.h"
#include "spur_chart_window.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <cstdio>
#include <variant>

namespace {

class PrintingSink : public orvex::MessageSink {
public:
    orvex::MessageAnswer show(const orvex::Message& message) override
    {
        std::fprintf(stderr, "box: %s\n", message.text.c_str());
        return orvex::MessageAnswer::Ok;
    }
};

class NoFiles : public orvex::FileChooser {
public:
    QString saveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

bool save(QWidget& widget, const QDir& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(name);
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool shoot(const orvex::AnalysisSetup& setup, const QString& name, const QDir& folder)
{
    PrintingSink messages;
    NoFiles files;
    const orvex::Analysis analysis = std::get<orvex::Analysis>(orvex::analyse(setup));
    orvex::SpurChartWindow window(messages, files);
    window.resize(1100, 640);
    window.setAnalysis(&analysis);
    window.setMarkers(37, 40);
    window.setPointOnScreen(4);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    bool ok = save(window, folder, name + "_chart.png");
    ok = orvex::writePicture(folder.filePath(name + "_chart_export.svg"), orvex::PictureFormat::Svg, {800, 500},
                             [&](QPainter& p, const QRectF& r) { window.paintPicture(p, r); }) && ok;
    window.tabViews->setCurrentWidget(window.planner);
    ok = save(window, folder, name + "_planner.png") && ok;
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens"));
    if (!QDir().mkpath(folder.path()))
        return 1;
    bool ok = shoot(orvex::AnalysisSetup{}, "spur_chart_startup", folder);
    orvex::AnalysisSetup large;
    large.loHarmonics = "12";
    large.rfHarmonics = "12";
    ok = shoot(large, "spur_chart_12x12", folder) && ok;
    return ok ? 0 : 1;
}
