/*
 * Checks how buildMessageBox turns a Message into a QMessageBox, and how answerOf reads the answer
 * from a box that has been pressed. A table of messages checks each box's title, text, format,
 * icon, buttons, default and escape buttons, and parent. The MessageBoxAnswer fixture opens a help
 * box without blocking, presses Ok or Help or Escape, and then reads the answer. The sink test
 * queues a zero-delay timer that finds the visible box among the top-level widgets, records the
 * box's parent and presses Ok.
 */
#include "messages.h"
#include "offscreen_app.h"
#include "qt_message_sink.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace orvex {
namespace {

class MessageBoxTest : public test::QtTest {
protected:
    // Parent for every box these tests build; it lives as long as the test.
    QWidget window;
};

struct BoxCase {
    const char* name;
    Message message;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

TEST_F(MessageBoxTest, BoxCarriesTheMessagesTitleTextIconAndButtons)
{
    // Only the caption help case expects a Help button. Its arguments end in blanks so that the
    // exact-text comparison shows whether they survive.
    const BoxCase cases[] = {
        {"numeric check", numericCheckMessage(), QMessageBox::Critical, QMessageBox::Ok},
        {"warning", rfWithin5dBMessage(), QMessageBox::Information, QMessageBox::Ok},
        {"cannot print", cannotPrintMessage(), QMessageBox::NoIcon, QMessageBox::Ok},
        {"caption help", quickHelpMessage("Explanation ", "TUTORIAL: Use 10 dBm  "), QMessageBox::NoIcon,
         QMessageBox::Ok | QMessageBox::Help},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto box = buildMessageBox(c.message, &window);
        EXPECT_EQ(box->windowTitle().toStdString(), c.message.title);
        EXPECT_EQ(box->text().toStdString(), c.message.text); // CR LF and trailing blanks kept
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->standardButtons(), c.buttons);
        // Ok is both the default and the escape button in every case, including the help box, so
        // Enter and Escape can never answer Help.
        EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Ok));
        EXPECT_EQ(box->escapeButton(), box->button(QMessageBox::Ok));
        EXPECT_EQ(box->parentWidget(), &window);
    }
}

class MessageBoxAnswer : public MessageBoxTest {
protected:
    // Opens the box without blocking, so the test can press its buttons.
    std::unique_ptr<QMessageBox> openHelpBox()
    {
        // The help message is used because it is the only one with two buttons, so each button's
        // answer can be told apart.
        auto box = buildMessageBox(quickHelpMessage("Explanation", "TUTORIAL"), &window);
        box->open();
        return box;
    }
};

TEST_F(MessageBoxAnswer, HelpButtonClosesTheBoxAnsweringHelp)
{
    const auto box = openHelpBox();
    box->button(QMessageBox::Help)->click();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(answerOf(*box), MessageAnswer::Help);
}

TEST_F(MessageBoxAnswer, OkButtonAnswersOk)
{
    const auto box = openHelpBox();
    box->button(QMessageBox::Ok)->click();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(answerOf(*box), MessageAnswer::Ok);
}

TEST_F(MessageBoxAnswer, EscapeAnswersOkNotHelp)
{
    const auto box = openHelpBox();
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(answerOf(*box), MessageAnswer::Ok);
}

// The sink is made before the window it serves and given it afterwards.
TEST_F(MessageBoxTest, SinkOpensItsBoxesOverTheWindowItWasGiven)
{
    QtMessageSink sink;
    sink.setParent(&window);
    QWidget* openedOver = nullptr;
    // The zero-delay timer fires only when events are processed, which here happens while
    // sink.show waits on its box. The lambda therefore finds the box already open.
    QTimer::singleShot(0, &window, [&openedOver] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
                openedOver = box->parentWidget();
                // Pressing Ok ends the wait, so the show call below can return its answer.
                box->button(QMessageBox::Ok)->click();
            }
        }
    });

    EXPECT_EQ(sink.show(numericCheckMessage()), MessageAnswer::Ok);
    EXPECT_EQ(openedOver, &window);
}

} // namespace
} // namespace orvex
