/*
 * Shows the folders of the file system as a tree with names only, and signals chosenChanged()
 * whenever the current folder moves, by key, mouse or choose().
 */
#include "ui/FolderList.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>

namespace vemora::ui {

FolderList::FolderList(QWidget* parent) : QTreeView(parent)
{
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setRootPath("/");
    setModel(m_model);
    // Column 0 is the name; the file model's other columns are hidden.
    for (int c = 1; c < m_model->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FolderList::chosenChanged);
    // The model reads folders as it goes: the folder chosen is brought into view once the
    // folders above it are there.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this] {
        if (currentIndex().isValid())
            scrollTo(currentIndex());
    });
}

void FolderList::choose(const std::filesystem::path& folder)
{
    QModelIndex i = m_model->index(QString::fromStdString(folder.string()));
    // A folder that is not found leaves the current choice as it was.
    if (!i.isValid())
        return;
    setCurrentIndex(i);
    scrollTo(i);
}

void FolderList::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        expand(currentIndex());
        // Returns without passing the key on, so Enter opens the folder here and does not also
        // press the default button of a dialog around it.
        return;
    }
    QTreeView::keyPressEvent(e);
}

std::filesystem::path FolderList::chosen() const
{
    QModelIndex i = currentIndex();
    return i.isValid() ? std::filesystem::path(m_model->filePath(i).toStdString())
                       : std::filesystem::path();
}

}  // namespace vemora::ui
