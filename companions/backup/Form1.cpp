/*
 * Builds the backup's main window and turns what the clerk has set in it into jobs for the data
 * backup, the photo backup and the mirror copy. The constructor makes and connects the controls
 * and then chooses the first folder. A job is put together when its button is clicked, from the
 * boxes and members as they stand then, so the setters still count after construction. The work
 * runs through runBusy() and reports through prompter(); the outcome of the mirror copy also
 * decides whether the window closes.
 */
#include "backup/Form1.h"

#include "backup/BackupFolders.h"
#include "backup/DataBackup.h"
#include "backup/FrmTasks.h"
#include "backup/PhotoBackup.h"
#include "backup/StandardPapers.h"
#include "backup/StartUp.h"

#include <QCheckBox>
#include <QCoreApplication>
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
    // The error_code form of is_directory answers false for a folder that is missing or cannot be
    // reached, so the list then opens on the home folder instead of an exception ending the start.
    auto b = defaultBackupFolder();
    std::error_code ec;
    return fs::is_directory(b, ec) ? b : fs::path(QDir::homePath().toStdString());
}

}  // namespace

// applicationDirPath() needs the application object, so that must exist before the window is made.
// setProgramFolder() can replace the value afterwards.
Form1::Form1(fs::path app, QWidget* parent)
    : ProgramWindow(parent), m_app(std::move(app)),
      m_programFolder(QCoreApplication::applicationDirPath().toStdString())
{
    setWindowTitle("Select A Folder to store Backup  data");

    Dir1 = new ui::FolderList(this);
    Dir1->setMinimumSize(420, 320);
    lblFolder = new QLabel(this);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Connected before chooseFolder() at the end of the constructor, so that the label can follow
    // the first folder as well.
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
    // clicked() answers the clerk's click, not setChecked() above. A click puts the option's own
    // folder into Text2 and drops a path typed there, even when the option was already chosen.
    connect(optdata, &QRadioButton::clicked, this, [this] { Text2->setText(text(m_app)); });
    connect(optphoto, &QRadioButton::clicked, this,
            [this] { Text2->setText(text(companyPhotoFolder(m_app))); });
    auto* kind = new QGroupBox(this);
    auto* kindLayout = new QHBoxLayout(kind);
    kindLayout->addWidget(optdata);
    kindLayout->addWidget(optphoto);

    txtphotopath = new QLineEdit(text(defaultPhotoFolder(m_app)), this);
    auto* photoLabel = new QLabel("P&hoto Folder", this);
    photoLabel->setBuddy(txtphotopath);
    chkdata = new QCheckBox("Data ", this);
    chkdata->setToolTip("Used for RoboCopy  Only");
    chkPhoto = new QCheckBox("Photo", this);
    chkPhoto->setToolTip("Used for Robo Copy Only");
    for (auto* c : {chkdata, chkPhoto})
        c->setChecked(true);
    Command4 = new QPushButton("Shedule &Task", this);
    connect(Command4, &QPushButton::clicked, this, &Form1::openTasks);
    auto* robo = new QGroupBox("Robo Copy", this);
    robo->setToolTip("Used for Robo Copy Only");
    auto* roboLayout = new QHBoxLayout(robo);
    roboLayout->addWidget(chkdata);
    roboLayout->addWidget(chkPhoto);
    roboLayout->addStretch();
    roboLayout->addWidget(Command4);

    Command1 = new QPushButton("&Start Backup", this);
    cmdRobocopy = new QPushButton("&Robo Copy", this);
    cmdRobocopy->setToolTip("If you want CD Back up, Click Start Backup then Write to CD");
    Command3 = new QPushButton("Add &Indian Paper Size (10x12,10x6,14x12,14x6)", this);
    Command2 = new QPushButton("E&xit", this);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &Form1::startBackup);
    connect(cmdRobocopy, &QPushButton::clicked, this, &Form1::roboCopy);
    // The lambda holds `this` and not the printer's name, so a name given by setPrinter() after
    // construction is the one used.
    connect(Command3, &QPushButton::clicked, this, [this] {
        runBusy([this] { installStandardPapers(m_app, m_printer, prompter()); });
    });
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);

    auto* right = new QVBoxLayout;
    right->addWidget(dataLabel);
    right->addWidget(Text2);
    right->addWidget(kind);
    right->addWidget(photoLabel);
    right->addWidget(txtphotopath);
    right->addWidget(robo);
    right->addStretch();
    auto* grid = new QGridLayout;
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(Dir1, 1, 0);
    grid->addWidget(lblFolder, 2, 0);
    grid->addLayout(right, 1, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    setBody(grid, {Command1, cmdRobocopy, Command3, Command2});
    // Neighbours are joined pair by pair, twelve controls giving eleven pairs. A control added to
    // the window needs its place in this array to be reached in order.
    QWidget* order[] = {Dir1, Text2, optdata, optphoto, txtphotopath, chkdata, chkPhoto,
                        Command4, Command1, cmdRobocopy, Command3, Command2};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(960, 540);

    chooseFolder(startFolder());
    Dir1->setFocus();
}

void Form1::startBackup()
{
    // A disabled button takes no clicks, so the same backup cannot be started twice over. It may
    // lose the focus by this, which is why the folder list gets it at the end.
    Command1->setEnabled(false);
    // The path in the box is what is backed up, also when the clerk has typed another one; blanks
    // around it are dropped.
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

void Form1::roboCopy()
{
    // The mirror copy takes its data from m_app and not from Text2, so the box is set back to show
    // the folder really copied.
    Text2->setText(text(m_app));
    MirrorJob job;
    job.app = m_app;
    job.source = m_app;
    job.photos = txtphotopath->text().trimmed().toStdString();
    job.programs = programFiles(m_programFolder);
    job.target = chosenFolder();
    job.data = chkdata->isChecked();
    job.photo = chkPhoto->isChecked();
    job.today = m_clock().date;
    job.rsync = m_rsync;
    // Stays Failed until runRoboCopy() hands back its outcome, so the window closes on nothing but
    // a complete copy.
    Outcome done = Outcome::Failed;
    runBusy([&] { done = runRoboCopy(job, prompter()); });
    if (done == Outcome::Done)
        close();  // a complete mirror copy ends the window's run
    else
        cmdRobocopy->setFocus();
}

void Form1::openTasks()
{
    // The task window has no parent and no pointer to it is kept: WA_DeleteOnClose, set in its
    // constructor, frees it when it is closed.
    auto* tasks = new FrmTasks(TaskScheduler(m_crontab),
                               {m_programFolder, m_app, defaultBackupFolder()});
    // The clock goes in before load(), because load() may create the standard task and takes its
    // time of day from this clock.
    tasks->clock = m_clock;
    tasks->load();
    tasks->show();
}

}  // namespace vemora::backup
