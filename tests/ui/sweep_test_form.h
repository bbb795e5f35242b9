#pragma once

#include "test_app.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <QString>

#include <string>

namespace orvex {

// Counts what reaches it: paints, resizes and pointer moves.
class CountingWidget : public QWidget {
public:
    explicit CountingWidget(QWidget* parent)
        : QWidget(parent)
    {
        setMouseTracking(true);
    }
    int paints = 0;
    int resizes = 0;
    int moves = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void resizeEvent(QResizeEvent*) override { ++resizes; }
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
};

// A small window with the kinds of control a sweep must keep unchanged: a
// field, the pass check box, the speed list, a keyboard shortcut and a screen
// that follows the pointer.
class SweepTestForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        field->setGeometry(10, 10, 120, 24);
        single->setGeometry(10, 40, 120, 24);
        speed->setGeometry(10, 70, 120, 24);
        screen->setGeometry(150, 10, 200, 200);
        speed->addItems({"25", "1000", "50000"});
        speed->setCurrentIndex(1);
        single->setChecked(true);
        refresh->setShortcut(Qt::Key_F5);
        window.addAction(refresh);
        QObject::connect(refresh, &QAction::triggered, [this] { ++refreshes; });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        field->setFocus();
    }

    // Everything the user could change, in one comparable text.
    std::string state() const
    {
        return QString("%1|%2|%3|%4|%5")
            .arg(field->text())
            .arg(single->isChecked())
            .arg(speed->currentIndex())
            .arg(refreshes)
            .arg(screen->moves)
            .toStdString();
    }

    QWidget window;
    QLineEdit* field = new QLineEdit("3.5", &window);
    QCheckBox* single = new QCheckBox("1 Sweep", &window);
    QComboBox* speed = new QComboBox(&window);
    CountingWidget* screen = new CountingWidget(&window);
    QAction* refresh = new QAction(&window);
    int refreshes = 0;
};

} // namespace orvex
