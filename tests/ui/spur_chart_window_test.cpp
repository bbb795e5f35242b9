#include "chart_files.h"
#include "chart_links.h"
#include "chart_widget.h"
#include "file_chooser.h"
#include "planner_tab.h"
#include "planner_widget.h"
#include "scripted_message_sink.h"
#include "spur_chart_window.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <QMenu>

#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace orvex {
namespace {

class ScriptedFiles : public FileChooser {
public:
    QString answer;
    std::vector<FileRequest> requests;
    QString chooseToOpen(const FileRequest&) override { return {}; }
    QString chooseToSave(const FileRequest& request) override
    {
        requests.push_back(request);
        return answer;
    }
};

class RecordingTargets : public RfPointTarget, public PlanTarget {
public:
    std::vector<int> points;
    std::vector<PlanChoice> plans;
    bool takesPlans = true;
    void showRfPoint(int point) override { points.push_back(point); }
    bool usePlan(const PlanChoice& choice) override
    {
        plans.push_back(choice);
        return takesPlans;
    }
};

Analysis analysisOf(const char* loHar = "6", const char* rfHar = "5")
{
    AnalysisSetup setup;
    setup.loHarmonics = loHar;
    setup.rfHarmonics = rfHar;
    return std::get<Analysis>(analyse(setup));
}

// A shown, active Spur Chart window over the start-up solve.
class SpurChartWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<SpurChartWindow>(sink, &files);
        window->resize(1000, 600);
        window->setAnalysis(&analysis);
        window->setTargets(&targets, &targets);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    int bandRows() const { return window->lstFreeBands->rowCount(); }
    QString bandCell(int row, int col) const { return window->lstFreeBands->item(row, col)->text(); }

    // A point on the 2 x LO line at 48 GHz, in the chart widget, as painted.
    QPoint onTheFlatLine() const
    {
        const ChartScene& scene = window->chartView->scene();
        for (const ChartLine& line : scene.lines)
            if (window->content()->lines[line.line].line.id == ProductId{2, 0, ProductKind::Sum})
                return QPointF((line.segments[0].a.x + line.segments[0].b.x) / 2 + 7, line.segments[0].a.y).toPoint();
        ADD_FAILURE() << "no 2x0 line painted";
        return {};
    }

    void repaint() { window->chartView->repaint(); }

    Analysis analysis = analysisOf();
    test::ScriptedMessageSink sink;
    ScriptedFiles files;
    RecordingTargets targets;
    std::unique_ptr<SpurChartWindow> window;
};

// A letter that two items of a menu share only moves between them.
TEST_F(SpurChartWindowTest, EachMenuLetterPicksOneItem)
{
    const QList<QMenu*> menus = window->findChildren<QMenu*>();
    ASSERT_FALSE(menus.isEmpty());
    for (const QMenu* menu : menus) {
        std::set<QString> letters;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString letter = QKeySequence::mnemonic(action->text()).toString();
            EXPECT_FALSE(letter.isEmpty()) << action->text().toStdString();
            EXPECT_TRUE(letters.insert(letter).second) << action->text().toStdString() << " repeats " << letter.toStdString();
        }
    }
}

TEST_F(SpurChartWindowTest, FollowsTheSolveAndLetsGo)
{
    EXPECT_EQ(window->objectName(), "frmSpurChart");
    EXPECT_EQ(window->windowTitle(), "Spur Chart");
    ASSERT_NE(window->content(), nullptr);
    EXPECT_EQ(window->content()->setup.rfBand, (Interval{12.5, 16.5}));
    EXPECT_EQ(window->lblChartStatus->text(), "No spur-free RF band at this threshold.");

    const Analysis wider = analysisOf("12", "12");
    window->setAnalysis(&wider);
    EXPECT_EQ(window->content()->lines.size(), setupProducts(12, 12, false).size());
    window->setAnalysis(nullptr);
    EXPECT_EQ(window->content(), nullptr);
    EXPECT_EQ(bandRows(), 0);
    EXPECT_EQ(window->lblChartStatus->text(), "Solve the matrix to see its spurs here.");
    repaint(); // nothing to draw is no fault
    window->setAnalysis(&analysis);
    window->setPointOnScreen(4);
    ASSERT_TRUE(window->content()->pointRf.has_value());
    EXPECT_FLOAT_EQ(static_cast<float>(*window->content()->pointRf), analysis.rf(4));
    window->setPointOnScreen(-1);
    EXPECT_FALSE(window->content()->pointRf.has_value());
    window->setMarkers(37, std::nullopt);
    EXPECT_EQ(window->content()->marker1, 37.0);
    EXPECT_FALSE(window->content()->marker2.has_value());
}

