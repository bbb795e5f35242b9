#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include <memory>

namespace orvex {

// One QApplication for the whole test program, ended before main() returns:
// a QApplication that outlives main() meets Qt's own statics already gone.
class SweepRuntimeQApp : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[20] = "sweep_runtime_test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// Registered from each test file: gtest_main's main() runs it once.
inline ::testing::Environment* const sweepRuntimeQApp = ::testing::AddGlobalTestEnvironment(new SweepRuntimeQApp);

} // namespace orvex
