#include "restore/Restore.h"

#include "restore/BackupSets.h"
#include "restore/RestoreJob.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vemora::restore {

namespace fs = std::filesystem;

namespace {

QString text(const fs::path& p) { return QString::fromStdString(p.string()); }

fs::path homeFolder(const char* name)
{
    return fs::path(QDir::homePath().toStdString()) / name;
}

}  // namespace

Restore::Restore(CommandLine commandLine, QWidget* parent)
    : QWidget(parent), m_commandLine(std::move(commandLine))
{
    setWindowTitle("Select YOUR BACKUP FOLDER");

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath("/");
    Dir1 = new QTreeView(this);
    Dir1->setModel(m_folders);
    for (int c = 1; c < m_folders->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->header()->hide();
    Dir1->setMinimumSize(380, 300);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &Restore::folderChosen);

    txtbackup = new QLineEdit(this);
    txtbackup->setReadOnly(true);
    txtbackup->setFocusPolicy(Qt::NoFocus);
    File1 = new QListWidget(this);
    connect(File1, &QListWidget::currentRowChanged, this, &Restore::setChosen);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    txtrestore = new QLineEdit(text(homeFolder("RESTORE")), this);

    auto* folderLabel = new QLabel("Backup &Folder", this);
    folderLabel->setBuddy(Dir1);
    auto* setLabel = new QLabel("Backup &Sets", this);
    setLabel->setBuddy(File1);
    auto* toLabel = new QLabel("Restore &To:", this);
    toLabel->setBuddy(txtrestore);

    bar = new QProgressBar(this);
    bar->setVisible(false);
    status = new QLabel(this);
    Command1 = new QPushButton("&Restore", this);
    Command2 = new QPushButton("&Close", this);
    Command2->setShortcut(Qt::Key_Escape);
    connect(Command1, &QPushButton::clicked, this, &Restore::startRestore);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* grid = new QGridLayout;
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(Dir1, 1, 0, 4, 1);
    grid->addWidget(new QLabel("Backup Folder", this), 5, 0);
    grid->addWidget(txtbackup, 6, 0);
    grid->addWidget(setLabel, 0, 1);
    grid->addWidget(File1, 1, 1);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Label4, 3, 1);
    grid->addWidget(toLabel, 5, 1);
    grid->addWidget(txtrestore, 6, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(bar);
    layout->addWidget(status);
    layout->addLayout(buttons);
    setTabOrder(Dir1, File1);
    setTabOrder(File1, txtrestore);
    setTabOrder(txtrestore, Command1);
    setTabOrder(Command1, Command2);
    resize(760, 480);

    m_window = std::make_unique<ui::WindowPrompter>(this, bar, status);
    m_prompter = m_window.get();
    fs::path start = homeFolder("BACKUP");
    std::error_code ec;
    chooseFolder(fs::is_directory(start, ec) ? start : homeFolder(""));
    Dir1->setFocus();
}

Restore::~Restore() = default;

void Restore::chooseFolder(const fs::path& folder)
{
    QModelIndex i = m_folders->index(text(folder));
    if (!i.isValid())
        return;
    Dir1->setCurrentIndex(i);
    Dir1->scrollTo(i);
    folderChosen();
}

fs::path Restore::chosenFolder() const
{
    QModelIndex i = Dir1->currentIndex();
    return i.isValid() ? fs::path(m_folders->filePath(i).toStdString()) : fs::path();
}

void Restore::folderChosen()
{
    fs::path folder = chosenFolder();
    txtbackup->setText(text(folder));
    txtbackup->setCursorPosition(txtbackup->text().size());  // the end of a long path shows
    File1->clear();
    for (const auto& name : listSets(folder))
        File1->addItem(QString::fromStdString(name));
    if (File1->count() > 0)
        File1->setCurrentRow(0);
    setChosen();
}

void Restore::setChosen()
{
    auto* item = File1->currentItem();
    if (!item) {
        Label3->clear();
        Label4->clear();
        return;
    }
    QFileInfo info(text(chosenFolder() / item->text().toStdString()));
    QDateTime at = info.lastModified();
    Label3->setText(QLocale().toString(at.date(), QLocale::LongFormat));
    Label4->setText(QLocale().toString(at.time(), QLocale::LongFormat));
}

void Restore::closeEvent(QCloseEvent* e)
{
    if (m_busy)
        e->ignore();  // a restore is running: the window stays until it has ended
    else
        QWidget::closeEvent(e);
}

void Restore::startRestore()
{
    if (m_busy)
        return;
    // Started for a branch, the set goes back into the data folder above the company's.
    if (!m_commandLine.branch.empty() && !m_commandLine.copath.empty())
        txtrestore->setText(text(fs::path(m_commandLine.copath).parent_path()));
    auto* item = File1->currentItem();
    RestoreJob job{chosenFolder(), item ? item->text().toStdString() : std::string(),
                   txtrestore->text().trimmed().toStdString(), m_commandLine.branch,
                   m_commandLine.appliPath, m_tools};
    m_busy = true;
    Command1->setEnabled(false);
    Outcome outcome = runRestore(job, *m_prompter);
    m_window->finished();
    m_busy = false;
    if (outcome == Outcome::WrongCompany) {
        close();
        return;
    }
    // Once data was put back, this run of the program restores no more.
    Command1->setEnabled(outcome == Outcome::Refused || outcome == Outcome::Cancelled);
    folderChosen();
}

}  // namespace vemora::restore
