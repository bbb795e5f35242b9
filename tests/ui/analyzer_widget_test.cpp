/*
 * Tests AnalyzerWidget through its named child line objects, their Qt properties, its readout
 * labels, its paint events and its mouse signals. PaintRecorder hooks the widget's paint events
 * through PaintWatch to see which regions repaintNow and RepaintBatch produce. The trail tests
 * grab the real screen and compare it pixel by pixel with a fresh paintAnalyzer of
 * widget_.scene(). Tests that watch painting first show the widget, wait until it is exposed and
 * drain pending events, so the first paint is not recorded.
 */
#include "analyzer_widget.h"

#include "analyzer_lines.h"
#include "analyzer_paint.h"
#include "test_app.h"
#include "line_shape_object.h"
#include "paint_watch.h"
#include "repaint_batch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace orvex {
namespace {

class AnalyzerWidgetTest : public ::testing::Test {
protected:
    LineShapeObject& lineNamed(const char* name)
    {
        // Looks a line up by object name and records a failure that names it if none is found.
        LineShapeObject* line = widget_.line(name);
        EXPECT_NE(line, nullptr) << name;
        return *line;
    }

    AnalyzerWidget widget_;
};

// Records the region of every paint event the widget receives.
class PaintRecorder {
public:
    explicit PaintRecorder(QWidget* widget)
        : watch_(widget, [this](const QPaintEvent& event) { regions.push_back(event.region()); })
    {
    }

    // Declared before watch_, so the vector exists before the watch can call back into it.
    std::vector<QRegion> regions;

private:
    PaintWatch watch_;
};

std::vector<QString> expectedNames()
{
    std::vector<QString> names;
    // Graticule names come first, Line1 to Line19, then each product line in table order, then the
    // two markers.
    for (int i = 1; i <= 19; ++i)
        names.push_back(QString("Line%1").arg(i));
    for (const ProductLine& product : productLines())
        names.push_back(QString::fromStdString(product.name()));
    names.push_back("Mrkr1");
    names.push_back("Mrkr2");
    return names;
}

TEST_F(AnalyzerWidgetTest, HoldsAllNinetyTwoNamedLines)
{
    EXPECT_EQ(widget_.objectName(), "Frame4");
    // 241 × 97 px is the 3615 × 1455-twip frame at 15 twips per pixel.
    EXPECT_EQ(widget_.size(), QSize(241, 97));
    const std::vector<QString> names = expectedNames();
    ASSERT_EQ(names.size(), 92u); // 19 graticule, 71 product, 2 marker
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(widget_.findChild<QObject*>(name), nullptr);
        // line(name) must hand back the very child object found by name, not a copy.
        EXPECT_EQ(widget_.line(name), widget_.findChild<LineShapeObject*>(name));
    }
    EXPECT_EQ(widget_.findChildren<LineShapeObject*>().size(), 92);
}

TEST_F(AnalyzerWidgetTest, GraticuleGeometryThroughProperties)
{
    struct Row {
        const char* name;
        float x1, y1, x2, y2;
    };
    // Horizontal rows span the full 0 to 4320 width and vertical rows run from 240 to 1440; the
    // names do not follow position order, for example Line5 at 480 and Line3 at 720.
    const Row rows[] = {
        {"Line1", 0, 240, 4320, 240},   {"Line2", 0, 360, 4320, 360},   {"Line5", 0, 480, 4320, 480},
        {"Line4", 0, 600, 4320, 600},   {"Line3", 0, 720, 4320, 720},   {"Line10", 0, 1320, 4320, 1320},
        {"Line11", 360, 240, 360, 1440}, {"Line15", 1800, 240, 1800, 1440}, {"Line19", 3240, 240, 3240, 1440},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QObject& line = lineNamed(row.name);
        EXPECT_EQ(line.property("x1").toFloat(), row.x1);
        EXPECT_EQ(line.property("y1").toFloat(), row.y1);
        EXPECT_EQ(line.property("x2").toFloat(), row.x2);
        EXPECT_EQ(line.property("y2").toFloat(), row.y2);
        EXPECT_TRUE(line.property("visible").toBool());
        EXPECT_EQ(line.property("color").value<QColor>(), QColor(224, 224, 224));
        EXPECT_EQ(line.property("penWidth").toInt(), 1);
    }
}

