#include "about_window.h"
#include "drawn_alike.h"
#include "help_viewer.h"
#include "offscreen_app.h"
#include "order_form_bitmap.h"
#include "order_window.h"
#include "screen_centring.h"
#include "prerendered_title_bands.h"
#include "single_window.h"
#include "title_bitmap.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>

namespace orvex {
namespace {

int windowsNamed(const QString& name)
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name && widget->isVisible();
    return count;
}

QString allLabelTexts(const QWidget& window)
{
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    return texts.join('\n');
}

bool isCentredOnScreen(const QWidget& window)
{
    const QRect screen = window.screen()->geometry();
    const QPoint offset = window.frameGeometry().center() - screen.center();
    return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
}

double blackShare(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    qint64 black = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            black += line[x] < 128;
    }
    return double(black) / (double(grey.width()) * grey.height());
}

using FormBitmaps = test::QtTest;

class SecondaryWindowTest : public test::QtTest {
protected:
    void TearDown() override
    {
        singleWindow<AboutWindow>().close();
        singleWindow<OrderWindow>().close();
    }
};

TEST(Centring, TopLeftSplitsTheFreeSpaceEvenly)
{
    struct Case {
        const char* name;
        QRect screen;
        QSize window;
        QPoint expected;
    } const cases[] = {
        {"plain", {0, 0, 1280, 1024}, {400, 300}, {440, 362}},
        {"second screen", {1920, 0, 1280, 1024}, {400, 300}, {2360, 362}},
        {"odd space rounds down", {0, 0, 1001, 801}, {400, 300}, {300, 250}},
        {"larger than the screen", {0, 0, 800, 600}, {1000, 700}, {-100, -50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(centredTopLeft(c.screen, c.window), c.expected);
    }
}

// The resizable windows start at their designed size, or smaller where that
// would not fit in nine tenths of the screen's free area.
TEST(Centring, StartSizeFitsTheScreen)
{
    struct Case {
        const char* name;
        QRect available;
        QSize designed;
        QSize expected;
    } const cases[] = {
        {"room to spare", {0, 0, 1920, 1170}, {1100, 640}, {1100, 640}},
        {"a 1920 x 1080 screen at 200 %", {0, 0, 960, 540}, {1100, 640}, {864, 486}},
        {"only too tall", {0, 0, 1280, 600}, {760, 640}, {760, 540}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(startSizeWithin(c.available, c.designed), c.expected);
    }
}

class SingleWindowTest : public test::QtTest {
protected:
    int made = 0;
    SingleWindow slot{[this] {
        ++made;
        auto* window = new QWidget;
        window->resize(300, 200);
        return window;
    }};
};

TEST_F(SingleWindowTest, MadeOnFirstUseAndKeptWhileOpen)
{
    QWidget& prepared = slot.ensure();
    EXPECT_EQ(slot.openWindow(), nullptr); // made, not shown yet
    QWidget& shown = slot.show();
    EXPECT_EQ(&shown, &prepared);
    EXPECT_EQ(&slot.show(), &shown);
    EXPECT_EQ(slot.openWindow(), &shown);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(made, 1);
}

TEST_F(SingleWindowTest, WindowClosedByTheUserIsReplacedByAFreshOne)
{
    QPointer<QWidget> first = &slot.show();
    first->move(0, 0);
    first->close();
    EXPECT_EQ(slot.openWindow(), nullptr);

    QWidget& second = slot.show();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(first.isNull()); // the closed one is gone, not hidden
    EXPECT_TRUE(isCentredOnScreen(second));
}

// Qt ends the program with exit() when the display connection breaks, with
// the application still alive; a window deleted inside exit() then crashed.
// The helper opens About, the order form and help, and calls exit(1).
TEST(SingleWindowExit, ExitDestroysNoWindow)
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ASAN_OPTIONS", "detect_leaks=0"); // the application is alive at exit(), as meant
    helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(ORVEX_EXIT_HELPER), {});
    ASSERT_TRUE(helper.waitForFinished(60000));
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 1) << "3: a window was destroyed inside exit()";
}

TEST_F(SingleWindowTest, CloseDestroysTheWindow)
{
    QPointer<QWidget> window = &slot.show();
    slot.close();
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(slot.openWindow(), nullptr);
    slot.close(); // closing what is not open does nothing
}

// About, the order form and the help viewer are each the program's one window
// of their kind, and are shown, raised and closed the same way.
template <class W>
class OneWindowTest : public test::QtTest {
protected:
    void TearDown() override { singleWindow<W>().close(); }
};

struct OneWindowNames {
    template <class W>
    static std::string GetName(int)
    {
        if constexpr (std::is_same_v<W, AboutWindow>)
            return "About";
        else if constexpr (std::is_same_v<W, OrderWindow>)
            return "OrderForm";
        else
            return "HelpViewer";
    }
};

using OneWindows = ::testing::Types<AboutWindow, OrderWindow, HelpViewer>;
TYPED_TEST_SUITE(OneWindowTest, OneWindows, OneWindowNames);

TYPED_TEST(OneWindowTest, ShownRaisedAndClosedTheSameWay)
{
    SingleWindowOf<TypeParam>& one = singleWindow<TypeParam>();
    EXPECT_EQ(one.openWindow(), nullptr);
    TypeParam& window = one.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_TRUE(isCentredOnScreen(window));

    window.showMinimized();
    EXPECT_EQ(&one.show(), &window) << "shown again, not made again";
    EXPECT_FALSE(window.isMinimized()) << "brought back up";
    EXPECT_EQ(one.openWindow(), &window);
    EXPECT_EQ(windowsNamed(window.objectName()), 1);

    QPointer<TypeParam> closed = &window;
    one.close();
    EXPECT_TRUE(closed.isNull()) << "closing discards it";
    EXPECT_EQ(one.openWindow(), nullptr);
}

