#pragma once

#include "test_app.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace orvex::test {

// Base of every widget test: the test program's one application runs.
class QtTest : public ::testing::Test {
protected:
    QtTest() { EXPECT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr); }
};

} // namespace orvex::test
