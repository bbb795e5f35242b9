#include "main_window_fixture.h"

#include "mixer_window.h"
#include "spur_grid_view.h"
#include "whole_text_fit.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyle>

namespace orvex {
namespace {

class WholeNumbersTest : public MainWindowTest {
protected:
    SpurGridView& grid() const { return *window->findChild<SpurGridView*>("gridSpurs"); }

    // What a cell's text needs: the text, the style's margins, the grid line.
    int neededPx(const QString& text) const
    {
        const int margin = grid().style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid()) + 1;
        return QFontMetrics(grid().font()).horizontalAdvance(text) + 2 * margin + 1;
    }

    // First and last column of a label's image that holds anything but the
    // background of its top-left pixel.
    static std::pair<int, int> inkColumns(QLabel& label)
    {
        const QImage image = label.grab().toImage();
        const QRgb background = image.pixel(0, 0);
        int first = image.width();
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != background) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return {first, last};
    }
};

// KHz values of six and seven digits: every column is as wide as its widest
// text, and the start-up values keep the laid-out widths.
TEST_F(WholeNumbersTest, GridColumnsWidenToTheirWidestText)
{
    solve();
    QApplication::processEvents();
    for (int col = 1; col < SpurGridModel::Size; ++col)
        EXPECT_EQ(grid().columnWidth(col), 43) << "650 twips at start-up values, column " << col;

    form().mnuKHz->trigger();
    form().txtLOFreq->setText("650000");
    form().txtRFStart->setText("1000");
    form().txtRFStop->setText("2000");
    form().txtIFStart->setText("0");
    form().txtIFStop->setText("9000000");
    form().txtMarker1->setText("651000");
    form().txtMarker2->setText("652000");
    solve();
    QApplication::processEvents();
    ASSERT_TRUE(sink.shown.empty());
    ASSERT_EQ(cellText(2, 2), "648000.00") << "1 x 1 difference, six digits";
    ASSERT_EQ(cellText(2, 3), "1298000.00") << "2 x 1 difference, seven digits";

    for (int col = 0; col < SpurGridModel::Size; ++col) {
        int needed = 0;
        for (int row = 0; row < SpurGridModel::Size; ++row)
            if (!cellText(row, col).isEmpty())
                needed = std::max(needed, neededPx(cellText(row, col)));
        EXPECT_GE(grid().columnWidth(col), needed) << "column " << col;
    }
    EXPECT_GT(grid().columnWidth(3), 43);

    // Back to small numbers: back to the laid-out widths.
    form().mnuGHz->trigger();
    form().txtLOFreq->setText("24");
    form().txtRFStart->setText("12.5");
    form().txtRFStop->setText("16.5");
    form().txtIFStart->setText("30");
    form().txtIFStop->setText("50");
    solve();
    QApplication::processEvents();
    EXPECT_EQ(grid().columnWidth(3), 43);
}

TEST(WholeTextFit, FontsShrinkOnlyAsFarAsNeeded)
{
    QFont font("Liberation Sans Narrow");
    font.setPointSizeF(8.25);
    EXPECT_EQ(fittingFont(font, "30", 33), font) << "a text that fits keeps the font";
    const struct {
        const char* text;
        int width;
    } cases[] = {{"4500000", 33}, {"6500000.00", 33}, {"1234567.891", 49}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QFont fitted = fittingFont(font, c.text, c.width);
        EXPECT_LT(fitted.pointSizeF(), font.pointSizeF());
        EXPECT_GT(fitted.pointSizeF(), MinFitPoints);
        EXPECT_LE(QFontMetricsF(fitted).horizontalAdvance(c.text), c.width);
        QFont larger = fitted;
        larger.setPointSizeF(fitted.pointSizeF() + 0.5);
        EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(c.text), c.width) << "no smaller than needed";
    }
    const QFont floor = fittingFont(font, QString(60, '9'), 33);
    EXPECT_EQ(floor.pointSizeF(), MinFitPoints) << "never below the floor";
}

// The range labels under the screen are cut at neither end.
TEST_F(WholeNumbersTest, RangeLabelsShowTheWholeNumber)
{
    form().txtIFStart->setText("4500000");
    form().txtIFStop->setText("6500000.5");
    form().cmdCalculate->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(form().lblIfDispLo->text(), "4500000");
    ASSERT_EQ(form().lblDisIFHI->text(), "6500000.5");
    for (QLabel* label : {form().lblIfDispLo, form().lblDisIFHI, form().lblIFSUM}) {
        if (label == form().lblIFSUM)
            label->setText("6500000.00");
        SCOPED_TRACE(label->objectName().toStdString());
        const auto [first, last] = inkColumns(*label);
        ASSERT_LE(first, last) << "something is drawn";
        // Text stands against the edge it is aligned to; the other edge
        // must not cut it.
        if (!(label->alignment() & Qt::AlignLeft)) {
            EXPECT_GT(first, 0) << "not cut at the left";
        }
        if (!(label->alignment() & Qt::AlignRight)) {
            EXPECT_LT(last, label->width() - 1) << "not cut at the right";
        }
    }
}

} // namespace
} // namespace orvex
