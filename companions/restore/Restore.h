// The restore's window: a folder list to choose the backup folder, the list of the backup
// sets there (by their "_fil" archives) with the date and time of the one chosen, the
// "Restore To:" box, and "&Restore", which puts the chosen set back with a progress bar.
#pragma once

#include "restore/CommandLine.h"
#include "session/Archive.h"
#include "ui/FolderList.h"
#include "ui/ProgramWindow.h"

#include <filesystem>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vemora::restore {

class Restore : public ui::ProgramWindow {
    Q_OBJECT
public:
    explicit Restore(CommandLine commandLine, QWidget* parent = nullptr);

    // For tests: the archive programs.
    void setTools(archive::Tools tools) { m_tools = std::move(tools); }

    // The folder list on `folder`, and the folder it is on.
    void chooseFolder(const std::filesystem::path& folder);
    std::filesystem::path chosenFolder() const { return Dir1->chosen(); }

    ui::FolderList* Dir1;
    QLineEdit* txtbackup;
    QListWidget* File1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* txtrestore;
    QPushButton* Command1;
    QPushButton* Command2;

private:
    // Started for a branch with its company folder: the target is that company's data folder.
    bool forCompany() const
    {
        return !m_commandLine.branch.empty() && !m_commandLine.copath.empty();
    }
    void folderChosen();
    void setChosen();
    void startRestore();

    CommandLine m_commandLine;
    archive::Tools m_tools;
};

}  // namespace vemora::restore
