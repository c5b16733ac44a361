// Writes the placeholder pictures into the folder named on the command line (the build's
// program folder), so that they lie beside the program as its "graphics" folder.
#include "photos/Placeholders.h"

#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: makegraphics FOLDER\n";
        return 2;
    }
    if (!vemora::photos::writePlaceholders(argv[1])) {
        std::cerr << "The placeholder pictures could not be written in " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