TEST_F(SpurChartWindowTest, ThresholdSpinAndSliderMoveTheBandsTogether)
{
    EXPECT_EQ(window->spnThreshold->value(), -100);
    EXPECT_EQ(window->sldThreshold->value(), -100);
    EXPECT_EQ(bandRows(), 0);

    window->spnThreshold->setValue(-13);
    EXPECT_EQ(window->sldThreshold->value(), -13);
    ASSERT_EQ(bandRows(), 1);
    EXPECT_EQ(bandCell(0, 0), "12.5");
    EXPECT_EQ(bandCell(0, 1), "16.5");
    EXPECT_EQ(bandCell(0, 2), "4");
    EXPECT_EQ(bandCell(0, 3), "");
    EXPECT_EQ(window->lblChartStatus->text(), "1 spur-free RF band(s).");

    window->sldThreshold->setValue(-50);
    EXPECT_EQ(window->spnThreshold->value(), -50);
    EXPECT_EQ(bandRows(), 0);
    window->spnThreshold->setValue(-190); // beyond the slider: it stops at its end
    EXPECT_EQ(window->sldThreshold->value(), SpurChartWindow::SliderLowest);
    EXPECT_EQ(window->spnThreshold->value(), -190);
}

// A band's edges as the list shows them.
TEST_F(SpurChartWindowTest, BandEdgesAreShownInsideTheBand)
{
    struct Case {
        const char* name;
        const char *rfStart, *rfStop, *dispStart, *dispStop;
        const char *start, *stop, *width;
    };
    const Case cases[] = {
        // From 40/3 (where 3 x RF leaves the range at 40) to 14: the start to
        // the nearest seven digits, 13.33333, would put 3 x RF at 39.99999,
        // in range.
        {"RoundedIntoTheBand", "12.5", "16.5", "36", "40", "13.33334", "14", "0.6666667"},
        // The typed RF band's ends as typed: 12.3 is held as the single
        // 12.3000001907, which rounded into the band would read 12.30001.
        {"TypedEndsAsTyped", "12.3", "14.7", "1000", "2000", "12.3", "14.7", "2.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisSetup setup;
        setup.rfStart = c.rfStart;
        setup.rfStop = c.rfStop;
        setup.dispStart = c.dispStart;
        setup.dispStop = c.dispStop;
        const Analysis solved = std::get<Analysis>(analyse(setup));
        window->setAnalysis(&solved);
        ASSERT_EQ(bandRows(), 1);
        EXPECT_EQ(bandCell(0, 0), c.start);
        EXPECT_EQ(bandCell(0, 1), c.stop);
        EXPECT_EQ(bandCell(0, 2), c.width);
        window->setAnalysis(nullptr); // before `solved` goes
    }
}

TEST_F(SpurChartWindowTest, KnownLevelsOnlyLetsProductsWithoutLevelsGo)
{
    const Analysis wider = analysisOf("6", "6");
    window->setAnalysis(&wider);
    window->spnThreshold->setValue(-13);
    EXPECT_EQ(bandRows(), 0) << "5x6, 2x6 and 6x6 (no level) cover the band: by default they count";
    window->chkKnownLevelsOnly->setChecked(true);
    EXPECT_EQ(bandRows(), 1);
}

TEST_F(SpurChartWindowTest, ABandClickShowsTheNearestStep)
{
    window->spnThreshold->setValue(-13);
    QTest::mouseClick(window->lstFreeBands->viewport(), Qt::LeftButton, {},
                      window->lstFreeBands->visualRect(window->lstFreeBands->model()->index(0, 1)).center());
    ASSERT_EQ(targets.points.size(), 1u);
    EXPECT_EQ(targets.points[0], 5) << "14.5, the band's centre, is point 5";

    window->lstFreeBands->setCurrentCell(0, 0);
    QTest::keyClick(window->lstFreeBands, Qt::Key_Return);
    ASSERT_EQ(targets.points.size(), 2u) << "Enter on a band, for the keyboard";
    EXPECT_EQ(targets.points[1], 5);
}

// Tab leaves the window's lists, as it leaves a field.
TEST_F(SpurChartWindowTest, TabLeavesTheLists)
{
    window->spnThreshold->setValue(-13); // one free band
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window.get(); }));
    for (QTableWidget* list : {window->lstFreeBands, window->planner->lstPlanZones}) {
        SCOPED_TRACE(list->objectName().toStdString());
        window->tabViews->setCurrentIndex(list == window->lstFreeBands ? 0 : 1);
        ASSERT_GT(list->rowCount(), 0);
        list->setCurrentCell(0, 0);
        list->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Tab);
        EXPECT_FALSE(list->hasFocus());
    }
}

