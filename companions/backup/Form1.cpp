#include "backup/Form1.h"

#include "backup/BackupFolders.h"
#include "backup/DataBackup.h"
#include "backup/PhotoBackup.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vemora::backup {

namespace fs = std::filesystem;

namespace {

QString text(const fs::path& p) { return QString::fromStdString(p.string()); }

// Where the folder list opens: the BACKUP folder of the home folder when there is one.
fs::path startFolder()
{
    fs::path home = QDir::homePath().toStdString();
    auto b = childFolder(home, "BACKUP");
    return b.empty() ? home : b;
}

}  // namespace

Form1::Form1(fs::path app, QWidget* parent) : QWidget(parent), m_app(std::move(app))
{
    setWindowTitle("Select A Folder to store Backup  data");

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_folders->setRootPath("/");
    Dir1 = new QTreeView(this);
    Dir1->setModel(m_folders);
    for (int c = 1; c < m_folders->columnCount(); ++c)
        Dir1->hideColumn(c);
    Dir1->header()->hide();
    Dir1->setMinimumSize(420, 320);
    lblFolder = new QLabel(this);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { lblFolder->setText(text(chosenFolder())); });
    auto* folderLabel = new QLabel("&Backup Folder", this);
    folderLabel->setBuddy(Dir1);

    Text2 = new QLineEdit(text(m_app), this);
    auto* dataLabel = new QLabel("Data &Folder", this);
    dataLabel->setBuddy(Text2);
    optdata = new QRadioButton("&Data", this);
    optphoto = new QRadioButton("&Photo", this);
    for (auto* o : {optdata, optphoto})
        o->setToolTip("Used for Backup Only");
    optdata->setChecked(true);
    connect(optdata, &QRadioButton::clicked, this, [this] { Text2->setText(text(m_app)); });
    connect(optphoto, &QRadioButton::clicked, this,
            [this] { Text2->setText(text(companyPhotoFolder(m_app))); });
    auto* kind = new QGroupBox(this);
    auto* kindLayout = new QHBoxLayout(kind);
    kindLayout->addWidget(optdata);
    kindLayout->addWidget(optphoto);

    bar = new QProgressBar(this);
    bar->setVisible(false);
    status = new QLabel(this);
    Command1 = new QPushButton("&Start Backup", this);
    Command2 = new QPushButton("E&xit", this);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form1::startBackup);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* right = new QVBoxLayout;
    right->addWidget(dataLabel);
    right->addWidget(Text2);
    right->addWidget(kind);
    right->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(Dir1, 1, 0);
    grid->addWidget(lblFolder, 2, 0);
    grid->addLayout(right, 1, 1);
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
    setTabOrder(Dir1, Text2);
    setTabOrder(Text2, optdata);
    setTabOrder(optdata, optphoto);
    setTabOrder(optphoto, Command1);
    setTabOrder(Command1, Command2);
    resize(760, 480);

    m_window = std::make_unique<ui::WindowPrompter>(this, bar, status);
    m_prompter = m_window.get();
    chooseFolder(startFolder());
    Dir1->setFocus();
}

Form1::~Form1() = default;

void Form1::chooseFolder(const fs::path& folder)
{
    QModelIndex i = m_folders->index(text(folder));
    if (!i.isValid())
        return;
    Dir1->setCurrentIndex(i);
    Dir1->scrollTo(i);
    lblFolder->setText(text(folder));
}

fs::path Form1::chosenFolder() const
{
    QModelIndex i = Dir1->currentIndex();
    return i.isValid() ? fs::path(m_folders->filePath(i).toStdString()) : fs::path();
}

void Form1::closeEvent(QCloseEvent* e)
{
    if (m_busy)
        e->ignore();  // a backup is being made: the window stays until it has ended
    else
        QWidget::closeEvent(e);
}

void Form1::startBackup()
{
    if (m_busy)
        return;
    m_busy = true;
    Command1->setEnabled(false);
    fs::path src = Text2->text().trimmed().toStdString();
    if (optphoto->isChecked())
        runPhotoBackup({src, m_app, chosenFolder(), m_clock(), m_tools}, *m_prompter);
    else
        runDataBackup({src, chosenFolder(), m_clock(), m_tools}, *m_prompter);
    m_window->finished();
    Command1->setEnabled(true);
    m_busy = false;
    // The folder list shows what the backup made.
    Dir1->setFocus();
}

}  // namespace vemora::backup
