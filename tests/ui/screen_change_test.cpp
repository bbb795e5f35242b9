// Two screens, of pixel ratio 1 and 2 (two_screens.json): a window moved
// from one to the other draws its pictures again at the new ratio instead of
// scaling the old ones.

#include "main_window_fixture.h"
#include "mixer_window.h"
#include "order_window.h"
#include "single_window.h"

#include <QLabel>
#include <QScreen>
#include <QWindow>

namespace orvex {
namespace {

class ScreenChangeTest : public MainWindowTest {
protected:
    static void moveToTheDenseScreen(QWidget& window)
    {
        QScreen* dense = nullptr;
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() == 2.0)
                dense = screen;
        ASSERT_NE(dense, nullptr);
        ASSERT_NE(window.screen(), dense);
        window.windowHandle()->setScreen(dense);
        window.move(dense->geometry().topLeft() + QPoint(100, 100));
        QApplication::processEvents();
        ASSERT_EQ(window.devicePixelRatioF(), 2.0);
    }
};

TEST_F(ScreenChangeTest, PicturesFollowTheWindowToADenserScreen)
{
    OrderWindow& order = singleWindow<OrderWindow>().show();
    for (QWidget* shown : {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(&order)}) {
        SCOPED_TRACE(shown->objectName().toStdString());
        const auto* picture = shown->findChild<QLabel*>("Picture1");
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->pixmap().devicePixelRatio(), 1.0);
        const QSizeF logical = picture->pixmap().deviceIndependentSize();
        moveToTheDenseScreen(*shown);
        EXPECT_EQ(picture->pixmap().devicePixelRatio(), 2.0);
        EXPECT_EQ(picture->pixmap().deviceIndependentSize(), logical) << "the same size on the screen";
    }
    singleWindow<OrderWindow>().close();
}

} // namespace
} // namespace orvex
