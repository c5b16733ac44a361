/*
 * Builds the restore window and keeps its three views in step: the chosen folder fills the set
 * list, and the chosen set fills the date and time labels. Pressing Restore gathers the current
 * choices into a RestoreJob, hands it to runRestore, and uses the Outcome to decide whether the
 * window closes or the button comes back. When the program was started with a branch and a company
 * folder, the target is worked out from that folder and locked.
 */
#include "restore/Restore.h"

#include "restore/BackupSets.h"
#include "restore/RestoreJob.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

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
    : ProgramWindow(parent), m_commandLine(std::move(commandLine))
{
    setWindowTitle("Select YOUR BACKUP FOLDER");

    Dir1 = new ui::FolderList(this);
    Dir1->setMinimumSize(380, 300);
    connect(Dir1, &ui::FolderList::chosenChanged, this, &Restore::folderChosen);

    txtbackup = new QLineEdit(this);
    txtbackup->setReadOnly(true);
    txtbackup->setFocusPolicy(Qt::NoFocus);
    File1 = new QListWidget(this);
    connect(File1, &QListWidget::currentRowChanged, this, &Restore::setChosen);
    Label3 = new QLabel(this);
    Label4 = new QLabel(this);
    // The default target is RESTORE in the home folder, which leaves the user free to type
    // another.
    txtrestore = new QLineEdit(text(homeFolder("RESTORE")), this);
    if (forCompany()) {
        // Started for a branch the set goes back into the company's own data folder: shown
        // as it is before the clerk presses Restore, and not to be typed over.
        txtrestore->setText(text(dataFolderOf(m_commandLine.copath)));
        txtrestore->setReadOnly(true);
        removeStaleWork(dataFolderOf(m_commandLine.copath));
    }

    auto* folderLabel = new QLabel("Backup &Folder", this);
    folderLabel->setBuddy(Dir1);
    auto* setLabel = new QLabel("Backup &Sets", this);
    setLabel->setBuddy(File1);
    auto* toLabel = new QLabel("Restore &To:", this);
    toLabel->setBuddy(txtrestore);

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
    setBody(grid, {Command1, Command2});
    setTabOrder(Dir1, File1);
    setTabOrder(File1, txtrestore);
    setTabOrder(txtrestore, Command1);
    setTabOrder(Command1, Command2);
    resize(760, 480);

    fs::path start = homeFolder("BACKUP");
    std::error_code ec;
    // Comes last in the setup because it fills File1, txtbackup and both labels, which must exist
    // by then.
    chooseFolder(fs::is_directory(start, ec) ? start : homeFolder(""));
    Dir1->setFocus();
}

void Restore::chooseFolder(const fs::path& folder)
{
    Dir1->choose(folder);
    // Called directly so that the set list is read again even if choosing the folder announces no
    // change, for example when it is the folder already shown.
    folderChosen();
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
    // Needed for a folder without sets: no row gets selected there, and the labels would keep the
    // date of the set shown before.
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
    // The date shown is the list archive's modification time on disk, not the "made" entry inside
    // the list.
    QFileInfo info(text(chosenFolder() / item->text().toStdString()));
    QDateTime at = info.lastModified();
    Label3->setText(QLocale().toString(at.date(), QLocale::LongFormat));
    Label4->setText(QLocale().toString(at.time(), QLocale::LongFormat));
}

void Restore::startRestore()
{
    auto* item = File1->currentItem();
    // With no set selected the list name is empty, and runRestore refuses the job with its own
    // message. The company folder is passed on just when forCompany() holds; otherwise the empty
    // path makes the job use the target box.
    RestoreJob job{chosenFolder(), item ? item->text().toStdString() : std::string(),
                   txtrestore->text().trimmed().toStdString(), m_commandLine.branch,
                   m_commandLine.appliPath, m_tools,
                   forCompany() ? fs::path(m_commandLine.copath) : fs::path()};
    // Switched off before the work begins, so that a second press cannot start another restore
    // during this one.
    Command1->setEnabled(false);
    Outcome outcome = Outcome::Refused;
    runBusy([&] { outcome = runRestore(job, prompter()); });
    // A set of another company ends the program's window at once, after runRestore has shown its
    // message.
    if (outcome == Outcome::WrongCompany) {
        close();
        return;
    }
    // Once data was put back, this run of the program restores no more.
    Command1->setEnabled(outcome == Outcome::Refused || outcome == Outcome::Cancelled);
    // Reads the folder again, which also moves the selection back to the first set.
    folderChosen();
}

}  // namespace vemora::restore
