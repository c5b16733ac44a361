// Which data folder a program works on: the one given on its command line, else the one the
// environment variable VEMORA_DATA names, else the program's own default.
#pragma once

#include <filesystem>
#include <string>

namespace vemora {

std::filesystem::path chooseDataFolder(const std::string& given,
                                       const std::filesystem::path& fallback);

}  // namespace vemora
