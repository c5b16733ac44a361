// What the program needs to know of the machine: its network name, the operating system's
// major version, and paths written with either separator.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vemora::platform {

std::string hostName();
// The kernel's major version (never 4 on current systems).
int osMajorVersion();
// A stored folder or file name, with '\' or '/' as separators, as a path of this system.
std::filesystem::path toPath(std::string_view stored);
// The server name of a network path: the text after its two leading separators up to
// the next one, upper case; empty when the path has fewer than three separators.
std::string serverName(std::string_view stored);
// A path's text with '/' separators, trailing separators removed, upper case.
std::string comparable(std::string_view stored);

}  // namespace vemora::platform
