/*
 * Paints one fixed scene into an image at device pixel ratios 1, 1.5 and 2, then reads colours
 * back at frame positions given in twips. Each test's SetUp paints once with paintAnalyzer into an
 * image with a white margin around the frame, so anything drawn past the frame's edges would show.
 * `at` turns twips into device pixels: it divides by 15, adds the margin and scales by the ratio.
 * `near` also accepts a match one logical pixel to either side. A separate test checks that
 * lineBoundsPx covers the pen and stays bounded for huge coordinates.
 */
#include "analyzer_paint.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

namespace orvex {
namespace {

const QColor Yellow(255, 255, 192);
const QColor Grey(224, 224, 224);
const QColor Navy(0, 0, 128);
const QColor Green(0, 128, 0);
const QColor LightRed(255, 128, 128);
const QColor Outside(Qt::white);

// The frame sits at this offset inside a larger image, so that clipping at its
// edges can be seen.
constexpr double Left = 20;
constexpr double Top = 10;
// Both sizes are the scene's twip size divided by 15, the factor `at` uses, so the frame is filled
// exactly by the scene.
constexpr double WidthPx = 241;  // 3615 twips
constexpr double HeightPx = 97;  // 1455 twips

// A line from level y1 down to 1440 twips, the baseline in these tests; the false in seventh place
// is the flag that the marker row sets to true.
SceneLine vertical(float x, float y1, QColor color, int widthPx, bool visible = true)
{
    return SceneLine{x, y1, x, 1440, color, widthPx, false, visible};
}

AnalyzerScene testScene()
{
    AnalyzerScene scene{QSizeF(3615, 1455), Yellow, Qt::gray, "Spectrum Analyzer", Qt::blue, QFont(), {}};
    // Levels map to y as 240 − 12 × dB twips, so −20 dB gives 480, the graticule row; the
    // graticule runs to 4320, past the frame's 3615, and relies on clipping.
    scene.lines = {
        {0, 480, 4320, 480, Grey, 1, false, true},             // graticule at -20 dB
        {1260, 360, 1260, 1440, LightRed, 1, true, true},      // marker
        vertical(2010, 480, Navy, 2),                          // product at -20 dB
        vertical(2490, 240, Green, 2, false),                  // hidden product
        vertical(-180, 240, Navy, 2),                          // left of the range
        vertical(3780, 240, Navy, 2),                          // right of the range
        vertical(2730, 240.0f - 12.0f * 1e30f, Green, 2),      // level +1E+30 dB: far above
        vertical(2970, 240.0f - 12.0f * -1e30f, Navy, 2),      // level -1E+30 dB: far below
        vertical(3090, std::numeric_limits<float>::quiet_NaN(), Navy, 2),
        vertical(3150, -std::numeric_limits<float>::infinity(), Navy, 2),
    };
    return scene;
}

class AnalyzerPaint : public ::testing::TestWithParam<qreal> {
protected:
    void SetUp() override
    {
        const qreal ratio = GetParam();
        // At ratio 1.5 the width is lround(281 × 1.5) = 422 and the height lround(117 × 1.5) =
        // 176; the device pixel ratio lets the painter keep working in logical pixels.
        image_ = QImage(QSize(std::lround((WidthPx + 2 * Left) * ratio), std::lround((HeightPx + 2 * Top) * ratio)),
                        QImage::Format_ARGB32_Premultiplied);
        image_.setDevicePixelRatio(ratio);
        // Anything the paint leaves untouched reads as Outside, which the clipping tests look for.
        image_.fill(Outside);
        QPainter painter(&image_);
        paintAnalyzer(painter, testScene(), QRectF(Left, Top, WidthPx, HeightPx));
    }

    // Colour at a frame position given in twips.
    QColor at(double xTwips, double yTwips) const
    {
        const qreal ratio = GetParam();
        // With x = 1260 twips at ratio 1.5 the pixel is floor((20 + 84) × 1.5) = 156; the floor
        // handles the half pixels that ratio 1.5 produces.
        return image_.pixelColor(int(std::floor((Left + xTwips / 15) * ratio)),
                                 int(std::floor((Top + yTwips / 15) * ratio)));
    }

