// backup: the companion program that makes the daily backup sets of the data folder and the
// backups of the photographs. `backup [--data DIR]`.
#include "backup/Form1.h"
#include "session/DataFolder.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")
        && !std::getenv("QT_QPA_PLATFORM")) {
        std::cerr << "backup needs a graphical desktop (no DISPLAY is set).\n";
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("backup");
    QCommandLineParser args;
    args.setApplicationDescription("Daily backup sets of the data folder and of the photographs.");
    args.addHelpOption();
    args.addOption({"data", "The data folder (company list, CO1 and its year 0001).", "DIR"});
    args.process(app);
    vemora::backup::Form1 window(vemora::chooseDataFolder(
        args.value("data").toStdString(), std::filesystem::path(VEMORA_SOURCE_DIR) / "demo-data"));
    window.show();
    return app.exec();
}