TEST_F(SpurChartWindowTest, HoverTellsAboutTheLineUnderThePointer)
{
    repaint();
    QTest::mouseMove(window->chartView, onTheFlatLine());
    EXPECT_TRUE(window->chartView->hoverText().startsWith("2x0 sum\n")) << window->chartView->hoverText().toStdString();
    EXPECT_TRUE(window->chartView->hoverText().endsWith("Level -14 dB"));
    QTest::mouseMove(window->chartView, QPoint(2, 2));
    EXPECT_TRUE(window->chartView->hoverText().isEmpty());
}

// A new solve's content waits for its paint: the pointer over a line of the
// old picture finds none of it, not the line of that number in the new one.
TEST_F(SpurChartWindowTest, AfterANewSolveHoverWaitsForItsPaint)
{
    const Analysis wider = analysisOf("12", "12");
    window->setAnalysis(&wider);
    repaint();
    const std::size_t fewer = setupProducts(6, 5, false).size();
    std::optional<QPointF> onALineBeyond;
    for (const ChartLine& line : window->chartView->scene().lines)
        if (line.line >= fewer && line.segmentCount > 0 && !onALineBeyond)
            onALineBeyond = (QPointF(line.segments[0].a.x, line.segments[0].a.y) +
                             QPointF(line.segments[0].b.x, line.segments[0].b.y)) / 2;
    ASSERT_TRUE(onALineBeyond.has_value());

    window->setAnalysis(&analysis);
    // Straight to the widget, before the paint the new content asked for.
    QMouseEvent move(QEvent::MouseMove, *onALineBeyond, window->chartView->mapToGlobal(*onALineBeyond), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window->chartView, &move);
    EXPECT_TRUE(window->chartView->hoverText().isEmpty()) << window->chartView->hoverText().toStdString();

    repaint();
    QTest::mouseMove(window->chartView, onTheFlatLine());
    EXPECT_TRUE(window->chartView->hoverText().startsWith("2x0 sum\n"));
}

TEST_F(SpurChartWindowTest, WheelZoomsDragPansDoubleClickResets)
{
    repaint();
    ChartWidget& chart = *window->chartView;
    const Span home = chart.view().home();
    const QPointF middle(chart.width() / 2.0, (chart.scene().plot.top + chart.scene().plot.bottom()) / 2);
    QWheelEvent wheel(middle, chart.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&chart, &wheel);
    EXPECT_NEAR(chart.view().span().width(), home.width() / ChartWidget::ZoomPerNotch, 1e-9);
    EXPECT_NEAR((chart.view().span().from + chart.view().span().to) / 2, 40, 0.2) << "about the pointer";

    repaint();
    const Span zoomed = chart.view().span();
    QTest::mousePress(&chart, Qt::LeftButton, {}, middle.toPoint());
    QTest::mouseMove(&chart, middle.toPoint() + QPoint(0, 40));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, middle.toPoint() + QPoint(0, 40));
    EXPECT_GT(chart.view().span().from, zoomed.from) << "dragging down shows higher frequencies";
    EXPECT_NEAR(chart.view().span().width(), zoomed.width(), 1e-9);

    QTest::mouseDClick(&chart, Qt::LeftButton, {}, middle.toPoint());
    EXPECT_EQ(chart.view().span(), home);
}

