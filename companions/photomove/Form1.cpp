/*
 * Builds the Photomove window, two folder lists side by side, and copies the photos of the From
 * folder to the To folder when Transfer is pressed. Each list tells of a new choice by a signal,
 * which puts the path into the box under it. The transfer reads both folders from the lists, runs
 * inside runBusy and reports each file through a callback that updates the picture and the
 * progress. One closing message sums up the result.
 */
#include "photomove/Form1.h"

#include "photomove/PhotoMove.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vemora::photomove {

namespace fs = std::filesystem;

namespace {

QString text(const fs::path& p) { return QString::fromStdString(p.string()); }

// A frame of a folder list with its path box under it.
QGroupBox* frame(const QString& title, ui::FolderList* list, QLineEdit* path, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    // The constructor casts this layout back to QVBoxLayout to add the picture at the bottom, so
    // its type has to stay.
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(list);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel("Path", box);
    label->setBuddy(path);
    row->addWidget(label);
    row->addWidget(path);
    layout->addLayout(row);
    path->setReadOnly(true);  // shown, never typed in
    path->setFocusPolicy(Qt::NoFocus);
    list->setMinimumSize(380, 300);
    return box;
}

}  // namespace

Form1::Form1(const fs::path& start, QWidget* parent) : ProgramWindow(parent)
{
    setWindowTitle("Photomove");
    // CustomizeWindowHint turns off the default title bar hints, so only those listed remain and
    // the window has no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Dir1 = new ui::FolderList(this);
    txtpathfrom = new QLineEdit(this);
    Picture1 = new QLabel(this);
    Picture1->setFixedSize(160, 120);
    Picture1->setFrameShape(QFrame::StyledPanel);
    Picture1->setAlignment(Qt::AlignCenter);
    auto* from = frame("From", Dir1, txtpathfrom, this);
    static_cast<QVBoxLayout*>(from->layout())->addWidget(Picture1, 0, Qt::AlignHCenter);
    connect(Dir1, &ui::FolderList::chosenChanged, this,
            [this] { txtpathfrom->setText(text(Dir1->chosen())); });

    Dir2 = new ui::FolderList(this);
    txtpath = new QLineEdit(this);
    auto* to = frame("To", Dir2, txtpath, this);
    connect(Dir2, &ui::FolderList::chosenChanged, this,
            [this] { txtpath->setText(text(Dir2->chosen())); });

    cmdok = new QPushButton("&Transfer", this);
    Command1 = new QPushButton("E&xit", this);
    cmdok->setDefault(true);
    connect(cmdok, &QPushButton::clicked, this, &Form1::transfer);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    auto* body = new QHBoxLayout;
    body->addWidget(from);
    body->addWidget(to, 0, Qt::AlignTop);
    setBody(body, {cmdok, Command1});
    setTabOrder(Dir1, Dir2);
    setTabOrder(Dir2, cmdok);
    setTabOrder(cmdok, Command1);

    Dir1->choose(start);
    Dir2->choose(start);
    // Filled directly as well, so that the boxes are right even if choose sent no signal.
    txtpathfrom->setText(text(Dir1->chosen()));
    txtpath->setText(text(Dir2->chosen()));
    Dir1->setFocus();
}

void Form1::transfer()
{
    const fs::path from = Dir1->chosen(), to = Dir2->chosen();
    const std::string title = windowTitle().toStdString();
    // Equal paths or sameFolder are each enough to refuse.
    if (txtpath->text() == txtpathfrom->text() || sameFolder(from, to)) {
        prompter().message("Can't Copy same Location ... Please select another Folder", mb::Ok,
                           title);
        close();  // the program ends
        return;
    }
    // Filled by reference inside runBusy and read after it for the closing message.
    Transfer done;
    runBusy([&] {
        done = transferPhotos(from, to, [&](const fs::path& file, int64_t n, int64_t total) {
            if (!file.empty()) {
                QPixmap shown(text(file));
                // A file that Qt cannot load as a picture leaves the one before on show. Others
                // are fitted into 160 by 120 with their proportions kept: 1200 by 1600 becomes 90
                // by 120.
                if (!shown.isNull())
                    Picture1->setPixmap(shown.scaled(Picture1->size(), Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
            }
            prompter().progress("Copying " + file.filename().string(), n, total);
        });
    });
    // The plain box appears only when both lists of failures are empty; one entry in either brings
    // the exclamation mark.
    prompter().message(transferMessage(done, txtpath->text().toStdString()),
                       done.notPictures.empty() && done.notWritten.empty() ? mb::Ok
                                                                           : mb::IconExclamation,
                       title);
    cmdok->setFocus();
}

}  // namespace vemora::photomove
