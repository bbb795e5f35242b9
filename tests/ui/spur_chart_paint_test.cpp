/*
 * Paints the spur chart and the IF planner into offscreen QImages and reads back pixel colours.
 * The points to read come from the scene that each paint call returns, so the checks follow the
 * layout instead of fixed coordinates. The parameterised tests run at device pixel ratios 1 and 2,
 * so logical coordinates are scaled to device pixels when read. Colours are compared with the
 * chart_colours constants and with lineColour for a scene line.
 */
#include "chart_colours.h"
#include "chart_paint.h"
#include "chart_widget.h"
#include "conversions.h"
#include "planner_paint.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <variant>

namespace orvex {
namespace {

using namespace chart_colours;

const BandSetup& startUp()
{
    // Built once and cached. It relies on the start-up analysis succeeding and producing a band
    // setup, since both std::get and the dereference assume this.
    static const BandSetup setup = *bandSetup(std::get<Analysis>(analyse(AnalysisSetup{})));
    return setup;
}

QImage blank(QSize logical, qreal ratio)
{
    // The logical size is scaled to device pixels: 600 × 400 at ratio 2 gives a 1200 × 800 image.
    // Setting the ratio lets the painter keep using logical coordinates.
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // Black stands apart from Paper, so an unpainted pixel fails the colour checks.
    image.fill(Qt::black);
    return image;
}

QColor at(const QImage& image, double x, double y)
{
    const qreal r = image.devicePixelRatio();
    // Logical coordinates are scaled and floored: (10.7, 3.2) at ratio 2 reads device pixel (21,
    // 6).
    return image.pixelColor(static_cast<int>(std::floor(x * r)), static_cast<int>(std::floor(y * r)));
}

// A point counts as covered within 6 px of a line segment, within 3 px of a tick, marker or point
// line, or within a label box widened by 2 px.
bool nearAnything(const ChartScene& s, const PixelPoint& p)
{
    for (const ChartLine& line : s.lines)
        for (int i = 0; i < line.segmentCount; ++i)
            if (distanceTo(line.segments[i], p) < 6)
                return true;
    for (const AxisTick& t : s.rfTicks)
        if (std::fabs(t.pixel - p.x) < 3)
            return true;
    for (const AxisTick& t : s.frequencyTicks)
        if (std::fabs(t.pixel - p.y) < 3)
            return true;
    for (double y : s.markers)
        if (std::fabs(y - p.y) < 3)
            return true;
    if (s.pointX && std::fabs(*s.pointX - p.x) < 3)
        return true;
    for (const ChartLabel& l : s.labels)
        if (p.x > l.box.left - 2 && p.x < l.box.right() + 2 && p.y > l.box.top - 2 && p.y < l.box.bottom() + 2)
            return true;
    return false;
}

// A point inside the display range that nothing is drawn over.
std::optional<PixelPoint> clearPointInBand(const ChartScene& s)
{
    // Scans in 3 px steps, 4 px in from the edges of the band and the plot, and returns the first
    // point that is clear. The scene must have a display band.
    for (double y = s.displayBand->from + 4; y < s.displayBand->to - 4; y += 3)
        for (double x = s.plot.left + 4; x < s.plot.right() - 4; x += 3)
            if (!nearAnything(s, {x, y}))
                return PixelPoint{x, y};
    return std::nullopt;
}

// The parameter is the device pixel ratio.
class SpurChartPaint : public testing::TestWithParam<qreal> {};

TEST_P(SpurChartPaint, ShadedRangeAndAKnownLine)
{
    // At -100 dB every product counts against the band, so no free band is shaded.
    ChartContent content = chartContent(startUp(), SpurCriteria{-100, false});
    content.marker1 = 37;
    QImage image = blank({600, 400}, GetParam());
    ChartScene scene;
    {
        QPainter painter(&image);
        // The painter lives in its own scope, so painting is finished before the image is read.
        scene = paintSpurChart(painter, content, ChartView::homeFor(30, 50), QRectF(0, 0, 600, 400));
    }
    ASSERT_TRUE(scene.displayBand.has_value());
    const std::optional<PixelPoint> clear = clearPointInBand(scene);
    ASSERT_TRUE(clear.has_value());
    EXPECT_EQ(at(image, clear->x, clear->y), DisplayRange) << "no free band at -100 dB: the range is plain";
    EXPECT_EQ(at(image, clear->x, scene.plot.top + 2), Paper) << "above the range";

    // 2 x LO at 48: a flat navy line across the plot, shaded by its -14 dB.
    const auto flat = std::find_if(scene.lines.begin(), scene.lines.end(), [&](const ChartLine& l) {
        return content.lines[l.line].line.id == ProductId{2, 0, ProductKind::Sum};
    });
    ASSERT_NE(flat, scene.lines.end());
    // The flat line lies at one height, so the first segment's start gives its y.
    const double y = flat->segments[0].a.y;
    EXPECT_EQ(at(image, clear->x, y), lineColour(*flat));
    EXPECT_GT(lineWidthPx(*flat), 2.5);
    const QColor navyish = lineColour(*flat);
    EXPECT_GT(navyish.blue(), navyish.red() + 60) << "a sum is navy";
    EXPECT_EQ(navyish.red(), navyish.green());
    // The corner lies outside the plot, and Paper there shows the whole target rectangle was
    // painted.
    EXPECT_EQ(at(image, 1, 1), Paper) << "the whole target is painted";
}

TEST_P(SpurChartPaint, FreeBandsShadeTheRange)
{
    const ChartContent content = chartContent(startUp(), SpurCriteria{-13, false});
    QImage image = blank({600, 400}, GetParam());
    ChartScene scene;
    {
        QPainter painter(&image);
        scene = paintSpurChart(painter, content, ChartView::homeFor(30, 50), QRectF(0, 0, 600, 400));
    }
    const std::optional<PixelPoint> clear = clearPointInBand(scene);
    ASSERT_TRUE(clear.has_value());
    // At -13 dB no start-up product is strong enough to block the band, so a clear point shows the
    // free-band shade.
    EXPECT_EQ(at(image, clear->x, clear->y), FreeBandShade) << "the whole band is free above -14 dB";
}

TEST_P(SpurChartPaint, ABandOfNoWidthShowsEachProductAsADash)
{
    BandSetup setup;
    setup.lo = 10;
    // A zero-width RF band at 2 with LO 10 puts the 1 × 1 sum at 12, the middle of the 11 to 13
    // display.
    setup.rfBand = {2, 2};
    setup.dispLow = 11;
    setup.dispHigh = 13;
    setup.nMax = 1;
    setup.mMax = 1;
    setup.levels.db[1][1] = 0;
    const ChartContent content = chartContent(setup, SpurCriteria{});
    QImage image = blank({400, 300}, GetParam());
    ChartScene scene;
    {
        QPainter painter(&image);
        scene = paintSpurChart(painter, content, ChartView::homeFor(11, 13), QRectF(0, 0, 400, 300));
    }
    // The wanted 1 x 1 sum at 12, in the middle of the plot.
    const auto sum = std::find_if(scene.lines.begin(), scene.lines.end(), [&](const ChartLine& l) {
        return content.lines[l.line].line.id == ProductId{1, 1, ProductKind::Sum};
    });
    ASSERT_NE(sum, scene.lines.end());
    const PixelPoint at12 = sum->segments[0].a;
    EXPECT_DOUBLE_EQ(at12.x, scene.plot.left + scene.plot.width / 2);
    // A product in a zero-width band is drawn as a short dash, so pixels 2 px either side of it
    // carry the line colour.
    EXPECT_EQ(at(image, at12.x + 2, at12.y), lineColour(*sum));
    EXPECT_EQ(at(image, at12.x - 2, at12.y), lineColour(*sum));
}

INSTANTIATE_TEST_SUITE_P(PixelRatios, SpurChartPaint, testing::Values(1.0, 2.0));

// Every number stays inside the picture, whatever its length: one cut at
// the picture's edge would read as another number (16000 as 1600). The band
// ends on a round number, so a tick stands on the plot's right edge.
TEST(SpurChartPaintTexts, NothingStandsOutOfThePicture)
{
    struct Case {
        const char* name;
        double scale;  // GHz figures times this
        int notches;   // wheel notches in about 37.123456789
    };
    // GHzZoomedDeep zooms 80 notches, which gives long tick numbers that could run past the edge
    // of the target.
    const Case cases[] = {{"GHz", 1, 0}, {"MHz", 1e3, 0}, {"KHz", 1e6, 0}, {"GHzZoomedDeep", 1, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysisSetup typed;
        // Gives each frequency in the case's unit: 24 GHz becomes "24000" for MHz.
        const auto text = [&](double ghz) { return doubleToPlainText(ghz * c.scale); };
        typed.loFreq = text(24);
        typed.rfStart = text(12);
        typed.rfStop = text(16);
        typed.dispStart = text(30);
        typed.dispStop = text(50);
        const std::optional<BandSetup> setup = bandSetup(std::get<Analysis>(analyse(typed)));
        ASSERT_TRUE(setup.has_value());
        const ChartContent content = chartContent(*setup, SpurCriteria{-100, false});
        ChartView view(ChartView::homeFor(setup->dispLow, setup->dispHigh));
        for (int i = 0; i < c.notches; ++i)
            view.zoom(37.123456789 * c.scale, ChartWidget::ZoomPerNotch);

        const QRectF target(40, 40, 640, 420);
        QImage image(720, 500, QImage::Format_ARGB32_Premultiplied);
        // Magenta marks untouched pixels. Any other colour outside the target counts as painting
        // out of bounds.
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            paintSpurChart(painter, content, view.span(), target);
        }
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!target.contains(QPointF(x + 0.5, y + 0.5)) && image.pixelColor(x, y) != QColor(Qt::magenta))
                    ++outside;
        EXPECT_EQ(outside, 0);
    }
}

TEST(PlannerPaint, ZonesAndBars)
{
    ProductLevels levels;
    levels.db[0][1] = -20;
    levels.db[1][0] = -30;
    levels.db[1][1] = 0;
    const IfPlan plan = std::get<IfPlan>(planIf({{10, 12}, 2, LoSide::Low, {0, 20}, 1, 1, {}}, levels));
    for (const qreal ratio : {1.0, 2.0}) {
        QImage image = blank({500, 300}, ratio);
        PlannerScene scene;
        {
            QPainter painter(&image);
            scene = paintPlanner(painter, plan, 1, QRectF(0, 0, 500, 300));
        }
        // Read 3 px above the plot's bottom, below the rows, where only zone shading shows.
        const double bottom = scene.plot.bottom() - 3;
        // IF 1 to 5 is free, 6 to 9 free and chosen; rows stop well above the bottom.
        ASSERT_EQ(scene.zones.size(), 2u);
        EXPECT_EQ(at(image, (scene.zones[0].from + scene.zones[0].to) / 2, bottom), FreeBandShade);
        EXPECT_EQ(at(image, (scene.zones[1].from + scene.zones[1].to) / 2, bottom), ChosenZone);
        // The 1 x 0 row (-30 dB) is barred over 5 to 6.
        const PlannerRow& row = scene.rows.back();
        ASSERT_EQ(row.text, "1x0 sum");
        // A Sum line with the row's weight yields the colour that the row's bars must have.
        ChartLine asLine;
        asLine.look = LineLook::Sum;
        asLine.weight = row.weight;
        EXPECT_EQ(at(image, (row.bars[0].from + row.bars[0].to) / 2, row.top + row.height / 2), lineColour(asLine));
    }
}

} // namespace
} // namespace orvex
