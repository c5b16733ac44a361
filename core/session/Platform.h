// What the program needs to know of the machine: its network name, the operating system's
// major version, and paths written with either separator.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vemora::platform {

std::string hostName();
// The operating system's major version as the folder and paper checks mean it: 4 stands for
// the old Windows systems (95, 98, NT 4), so this always answers a current system's
// version, whatever the release of the Linux kernel.
int osMajorVersion();
inline constexpr int kCurrentOsMajorVersion = 10;
// A stored folder or file name, with '\' or '/' as separators, as a path of this system.
std::filesystem::path toPath(std::string_view stored);
// A folder or file as a company row stores it, read against the data folder it came from:
// a relative one lies inside that folder.
std::filesystem::path inDataFolder(const std::filesystem::path& dataFolder,
                                   std::string_view stored);
// The server name of a network path: the text after its two leading separators up to
// the next one, upper case; empty when the path has fewer than three separators.
std::string serverName(std::string_view stored);
// A path's text with '/' separators, trailing separators removed, upper case.
std::string comparable(std::string_view stored);

}  // namespace vemora::platform