TEST_F(AnalyzerWidgetTest, ProductLinesStartHiddenAtTheirInitialLevels)
{
    struct Row {
        const char* name;
        float y1;
        QColor color;
    };
    // y1 is 240 − 12 × dB: 0 dB gives 240, −20 gives 480, −60 gives 960 and −90 gives 1320.
    const Row rows[] = {
        {"Spurs0x1", 480, QColor(0, 0, 128)},  // -20 dB
        {"Spurs1x1", 240, QColor(0, 0, 128)},  // 0 dB
        {"Spurs6x0", 960, QColor(0, 0, 128)},  // -60 dB
        {"Spur1x1", 240, QColor(0, 128, 0)},   // 0 dB
        {"Spur6x5", 1320, QColor(0, 128, 0)},  // -90 dB, green like every difference line
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QObject& line = lineNamed(row.name);
        EXPECT_EQ(line.property("y1").toFloat(), row.y1);
        EXPECT_EQ(line.property("y2").toFloat(), 1440.0f);
        EXPECT_EQ(line.property("x1").toFloat(), 0.0f);
        EXPECT_EQ(line.property("color").value<QColor>(), row.color);
        EXPECT_EQ(line.property("penWidth").toInt(), 2);
    }
    for (const ProductLine& product : productLines())
        EXPECT_FALSE(lineNamed(product.name().c_str()).isVisible()) << product.name();
}

TEST_F(AnalyzerWidgetTest, MarkersStartHiddenDottedLightRed)
{
    for (const char* name : {"Mrkr1", "Mrkr2"}) {
        SCOPED_TRACE(name);
        const LineShapeObject& marker = lineNamed(name);
        EXPECT_FALSE(marker.isVisible());
        EXPECT_TRUE(marker.isDotted());
        EXPECT_EQ(marker.color(), QColor(255, 128, 128));
        EXPECT_EQ(marker.y1(), 360.0f);
        EXPECT_EQ(marker.y2(), 1440.0f);
    }
}

TEST_F(AnalyzerWidgetTest, SurfaceAddressesLinesByTableIndex)
{
    // Index i of productLine must be the line named by productLines()[i], for every entry in the
    // table.
    for (int i = 0; i < ProductLineCount; ++i)
        EXPECT_EQ(&widget_.productLine(i), widget_.line(QString::fromStdString(productLines()[i].name()))) << i;
    EXPECT_EQ(&widget_.marker(0), widget_.line("Mrkr1"));
    EXPECT_EQ(&widget_.marker(1), widget_.line("Mrkr2"));

    // A bad address writes nowhere instead of through a wild reference.
    widget_.productLine(ProductLineCount).setX1(99);
    widget_.productLine(-1).setVisible(true);
    widget_.marker(2).setX1(99);
    for (const LineShapeObject* line : widget_.findChildren<LineShapeObject*>())
        EXPECT_NE(line->x1(), 99.0f) << line->objectName().toStdString();
}

TEST_F(AnalyzerWidgetTest, ReadoutsAreSetWhereTheyLive)
{
    QLabel* rf = widget_.findChild<QLabel*>("lblRFANA");
    ASSERT_NE(rf, nullptr);
    EXPECT_EQ(rf->text(), "RF Frequency");
    // The label's rectangle is in widget pixels; StepsLeaveNoTrails skips this area when
    // comparing.
    EXPECT_EQ(rf->geometry(), QRect(172, 0, 61, 13));

    widget_.setReadout(Readout::DiffSpur, "11.50"); // no labels yet: dropped
    widget_.setReadout(Readout::RFAna, "12.5 GHz");
    EXPECT_EQ(rf->text(), "12.5 GHz");

    // These labels live outside the widget; only after setReadoutLabels do the two spur readouts
    // go anywhere, and the RF text stays as it was.
    QLabel diff("Diff Spur");
    QLabel sum("Sum Spur");
    widget_.setReadoutLabels(&diff, &sum);
    widget_.setReadout(Readout::DiffSpur, "11.50");
    widget_.setReadout(Readout::SumSpur, "36.50");
    EXPECT_EQ(diff.text(), "11.50");
    EXPECT_EQ(sum.text(), "36.50");
    EXPECT_EQ(rf->text(), "12.5 GHz");
}

