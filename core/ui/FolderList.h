// A list of the computer's folders to move in with the keyboard (arrows, the first letters of
// a name, Right or Enter to open a folder): the folder list of the small programs' windows.
#pragma once

#include <QTreeView>

#include <filesystem>

class QFileSystemModel;

namespace vemora::ui {

class FolderList : public QTreeView {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // Moves to `folder` when it exists.
    void choose(const std::filesystem::path& folder);
    // The folder the list is on; empty when none.
    std::filesystem::path chosen() const;

signals:
    void chosenChanged();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QFileSystemModel* m_model;
};

}  // namespace vemora::ui
