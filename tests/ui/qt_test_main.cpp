#include <QApplication>

#include <gtest/gtest.h>

// The widget tests' main: the application lives inside main(), so it is gone
// before Qt's own statics are torn down at exit. Listing the tests, which the
// build does without a display, needs no application.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
