// restore: the companion program that puts a backup set made by backup back into a data
// folder. `restore [ignored|branch|company folder|application folder]`.
#include "restore/CommandLine.h"
#include "restore/Restore.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")
        && !std::getenv("QT_QPA_PLATFORM")) {
        std::cerr << "restore needs a graphical desktop (no DISPLAY is set).\n";
        return 2;
    }
    using namespace vemora::restore;
    auto commandLine = parseCommandLine(joinArguments(argc, argv));
    QApplication app(argc, argv);
    QApplication::setApplicationName("restore");
    Restore window(commandLine);
    window.show();
    return app.exec();
}
