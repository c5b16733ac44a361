/*
 * Answers questions about the machine and brings stored paths into one form; inDataFolder and
 * comparable both build on toPath.
 */
#include "session/Platform.h"

#include "db/Cursor.h"

#include <unistd.h>


namespace vemora::platform {

std::string hostName()
{
    // The last byte stays zero, as gethostname need not terminate a name it cuts short.
    char buf[256] = {};
    if (gethostname(buf, sizeof buf - 1) != 0)
        return {};
    return buf;
}

int osMajorVersion()
{
    return kCurrentOsMajorVersion;
}

std::filesystem::path toPath(std::string_view stored)
{
    std::string s(stored);
    for (auto& c : s)
        if (c == '\\')
            c = '/';
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return std::filesystem::path(s);
}

std::filesystem::path inDataFolder(const std::filesystem::path& dataFolder,
                                   std::string_view stored)
{
    auto p = toPath(stored);
    if (p.empty() || p.is_absolute())
        return p;
    return dataFolder / p;
}

// In \\SRV\data the separators stand at 0, 1 and 5, so the two characters before SRV are skipped
// and 5 - 2 = 3 are taken.
std::string serverName(std::string_view s)
{
    auto isSep = [](char c) { return c == '\\' || c == '/'; };
    int seps = 0;
    size_t third = std::string_view::npos;
    for (size_t i = 0; i < s.size(); ++i)
        if (isSep(s[i]) && ++seps == 3) {
            third = i;
            break;
        }
    if (third == std::string_view::npos || s.size() < 3)
        return {};
    return db::upper(s.substr(2, third - 2));
}

std::string comparable(std::string_view stored)
{
    std::string s = toPath(stored).generic_string();
    // Stops at one character, so the root "/" is kept.
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return db::upper(s);
}

}  // namespace vemora::platform
