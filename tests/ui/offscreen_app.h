#pragma once

#include <QApplication>

#include <gtest/gtest.h>

namespace orvex::test {

// Base of every widget test: the application made by qt_test_main.cpp runs.
class QtTest : public ::testing::Test {
protected:
    QtTest() { EXPECT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr); }
};

} // namespace orvex::test
