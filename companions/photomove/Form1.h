// The window of photomove: a folder list "From" with its path and the last picture copied,
// a folder list "To" with its path, and "&Transfer", which re-saves every picture of the
// "From" folder as a bitmap under the same name in the "To" folder with a progress bar.
#pragma once

#include "ui/FolderList.h"
#include "ui/ProgramWindow.h"

#include <filesystem>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vemora::photomove {

class Form1 : public ui::ProgramWindow {
    Q_OBJECT
public:
    // Both lists start at `start` (the program's current folder).
    explicit Form1(const std::filesystem::path& start, QWidget* parent = nullptr);

    ui::FolderList* Dir1;
    QLineEdit* txtpathfrom;
    QLabel* Picture1;
    ui::FolderList* Dir2;
    QLineEdit* txtpath;
    QPushButton* cmdok;
    QPushButton* Command1;

private:
    void transfer();
};

}  // namespace vemora::photomove
