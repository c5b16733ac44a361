// photomove: re-saves every picture of a chosen folder as a bitmap under the same name in
// another folder. It takes no command line and knows nothing of vemora's data.
#include "photomove/Form1.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")
        && !std::getenv("QT_QPA_PLATFORM")) {
        std::cerr << "photomove needs a graphical desktop (no DISPLAY is set).\n";
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("photomove");
    vemora::photomove::Form1 window(std::filesystem::current_path());
    window.show();
    return app.exec();
}
