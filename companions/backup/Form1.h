// The backup's main window: a folder list to choose the backup folder, the "Data Folder"
// box, the options Data and Photo, and "&Start Backup", which runs the data or photo backup
// with a progress bar; "Robo Copy", the mirror copy into the folder chosen, with its check
// boxes and the task screen; and the standard paper forms. Every outcome is told in a
// message box.
#pragma once

#include "backup/BackupNames.h"
#include "backup/MirrorCopy.h"
#include "backup/ScheduledTasks.h"
#include "session/Archive.h"
#include "ui/FolderList.h"
#include "ui/ProgramWindow.h"

#include <filesystem>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vemora::backup {

class Form1 : public ui::ProgramWindow {
    Q_OBJECT
public:
    // `app`: the data folder of the program (the company list, CO1, its year 0001).
    explicit Form1(std::filesystem::path app, QWidget* parent = nullptr);

    // For tests: the clock and the archive programs.
    void setClock(std::function<Moment()> clock) { m_clock = std::move(clock); }
    void setTools(archive::Tools tools) { m_tools = std::move(tools); }
    // For tests: the folder of the programs (vemora, backup), rsync, the crontab program and
    // the printer of the paper forms.
    void setProgramFolder(std::filesystem::path folder) { m_programFolder = std::move(folder); }
    void setRsync(std::string rsync) { m_rsync = std::move(rsync); }
    void setCrontab(std::string crontab) { m_crontab = std::move(crontab); }
    void setPrinter(std::string printer) { m_printer = std::move(printer); }

    // The folder list on `folder`, and the folder it is on.
    void chooseFolder(const std::filesystem::path& folder) { Dir1->choose(folder); }
    std::filesystem::path chosenFolder() const { return Dir1->chosen(); }

    ui::FolderList* Dir1;
    QLabel* lblFolder;
    QLineEdit* Text2;
    QRadioButton* optdata;
    QRadioButton* optphoto;
    QLineEdit* txtphotopath;
    QCheckBox* chkdata;
    QCheckBox* chkPhoto;
    QPushButton* cmdRobocopy;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;

private:
    void startBackup();
    void roboCopy();
    void openTasks();

    std::filesystem::path m_app;
    std::function<Moment()> m_clock = [] { return Moment::now(); };
    archive::Tools m_tools;
    std::filesystem::path m_programFolder;
    std::string m_rsync = "rsync";
    std::string m_crontab = TaskScheduler::defaultCrontab();
    std::string m_printer;
};

}  // namespace vemora::backup
