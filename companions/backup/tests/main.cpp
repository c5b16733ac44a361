// Screens need a QApplication; the tests run offscreen.
#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Tests give the task screens a crontab of their own; none ever reaches the user's.
    qputenv("VEMORA_CRONTAB", "/nonexistent/the-tests-use-a-crontab-of-their-own");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
