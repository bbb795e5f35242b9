#pragma once

#include "analyzer_widget.h"
#include "line_shape_object.h"
#include "main_form.h"
#include "main_window.h"
#include "mixer_access.h"
#include "scripted_message_sink.h"
#include "spur_grid_model.h"
#include "test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace orvex {

// A started, shown and active main window whose boxes are recorded.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(sink);
        window->show();
        activate();
    }

    void TearDown() override
    {
        window.reset();
        // Windows closed during the test are deleted on the next loop pass.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    MainForm& form() const { return window->form(); }

    // Puts the focus into a control without counting what it passes through,
    // and forgets every box shown so far.
    void focusOn(QWidget* control)
    {
        control->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(control->hasFocus());
        sink.shown.clear();
    }

    // Tabs out of the control that has the focus.
    void tabOut() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    void solve() { QTest::mouseClick(form().cmdCalculate, Qt::LeftButton); }

    QString cellText(int row, int col) const
    {
        return window->gridCells().index(row, col).data(Qt::DisplayRole).toString();
    }
    QColor cellForeground(int row, int col) const
    {
        return window->gridCells().index(row, col).data(Qt::ForegroundRole).value<QColor>();
    }
    QColor cellBackground(int row, int col) const
    {
        return window->gridCells().index(row, col).data(Qt::BackgroundRole).value<QColor>();
    }
    // Every cell's text and colours, to see that nothing changed.
    std::vector<QString> gridSnapshot() const
    {
        std::vector<QString> all;
        for (int r = 0; r < SpurGridModel::Size; ++r)
            for (int c = 0; c < SpurGridModel::Size; ++c)
                all.push_back(cellText(r, c) + "|" + cellForeground(r, c).name() + "|" + cellBackground(r, c).name());
        return all;
    }

    float lineY1(const char* name) const
    {
        const LineShapeObject* line = window->analyzer().line(QString::fromLatin1(name));
        EXPECT_NE(line, nullptr) << name;
        return line ? line->y1() : -1;
    }
    std::map<std::string, float> allLineTops() const
    {
        std::map<std::string, float> tops;
        for (const ProductLine& line : productLines())
            tops[line.name()] = lineY1(line.name().c_str());
        return tops;
    }

    // Types into a field of the main window or of the Mixer Parameters
    // window, opening that if needed; the main window stays active.
    void typeInto(const char* field, const char* text)
    {
        auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
        if (!edit || !edit->isVisible()) {
            window->mixer().show();
            edit = window->findChild<QLineEdit*>(QString::fromLatin1(field));
            activate();
        }
        ASSERT_NE(edit, nullptr) << field;
        edit->setText(QString::fromLatin1(text));
    }

    std::vector<std::string> shownTexts() const
    {
        std::vector<std::string> texts;
        for (const Message& message : sink.shown)
            texts.push_back(message.text);
        return texts;
    }

    test::ScriptedMessageSink sink;
    std::unique_ptr<MainWindow> window;
};

inline const QColor Navy(0, 0, 128);
inline const QColor Green(0, 128, 0);

} // namespace orvex
