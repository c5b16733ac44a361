/*
 * Writes a small SANE configuration into a temporary folder, points the environment at it, and
 * removes the folder at the end. Switching the device on or off rewrites one file there.
 */
#include "sane_config.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace scanner_test {
namespace {

std::filesystem::path dir()
{
    // The process id keeps test programs that run at the same time apart.
    static const std::filesystem::path d = std::filesystem::temp_directory_path()
                                           / ("vemora-sane-" + std::to_string(getpid()));
    return d;
}

void write(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::trunc) << text;
}

}  // namespace

void setUpPrivateSane()
{
    std::filesystem::create_directories(dir());
    // sane_init reads these files afresh each time, but takes the folder only once
    write(dir() / "test.conf",
          "number_of_devices 1\nmode Gray\ndepth 8\nresolution 25\n"
          "tl_x 0\ntl_y 0\nbr_x 40\nbr_y 60\n");
    useTestDevice(true);
    setenv("SANE_CONFIG_DIR", dir().c_str(), 1);
}

void removePrivateSane()
{
    // With an error code, a failed removal does not throw.
    std::error_code ec;
    std::filesystem::remove_all(dir(), ec);
}

void useTestDevice(bool on)
{
    write(dir() / "dll.conf", on ? "test\n" : "");
}

}  // namespace scanner_test
