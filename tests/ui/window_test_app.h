#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace orvex {

// One QApplication for the whole test program, ended before main() returns.
class WindowTestApp : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "window_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const windowTestApp = ::testing::AddGlobalTestEnvironment(new WindowTestApp);

} // namespace orvex
