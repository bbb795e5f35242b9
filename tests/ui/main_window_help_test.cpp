#include "main_window_fixture.h"

#include "help_texts.h"
#include "message_printer.h"
#include "mixer_window.h"

#include <string>

namespace orvex {
namespace {

using MainWindowHelpTest = MainWindowTest;

// Every caption the help table names is on the main window and shows its own
// box when clicked, wherever it sits (in a frame or on the client area).
TEST_F(MainWindowHelpTest, EveryHelpCaptionExplainsItsControl)
{
    int captions = 0;
    for (const HelpEntry& entry : helpEntries()) {
        if (entry.window != HelpWindow::Main)
            continue;
        const std::string name(entry.control);
        SCOPED_TRACE(name);
        ++captions;
        auto* control = window->findChild<QWidget*>(QString::fromStdString(name));
        ASSERT_NE(control, nullptr);
        sink.shown.clear();

        QTest::mouseClick(control, Qt::LeftButton);

        EXPECT_EQ(sink.shown, std::vector<Message>{*captionHelpMessage(HelpWindow::Main, name)});
    }
    EXPECT_EQ(captions, 20) << "sixteen captions, and the two range ends and two readouts";
}

} // namespace
} // namespace orvex
