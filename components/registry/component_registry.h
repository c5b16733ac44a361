#pragma once
// The component registry: finds a component's shared library by its programmatic identifier
// ("Project1.KANCONTROL", "varnika.BASHE", ...), loads it with dlopen and resolves its exported
// functions by name, so that the program binds its components late.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

class ComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ComponentRegistry {
public:
    // Searches the running program's folder, ../lib beside it, the folders of the environment
    // variable VEMORA_COMPONENTS (separated by ':') and the build's library folder.
    ComponentRegistry();
    explicit ComponentRegistry(std::vector<std::string> searchDirs);
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    static std::vector<std::string> defaultSearchDirs();
    // The library file of an identifier, or "" for an unknown one.
    static std::string libraryName(std::string_view progId);

    const std::vector<std::string>& searchDirs() const { return dirs_; }

    // The dlopen handle of the identifier's library, loaded on first use and kept for the
    // life of the process (widgets of a component may outlive any one caller).
    void* load(std::string_view progId);
    void* rawSymbol(std::string_view progId, const char* name);

    template <class F>
    F symbol(std::string_view progId, const char* name)
    {
        return reinterpret_cast<F>(rawSymbol(progId, name));
    }

private:
    std::vector<std::string> dirs_;
    std::map<std::string, void*, std::less<>> handles_;
};

}  // namespace vemora
