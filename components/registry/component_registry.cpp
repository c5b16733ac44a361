/*
 * Turns a component identifier into an open shared library and then into the address of one of its
 * functions. A fixed table gives the file name, the folders are tried in order, and the first one
 * holding the file decides. Handles are cached per identifier, and symbol look-ups go through the
 * same loading step, so callers need not load a component first. Failures are thrown as
 * ComponentError with the identifier in the text.
 */
#include "registry/component_registry.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vemora {
namespace {

struct Entry {
    const char* progId;
    const char* library;
};

// Identifiers are compared exactly, including case. A new component needs a row here before it can
// be loaded.
constexpr Entry kComponents[] = {
    {"Project1.KANCONTROL", "libkanpad.so"},
    {"varnika.BASHE", "libtranslit.so"},
    {"numlang.clsNumToWords", "libnumlang.so"},
    {"scanner.scanit", "libscanner.so"},
};

std::string quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace

ComponentRegistry::ComponentRegistry() : ComponentRegistry(defaultSearchDirs()) {}

ComponentRegistry::ComponentRegistry(std::vector<std::string> searchDirs)
    : dirs_(std::move(searchDirs))
{
}

// The order is the search priority: a library beside the program wins over one of the same name in
// a later folder.
std::vector<std::string> ComponentRegistry::defaultSearchDirs()
{
    namespace fs = std::filesystem;
    std::vector<std::string> dirs;
    std::error_code ec;
    // With the error code overload an unreadable link does not throw; the two folders derived from
    // the program's path are just left out.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        dirs.push_back(exe.parent_path().string());
        dirs.push_back((exe.parent_path().parent_path() / "lib").string());
    }
    if (const char* env = std::getenv("VEMORA_COMPONENTS")) {
        std::string_view rest(env);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            // Without a colon the count is npos, which takes all that remains. Empty parts are
            // skipped, so "/a::/b" gives "/a" and "/b".
            const std::string_view dir = rest.substr(0, colon);
            if (!dir.empty())
                dirs.emplace_back(dir);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
#ifdef VEMORA_COMPONENT_BUILD_DIR
    dirs.emplace_back(VEMORA_COMPONENT_BUILD_DIR);
#endif
    return dirs;
}

std::string ComponentRegistry::libraryName(std::string_view progId)
{
    for (const Entry& e : kComponents)
        if (progId == e.progId)
            return e.library;
    return {};
}

void* ComponentRegistry::load(std::string_view progId)
{
    // The map's transparent comparison lets a string_view be looked up without building a string.
    if (auto it = handles_.find(progId); it != handles_.end())
        return it->second;
    const std::string library = libraryName(progId);
    if (library.empty())
        throw ComponentError("Unknown component identifier " + quoted(progId));

    for (const std::string& dir : dirs_) {
        const std::filesystem::path path = std::filesystem::path(dir) / library;
        std::error_code ec;
        // An error, such as a folder that does not exist, counts as "not here" and the search goes
        // on.
        if (!std::filesystem::is_regular_file(path, ec))
            continue;
        // RTLD_NOW makes unresolved functions fail here and not at a later call; RTLD_LOCAL keeps
        // one component's symbols out of the libraries loaded after it.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // Reading dlerror clears it, so the text is fetched once. A file that is found but
            // does not load ends the search; later folders are not tried.
            const char* why = dlerror();
            throw ComponentError("Cannot load " + path.string() + " for component "
                                 + quoted(progId) + ": " + (why ? why : "unknown error"));
        }
        // Successful loads alone are stored, so after a failure the next call searches the folders
        // again.
        handles_.emplace(std::string(progId), handle);
        return handle;
    }
    std::string where;
    for (const std::string& dir : dirs_)
        where += (where.empty() ? "" : ", ") + dir;
    throw ComponentError("Component " + quoted(progId) + " needs " + library
                         + ", which is in none of the folders: "
                         + (where.empty() ? "(none)" : where));
}

void* ComponentRegistry::rawSymbol(std::string_view progId, const char* name)
{
    void* handle = load(progId);
    dlerror();
    void* sym = dlsym(handle, name);
    if (!sym)
        throw ComponentError("Component " + quoted(progId) + " (" + libraryName(progId)
                             + ") has no symbol " + quoted(name));
    return sym;
}

}  // namespace vemora