TEST_F(SpurChartWindowTest, UseThisPlanWritesTheChosenZone)
{
    window->tabViews->setCurrentWidget(window->planner);
    PlannerTab& p = *window->planner;
    EXPECT_EQ(p.txtIfBandwidth->text(), "4") << "defaults from the solved band";
    p.cboLoSide->setCurrentIndex(1); // high-side
    p.txtIfBandwidth->setText("1");
    p.txtIfFrom->setText("0.5");
    p.txtIfTo->setText("3");
    p.spnPlanN->setValue(1);
    p.spnPlanM->setValue(1);
    window->chkKnownLevelsOnly->setChecked(true);
    ASSERT_TRUE(p.plan().has_value());
    // High-side LO 14.5 + c lies in the RF band 12.5 to 16.5 up to c = 2, and
    // the image RF - LO, up to 2 - c, reaches the IF band's bottom c - 0.5 up
    // to c = 1.25. The RF feedthrough lies far above: one zone, 1.25 to 3.
    ASSERT_EQ(p.lstPlanZones->rowCount(), 1);
    EXPECT_EQ(p.lstPlanZones->item(0, 0)->text(), "1.25");
    ASSERT_TRUE(p.cmdUsePlan->isEnabled());
    QTest::mouseClick(p.cmdUsePlan, Qt::LeftButton);
    ASSERT_EQ(targets.plans.size(), 1u);
    EXPECT_DOUBLE_EQ(targets.plans[0].lo, 14.5 + 2.125);
    EXPECT_DOUBLE_EQ(targets.plans[0].dispStart, 1.625);
    EXPECT_DOUBLE_EQ(targets.plans[0].dispStop, 2.625);

    p.txtIfBandwidth->setText("wide");
    EXPECT_FALSE(p.plan().has_value());
    EXPECT_FALSE(p.cmdUsePlan->isEnabled());
    EXPECT_EQ(p.lblPlanStatus->text(), "Please use numeric values for the IF bandwidth and range.");
}

// A solve at higher harmonics is planned at them, unless the user has set
// the planner's own, even to the value a solve gave; the RF band's defaults
// follow the solve the same way.
TEST_F(SpurChartWindowTest, PlannerInputsFollowEachSolveUntilSet)
{
    PlannerTab& p = *window->planner;
    EXPECT_EQ(p.spnPlanN->value(), 6);
    EXPECT_EQ(p.spnPlanM->value(), 5);
    const Analysis wider = analysisOf("12", "12");
    window->setAnalysis(&wider);
    EXPECT_EQ(p.spnPlanN->value(), 12);
    EXPECT_EQ(p.spnPlanM->value(), 12);

    p.spnPlanM->setValue(3);
    p.spnPlanM->setValue(12); // set back by hand: still the user's
    p.txtIfBandwidth->setText("1");
    AnalysisSetup moved;
    moved.rfStart = "20";
    moved.rfStop = "22";
    moved.loHarmonics = "8";
    moved.rfHarmonics = "7";
    const Analysis other = std::get<Analysis>(analyse(moved));
    window->setAnalysis(&other);
    EXPECT_EQ(p.spnPlanN->value(), 8);
    EXPECT_EQ(p.spnPlanM->value(), 12) << "the user's value stays";
    EXPECT_EQ(p.txtIfBandwidth->text(), "1");
    EXPECT_EQ(p.txtIfTo->text(), "63") << "three times the new band's centre";
}

// The main window's inputs changed since the solve: "Use this plan" is off,
// the zone chosen stays chosen, and the window's status line says why.
TEST_F(SpurChartWindowTest, StaleKeepsTheZoneAndStopsThePlan)
{
    window->tabViews->setCurrentWidget(window->planner);
    PlannerTab& p = *window->planner;
    p.cboLoSide->setCurrentIndex(1); // high-side: two zones, 2 to 10.5 and 18.5 to 30
    p.txtIfBandwidth->setText("4");
    p.txtIfFrom->setText("0.5");
    p.txtIfTo->setText("30");
    window->spnThreshold->setValue(-40);
    window->chkKnownLevelsOnly->setChecked(true);
    ASSERT_EQ(p.lstPlanZones->rowCount(), 2);
    p.lstPlanZones->setCurrentCell(1, 0);
    const QString summary = p.lblPlanStatus->text();

    window->setStale(true);
    EXPECT_FALSE(p.cmdUsePlan->isEnabled());
    EXPECT_EQ(p.lstPlanZones->currentRow(), 1);
    EXPECT_EQ(p.lblPlanStatus->text(), summary);
    EXPECT_TRUE(window->lblChartStatus->text().endsWith(StaleNote));
    window->setStale(false);
    EXPECT_TRUE(p.cmdUsePlan->isEnabled());
    EXPECT_FALSE(window->lblChartStatus->text().endsWith(StaleNote));
}