TYPED_TEST(OneWindowTest, EscClosesIt)
{
    SingleWindowOf<TypeParam>& one = singleWindow<TypeParam>();
    TypeParam& window = one.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(one.openWindow(), nullptr);
}

TEST_F(SecondaryWindowTest, AboutTwiceShowsOneWindowCentred)
{
    AboutWindow& first = singleWindow<AboutWindow>().show();
    AboutWindow& second = singleWindow<AboutWindow>().show();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(windowsNamed("frmAboutOrvex"), 1);
    EXPECT_EQ(first.windowTitle(), "About Orvex");
    EXPECT_FALSE(first.isModal());
    EXPECT_TRUE(isCentredOnScreen(first));
}

TEST_F(SecondaryWindowTest, AboutNamesProgramMakerAndExampleContacts)
{
    const AboutWindow& about = singleWindow<AboutWindow>().show();
    const QString texts = allLabelTexts(about);
    for (const char* expected : {"Orvex", "Kelmar", "2.1", "555-01", "Fax", "@example.com", "www.example.com"}) {
        SCOPED_TRACE(expected);
        EXPECT_TRUE(texts.contains(QLatin1String(expected)));
    }
    const auto* rule = about.findChild<QFrame*>("Line1");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->frameShape(), QFrame::HLine);
}

TEST_F(SecondaryWindowTest, ClosedAboutWindowIsDiscardedAndMadeAfreshOnNextUse)
{
    singleWindow<AboutWindow>().show().close();
    EXPECT_EQ(singleWindow<AboutWindow>().openWindow(), nullptr);
    const AboutWindow& again = singleWindow<AboutWindow>().show();
    EXPECT_EQ(singleWindow<AboutWindow>().openWindow(), &again);
    EXPECT_EQ(windowsNamed("frmAboutOrvex"), 1);
    int existing = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        existing += widget->objectName() == "frmAboutOrvex";
    EXPECT_EQ(existing, 1);
}

TEST_F(SecondaryWindowTest, OrderFormHasItsNamesPictureAndPrintMenu)
{
    OrderWindow& order = singleWindow<OrderWindow>().show();
    EXPECT_EQ(&order, &singleWindow<OrderWindow>().show());
    EXPECT_EQ(windowsNamed("frmORDER"), 1);
    EXPECT_EQ(order.windowTitle(), "Order Form - Orvex Program");
    EXPECT_TRUE(isCentredOnScreen(order));

    const auto* picture = order.findChild<QLabel*>("Picture1");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(order.centralWidget(), picture);
    EXPECT_EQ(picture->pixmap().size(), QSize(495, 514));

    const auto* print = order.findChild<QAction*>("mnuPrint");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->text(), "&Print");
    EXPECT_TRUE(order.menuBar()->actions().contains(print));
}

TEST_F(FormBitmaps, OrderFormIsAOneBitPrintedForm)
{
    const QImage form = orderFormBitmap();
    EXPECT_EQ(form.size(), QSize(495, 514));
    EXPECT_EQ(form.format(), QImage::Format_Mono);
    // Text and ruled lines on white paper: neither blank nor a black block.
    const double ink = blackShare(form);
    EXPECT_GT(ink, 0.03);
    EXPECT_LT(ink, 0.35);
    // The double border runs round the edge.
    EXPECT_EQ(qGray(form.pixel(4, 257)), 0);
    EXPECT_EQ(qGray(form.pixel(247, 4)), 0);
    EXPECT_EQ(qGray(form.pixel(1, 257)), 255);
}

TEST_F(FormBitmaps, TitleBandIsAGradientOfTheRightSize)
{
    const QImage band = titleBitmap();
    EXPECT_EQ(band.size(), QSize(350, 35));
    const QColor left = band.pixelColor(0, 2);
    const QColor right = band.pixelColor(349, 2);
    EXPECT_LE(left.red() + left.green(), 4); // navy at the left end
    EXPECT_NEAR(left.blue(), 128, 2);
    EXPECT_GT(right.red(), 200);             // pale blue at the right
    EXPECT_GT(right.blue(), 250);
    EXPECT_GT(blackShare(band), 0.05); // the dark end and the texts, not a blank box
}

// In the main window's box the band ends inside a pixel row; that row is
// drawn the same each time, not on what the memory held.
TEST_F(FormBitmaps, TitleBandIsDrawnTheSameEachTime)
{
    const QSizeF shown(319, 31.9);
    const QImage first = titleBitmap(shown, 1.0);
    EXPECT_TRUE(first == titleBitmap(shown, 1.0));
}

// The bands drawn when the program was built are the bands drawn now, in the
// same fonts at the same size. Any other size is drawn afresh.
TEST_F(FormBitmaps, TitleBandsDrawnAtBuildTimeAreDrawnAlike)
{
    ASSERT_FALSE(prerenderedTitleBands().empty());
    for (const PrerenderedTitleBand& band : prerenderedTitleBands()) {
        const QSizeF shown(band.width, band.height);
        const std::optional<QImage> built = prerenderedTitleBand(shown, band.ratio);
        ASSERT_TRUE(built) << band.ratio;
        EXPECT_EQ(built->devicePixelRatio(), band.ratio);
        EXPECT_TRUE(test::drawnAlike(*built, titleBitmap(shown, band.ratio))) << "at ratio " << band.ratio;
    }
    EXPECT_FALSE(prerenderedTitleBand(QSizeF(TitleBitmapSize), 1.0));
}

} // namespace
} // namespace orvex
