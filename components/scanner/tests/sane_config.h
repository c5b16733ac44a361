#pragma once
// The tests' own SANE configuration: a private folder named by SANE_CONFIG_DIR before the
// first sane_init, whose dll.conf lists SANE's "test" device or nothing at all.

#include <filesystem>

namespace scanner_test {

// Creates the folder and its test.conf and points SANE_CONFIG_DIR at it; called from main.
void setUpPrivateSane();
void removePrivateSane();
// The next sane_init finds the test device (on) or no scanner (off).
void useTestDevice(bool on);

// The test device's page at the configured 25 dpi: 40 mm by 60 mm.
constexpr int kWidth = 39;
constexpr int kHeight = 59;

}  // namespace scanner_test