    // Whether the colour appears in the row within a pixel either side of X.
    bool near(QColor color, double xTwips, double yTwips) const
    {
        // 15 twips is one logical pixel, so this tolerates rounding of a 2-pixel pen at any ratio.
        for (double dx : {-15.0, 0.0, 15.0})
            if (at(xTwips + dx, yTwips) == color)
                return true;
        return false;
    }

    QImage image_;
};

TEST_P(AnalyzerPaint, BackgroundAndGraticule)
{
    EXPECT_EQ(at(1980, 300), Yellow);
    EXPECT_EQ(at(1500, 480), Grey);
    EXPECT_EQ(at(1500, 420), Yellow);
}

TEST_P(AnalyzerPaint, MarkerIsDottedLightRedAtItsX)
{
    int red = 0;
    int gaps = 0;
    // Samples every half pixel from just below the marker's top at 360 down to the baseline, about
    // 142 rows; a dotted line must give many hits and many yellow gaps.
    for (double y = 375; y < 1440; y += 7.5) {
        if (near(LightRed, 1260, y))
            ++red;
        else if (at(1260, y) == Yellow)
            ++gaps;
    }
    EXPECT_GT(red, 20);
    EXPECT_GT(gaps, 20) << "a dotted line leaves gaps";
    EXPECT_EQ(at(1260, 300), Yellow) << "nothing above the marker's top";
}

TEST_P(AnalyzerPaint, ProductLineStandsFromItsLevelToTheBaseline)
{
    // 495 and 1425 lie one pixel inside the line's ends at 480 and 1440.
    for (double y : {495.0, 900.0, 1425.0}) {
        SCOPED_TRACE(y);
        EXPECT_TRUE(near(Navy, 2010, y));
    }
    EXPECT_FALSE(near(Navy, 2010, 420)) << "above its level";
}

TEST_P(AnalyzerPaint, HiddenLineIsNotPainted)
{
    EXPECT_FALSE(near(Green, 2490, 900));
}

TEST_P(AnalyzerPaint, FrameClipsLinesOutsideIt)
{
    // −180 and 3780 lie outside 0 to 3615, and −20 falls in the left margin.
    EXPECT_EQ(at(-180, 900), Outside);
    EXPECT_EQ(at(3780, 900), Outside);
    EXPECT_EQ(at(-20, 900), Outside) << "background stays inside the frame";
}

TEST_P(AnalyzerPaint, ExtremeLevelsAreClampedNotLost)
{
    EXPECT_TRUE(near(Green, 2730, 60)) << "a level far above 0 dB reaches the top of the frame";
    // −60 twips is in the margin above the frame, so the line clamped to the top must not spill
    // there.
    EXPECT_EQ(at(2730, -60), Outside);
    EXPECT_FALSE(near(Navy, 2970, 900)) << "a level far below the baseline runs off the bottom";
    EXPECT_FALSE(near(Navy, 3090, 900)) << "a level that is not a number draws nothing";
    EXPECT_TRUE(near(Navy, 3150, 900));
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatio, AnalyzerPaint, ::testing::Values(1.0, 1.5, 2.0),
                         [](const ::testing::TestParamInfo<qreal>& row) { return row.param == 1.0 ? "x1" : row.param == 1.5 ? "x1_5" : "x2"; });

TEST(LineBounds, CoverThePenAndStayFinite)
{
    const SceneLine line{1260, 360, 1260, 1440, Navy, 2, false, true};
    const QRectF bounds = lineBoundsPx(line);
    // x 1260 twips is 84 px, y 360 and 1440 are 24 and 96 px; a 2-px pen should reach a pixel
    // either side.
    EXPECT_TRUE(bounds.contains(QPointF(84 - 1, 24)));
    EXPECT_TRUE(bounds.contains(QPointF(84 + 1, 96)));
    EXPECT_LT(bounds.width(), 6);

    const SceneLine extreme{1e38f, -1e38f, -1e38f, 1e38f, Navy, 2, false, true};
    const QRectF huge = lineBoundsPx(extreme);
    // Coordinates of ±1e38 must come back limited to PaintLimitTwips in pixels, with 3 px of slack
    // for the pen.
    EXPECT_LE(huge.right(), PaintLimitTwips / 15 + 3);
    EXPECT_GE(huge.top(), -PaintLimitTwips / 15 - 3);
}

} // namespace
} // namespace orvex
