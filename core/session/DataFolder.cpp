/*
 * Takes the first non-empty choice and makes a given or environment path absolute, so a later
 * change of working directory cannot move it.
 */
#include "session/DataFolder.h"

#include <cstdlib>

namespace vemora {

std::filesystem::path chooseDataFolder(const std::string& given,
                                       const std::filesystem::path& fallback)
{
    if (!given.empty())
        return std::filesystem::absolute(given);
    if (const char* env = std::getenv("VEMORA_DATA"); env && *env)
        return std::filesystem::absolute(env);
    return fallback;
}

}  // namespace vemora
