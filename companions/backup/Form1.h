// The backup's main window: a folder list to choose the backup folder, the "Data Folder"
// box, the options Data and Photo, and "&Start Backup", which runs the data or photo backup
// with a progress bar; every outcome is told in a message box.
#pragma once

#include "backup/BackupNames.h"
#include "session/Archive.h"
#include "ui/FolderList.h"
#include "ui/ProgramWindow.h"

#include <filesystem>
#include <functional>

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

    // The folder list on `folder`, and the folder it is on.
    void chooseFolder(const std::filesystem::path& folder) { Dir1->choose(folder); }
    std::filesystem::path chosenFolder() const { return Dir1->chosen(); }

    ui::FolderList* Dir1;
    QLabel* lblFolder;
    QLineEdit* Text2;
    QRadioButton* optdata;
    QRadioButton* optphoto;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    void startBackup();

    std::filesystem::path m_app;
    std::function<Moment()> m_clock = [] { return Moment::now(); };
    archive::Tools m_tools;
};

}  // namespace vemora::backup