TEST_F(AnalyzerWidgetTest, RepaintNowPaintsOnlyTheLinesOldAndNewPlace)
{
    widget_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
    // Draining events here keeps the first paint of the shown widget out of the recorder.
    QCoreApplication::processEvents();
    PaintRecorder recorder(&widget_);

    LineShape& line = widget_.productLine(0);
    line.setVisible(true);
    // 1260 twips is x 84 px; the pen is 2 px, so the painted box stays at most 6 px wide.
    line.setX1(1260);
    line.setX2(1260);
    line.repaintNow();
    ASSERT_EQ(recorder.regions.size(), 1u) << "painted at once, without the event loop";
    const QRect first = recorder.regions[0].boundingRect();
    EXPECT_TRUE(first.contains(84, 50));
    EXPECT_LE(first.width(), 6);

    line.setX1(2520);
    line.setX2(2520);
    line.repaintNow();
    ASSERT_EQ(recorder.regions.size(), 2u);
    // Moving from 84 px to 168 px must repaint both places but not the 126 px between them, so the
    // region is two strips rather than one bounding box.
    const QRegion moved = recorder.regions[1];
    EXPECT_TRUE(moved.contains(QPoint(84, 50))) << "the old place is cleared";
    EXPECT_TRUE(moved.contains(QPoint(168, 50))) << "the new place is drawn";
    EXPECT_FALSE(moved.contains(QPoint(126, 50))) << "nothing in between";

    const QImage shown = widget_.grab().toImage();
    EXPECT_EQ(shown.pixelColor(168, 50), QColor(0, 128, 0));
    // The old place must show the yellow background again and the new one the line's green.
    EXPECT_EQ(shown.pixelColor(84, 50), QColor(255, 255, 192));
}

