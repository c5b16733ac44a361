/*
 * Looks up one function of the component by name and calls it with a fixed 1024-byte output
 * buffer.
 */
#include "ui/KannadaComponent.h"

#include "registry/component_registry.h"

#include <stdexcept>
#include <vector>

namespace vemora::ui {

namespace {
constexpr const char* kProgId = "Project1.KANCONTROL";
}

KannadaComponent& KannadaComponent::instance()
{
    static KannadaComponent component;
    return component;
}

KannadaComponent::KannadaComponent()
{
    static ComponentRegistry registry;
    m_getbashe = registry.symbol<GetBashe>(kProgId, "kanpad_getbashe");
}

std::string KannadaComponent::getbashe(const std::string& roman)
{
    std::vector<char> out(1024);
    int n = m_getbashe(roman.c_str(), out.data(), int(out.size()));
    // The sign is tested before the cast, since -1 as a size_t would be a huge length.
    if (n < 0)
        throw std::runtime_error("The Kannada text is too long for its field.");
    return std::string(out.data(), size_t(n));
}

}  // namespace vemora::ui
