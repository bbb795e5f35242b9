#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace orvex {

// One QApplication for the whole test program, ended before main() returns:
// a QApplication that outlives main() meets Qt's own statics already gone.
// Every widget test program includes this once or more; the inline variable
// registers the environment once.
class TestApp : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "orvex_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const testApp = ::testing::AddGlobalTestEnvironment(new TestApp);

} // namespace orvex
