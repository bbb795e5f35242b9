// The windows on a high-density screen: ctest runs this program once at each
// of the scale factors 1, 1.5 and 2 (--scale=F, which main() makes the
// QT_SCALE_FACTOR of the run). Geometry stays in logical pixels, so every
// control, line and marker stands where it stands at 1, and the pictures are
// drawn at the screen's pixel ratio instead of being scaled up.

#include "about_window.h"
#include "drawn_alike.h"
#include "main_window_fixture.h"
#include "mixer_window.h"
#include "order_window.h"
#include "single_window.h"
#include "prerendered_title_bands.h"
#include "title_bitmap.h"

#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <string_view>

namespace orvex {
namespace {

qreal expectedRatio()
{
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1.0;
}

class ScaledWindowTest : public MainWindowTest {
protected:
    // Whether the colour is within about a logical pixel of the point, in a
    // picture of the window grabbed at the screen's ratio.
    bool colourNear(const QImage& shot, QPointF logical, QColor colour) const
    {
        const qreal ratio = shot.devicePixelRatio();
        const int reach = int(std::ceil(1.5 * ratio));
        const QPoint centre = (logical * ratio).toPoint();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (shot.valid(centre + QPoint(dx, dy)) && shot.pixelColor(centre + QPoint(dx, dy)) == colour)
                    return true;
        return false;
    }
};

TEST_F(ScaledWindowTest, TheWindowScalesAsAWhole)
{
    const qreal ratio = expectedRatio();
    ASSERT_EQ(window->devicePixelRatioF(), ratio);
    EXPECT_EQ(window->centralWidget()->size(), QSize(517, 389)) << "7755 x 5835 twips in logical pixels";

    struct Case {
        const char* name;
        QRect logical; // the same at every ratio
    };
    const Case cases[] = {
        {"Frame1", {8, 8, 145, 97}},     {"Frame4", {192, 8, 241, 97}},   {"gridSpurs", {168, 168, 337, 145}},
        {"cmdCalculate", {168, 312, 177, 33}}, {"Picture1", {168, 344, 321, 39}},
    };
    for (const Case& c : cases) {
        const auto* control = window->findChild<QWidget*>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->geometry(), c.logical) << c.name;
    }

    const QPixmap shot = window->centralWidget()->grab();
    EXPECT_EQ(shot.devicePixelRatio(), ratio);
    EXPECT_NEAR(shot.width(), 517 * ratio, 1);
    EXPECT_NEAR(shot.height(), 389 * ratio, 1);
}

// After a solve and one "+" the markers and the products of the first RF
// point stand on the screen; in the grabbed picture each is found where its
// twips put it, in logical pixels.
TEST_F(ScaledWindowTest, LinesAndMarkersStandAtTheSameLogicalPlaces)
{
    solve();
    QTest::mouseClick(form().cmdSingleStep, Qt::LeftButton);
    QApplication::processEvents();
    const QImage shot = window->centralWidget()->grab().toImage();
    const QPointF origin = window->analyzer().mapTo(window->centralWidget(), QPoint(0, 0));

    int checked = 0;
    for (const LineShapeObject* line : window->analyzer().findChildren<LineShapeObject*>()) {
        const bool product = line->objectName().startsWith("Spur");
        const bool marker = line->objectName().startsWith("Mrkr");
        if (!line->isVisible() || !(product || marker))
            continue;
        const QPointF top = origin + QPointF(line->x1(), line->y1()) / 15;
        const QPointF bottom = origin + QPointF(line->x2(), line->y2()) / 15;
        if (top.x() <= origin.x() || top.x() >= origin.x() + 240 || bottom.y() - top.y() < 6)
            continue; // off the screen, or too short to find by colour
        SCOPED_TRACE(line->objectName().toStdString());
        // A dotted marker is found somewhere along its length.
        bool found = false;
        for (qreal y = top.y() + 2; y < bottom.y() - 2 && !found; y += 1)
            found = colourNear(shot, QPointF(top.x(), y), line->color());
        EXPECT_TRUE(found) << "at x " << top.x();
        ++checked;
    }
    EXPECT_GE(checked, 4) << "two markers and some products";
}

TEST_F(ScaledWindowTest, PicturesAreDrawnAtTheScreensRatio)
{
    const qreal ratio = expectedRatio();
    const QPixmap band = form().Picture1->pixmap();
    EXPECT_EQ(band.devicePixelRatio(), ratio);
    const QSizeF shown = band.deviceIndependentSize();
    EXPECT_NEAR(shown.width(), form().Picture1->contentsRect().width(), 1) << "fills its box";
    EXPECT_NEAR(shown.width() / shown.height(), 10.0, 0.1) << "the design's proportions";
    // Drawn when the program was built, as it would be drawn now.
    const QSizeF inBox = titleBandShown(QSizeF(form().Picture1->contentsRect().size()));
    EXPECT_TRUE(prerenderedTitleBand(inBox, ratio)) << "none drawn at build time for the main window's box";
    EXPECT_TRUE(test::drawnAlike(band.toImage(), titleBitmap(inBox, ratio)));

    OrderWindow& order = singleWindow<OrderWindow>().show();
    const QPixmap form = order.findChild<QLabel*>("Picture1")->pixmap();
    EXPECT_EQ(form.devicePixelRatio(), ratio);
    // 495 x 1.5 is no whole number of pixels: a third of a pixel either way.
    EXPECT_NEAR(form.deviceIndependentSize().width(), 495, 1 / ratio);
    EXPECT_NEAR(form.deviceIndependentSize().height(), 514, 1 / ratio);
    EXPECT_EQ(form.size(), (QSizeF(495, 514) * ratio).toSize()) << "one image pixel per screen pixel";
    singleWindow<OrderWindow>().close();
}

TEST_F(ScaledWindowTest, TheAboutWindowShowsEveryLineWhole)
{
    AboutWindow& about = singleWindow<AboutWindow>().show();
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_GE(label->height(), label->sizeHint().height());
    }
    singleWindow<AboutWindow>().close();
}

} // namespace
} // namespace orvex

// Before the application starts, so that the run and what it expects cannot
// disagree.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    constexpr std::string_view Scale = "--scale=";
    for (int i = 1; i < argc; ++i)
        if (const std::string_view arg = argv[i]; arg.starts_with(Scale))
            qputenv("QT_SCALE_FACTOR", QByteArray(arg.substr(Scale.size()).data()));
    return RUN_ALL_TESTS();
}
