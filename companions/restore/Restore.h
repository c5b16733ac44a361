// The restore's window: a folder list to choose the backup folder, the list of the backup
// sets there (by their "_fil" archives) with the date and time of the one chosen, the
// "Restore To:" box, and "&Restore", which puts the chosen set back with a progress bar.
#pragma once

#include "restore/CommandLine.h"
#include "session/Archive.h"
#include "ui/WindowPrompter.h"

#include <QWidget>

#include <filesystem>
#include <memory>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace vemora::restore {

class Restore : public QWidget {
    Q_OBJECT
public:
    explicit Restore(CommandLine commandLine, QWidget* parent = nullptr);
    ~Restore() override;

    // For tests: answers and the archive programs.
    void setPrompter(Prompter& p) { m_prompter = &p; }
    void setTools(archive::Tools tools) { m_tools = std::move(tools); }

    // The folder list on `folder`, and the folder it is on.
    void chooseFolder(const std::filesystem::path& folder);
    std::filesystem::path chosenFolder() const;

    QTreeView* Dir1;
    QLineEdit* txtbackup;
    QListWidget* File1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* txtrestore;
    QProgressBar* bar;
    QLabel* status;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void folderChosen();
    void setChosen();
    void startRestore();

    CommandLine m_commandLine;
    QFileSystemModel* m_folders;
    std::unique_ptr<ui::WindowPrompter> m_window;
    Prompter* m_prompter;
    archive::Tools m_tools;
    bool m_busy = false;
};

}  // namespace vemora::restore
