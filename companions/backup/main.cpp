// backup: the companion program that makes the daily backup sets of the data folder, the
// backups of the photographs and the mirror copies, and installs the printer paper forms.
// `backup [--data DIR] [paper | ROBOCOPY | ... TARGET:FOLDER]`: the last three run without a
// window, tell every message as a line on standard error and end with status 0 when done,
// 1 when not.
#include "backup/CommandLine.h"
#include "backup/Form1.h"
#include "backup/MirrorCopy.h"
#include "backup/StandardPapers.h"
#include "backup/SetSwitch.h"
#include "backup/StartUp.h"
#include "session/DataFolder.h"
#include "session/LinePrompter.h"
#include "ui/WindowPrompter.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace vemora;
using namespace vemora::backup;

const char* const kUsage =
    "Usage: backup [--data DIR] [paper | ROBOCOPY | Robocopy Target:FOLDER]\n"
    "  --data DIR        the data folder (company list, CO1 and its year 0001)\n"
    "  paper             install the printer paper forms for the default printer\n"
    "  ROBOCOPY          mirror copy into the folder BACKUP of the home folder\n"
    "  Target:FOLDER     mirror copy into FOLDER\n"
    "With none of these the main window opens.\n";

// Qt's own notes (such as a missing runtime folder under cron) would mix with the run's lines.
void onlyQtErrors(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "backup: " << text.toStdString() << "\n";
}

// What backups killed in the default backup folder left is put right as the program starts.
void tidyDefaultFolder()
{
    try {
        fs::path b = defaultBackupFolder();
        if (!fs::is_directory(b))
            return;
        BackupFolderLock lock(b);
        tidyBackupFolder(b);
    } catch (const std::exception&) {
        // another backup is at work there, or the folder cannot be written: left as it is
    }
}

int runWithoutWindow(int argc, char** argv, const Command& command, const fs::path& given,
                     const fs::path& fallback, bool named)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");  // a scheduled run has no desktop
    qInstallMessageHandler(onlyQtErrors);
    QApplication app(argc, argv);
    QApplication::setApplicationName("backup");
    LinePrompter prompter("backup");
    if (command.kind == Command::Kind::Paper)
        return installStandardPapers(given, "", prompter) == Outcome::Done ? 0 : 1;

    fs::path data = settleDataFolder(
        given, fallback, named ? DataFolderGiven::Named : DataFolderGiven::NotNamedRun, prompter);
    if (data.empty())
        return 1;
    std::error_code ec;
    fs::create_directories(defaultBackupFolder(), ec);  // where ROBOCOPY copies
    MirrorJob job;
    job.app = data;
    job.source = data;
    job.photos = defaultPhotoFolder(data);
    job.programs = programFiles(QCoreApplication::applicationDirPath().toStdString());
    job.today = Moment::now().date;
    if (command.kind == Command::Kind::Target) {
        job.target = command.target;
        return runMirrorCopy(job, prompter) == Outcome::Done ? 0 : 1;
    }
    job.target = defaultBackupFolder();
    return runRoboCopy(job, prompter) == Outcome::Done ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    Arguments args = splitArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (args.help) {
        std::cout << kUsage;
        return 0;
    }
    if (!args.error.empty()) {
        std::cerr << "backup: " << args.error << "\n" << kUsage;
        return 2;
    }
    const fs::path fallback = fs::path(VEMORA_SOURCE_DIR) / "demo-data";
    const fs::path given = chooseDataFolder(args.data, fallback);
    const char* env = std::getenv("VEMORA_DATA");
    const bool named = !args.data.empty() || (env && *env);
    Command command = parseCommandLine(args.line);
    tidyDefaultFolder();
    if (command.kind != Command::Kind::Window)
        return runWithoutWindow(argc, argv, command, given, fallback, named);

    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")
        && !std::getenv("QT_QPA_PLATFORM")) {
        std::cerr << "backup needs a graphical desktop (no DISPLAY is set).\n";
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("backup");
    ui::WindowPrompter startUp(nullptr, nullptr, nullptr);
    fs::path data = settleDataFolder(
        given, fallback, named ? DataFolderGiven::Named : DataFolderGiven::NotNamed, startUp);
    if (data.empty())
        return 1;
    std::error_code ec;
    fs::create_directories(defaultBackupFolder(), ec);
    Form1 window(data);
    checkCountersAge(data, Moment::now(), startUp);
    window.show();
    return app.exec();
}
