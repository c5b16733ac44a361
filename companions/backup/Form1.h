// The backup's main window: a folder list to choose the backup folder, the "Data Folder"
// box, the options Data and Photo, and "&Start Backup", which runs the data or photo backup
// with a progress bar; every outcome is told in a message box.
#pragma once

#include "backup/BackupNames.h"
#include "session/Archive.h"
#include "ui/WindowPrompter.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace vemora::backup {

class Form1 : public QWidget {
    Q_OBJECT
public:
    // `app`: the data folder of the program (the company list, CO1, its year 0001).
    explicit Form1(std::filesystem::path app, QWidget* parent = nullptr);
    ~Form1() override;

    // For tests: answers, the clock and the archive programs.
    void setPrompter(Prompter& p) { m_prompter = &p; }
    void setClock(std::function<Moment()> clock) { m_clock = std::move(clock); }
    void setTools(archive::Tools tools) { m_tools = std::move(tools); }

    // The folder list on `folder`, and the folder it is on.
    void chooseFolder(const std::filesystem::path& folder);
    std::filesystem::path chosenFolder() const;

    QTreeView* Dir1;
    QLabel* lblFolder;
    QLineEdit* Text2;
    QRadioButton* optdata;
    QRadioButton* optphoto;
    QProgressBar* bar;
    QLabel* status;
    QPushButton* Command1;
    QPushButton* Command2;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void startBackup();

    std::filesystem::path m_app;
    QFileSystemModel* m_folders;
    std::unique_ptr<ui::WindowPrompter> m_window;
    Prompter* m_prompter;
    std::function<Moment()> m_clock = [] { return Moment::now(); };
    archive::Tools m_tools;
    bool m_busy = false;
};

}  // namespace vemora::backup