// What repaintNow left on screen must equal a fresh paint of the same scene:
// no trail of an old place, no line missing from its new one.
TEST_F(AnalyzerWidgetTest, StepsLeaveNoTrails)
{
    widget_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
    QCoreApplication::processEvents();
    for (int step = 0; step < 6; ++step) {
        for (int i = 0; i < ProductLineCount; ++i) {
            // x spans −200 to 3799 twips, past both frame edges, plus a fraction of 0.4 × step;
            // for i = 1 and step = 2 it is (173 + 82) % 4000 − 200 + 0.8 = 55.8.
            const float x = static_cast<float>((i * 173 + step * 41) % 4000 - 200) + 0.4f * step;
            LineShape& line = widget_.productLine(i);
            line.setVisible(true);
            line.setX1(x);
            line.setX2(x);
            line.repaintNow();
        }
        // One line per step also moves its top, so vertical extents change as well as x.
        widget_.productLine(step).setY1(240.0f + 100.0f * step);
        widget_.productLine(step).repaintNow();
    }
    // grabWindow reads what is actually on screen, so it shows what the repaints left behind
    // rather than a new paint.
    const QImage onScreen = widget_.screen()->grabWindow(widget_.winId()).toImage().convertToFormat(QImage::Format_RGB32);

    QImage fresh(widget_.size(), QImage::Format_RGB32);
    QPainter painter(&fresh);
    paintAnalyzer(painter, widget_.scene(), QRectF(QPointF(0, 0), QSizeF(widget_.size())));
    painter.end();

    ASSERT_EQ(onScreen.size(), fresh.size());
    // The grab includes the child label drawn over the scene, so its rectangle is left out of the
    // comparison.
    const QRect label = widget_.rfReadout()->geometry();
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (!label.contains(x, y) && onScreen.pixel(x, y) != fresh.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

// Within a batch the lines' repaints wait for its end and then go out as one
// paint, before the event loop runs: the same pixels as one by one.
TEST_F(AnalyzerWidgetTest, ABatchPaintsEveryChangedLineOnceAtItsEnd)
{
    widget_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
    QCoreApplication::processEvents();
    PaintRecorder recorder(&widget_);
    {
        // Repaints requested while the batch object lives are held; leaving the block ends the
        // batch and sends them out.
        const RepaintBatch batch(widget_);
        for (int i = 0; i < ProductLineCount; ++i) {
            const float x = static_cast<float>((i * 173) % 4000 - 200);
            LineShape& line = widget_.productLine(i);
            line.setVisible(true);
            line.setX1(x);
            line.setX2(x);
            line.repaintNow();
        }
        EXPECT_TRUE(recorder.regions.empty()) << "nothing painted while the batch is open";
    }
    ASSERT_EQ(recorder.regions.size(), 1u) << "one paint, without the event loop";
    for (int i = 0; i < ProductLineCount; ++i) {
        // Each line's pen box in pixels, clipped to the widget; a line lying wholly outside the
        // frame gives an empty rectangle and is skipped.
        const QRect place = lineBoundsPx(widget_.line(QString::fromStdString(productLines()[i].name()))->shape())
                                .toAlignedRect()
                                .intersected(widget_.rect());
        if (!place.isEmpty()) {
            EXPECT_TRUE(recorder.regions[0].contains(place.center())) << productLines()[i].name();
        }
    }

    const QImage onScreen =
        widget_.screen()->grabWindow(widget_.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QImage fresh(widget_.size(), QImage::Format_RGB32);
    QPainter painter(&fresh);
    paintAnalyzer(painter, widget_.scene(), QRectF(QPointF(0, 0), QSizeF(widget_.size())));
    painter.end();
    const QRect label = widget_.rfReadout()->geometry();
    int differing = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (!label.contains(x, y) && onScreen.pixel(x, y) != fresh.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(AnalyzerWidgetTest, ChangeLeftUnrepaintedIsShownByTheEventLoop)
{
    widget_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
    QCoreApplication::processEvents();
    PaintRecorder recorder(&widget_);

    LineShape& line = widget_.productLine(0);
    // No repaintNow is called, so the change must wait for the event loop, and setX1 before setX2
    // passes through a state where the two ends differ.
    line.setVisible(true);
    line.setX1(1260);
    line.setX2(1260);
    EXPECT_TRUE(recorder.regions.empty());
    QCoreApplication::processEvents();
    // processEvents alone may leave the update request posted, so posted events are sent as well.
    QCoreApplication::sendPostedEvents();
    ASSERT_FALSE(recorder.regions.empty());
    EXPECT_TRUE(recorder.regions.back().contains(QPoint(84, 50)));
    // (40, 90) is away from both the old and the new vertical places, so it is painted only if the
    // state between setX1 and setX2 were drawn.
    EXPECT_FALSE(recorder.regions.back().contains(QPoint(40, 90))) << "the half-moved line is never drawn";
}

TEST_F(AnalyzerWidgetTest, ForwardsPointerMovesAndClicks)
{
    QSignalSpy moved(&widget_, &AnalyzerWidget::pointerMoved);
    QSignalSpy clicked(&widget_, &AnalyzerWidget::clicked);
    QMouseEvent move(QEvent::MouseMove, QPointF(84, 50), widget_.mapToGlobal(QPointF(84, 50)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget_, &move);
    ASSERT_EQ(moved.size(), 1);
    // Pointer positions come out in twips: 84 px × 15 = 1260.
    EXPECT_EQ(moved[0][0].toFloat(), 1260.0f);

    widget_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget_));
    // At 200 px the pointer is over the child label, and the move must still reach the widget: 200
    // × 15 = 3000 twips.
    QTest::mouseMove(&widget_, QPoint(200, 5)); // over lblRFANA, still the screen's
    ASSERT_EQ(moved.size(), 2);
    EXPECT_EQ(moved[1][0].toFloat(), 3000.0f);

    // Only the left button counts as a click.
    QTest::mouseClick(&widget_, Qt::RightButton, {}, QPoint(84, 50));
    EXPECT_EQ(clicked.size(), 0);
    QTest::mouseClick(&widget_, Qt::LeftButton, {}, QPoint(84, 50));
    EXPECT_EQ(clicked.size(), 1);
}

TEST_F(AnalyzerWidgetTest, CrosshairCursorCanBeSetAndCleared)
{
    EXPECT_EQ(widget_.cursor().shape(), Qt::ArrowCursor);
    widget_.setCrosshairCursor(true);
    EXPECT_EQ(widget_.cursor().shape(), Qt::CrossCursor);
    widget_.setCrosshairCursor(false);
    EXPECT_EQ(widget_.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace orvex
