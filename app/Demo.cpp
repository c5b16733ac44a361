/*
 * Builds the demo society through the session first, then writes the placeholder pictures, and
 * turns a false result from the picture writer into an exception naming the graphics folder.
 */
#include "app/Demo.h"

#include "demo/DemoSociety.h"
#include "photos/Placeholders.h"

#include <stdexcept>

namespace vemora::app {

void makeDemo(Session& s, const std::filesystem::path& dataFolder)
{
    demo::buildDemoSociety(s, dataFolder);
    if (!photos::writePlaceholders(dataFolder))
        throw std::runtime_error("The placeholder pictures could not be written in "
                                 + (dataFolder / "graphics").string());
}

}  // namespace vemora::app
