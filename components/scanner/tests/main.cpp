// The scanner tests run offscreen against a private SANE configuration.
#include "sane_config.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    scanner_test::setUpPrivateSane();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    scanner_test::removePrivateSane();
    return result;
}
