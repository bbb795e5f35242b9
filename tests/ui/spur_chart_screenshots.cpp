// Saves pictures of the Spur Chart window opened from the main window, on its
// chart and its planner tab, at the start-up setup and at 12 x 12 harmonics,
// for looking at them with real fonts.
// Usage: spur_chart_screenshots <folder>

#include "analysis.h"
#include "chart_files.h"
#include "main_form.h"
#include "main_window.h"
#include "message_sink.h"
#include "planner_tab.h"
#include "screenshot_saving.h"
#include "spur_chart_access.h"
#include "spur_chart_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

using orvex::screenshots::PrintingSink;
using orvex::screenshots::save;

// Solves with the harmonic lists given, steps four times, opens the chart and
// saves it as solved, with the threshold at -30 dB, and the planner.
bool shoot(const char* loHar, const char* rfHar, const QString& name, const QDir& folder)
{
    PrintingSink messages;
    orvex::MainWindow main(messages);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        return false;
    orvex::MainForm& form = main.form();
    form.cboLOHar->setCurrentText(loHar);
    form.cboRFHar->setCurrentText(rfHar);
    QTest::mouseClick(form.cmdCalculate, Qt::LeftButton);
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(form.cmdSingleStep, Qt::LeftButton);
    form.mnuSpurChart->trigger();
    orvex::SpurChartWindow& chart = *main.spurChart().window();
    if (!QTest::qWaitForWindowExposed(&chart))
        return false;
    bool ok = save(chart, folder, name + "_chart.png");
    chart.spnThreshold->setValue(-30);
    ok = save(chart, folder, name + "_chart_30dB.png") && ok;
    ok = orvex::writePicture(folder.filePath(name + "_chart_export.svg"), orvex::PictureFormat::Svg, {800, 500},
                             [&](QPainter& p, const QRectF& r) { chart.paintPicture(p, r); }) && ok;
    chart.tabViews->setCurrentWidget(chart.planner);
    chart.planner->cboLoSide->setCurrentIndex(1); // high-side LO
    chart.planner->txtIfBandwidth->setText("4.5");
    ok = save(chart, folder, name + "_planner.png") && ok;
    chart.close();
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screens"));
    if (!QDir().mkpath(folder.path()))
        return 1;
    bool ok = shoot("6", "5", "spur_chart_startup", folder);
    ok = shoot("12", "12", "spur_chart_12x12", folder) && ok;
    return ok ? 0 : 1;
}