// The planner reads doubles: a centre past a single's range is shown as typed,
// not as "inf", and a plan the main window cannot take is said to be so.
TEST_F(SpurChartWindowTest, PlansBeyondSinglePrecisionShowTheirNumbers)
{
    window->tabViews->setCurrentWidget(window->planner);
    PlannerTab& p = *window->planner;
    p.cboLoSide->setCurrentIndex(1); // high-side
    p.txtIfFrom->setText("1e300");
    p.txtIfTo->setText("2e300");
    ASSERT_EQ(p.lstPlanZones->rowCount(), 1);
    EXPECT_EQ(p.lstPlanZones->item(0, 0)->text(), "1E+300");
    EXPECT_EQ(p.lstPlanZones->item(0, 1)->text(), "2E+300");
    EXPECT_EQ(p.lstPlanZones->item(0, 3)->text(), "2E+300");

    const QString summary = p.lblPlanStatus->text();
    targets.takesPlans = false;
    QTest::mouseClick(p.cmdUsePlan, Qt::LeftButton);
    ASSERT_EQ(targets.plans.size(), 1u);
    EXPECT_EQ(p.lblPlanStatus->text(),
              "The main window's fields cannot take this plan's LO and IF band: nothing was written.");
    targets.takesPlans = true;
    QTest::mouseClick(p.cmdUsePlan, Qt::LeftButton);
    EXPECT_EQ(p.lblPlanStatus->text(), summary) << "a plan written says nothing of the earlier refusal";
}

TEST_F(SpurChartWindowTest, ExportsPicturesAndCsvThroughTheChosenFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    window->spnThreshold->setValue(-13);

    files.answer = dir.filePath("chart.png");
    window->mnuExportPicture->trigger();
    QImage png(files.answer);
    EXPECT_FALSE(png.isNull());
    EXPECT_GE(png.width(), window->chartView->width());

    files.answer = dir.filePath("chart.svg");
    window->mnuExportPicture->trigger();
    QFile svg(files.answer);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));

    files.answer = dir.filePath("bands.csv");
    window->mnuExportCsv->trigger();
    QFile csv(files.answer);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().toStdString(), "start,stop,width,closed_below_by,closed_above_by\n12.5,16.5,4,,\n");

    window->tabViews->setCurrentWidget(window->planner);
    files.answer = dir.filePath("zones.csv");
    window->mnuExportCsv->trigger();
    QFile zones(files.answer);
    ASSERT_TRUE(zones.open(QIODevice::ReadOnly));
    EXPECT_TRUE(zones.readAll().startsWith("if_centre_from,if_centre_to,lo_from,lo_to,"));
    EXPECT_TRUE(sink.shown.empty());

    // A name typed without an ending takes the chosen filter's, in the dialog.
    ASSERT_EQ(files.requests.size(), 4u);
    EXPECT_EQ(files.requests[0].defaultSuffix, "png");
    EXPECT_EQ(files.requests[2].defaultSuffix, "csv");

    files.answer = dir.filePath("no/such/folder/chart.png");
    window->mnuExportPicture->trigger();
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "The file " + files.answer.toStdString() + " could not be written.");

    // An ending that names no picture format is refused, not written as PNG.
    files.answer = dir.filePath("chart.jpg");
    window->mnuExportPicture->trigger();
    ASSERT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(sink.shown[1].text, "The file " + files.answer.toStdString() +
                                      " could not be written: the name must end in .png or .svg, which choose the format.");
    EXPECT_FALSE(QFile::exists(files.answer));

    files.answer.clear(); // cancelled: nothing happens
    window->mnuExportCsv->trigger();
    EXPECT_EQ(sink.shown.size(), 2u);
}

// With no list to write, a header-only file would read as "nothing free":
// the export says why there is none and asks for no file.
TEST_F(SpurChartWindowTest, CsvExportWithoutAListSaysWhy)
{
    window->tabViews->setCurrentWidget(window->planner);
    window->planner->txtIfBandwidth->setText("-1");
    window->mnuExportCsv->trigger();
    window->tabViews->setCurrentIndex(0); // the chart
    window->setAnalysis(nullptr);
    window->mnuExportCsv->trigger();

    EXPECT_TRUE(files.requests.empty());
    ASSERT_EQ(sink.shown.size(), 2u);
    EXPECT_EQ(sink.shown[0].text, "Nothing to export. The IF bandwidth cannot be below 0.");
    EXPECT_EQ(sink.shown[1].text, "Nothing to export. Solve the matrix to see its spurs here.");
}

TEST_F(SpurChartWindowTest, PrintsThroughTheWindowPrinter)
{
    window->mnuChartPrint->trigger();
    // No printer offscreen: the program's one printing message, nothing else.
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown[0].text, "The form can't be printed.");
}

} // namespace
} // namespace orvex
