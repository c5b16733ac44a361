#include "backup/Form1.h"

#include "backup/BackupFolders.h"
#include "backup/DataBackup.h"
#include "backup/PhotoBackup.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

Form1::Form1(fs::path app, QWidget* parent) : ProgramWindow(parent), m_app(std::move(app))
{
    setWindowTitle("Select A Folder to store Backup  data");

    Dir1 = new ui::FolderList(this);
    Dir1->setMinimumSize(420, 320);
    lblFolder = new QLabel(this);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(Dir1, &ui::FolderList::chosenChanged, this,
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
    setBody(grid, {Command1, Command2});
    setTabOrder(Dir1, Text2);
    setTabOrder(Text2, optdata);
    setTabOrder(optdata, optphoto);
    setTabOrder(optphoto, Command1);
    setTabOrder(Command1, Command2);
    resize(760, 480);

    chooseFolder(startFolder());
    Dir1->setFocus();
}

void Form1::startBackup()
{
    Command1->setEnabled(false);
    fs::path src = Text2->text().trimmed().toStdString();
    runBusy([&] {
        if (optphoto->isChecked())
            runPhotoBackup({src, m_app, chosenFolder(), m_clock(), m_tools}, prompter());
        else
            runDataBackup({src, chosenFolder(), m_clock(), m_tools}, prompter());
    });
    Command1->setEnabled(true);
    Dir1->setFocus();
}

}  // namespace vemora::backup
