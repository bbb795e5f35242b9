/*
 * Tests how a window is printed: printWindow with a printer source that gives no printer, one
 * whose printer cannot start, and one writing a PDF file; the order form's Print menu; the printed
 * image's density and area; and where fitOnPage puts an image on a page. A printer source is a
 * callable that returns a QPrinter or null. Each PrintTest builds and shows a small main window, a
 * sink that records every message printWindow shows, and a temporary directory for the PDF output.
 */
#include "messages.h"
#include "offscreen_app.h"
#include "order_form_bitmap.h"
#include "order_window.h"
#include "scripted_message_sink.h"
#include "window_printer.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orvex {
namespace {

// Stands for having no printer at all; printWindow must then show cannotPrintMessage once and
// return false.
std::unique_ptr<QPrinter> noPrinter()
{
    return nullptr;
}

PrinterSource pdfPrinter(const QString& file)
{
    // The file is captured by value, and each call builds a new high-resolution PDF printer for
    // it, so a path inside a missing directory gives a printer that cannot start.
    return [file] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return printer;
    };
}

using PagePlacement = test::QtTest;

// Each test starts from the same shown window: title, a light-yellow central label, a Print menu
// entry and a fixed size; the temporary directory is removed with the fixture.
class PrintTest : public test::QtTest {
protected:
    void SetUp() override
    {
        window.setWindowTitle("Orvex - Spurious Analysis      Version 2.1");
        auto* central = new QLabel("TITLE: bench test", &window);
        central->setAutoFillBackground(true);
        central->setStyleSheet("background: rgb(255, 255, 192);");
        window.setCentralWidget(central);
        window.menuBar()->addAction("&Print");
        window.resize(517, 389);
        window.show();
    }

    QMainWindow window;
    test::ScriptedMessageSink sink;
    QTemporaryDir dir;
};

TEST_F(PrintTest, NoPrinterShowsTheMessageOnceAndChangesNothing)
{
    // The image and geometry taken before the call let the test prove that a failed print neither
    // moves, hides nor redraws the window.
    const QImage before = window.grab().toImage();
    const QRect geometry = window.geometry();

    EXPECT_FALSE(printWindow(window, sink, noPrinter));

    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown.front(), cannotPrintMessage());
    EXPECT_EQ(window.geometry(), geometry);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.grab().toImage(), before);
}

TEST_F(PrintTest, PrinterThatCannotStartShowsTheMessageOnce)
{
    ASSERT_TRUE(dir.isValid());
    EXPECT_FALSE(printWindow(window, sink, pdfPrinter(dir.filePath("no-such-dir/page.pdf"))));
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown.front(), cannotPrintMessage());
}

TEST_F(PrintTest, PrintingToAFileSucceedsWithoutAMessage)
{
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("page.pdf");
    EXPECT_TRUE(printWindow(window, sink, pdfPrinter(file)));
    EXPECT_TRUE(sink.shown.empty());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));
    EXPECT_GT(pdf.size(), 10000); // an image went in, not an empty page
}

TEST_F(PrintTest, OrderFormPrintMenuPrintsThroughItsPrinter)
{
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("order.pdf");
    OrderWindow order(&sink, pdfPrinter(file));
    order.findChild<QAction*>("mnuPrint")->trigger();
    EXPECT_TRUE(sink.shown.empty());
    EXPECT_TRUE(QFile::exists(file));

    // Both order windows share the one sink, so exactly one message after both prints proves that
    // the first print showed none.
    OrderWindow unplugged(&sink, noPrinter);
    unplugged.findChild<QAction*>("mnuPrint")->trigger();
    ASSERT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(sink.shown.front(), cannotPrintMessage());
}

// The printed image holds the order form's bitmap drawn for its own
// density, as sharp as the form drawn at that size, not the screen's bitmap
// enlarged; the screen keeps its own.
TEST_F(PrintTest, PrintedPicturesAreDrawnForThePrintDensity)
{
    OrderWindow order(&sink, noPrinter);
    constexpr qreal Scale = 3.0;
    // Both images are converted to RGB32 so that pixel() compares like with like; every pixel must
    // match the bitmap drawn directly at scale 3.
    const QImage printed = windowImage(order, Scale).convertToFormat(QImage::Format_RGB32);
    const QImage sharp = orderFormBitmap(Scale).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(printed.size(), sharp.size());
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            differing += printed.pixel(x, y) != sharp.pixel(x, y);
    EXPECT_EQ(differing, 0);

    const auto* picture = order.findChild<QLabel*>("Picture1");
    // The on-screen pixmap keeps the widget's own ratio, so drawing the scale-3 image did not
    // replace the screen's bitmap.
    EXPECT_EQ(picture->pixmap().devicePixelRatio(), picture->devicePixelRatioF());
}

TEST_F(PrintTest, PrintedImageIsTheClientAreaWithoutTheMenuBar)
{
    // For a QMainWindow the client area is the central widget; for a plain widget, as checked
    // below, it is the widget itself.
    QWidget& area = clientArea(window);
    EXPECT_EQ(&area, window.centralWidget());

    for (const qreal scale : {1.0, 3.0}) {
        SCOPED_TRACE(scale);
        const QImage image = windowImage(window, scale);
        // The image is the area's size times the scale, rounded by toSize: at 3.0 each side is
        // three times the area's.
        EXPECT_EQ(image.size(), (QSizeF(area.size()) * scale).toSize());
        // The top row is the light-yellow client area, not the menu bar.
        EXPECT_EQ(image.pixelColor(image.width() - 3, 1), QColor(255, 255, 192));
    }

    QWidget plain;
    EXPECT_EQ(&clientArea(plain), &plain);
}

TEST_F(PagePlacement, NaturalSizeOrShrunkToFitKeepingTheAspect)
{
    // Worked cases on a 4800 x 6400 page: 2000 x 1000 fits and is centred at (4800 - 2000) / 2 =
    // 1400; 9600 x 2400 is halved to 4800 x 1200; 1600 x 12800 is halved to 800 x 6400 and centred
    // at 2000.
    const QRect page(0, 0, 4800, 6400);
    struct Case {
        const char* name;
        QSizeF natural;
        QRect expected;
    } const cases[] = {
        {"fits: natural size, centred across, at the top", {2000, 1000}, {1400, 0, 2000, 1000}},
        {"too wide: shrunk to the page width", {9600, 2400}, {0, 0, 4800, 1200}},
        {"too tall: shrunk to the page height", {1600, 12800}, {2000, 0, 800, 6400}},
        {"exactly the page", {4800, 6400}, {0, 0, 4800, 6400}},
        {"nothing to print", {0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fitOnPage(c.natural, page), c.expected);
    }
    // Placement is relative to the page: (400 - 100) / 2 = 150 from the left edge at 50 gives 200,
    // and the top stays at the page's top, 70.
    EXPECT_EQ(fitOnPage({100, 100}, QRect(50, 70, 400, 400)), QRect(200, 70, 100, 100));
}

} // namespace
} // namespace orvex
